/*
 * Runs the VIP store window as three cooperating components: the window, which talks to the core,
 * the list of goods, and the purchase panel. SetUp asks the core for the store, and a successful
 * answer has the list built. A click on a cell hands its trade and remaining count through the
 * window to the panel, whose confirmed purchase goes back to the window's BuyItem. RecvStoreTrade
 * then redraws that cell and the panel. The static instance lets core answers and both parts find
 * the open window, and _UIMode blocks cell clicks and closing while a trade or a list rebuild is
 * under way.
 */
#include "client/shop/stores/SV_Crest_VIP_Store.h"
#include "client/core_bridge/TextId.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginExchangeData.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/vip/VIPManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(SV_Crest_VIP_Store);
REGISTER_COMPONENT(SV_Crest_VIP_Store_ItemList);
REGISTER_COMPONENT(SV_Crest_VIP_Store_RightPart);

namespace {

constexpr TextId kTitle{203070001}, kResetsIn{100000023};
constexpr TextId kExpOf{100002003}, kMax{102002004}, kBought{203070006}, kLeft{203070002};
constexpr TextId kStoreClosed{955000132};
constexpr TextId kHoldingLimit{203070005}, kVipTooLow{200020006}, kSoldOut{210900007};
constexpr int kResetConstant = 1421;
constexpr int kGemStore = 4;
// In seconds: how long DelayRefresh holds the window between the reset moment and the new list.
constexpr float kRefreshDelay = 2;

/// The waits for the purchases' answers, which end them one each, refusal or not, and no other part's. They outlive the
/// window: an answer that comes after the window closed and opened again is the old window's, and leaves the new one's
/// purchase its wait.
TimeoutManager::Waits g_Trading;
// Compared with ResetType, an int read from the core's table. Kinds 1 to 3 each pick one of the
// three reset times and show the countdown; 0 and 4 have no countdown.
enum ResetKind { kNone = 0, kDay = 1, kWeek = 2, kMonth = 3, kNever = 4 };

// Purchases already made of one trade, as the core counts them. Set against the trade's
// m_TradeValue, it gives what is left and whether the trade is sold out.
int Bought(int tradeID) {
    return SysPluginExchangeData::GetExchangeCount(tradeID);
}

// Decides whether the reset kind is read and the countdown shown, whether a count may be typed,
// and whether cells can wear a lock.
bool VipStoreSwitchedOn() {
    return DataTableManager::GetLevelFlagData(LevelFlagENUM::M7_VIPStore);
}

}  // namespace

// The window

void SV_Crest_VIP_Store::OnCreated() {
    // Set before SetUp, because the store request made there is answered through a callback that
    // finds the window only by this pointer, and the panel reads the VIP level through it.
    instance = this;
    SetUp();
}

void SV_Crest_VIP_Store::OnDestroyed() {
    // Ends the list's own wait, which must not stay up after its window. The waits in g_Trading
    // are left alone, since RecvStoreTrade ends those.
    if (m_ItemList) m_ItemList->Laying().End();
    // A newer window may have registered itself by now, so only the window's own entry is cleared.
    if (instance == this) instance = nullptr;
}

Ref<SV_Crest_VIP_Store_ItemList> SV_Crest_VIP_Store::List() const {
    return m_ItemList;
}

Ref<SV_Crest_VIP_Store_RightPart> SV_Crest_VIP_Store::RightPart() const {
    return m_RightPart;
}

