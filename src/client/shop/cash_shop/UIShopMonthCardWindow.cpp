/*
 * Runs the month-card pop-up, from reading the cards to claiming a day's reward. PopWindow has
 * ShopInfoMgr read the cards again, and SetItemList spreads them over reusable cells, each of
 * which remembers a card id and looks the record up when needed. A tap sends the claim; the static
 * answer handler shows the reward and passes the card id through the first cell's callback to the
 * window, which marks that card as claimed and redraws its cell. SetUpShopMonthCardWindow has to
 * come before PopWindow.
 */
#include "client/shop/cash_shop/UIShopMonthCardWindow.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/PopInfoWindw.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/enums/GameResult.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIShopMonthCardItemIcon);
REGISTER_COMPONENT(UIShopMonthCardItem);
REGISTER_COMPONENT(UIShopMonthCardWindow);

namespace {

/// One card and a margin.
constexpr float kLeastViewHeight = 176;
// Item id put in front of a card's rewards to show its m_GemCount.
constexpr int kCreditsItem = 10;
constexpr TextId kTitle{210900004}, kClaim{100004005}, kClaimed{100004006};

}  // namespace

// A reward

void UIShopMonthCardItemIcon::InitItem() {
    FindOnce(m_ItemRootObj, GetNode(), "ItemRoot");
    // A second call ends here, which lets DetectItemIconList call InitItem at every fill without
    // stacking icons.
    if (m_ItemIcon || !m_ItemRootObj) return;
    const Ref<Node> prefab = LoadPart(UIItemIcon::kSmallTemplate);
    if (!prefab) return;
    const Ref<Node> icon = prefab->Clone(m_ItemRootObj);
    m_ItemIcon = icon->GetComponent<UIItemIcon>();
    if (!m_ItemIcon) return;
    m_ItemIcon->SetUp();
    icon->SetActive(false);
}

void UIShopMonthCardItemIcon::SetItemID(int itemID, int itemCount) {
    if (itemID < 1) return SetActive(false);
    if (m_ItemIcon) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(itemID);
        m_ItemIcon->SetItemData(item);
        m_ItemIcon->SetCount(itemCount);
        m_ItemIcon->SetActive(true);
        // A tap names the reward, so that a badge such as the VIP points' says what it is.
        m_ItemIcon->SetClickEvent(
            {this, [item] {
                 Taps::PlayConfirm();
                 // Without item data or an info window, the tap ends after its sound.
                 if (!item || !PopWindowManager::instance || !PopWindowManager::instance->infoWindow) return;
                 PopWindowManager::instance->infoWindow->PopInfoWindow(Format::GetTextData(item->m_NameID),
                                                                       Format::GetTextData(item->m_DescriptionID));
             }});
    }
    SetActive(true);
}

// A card

void UIShopMonthCardItem::SetUp() {
    // The static claim handler has no cell of its own and works through this one, so later cells
    // leave it in place.
    if (!Instance) Instance = this;
    InitShopMonthCardItem();
    InitBtns();
}

void UIShopMonthCardItem::InitShopMonthCardItem() {
    FindOnce(m_TitleLabel, GetNode(), "TitleLabel");
    FindOnce(m_TimeLabel, GetNode(), "TimeLabel");
    FindOnce(m_ItemTable, GetNode(), "ItemList/Table");
}

void UIShopMonthCardItem::InitBtns() {
    FindOnce(m_GetBtnObj, GetNode(), "GetBtn");
    // MakeButton runs only while there is no button, so setting up a reused cell keeps the look
    // and handler that DetectGetBtn last gave it.
    if (!m_GetBtnUB &&
        shop_parts::MakeButton(m_GetBtnUB, m_GetBtnObj, ButtonEnum::BLUE, {this, &UIShopMonthCardItem::OnClickGetBtn}))
        m_GetBtnUB->ShowText(Format::GetTextData(kClaim));
}

