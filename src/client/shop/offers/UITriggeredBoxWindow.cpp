/*
 * Shows an offer's page, runs its purchase and stacks the pages in one window. JumpTriggeredBox
 * clones a page, wires its callbacks, fills it and hides the older ones. The purchase goes from
 * the button to an order, then to the payment and the delivery, whose success removes the box and
 * closes the page. A page's Close first tells the window, which shows the page below or shuts
 * itself, and then hands any running purchase to TriggeredBoxMgr. Page and window share the count
 * and list of pages through that callback, so a page must close just once.
 */
#include "client/shop/offers/UITriggeredBoxWindow.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/hud/MainUIMgr.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIHintItemIcon.h"
#include "core_api/enums/GameResult.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UITriggeredBoxPage);
REGISTER_COMPONENT(UITriggeredBoxWindow);

namespace {

// Filled with the pack's name once the purchase is delivered.
constexpr TextId kBought{203070007};
constexpr int kCloseSound = 1006;
constexpr float kIconScale = 0.6f;

}  // namespace

// A page

void UITriggeredBoxPage::SetUp() {
    const Ref<Node> self = GetNode();
    FindOnce(m_CMTexture, self, "Content/CMTexture");
    FindOnce(m_TitleLabel, self, "Content/TitleLabel");
    FindOnce(m_DescriptionLabel, self, "Content/DescriptionLabel");
    FindOnce(m_ItemTable, self, "Content/ItemList/Table");
    FindOnce(m_CloseBtnObj, self, "Content/CloseBtn");
    FindOnce(m_PurchaseBtnObj, self, "Content/PurchaseBtn");
    FindOnce(m_BgBtnObj, self, "BgBtn");
    if (m_CloseBtnObj) {
        ui::Listen(m_CloseBtnObj).click = {this, [this](Ref<Node>) {
                                               AudioManager::Instance().PlayAudio(kCloseSound);
                                               Close();
                                           }};
    }
    // A tap on the background closes an item's hint; the page itself stays open.
    if (m_BgBtnObj) ui::Listen(m_BgBtnObj).click = {this, [](Ref<Node>) { shop_parts::CloseItemHint(); }};
    // The button is made once, and its text stays empty until the pack's price is known.
    if (!m_PurchaseBtnUB && shop_parts::MakeButton(m_PurchaseBtnUB, m_PurchaseBtnObj, ButtonEnum::YELLOW,
                                                   {this, &UITriggeredBoxPage::OnClickPurchaseBtn}))
        m_PurchaseBtnUB->ShowText("");
}

// Keeps the record, marks the box as the selected one and fills the page from two sources: the
// pack gives the name, picture and price, and the table row gives the three values put into the
// description. Without a pack the method stops early, and the texts, icons and price are not
// filled.
void UITriggeredBoxPage::SetTriggeredBoxInfo(Shared<TriggeredBoxInfo> info) {
    m_TriggeredBoxInfo = info;
    if (!info) return;
    TriggeredBoxMgr::Instance().SetSelectTriggeredID(info->m_TriggerID);
    const Designer_TriggeredBoxData& row = DataTableManager::GetTriggeredBoxData(info->m_TriggerID);
    m_MallCashPackData = SysPluginMall::GetMallCashPackData(info->m_MallCashPackDataID);
    if (!m_MallCashPackData) return;
    SetTitleLabel(Format::GetTextData(m_MallCashPackData->m_NameID));
    SetDescriptionLabel(Format::Fill(Format::GetTextData(m_MallCashPackData->m_DescriptionID), row.TriggeredValue1,
                                     row.TriggeredValue2, row.TriggeredValue3));
    SetCMTexture(m_MallCashPackData->m_IconName.str());
    DetectItemIconList();
    // A pack whose purchase is already running starts with a gray button, so that opening its page
    // again can't order it twice.
    DetectPurchaseBtn(ShopInfoMgr::Instance().g_CurrBuyingMallCashPackDataID() != m_MallCashPackData->m_ID);
}

void UITriggeredBoxPage::SetTitleLabel(const std::string& text) {
    SetTextIfPresent(m_TitleLabel, text);
}

void UITriggeredBoxPage::SetDescriptionLabel(const std::string& text) {
    SetTextIfPresent(m_DescriptionLabel, text);
}