// The order at the end matters: both parts exist before the store is requested, because the answer
// uses m_ItemList, and Refresh comes last so that the panel is judged with the VIP level just
// read.
void SV_Crest_VIP_Store::SetUp() {
    m_AddPointBtn = Child("Panel_Main/Vip/Btn_AddPoint");
    ui::Listen(m_AddPointBtn).click = {this, [this](Ref<Node>) { OnClickAddPointBtn_(); }};
    m_Label_Level = Child<ui::Label>("Panel_Main/Vip/Level");
    m_Label_Exp = Child<ui::Label>("Panel_Main/Vip/Exp");
    m_ExpBar = Child<ui::ProgressBar>("Panel_Main/Vip/Bar");
    const Ref<UI_TitleController> title = Child<UI_TitleController>("Panel_Main/Top03");
    title->RegisterOnBack(nullptr);
    title->RegisterOnClose({this, &SV_Crest_VIP_Store::CloseUI});
    title->SetUp(false);
    title->SetTitleText(Format::GetTextData(kTitle));
    m_Label_CountDown = Child<ui::Label>("Panel_Main/CountDown/Label");
    m_CountDownSprite = Child("Panel_Main/CountDown/Icon");
    m_Label_CountDown->SetText(SysPlugin::GetResetTimeUI());
    // Slots count from 0 and the scene's nodes from 1, so slot 0 is Res_1 and slot 2 is Res_3.
    // ShowResources relies on this order: HE3, IRON, CREDIT.
    for (int slot = 0; slot < 3; ++slot) {
        m_Label_Resource.at(slot) = Child<ui::Label>(Format::Fill("Panel_Main/Resource/Res_{0}/Label", slot + 1));
    }
    if (const Ref<Node> plus = Find("Panel_Main/Resource/Res_3/Btn_Plus")) {
        ui::Listen(plus).click = {this, &SV_Crest_VIP_Store::OnClickResGemBtn};
    }
    ui::Listen(Child("Panel_Main/Resource/Res_3/Btn")).click = {this, [this](Ref<Node>) { OnClickAddCredit(); }};
    // A scene may bring an info button; this one has none, as the only hint there is to show is the guild store's.
    BtnInfo = engine::FindOptional(GetNode(), "Panel_Main/BtnInfo");
    if (BtnInfo) ui::Listen(BtnInfo).click = {this, [this](Ref<Node>) { ClickHint(); }};
    ShowResources();
    if (VipStoreSwitchedOn()) {
        ResetType = static_cast<int>(SysPluginData::GetModulusValue(kResetConstant));
        // With kind 2, for example, the countdown shows and runs to WeekReset. With 0 or 4 label
        // and icon are hidden, and ResetTimeCountDown returns an empty text.
        if (ResetType >= kDay && ResetType <= kMonth) {
            m_Label_CountDown->SetActive(true);
            m_CountDownSprite->SetActive(true);
        } else if (ResetType == kNone || ResetType == kNever) {
            m_Label_CountDown->SetActive(false);
            m_CountDownSprite->SetActive(false);
        }
    } else {
        m_Label_CountDown->SetActive(false);
        m_CountDownSprite->SetActive(false);
    }
    m_RightPart = Child("Panel_Main/Panel_Right")->GetOrAddComponent<SV_Crest_VIP_Store_RightPart>();
    m_RightPart->SetUp();
    // A count is typed only while the store's switch is on; plus and minus work either way.
    if (const Ref<ui::HitBox> typing = m_RightPart->GetNode()->Find<ui::HitBox>("Count/Input_Count")) {
        typing->SetEnabled(VipStoreSwitchedOn());
    }
    m_ItemList = Child("Panel_Main/Panel_List")->GetOrAddComponent<SV_Crest_VIP_Store_ItemList>();
    m_ItemList->SetUp();
    SentOrTold(SysPluginExchangeData::GetTokenStore(CoreCallback<&SV_Crest_VIP_Store::isSendSuccess>));
    Refresh();
}

// Reads the VIP state into the members that the list and the panel consult through GetVipLV, so it
// has to run before either of them judges a level. The local countDown only fills the call's last
// parameter and is not used further.
void SV_Crest_VIP_Store::Refresh() {
    uint32_t countDown = 0;
    SysPluginVip::GetVipInfo(VipLV, MaxExp, CurrExp, LoginDays, FreeLoginPoint, FreePointReward, countDown);
    m_Label_Level->SetText(std::to_string(VipLV));
    // At the top level there is nothing left to earn: the label shows the maximum text, the bar is
    // full and the button for adding points disappears.
    const bool top = VipLV >= VIPManager::Instance().MaxLv();
    m_Label_Exp->SetText(top ? Format::GetTextData(kMax)
                             : Format::Text(kExpOf, Format::ValueFormat(static_cast<int>(CurrExp)),
                                            Format::ValueFormat(static_cast<int>(MaxExp))));
    // With 300 of 1200 points the bar stands at 0.25. A MaxExp of 0 gives an empty bar instead of
    // a division by zero.
    m_ExpBar->SetValue(top ? 1.f : MaxExp > 0 ? static_cast<float>(CurrExp) / static_cast<float>(MaxExp) : 0.f);
    m_AddPointBtn->SetActive(!top);
    if (m_RightPart) m_RightPart->UpdateBuyCondiction();
}