void UIShopMonthCardItem::SetShopMonthCardInfo(const ShopMonthCardInfo& info) {
    // The id is kept rather than the record's address, so the cell does not depend on the manager
    // keeping its list in place.
    m_CardID = info.m_ID;
    m_HasCard = true;
    SetTextIfPresent(m_TitleLabel, info.m_Name);
    // A waiting reward (state 1) counts as one more day: an m_ExpiredTime of 6 is passed as 7, and
    // as 6 once the state is 0.
    SetTextIfPresent(m_TimeLabel, shop_parts::DaysLeftText(info.m_ExpiredTime + (info.m_State == 1 ? 1 : 0)));
    DetectItemIconList(info);
    DetectGetBtn(info.m_State == 0);
}

const ShopMonthCardInfo* UIShopMonthCardItem::GetShopMonthCardInfo() const {
    return m_HasCard ? ShopInfoMgr::Instance().GetShopMonthCardInfoByID(m_CardID) : nullptr;
}

void UIShopMonthCardItem::DetectItemIconList(const ShopMonthCardInfo& info) {
    if (!info.m_ItemIDArr) return;
    // The day's credits lead the rewards: the card gives them with its items, and the player counts them too.
    std::vector<int> ids = *info.m_ItemIDArr;
    // Both lists must stay equally long, since counts.at(next) throws past the end. With ids {5,
    // 6}, counts {3} and 100 gems, the resize gives counts {3, 0}, and the inserts give ids {10,
    // 5, 6} with counts {100, 3, 0}. A missing count array becomes all zeros.
    std::vector<int> counts = info.m_ItemCountArr ? *info.m_ItemCountArr : std::vector<int>(ids.size());
    counts.resize(ids.size());
    if (info.m_GemCount > 0) {
        ids.insert(ids.begin(), kCreditsItem);
        counts.insert(counts.begin(), info.m_GemCount);
    }
    std::erase_if(m_ItemIconList, [](const Ref<UIShopMonthCardItemIcon>& icon) { return !icon; });
    size_t next = 0;
    for (const Ref<UIShopMonthCardItemIcon>& icon : m_ItemIconList) {
        if (next < ids.size() && ids[next] >= 1) {
            icon->InitItem();
            icon->SetItemID(ids[next], counts.at(next));
        } else {
            icon->SetActive(false);
        }
        ++next;
    }
    const Ref<Node> prefab = LoadPart(SHOP_MONTH_CARD_ITEM_ICON_PREFAB_PATH);
    if (prefab && m_ItemTable) {
        for (; next < ids.size(); ++next) {
            const Ref<Node> node = prefab->Clone(m_ItemTable->GetNode());
            const Ref<UIShopMonthCardItemIcon> icon = node->GetComponent<UIShopMonthCardItemIcon>();
            if (!icon) continue;
            if (ids[next] < 1) {
                node->SetActive(false);
                continue;
            }
            icon->InitItem();
            icon->SetItemID(ids[next], counts.at(next));
            m_ItemIconList.push_back(icon);
        }
    }
    if (m_ItemTable) m_ItemTable->Reposition();
}

// Grey does not mean dead: a claimed card's button gets OnClickTakenBtn, which looks for a new day
// before anything is sent.
void UIShopMonthCardItem::DetectGetBtn(bool isGet) {
    if (!m_GetBtnUB) return;
    m_GetBtnUB->SetStatus(isGet ? ButtonEnum::GRAY : ButtonEnum::BLUE);
    m_GetBtnUB->ShowText(Format::GetTextData(isGet ? kClaimed : kClaim));
    m_GetBtnUB->OnClickBtn = isGet ? Action<>{this, &UIShopMonthCardItem::OnClickTakenBtn}
                                   : Action<>{this, &UIShopMonthCardItem::OnClickGetBtn};
}