void UITriggeredBoxPage::SetCMTexture(const std::string& name) {
    if (!m_CMTexture) return;
    const Ref<engine::Texture> texture = LoadPart<engine::Texture>(Format::Fill(CM_TEXTURE_PATH, name));
    // When the texture can't be loaded, the page keeps the picture it has.
    if (!texture) return;
    // The picture has two pixels a unit, as all art does, and the page shows it large: at the interface's own size it
    // is drawn at half its pixels, which the renderer reads four at a time. Its halved copy gives those pixels for a
    // quarter of the reading; on a window large enough to draw it at seven tenths of its pixels or more, it is read
    // as it is.
    texture->SetSampling({.mipmaps = true});
    m_CMTexture->SetTexture(texture);
}

void UITriggeredBoxPage::SetPurchaseBtn(const std::string& text) {
    if (m_PurchaseBtnUB) m_PurchaseBtnUB->ShowText(text);
}

void UITriggeredBoxPage::DetectItemIconList() {
    // Without a list of item ids the icons stay as they are.
    if (!m_TriggeredBoxInfo || !m_TriggeredBoxInfo->m_ItemIDArr) return;
    shop_parts::FillItemIcons(m_HintItemIconList, *m_TriggeredBoxInfo->m_ItemIDArr, *m_TriggeredBoxInfo->m_ItemCountArr,
                              m_ItemTable, kIconScale);
}

void UITriggeredBoxPage::DetectPurchaseBtn(bool isBuy) {
    if (!m_MallCashPackData) return;
    const std::string price = shop_parts::PriceText(*m_MallCashPackData);
    SetPurchaseBtn(price);
    // A price text equal to the SDK's "no price" text means that the pack can't be bought now,
    // which outranks isBuy.
    RefreshPurchaseBtn(isBuy, price == VYXGameSDK::NoPriceStr());
}

// Sets the button's look and its action together. A missing price wins over canBuy: the button
// stays yellow, but a tap only shows the notice that buying is impossible. Otherwise canBuy
// chooses between yellow with the purchase action and gray with none.
void UITriggeredBoxPage::RefreshPurchaseBtn(bool canBuy, bool noPrize) {
    if (!m_PurchaseBtnUB || !m_PurchaseBtnObj) return;
    if (noPrize) {
        m_PurchaseBtnUB->SetStatus(ButtonEnum::YELLOW);
        m_PurchaseBtnUB->OnClickBtn = Action<>::Ownerless(&VYXGameSDK::ShowCannotBuyPurchase);
    } else if (canBuy) {
        m_PurchaseBtnUB->SetStatus(ButtonEnum::YELLOW);
        m_PurchaseBtnUB->OnClickBtn = {this, &UITriggeredBoxPage::OnClickPurchaseBtn};
    } else {
        m_PurchaseBtnUB->SetStatus(ButtonEnum::GRAY);
        // The action is cleared as well as the color, so a tap on the gray button starts nothing.
        m_PurchaseBtnUB->OnClickBtn = nullptr;
    }
    m_PurchaseBtnObj->SetActive(true);
}

// The purchase

void UITriggeredBoxPage::OnClickPurchaseBtn() {
    shop_parts::CloseItemHint();
    if (!m_MallCashPackData) return;
    // The button turns gray only when the order has been sent; a refused one leaves it ready for
    // another try. The two callbacks are bound to this page, which is why HandOverPurchase
    // replaces them when it closes.
    if (shop_parts::OrderPack(m_MallCashPackData->m_ID, {this, &UITriggeredBoxPage::OnItemOrderCallback},
                              {this, &UITriggeredBoxPage::OnPurchaseCallback}))
        RefreshPurchaseBtn(false, false);
}

void UITriggeredBoxPage::OnItemOrderCallback(int result, int id) {
    // A page that has gone leaves the cancelled payment to the offers' keeper.
    const auto paid =
        Action<const std::string&>::Ownerless([page = Ref<UITriggeredBoxPage>(this)](const std::string& end) {
            if (page) return page->OnFinishGooglePayment(end);
            TriggeredBoxMgr::OnFinishGooglePayment(end);
        });
    // An order that did not go through gives the button back.
    if (!shop_parts::OnOrderAnswer(result, id, m_MallCashPackData, paid)) RefreshPurchaseBtn(true, false);
}