// Runs on the way back from the VIP point page. A changed level can open or keep locks, so the
// cells are redrawn after Refresh has read it.
void SV_Crest_VIP_Store::RefreshWithUpdateList() {
    Refresh();
    m_ItemList->UpdateList();
}

void SV_Crest_VIP_Store::ShowResources() {
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    m_Label_Resource.at(0)->SetText(Format::ValueToSIPrefix(resources->GetResourceValue(ResourceType::HE3)));
    m_Label_Resource.at(1)->SetText(Format::ValueToSIPrefix(resources->GetResourceValue(ResourceType::IRON)));
    m_Label_Resource.at(2)->SetText(Format::ValueFormat(resources->GetResourceValue(ResourceType::CREDIT)));
}

// Polls every frame, so changed resources appear without a notification. The countdown call is
// also what notices that the reset time has passed.
void SV_Crest_VIP_Store::OnFrame() {
    m_Label_CountDown->SetText(ResetTimeCountDown());
    ShowResources();
}

std::string SV_Crest_VIP_Store::ResetTimeCountDown() {
    SysPluginExchangeData::GetExchangeResetTime(DayReset, WeekReset, MonthReset);
    if (ResetType == kNone || ResetType == kNever) return "";
    const uint32_t reset = ResetType == kDay     ? DayReset
                           : ResetType == kWeek  ? WeekReset
                           : ResetType == kMonth ? MonthReset
                                                 : 0;
    const uint32_t now = SysPlugin::GetServerTime();
    // Holds while DelayRefresh waits. Without it, every frame of those two seconds would start
    // another rebuild.
    if (reFreshList) return Format::Text(kResetsIn, "");
    if (now >= reset) {
        // The core has reset the counts already; the list is read again.
        reFreshList = true;
        Start(DelayRefresh());
        return Format::Text(kResetsIn, "");
    }
    // Both times are unsigned, so the test above must come first or the difference would wrap
    // around. With reset at 5000 and now at 4940, 60 seconds are shown.
    return Format::Text(kResetsIn, Format::SecondsFormat_WithString(static_cast<int>(reset - now)));
}

Task SV_Crest_VIP_Store::DelayRefresh() {
    // Any mode but MODE_NORMAL makes the list ignore clicks and counts as busy in CloseUI.
    // OnListComplete sets it back to normal.
    _UIMode = MODE_PREPARE;
    m_ItemList->Laying().Start(true);
    co_await Wait::Seconds(kRefreshDelay);
    reFreshList = false;
    m_ItemList->InitList();
}

void SV_Crest_VIP_Store::isSendSuccess(int result) {
    // The answer can arrive after the window was destroyed; there is then no list to fill.
    if (!instance) return;
    // The wait started in the list's SetUp ends on either result, but only a success goes on to
    // build the list.
    instance->m_ItemList->Laying().End();
    if (result == GameResult::BASIC_SUCCESS) instance->m_ItemList->InitList();
}

// Sends one purchase and keeps the window busy until RecvStoreTrade sets the mode back to normal.
void SV_Crest_VIP_Store::BuyItem(int tradeID, int cnt) {
    _UIMode = MODE_SEND_REQ;
    if (SysPluginExchangeData::Exchange(tradeID, cnt, CoreCallback<&SV_Crest_VIP_Store::RecvStoreTrade>)) {
        g_Trading.Start(true);
        _UIMode = MODE_WAIT_RESP;
    } else {
        // A request that Exchange did not take starts no wait, and the window is usable again at
        // once.
        _UIMode = MODE_NORMAL;
    }
}

void SV_Crest_VIP_Store::RecvStoreTrade(int result, int id, int amount) {
    // Comes before the window is looked up, so that an answer finding no window still ends its own
    // wait.
    g_Trading.EndOne();
    const Ref<SV_Crest_VIP_Store> store = instance;
    if (!store) return;
    // Must precede UpdateUnit: that redraws the cell and then clicks it, and ClickUnit does
    // nothing unless the mode is normal.
    store->_UIMode = MODE_NORMAL;
    // A refusal is told in the words of its result, not by its number.
    if (result != GameResult::BASIC_SUCCESS) return Msg::ShowResult(result);
    store->m_ItemList->UpdateUnit(id);
    // Needed besides UpdateUnit, which returns early when the trade has no cell.
    store->m_RightPart->UpdateBuyCondiction();
    const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByID(id);
    const int item = goods ? goods->m_ItemID : 0;
    // The toast tells the amount that the core answered.
    Msg::Show(Format::Text(kBought, TableValueFormat::_TableValueFormat_ItemData_Name(item), amount));
}