// The day may have turned while the window stood open: the card asks the core again, and a reward that waits now is
// drawn anew with the other cards and claimed.
void UIShopMonthCardItem::OnClickTakenBtn() {
    ShopInfoMgr::Instance().DetectShopMonthCardData();
    const ShopMonthCardInfo* card = GetShopMonthCardInfo();
    // Still 0 after the fresh read means that the reward is taken, and nothing is sent; a card the
    // manager has dropped ends here too.
    if (!card || card->m_State == 0) return;
    const Ref<UIShopMonthCardWindow> window = GetNode()->FindInParents<UIShopMonthCardWindow>();
    const std::vector<ShopMonthCardInfo>* cards = ShopInfoMgr::Instance().GetShopMonthCardInfoList();
    // The window redraws all its cards, since the new day counts for each; without a window or a
    // list, only this cell is redrawn. The redraw comes before the claim, so the button already
    // shows the waiting state.
    if (window && cards)
        window->SetItemList(*cards);
    else
        SetShopMonthCardInfo(*card);
    OnClickGetBtn();
}

void UIShopMonthCardItem::OnClickGetBtn() {
    Taps::PlayConfirm();
    // m_CardID starts at 0, so this flag is what tells an unbound cell from a bound one.
    if (!m_HasCard) return;
    SentOrTold(SysPluginMall::MonthReward(m_CardID, CoreCallback<&UIShopMonthCardItem::OnGetMonthCardReward>));
}

void UIShopMonthCardItem::OnGetMonthCardReward(int result, int ID, int dropID) {
    // A failed claim shows its message and leaves the card's state alone, so the button still
    // offers the claim.
    if (result != kResultSuccess) return Msg::ShowResult(result);
    std::vector<int> items, counts;
    shop_parts::DropItems(dropID, items, counts);
    shop_parts::ShowReward(items, counts);
    // Instance is the first cell, not necessarily the tapped one, so the ID is what tells the
    // window which card to redraw.
    const Ref<UIShopMonthCardItem> cell = Instance;
    if (cell && cell->m_HasCard && cell->OnGetMonthCardRewardCallback) cell->OnGetMonthCardRewardCallback(ID);
}

// The window

void UIShopMonthCardWindow::SetUpShopMonthCardWindow() {
    if (!Instance) Instance = this;
    InitTitleCtrl();
    InitShopMonthCardWindow();
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UIShopMonthCardWindow::OnClickCloseBtn});
    if (SysPlugin::instance)
        SysPlugin::instance->Quest->RegistDailyResetNotify({this, &UIShopMonthCardWindow::FollowNewDay});
}

// The notification names this window as its target, so it is taken back, with the same object and
// method, when the window goes.
void UIShopMonthCardWindow::OnDestroyed() {
    if (SysPlugin::instance)
        SysPlugin::instance->Quest->RemoveDailyResetNotify({this, &UIShopMonthCardWindow::FollowNewDay});
}

void UIShopMonthCardWindow::FollowNewDay() {
    // A closed window can skip this, as PopWindow reads the cards again anyway.
    if (!IsActive()) return;
    ShopInfoMgr::Instance().DetectShopMonthCardData();
    if (const std::vector<ShopMonthCardInfo>* cards = ShopInfoMgr::Instance().GetShopMonthCardInfoList())
        SetItemList(*cards);
}

void UIShopMonthCardWindow::InitTitleCtrl() {
    FindOnce(m_TitleBgCtrl, GetNode(), "Content/TitleBg01");
    if (m_TitleBgCtrl) {
        m_TitleBgCtrl->SetActive(true);
        m_TitleBgCtrl->SetUp();
        m_TitleBgCtrl->RegisterOnClickBackBtnCallback(nullptr);
        m_TitleBgCtrl->RegisterOnClickCloseBtnCallback({this, &UIShopMonthCardWindow::OnClickCloseBtn});
        m_TitleBgCtrl->SetTitleText(Format::GetTextData(kTitle));
    }
}