void UITriggeredBoxPage::OnFinishGooglePayment(const std::string& result) {
    // Only a cancelled payment frees the button. After any other result it stays as it is, and the
    // delivery's answer decides.
    if (shop_parts::PaymentCancelled(result)) RefreshPurchaseBtn(true, false);
}

void UITriggeredBoxPage::OnPurchaseCallback(int result, int goodsId, int) {
    // SuccessPurchase is passed as the step for a delivery that succeeded; the third argument, the
    // drop id, is not used here.
    shop_parts::OnDeliveryAnswer(result, goodsId, m_MallCashPackData, [this] { SuccessPurchase(); });
}

// The end of the page

void UITriggeredBoxPage::SuccessPurchase() {
    if (m_MallCashPackData) Msg::Show(Format::Text(kBought, Format::GetTextData(m_MallCashPackData->m_NameID)));
    DetectPurchaseBtn(false);
    TimeOutOrSoldOut();
    Close();
}

void UITriggeredBoxPage::TimeOutOrSoldOut() {
    if (!m_TriggeredBoxInfo) return;
    // Removed before the callback, so that the HUD counts its offers without this box.
    TriggeredBoxMgr::Instance().RemoveTriggeredBoxInfoByTriggerID(m_TriggeredBoxInfo->m_TriggerID);
    if (OnRefreshTriggeredBoxUnitListCallback) OnRefreshTriggeredBoxUnitListCallback();
    SetActive(false);
}

// The mark is set before the window is told, so a second call, for example a tap after a timeout,
// does nothing and the window's count drops once for each page. It also tells the window's own
// clean-up that this page hands its purchase over itself, in the lines below.
void UITriggeredBoxPage::Close() {
    if (std::exchange(m_Closed, true)) return;
    if (OnCloseTriggeredBoxWindowCallback) OnCloseTriggeredBoxWindowCallback();
    if (!m_MallCashPackData) return;
    HandOverPurchase();
    Discard(GetNode());
}

void UITriggeredBoxPage::HandOverPurchase() {
    if (!m_MallCashPackData) return;
    // The purchase may still be running; the manager sees it through. The order on its way, or the purchase of the
    // same pack, may be another page's, whose answer stays with it.
    if (ShopInfoMgr::OrderAnswerGoesTo(this)) {
        ShopInfoMgr::RegisterOnItemOrderCallback(
            Action<int, int>::Ownerless(&TriggeredBoxMgr::OnItemOrderAfterCloseTriggeredBoxPage));
    }
    // Deliveries are registered by pack id, so only the one for this page's pack is moved.
    if (!ShopInfoMgr::DeliveryGoesTo(m_MallCashPackData->m_ID, this)) return;
    ShopInfoMgr::RegisterOnItemBuyCallback(
        m_MallCashPackData->m_ID,
        Action<int, int, int>::Ownerless(&TriggeredBoxMgr::OnItemBuyAfterCloseTriggeredBoxPage));
}

void UITriggeredBoxPage::OnFrame() {
    m_RefreshUpdateTimer += engine::Time::Delta();
    if (m_RefreshUpdateTimer <= m_FixedUpdateTime) return;
    m_RefreshUpdateTimer = m_FixedUpdateTime;
    if (!m_TriggeredBoxInfo) return;
    // The box is valid through its last second, as on the HUD icon: with an expiry of 1000 the
    // page ends at 1001.
    if (m_TriggeredBoxInfo->m_ExpiredTime < SysPlugin::GetServerTime()) {
        // The end runs once; a later expiry in the record clears the mark again.
        if (std::exchange(m_IsTimeOut, true)) return;
        TimeOutOrSoldOut();
        Close();
    } else {
        m_IsTimeOut = false;
    }
}

void UITriggeredBoxPage::OnDisabled() {
    // Hiding the page in any way also closes the item hint it may have opened.
    shop_parts::CloseItemHint();
}

// The window

void UITriggeredBoxWindow::SetUp() {
    FindOnce(m_Content, GetNode(), "Content");
    if (!m_WindowPanel) m_WindowPanel = GetNode()->GetComponent<ui::Panel>();
    // The prefab is loaded once and cloned for each page.
    if (!m_TriggeredBoxPagePrefabObj) m_TriggeredBoxPagePrefabObj = LoadPart(TRIGGERED_BOX_PAGE_PREFAB_PATH);
    m_CurrPageCount = 0;
}