void SV_Crest_VIP_Store::OnClickAddPointBtn_() {
    Taps::PlayConfirm();
    if (!FlowMgr::instance) return;
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this](Ref<PopSpeedup> popUp) {
                                popUp->ShowVIPPointUsePage(true);
                                // Points used there can raise the level, so coming back reads the
                                // VIP state again and redraws the locks.
                                popUp->SetBackCallback({this, &SV_Crest_VIP_Store::RefreshWithUpdateList});
                            }});
}

void SV_Crest_VIP_Store::OnClickResGemBtn(Ref<Node>) {
    Taps::PlayConfirm();
    if (!FlowMgr::instance) return;
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->ShowShopInfoScene(kGemStore);
}

// Asks the window to close before the gem store opens, where OnClickResGemBtn saves the screen and
// leaves the window in place.
void SV_Crest_VIP_Store::OnClickAddCredit() {
    CloseUI();
    if (FlowMgr::instance) FlowMgr::instance->ShowShopInfoScene(kGemStore);
}

void SV_Crest_VIP_Store::CloseUI() {
    // Busy with a trade.
    const Ref<UI_TitleController> title = Find<UI_TitleController>("Panel_Main/Top03");
    // Busy covers the list's preparation as well as a trade. The title, when found, is given the
    // test and decides; without one the test alone keeps the window open.
    const Delegate<bool()> busy{this, [this] { return _UIMode != MODE_NORMAL; }};
    if (title ? title->StaysOpenWhileBusy(busy) : busy()) return;
    LeaveTradeStore();
}

void SV_Crest_VIP_Store::ClickHint() {
    ShowTradeStoreHint(BtnInfo);
}

void SV_Crest_VIP_Store::RecvCloseStore(int) {
    Msg::Show(kStoreClosed);
    CloseUI();
}

void SV_Crest_VIP_Store::SetTarget(int tradeID, int buyCnt) {
    m_RightPart->SetTarget(tradeID, buyCnt);
}

// The goods

bool SV_Crest_VIP_Store_ItemList::IsGuildStroeTradeGroup(int group) {
    // Despite the method's name, the group is looked up in VIPStoreTradeGroup.
    return std::ranges::count(VIPStoreTradeGroup, group) > 0;
}

void SV_Crest_VIP_Store_ItemList::SetUp() {
    TradeStoreList::SetUp();
    // Counts the trades of all groups, not just this store's; MakeList does the filtering.
    AllItemCount = SysPluginShop::GetTradeDataCount();
    m_Building = true;
    m_Laying.Start(true);
}

bool SV_Crest_VIP_Store_ItemList::IsReady() const {
    // Also guards the pointer: ClickUnit uses instance without a check of its own after this has
    // passed.
    return SV_Crest_VIP_Store::instance && SV_Crest_VIP_Store::instance->IsNormal();
}

void SV_Crest_VIP_Store_ItemList::OnListComplete() {
    if (SV_Crest_VIP_Store::instance) SV_Crest_VIP_Store::instance->SetMode(SV_Crest_VIP_Store::MODE_NORMAL);
}

// Looks at one trade per call and moves index on before filtering, so a trade of another group
// cannot stall the walk. With three trades, the call that starts at index 2 raises it to 3 and
// finishes the list in the same call. The first matching trade becomes the preselected one if none
// was set.
void SV_Crest_VIP_Store_ItemList::MakeList(int& index) {
    if (!m_Building || index >= AllItemCount) return;
    const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByIndex(index);
    ++index;
    if (goods && IsGuildStroeTradeGroup(goods->m_TradeGroup)) {
        if (preSelected == 0) preSelected = goods->m_ID;
        AddCell(goods->m_ID);
    }
    if (index >= AllItemCount) FinishList();
}

void SV_Crest_VIP_Store_ItemList::FillUnit(const Ref<Node>& cell, int tradeID) {
    SetUnit(cell, tradeID);
}