void UIShopMonthCardWindow::InitShopMonthCardWindow() {
    FindOnce(m_MonthCardScrollView, GetNode(), "Content/ScrollView");
    FindOnce(m_MonthCardTable, GetNode(), "Content/ScrollView/Table");
    // The exchange is evaluated first, so the flag is set on the first call even if the scroll
    // view was not found, and Take does not run twice.
    if (!std::exchange(m_FitTaken, true) && m_MonthCardScrollView) {
        m_Fit.Take(Child<ui::Element>("Content"), m_MonthCardScrollView, {Child("Content/TitleBg01")});
    }
    if (!m_ShopMonthCardItemPrefabObj) m_ShopMonthCardItemPrefabObj = LoadPart(SHOP_MONTH_CARD_ITEM_PREFAB_PATH);
}

void UIShopMonthCardWindow::PopWindow() {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    // Each opening starts without a claim, so that Close refreshes the HUD icon only for a claim
    // made during this one.
    IsSuccessGetReward = false;
    ShopInfoMgr::Instance().DetectShopMonthCardData();
    if (const std::vector<ShopMonthCardInfo>* cards = ShopInfoMgr::Instance().GetShopMonthCardInfoList())
        SetItemList(*cards);
    // Shown after the cells are filled, so the cards of an earlier opening do not flash up.
    SetActive(true);
    PlayTweenWindow();
}

// Matches cards to cells by position: with 2 cells and 3 cards, both cells are filled again and a
// third is cloned; with 1 card, the second cell is hidden.
void UIShopMonthCardWindow::SetItemList(const std::vector<ShopMonthCardInfo>& list) {
    std::erase_if(m_ShopMonthCardItemList, [](const Ref<UIShopMonthCardItem>& cell) { return !cell; });
    size_t next = 0;
    for (const Ref<UIShopMonthCardItem>& cell : m_ShopMonthCardItemList) {
        if (next < list.size()) {
            cell->SetUp();
            cell->SetShopMonthCardInfo(list[next]);
        }
        cell->SetActive(next < list.size());
        ++next;
    }
    if (!m_ShopMonthCardItemPrefabObj || !m_MonthCardTable) return;
    for (; next < list.size(); ++next) {
        const Ref<Node> node = m_ShopMonthCardItemPrefabObj->Clone(m_MonthCardTable->GetNode());
        const Ref<UIShopMonthCardItem> cell = node->GetComponent<UIShopMonthCardItem>();
        if (!cell) continue;
        cell->SetUp();
        cell->SetShopMonthCardInfo(list[next]);
        // Set once at cloning; a reused cell keeps it through later fills.
        cell->RegisterOnGetMonthCardRewardCallback({this, &UIShopMonthCardWindow::GetMonthCardReward});
        node->SetActive(true);
        m_ShopMonthCardItemList.push_back(cell);
    }
    ScrollViewReposition();
}

void UIShopMonthCardWindow::GetMonthCardReward(int id) {
    if (m_ShopMonthCardItemList.empty()) return;
    // The manager's record is changed first, because the cell is then redrawn from it; 0 is the
    // state that the button shows as claimed.
    ShopInfoMgr::Instance().SetShopMonthCardInfoByID(id, 0);
    const ShopMonthCardInfo* card = ShopInfoMgr::Instance().GetShopMonthCardInfoByID(id);
    if (!card) return;
    for (const Ref<UIShopMonthCardItem>& cell : m_ShopMonthCardItemList) {
        const ShopMonthCardInfo* shown = cell ? cell->GetShopMonthCardInfo() : nullptr;
        if (!shown || shown->m_ID != id) continue;
        cell->SetShopMonthCardInfo(*card);
        IsSuccessGetReward = true;
        return;
    }
}

void UIShopMonthCardWindow::ScrollViewReposition() {
    if (!m_MonthCardTable) return;
    m_MonthCardTable->Reposition();
    // Fit comes after Reposition, so that it goes by the rows' new places.
    m_Fit.Fit(m_MonthCardTable->GetNode(), kLeastViewHeight);
}

void UIShopMonthCardWindow::Close() {
    if (IsSuccessGetReward && MainUIMgr::instance) MainUIMgr::instance->RefreshMonthCardIcon();
    SetActive(false);
    TweenWindow::OnClose();
}

void UIShopMonthCardWindow::OnClose() {
    TweenWindow::OnClose();
    Close();
}