void UITriggeredBoxWindow::JumpTriggeredBox(Shared<TriggeredBoxInfo> triggeredBoxInfo) {
    if (!triggeredBoxInfo || !m_TriggeredBoxPagePrefabObj || !m_Content) return;
    // Tells the core that a new box has been seen, also when the page was opened by a tap.
    if (triggeredBoxInfo->m_State == TriggeredBoxEnums::NEW)
        SysPluginMall::UpdateTriggeredBoxState(static_cast<int16_t>(triggeredBoxInfo->m_TriggerID));
    const Ref<Node> node = m_TriggeredBoxPagePrefabObj->Clone(m_Content);
    const Ref<UITriggeredBoxPage> page = node->GetComponent<UITriggeredBoxPage>();
    if (!page) return;
    page->SetUp();
    // The callbacks are set before the page is filled and shown, so that its first close already
    // reaches the window and the HUD.
    page->RegisterOnCloseTriggeredBoxWindowCallback({this, &UITriggeredBoxWindow::Close});
    if (MainUIMgr::instance)
        page->RegisterOnRefreshTriggeredBoxUnitListCallback(
            {MainUIMgr::instance, &MainUIMgr::RefreshTriggeredBoxUnitList});
    page->SetTriggeredBoxInfo(triggeredBoxInfo);
    // References to pages that have gone are dropped before the loop calls the others.
    std::erase_if(m_TriggeredBoxPageList, [](const Ref<UITriggeredBoxPage>& older) { return !older; });
    for (const Ref<UITriggeredBoxPage>& older : m_TriggeredBoxPageList) older->SetActive(false);
    node->SetActive(true);
    // The page is listed and counted together, after the steps that may give up, so a failed
    // opening leaves both unchanged.
    m_TriggeredBoxPageList.push_back(page);
    ++m_CurrPageCount;
    SetActive(true);
    // Each page is drawn above the one before it: in a window of depth 10 the first page gets 11
    // and the second 12.
    if (const Ref<ui::Panel> panel = node->GetComponent<ui::Panel>(); panel && m_WindowPanel)
        panel->SetDepth(m_WindowPanel->Depth() + m_CurrPageCount);
}

// Called by a closing page and by UIManager, through the action given in OnEnabled. It takes one
// page off the count, which never falls below zero, then shows the page below or, at zero, shuts
// the window.
void UITriggeredBoxWindow::Close() {
    m_CurrPageCount = std::max(0, m_CurrPageCount - 1);
    TriggeredBoxMgr::Instance().RemoveCurrPopTriggeredBoxID();
    std::erase_if(m_TriggeredBoxPageList, [](const Ref<UITriggeredBoxPage>& page) { return !page; });
    // The closing page may still be in the list, so the count picks the page to show. With pages A
    // and B, closing B leaves a count of 1, and index 0 is A.
    if (m_CurrPageCount > 0 && m_CurrPageCount - 1 < std::ssize(m_TriggeredBoxPageList)) {
        m_TriggeredBoxPageList.at(m_CurrPageCount - 1)->SetActive(true);
        return;
    }
    if (m_CurrPageCount > 0) return;
    // Pages that go without their own close still hand their purchase over.
    for (const Ref<UITriggeredBoxPage>& page : m_TriggeredBoxPageList) {
        // A page that called this through its own Close is already marked closed and hands its
        // purchase over after the return.
        if (!page->IsClosed()) page->HandOverPurchase();
        Discard(page->GetNode());
    }
    m_TriggeredBoxPageList.clear();
    SetActive(false);
    if (MainUIMgr::instance) MainUIMgr::instance->ChangeRightTableChildObjOrder();
    UIManager::Instance().RemoveUI(GetNode(), false);
}

void UITriggeredBoxWindow::OnEnabled() {
    // Registers Close as the window's closing action for as long as it is enabled; OnDisabled
    // takes it out again.
    UIManager::Instance().AddUI(GetNode(), {this, &UITriggeredBoxWindow::Close});
}

void UITriggeredBoxWindow::OnDisabled() {
    UIManager::Instance().RemoveUI(GetNode(), false);
}