void SV_Crest_VIP_Store_ItemList::SetUnit(const Ref<Node>& cell, int dataID) {
    const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByID(dataID);
    if (!goods) return;
    const int bought = Bought(dataID);
    SetTextAt(cell, "Labels/Label_Name", TableValueFormat::_TableValueFormat_ItemData_Name(goods->m_ItemID));
    // A limit of 10 with 3 bought shows 7 left; at 10 bought the badge below is told that the
    // trade is sold out.
    SetTextAt(cell, "Labels/Label_Count", Format::Text(kLeft, goods->m_TradeValue - bought));
    SetTextAt(cell, "VIP/lv", std::to_string(goods->m_VIPValue));
    ShowBadge(cell, goods->m_ShowDiscount, bought == goods->m_TradeValue);
    // Without a window the level counts as 0, so while the switch is on each trade that asks for a
    // higher level is shown locked.
    const int level = SV_Crest_VIP_Store::instance ? SV_Crest_VIP_Store::instance->GetVipLV() : 0;
    ShowAt(cell, "Lock", VipStoreSwitchedOn() && level < goods->m_VIPValue);
}

void SV_Crest_VIP_Store_ItemList::ClickUnit(Ref<Node> cell, int tradeID) {
    if (!IsReady() || tradeID < 1) return;
    const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByID(tradeID);
    if (!goods) return;
    MarkSelected(cell, tradeID);
    // The panel receives what can still be bought, not the trade's full limit.
    SV_Crest_VIP_Store::instance->SetTarget(tradeID, goods->m_TradeValue - Bought(tradeID));
}

// The click after the redraw selects the trade and passes its new remaining count to the panel,
// which would otherwise keep the count from before the purchase.
void SV_Crest_VIP_Store_ItemList::UpdateUnit(int tradeID) {
    const Ref<Node> cell = FindCell(tradeID);
    if (!cell) return;
    SetUnit(cell, tradeID);
    ClickUnit(cell, tradeID);
}

// Walks the core's table instead of the cells; UpdateUnit skips a trade that has no cell.
void SV_Crest_VIP_Store_ItemList::UpdateList() {
    for (int index = 0, count = SysPluginShop::GetTradeDataCount(); index < count; ++index) {
        const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByIndex(index);
        if (goods && IsGuildStroeTradeGroup(goods->m_TradeGroup)) UpdateUnit(goods->m_ID);
    }
}

// The purchase panel

int SV_Crest_VIP_Store_RightPart::Bought() const {
    // The leading :: is required, as the plain name would find this member, which takes no
    // argument.
    return ::Bought(TargetTradeID);
}

// The currency belongs to the store type of the trade's group, not to the trade itself. It is 0
// when either lookup finds nothing.
int SV_Crest_VIP_Store_RightPart::ButtonCurrency() const {
    const Maybe<TradeData> goods = Goods();
    const Maybe<TableStoreTypeData> store =
        goods ? SysPluginShop::GetStoreTypeData(goods->m_TradeGroup) : Maybe<TableStoreTypeData>();
    return store ? store->m_TradeResurceType : 0;
}

void SV_Crest_VIP_Store_RightPart::UpdateButton() {
    ShowCountLooks();
    ShowCount();
    const Maybe<TradeData> goods = Goods();
    // Set before UpdateBuyCondiction, which multiplies it by the selected count to judge the
    // price.
    SellValue = goods ? goods->m_TradeItemValue : 0;
    UpdateBuyCondiction();
}

// Decides what the buy button does and how it looks. allowed picks the handler; blocked marks the
// refusals that money cannot cure and grays a credit button. The checks overwrite each other's
// reason, so sold out wins over a VIP level too low, and that wins over the holding limit.
void SV_Crest_VIP_Store_RightPart::UpdateBuyCondiction() {
    const Maybe<TradeData> goods = Goods();
    if (!goods) return;
    const int level = SV_Crest_VIP_Store::instance ? SV_Crest_VIP_Store::instance->GetVipLV() : 0;
    NotAllowed_Param = 0;
    bool allowed = true, blocked = false;
    // Sets no reason text and leaves blocked alone, unlike the three checks below.
    if (TargetCanBuyCount < SelectedCount) allowed = false;
    // Holding 95 with a limit of 100, a selection of 5 still passes and one of 6 is refused.
    if (GoodsItem().m_ResourceLimit < Held() + SelectedCount) {
        NotAllowed_Param = kHoldingLimit;
        allowed = false;
        blocked = true;
    }
    if (level < goods->m_VIPValue) {
        NotAllowed_Param = kVipTooLow;
        allowed = false;
        blocked = true;
    }
    if (Bought() == goods->m_TradeValue) {
        NotAllowed_Param = kSoldOut;
        allowed = false;
        blocked = true;
    }
    const int currency = ButtonCurrency();
    // At a price of 50 each, 3 pieces need 150 of the currency.
    const bool affordable = SysPluginResource::Instance()->GetResourceValue(currency) >= SellValue * SelectedCount;
    allowed = allowed && affordable;
    // The button is never left without a handler: when buying is refused, a click runs NotAllowed,
    // which tells why or offers a way to pay.
    UniversalButton_Buy->OnClickBtn = allowed ? Action<>{this, &SV_Crest_VIP_Store_RightPart::ClickBuy}
                                              : Action<>{this, &SV_Crest_VIP_Store_RightPart::NotAllowed};
    ShowPrice(affordable);
    // A credit price that cannot be paid stays green: the confirmation offers the gem store.
    if (currency == ResourceType::CREDIT) {
        UniversalButton_Buy->SetStatus(blocked ? ButtonEnum::GRAY : ButtonEnum::GREEN);
    } else {
        UniversalButton_Buy->SetStatus(allowed ? ButtonEnum::BLUE : ButtonEnum::GRAY);
    }
}

// Fills in the numbers that two of the texts need: bought and limit for sold out, the required
// level for VIP. Other reasons are left to the base class.
std::string SV_Crest_VIP_Store_RightPart::RefusalText() const {
    const Maybe<TradeData> goods = Goods();
    if (goods && NotAllowed_Param == kSoldOut) return Format::Text(kSoldOut, Bought(), goods->m_TradeValue);
    if (goods && NotAllowed_Param == kVipTooLow) return Format::Text(kVipTooLow, goods->m_VIPValue);
    return TradeStoreRightPart::RefusalText();
}

void SV_Crest_VIP_Store_RightPart::NotAllowed() {
    TradeStoreRightPart::NotAllowed();
    const Maybe<TradeData> goods = Goods();
    const Ref<SV_Crest_VIP_Store> store = SV_Crest_VIP_Store::instance;
    if (!goods || !store) return;
    const int currency = ButtonCurrency(), total = SellValue * SelectedCount;
    // Only a shortage of the currency goes on to an offer. With enough of it the refusal had
    // another cause, and with too low a level more currency would not help.
    if (SysPluginResource::Instance()->GetResourceValue(currency) >= total || store->GetVipLV() < goods->m_VIPValue) {
        return;
    }
    if (currency == ResourceType::CREDIT) {
        // The callback closes the store through the reference it captured, so it does not depend
        // on instance still naming this window.
        return CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, total, {store, [store](int) { store->CloseUI(); }},
                                               CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
    }
    PopSpeedup::NeedTypeArray = {currency};
    // Holds the whole price, not the missing part: with 100 held and 150 needed, 150 is passed.
    // Both arrays are filled before the scene is shown because its callback reads them.
    PopSpeedup::NeedValueArray = {total};
    if (!FlowMgr::instance) return;
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this, store](Ref<PopSpeedup> popUp) {
                                // Hidden only once the popup exists, so the store stays visible if
                                // the scene never comes up. BackToThis shows it again.
                                store->GetNode()->SetActive(false);
                                popUp->ShowResourceUsePage(PopSpeedup::NeedTypeArray, PopSpeedup::NeedValueArray, 0,
                                                           true);
                                popUp->SetBackCallback({this, &SV_Crest_VIP_Store_RightPart::BackToThis});
                            }});
}

void SV_Crest_VIP_Store_RightPart::BackToThis() {
    if (SV_Crest_VIP_Store::instance) SV_Crest_VIP_Store::instance->GetNode()->SetActive(true);
    // The resources may have changed in the popup, so price, handler and color are judged anew.
    UpdateBuyCondiction();
}

void SV_Crest_VIP_Store_RightPart::OnBuyConfirmed() {
    // The window sends the purchase, since it keeps the busy mode and receives the answer.
    if (SV_Crest_VIP_Store::instance) SV_Crest_VIP_Store::instance->BuyItem(TargetTradeID, SelectedCount);
}
