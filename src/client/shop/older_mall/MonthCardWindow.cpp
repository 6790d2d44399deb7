/*
 * Shows month cards as tabs and lets the player claim the day's reward of the card in view.
 * PopWindow reads the cards from SysPluginMall into _data, sorts them, builds a tab title and a
 * content table for each known pack, and selects the first tab. A tab's index picks both the card
 * in _data and the table in _contentTables, and _curShowIndex remembers it for the claim and its
 * answer. OnClose refreshes the main screen's icon if a reward was taken, then drops the cards and
 * tables before the next opening.
 */
#include "client/shop/older_mall/MonthCardWindow.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/UI_HintBase.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(MonthCardWindow);

namespace {

constexpr TextId kClaim{100004005}, kClaimed{900660}, kRewardTaken{210900010};
constexpr float kIconScale = 0.8f;

}  // namespace

void MonthCardWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &MonthCardWindow::OnClose});
    if (!_tabBtns) {
        FindOnce(_tabBtns, GetNode(), "Content/TabArea/Tabs");
        if (_tabBtns) _tabBtns->RegisterOnClickTab({this, &MonthCardWindow::OnTabBtnClick});
    }
    if (!_contentTab) {
        FindOnce(_contentNode, GetNode(), "Content/Body");
        FindOnce(_scrollView, GetNode(), "Content/Body");
        FindOnce(_contentTab, GetNode(), "Content/Body/Template");
        // The template stays hidden because it only serves as the source for CloneTable;
        // OnTabBtnClick decides which of the copies is seen.
        ShowIfPresent(_contentTab, false);
        SetUpSpringPanel();
    }
    FindOnce(_gemNum, GetNode(), "Content/Gems/Label");
    FindOnce(_tipLabel, GetNode(), "Content/Tip");
    if (!_getBtn) {
        FindOnce(_getBtn, GetNode(), "Content/Get/SingleLineButton");
        if (_getBtn) {
            _getBtn->OnClickBtn = {this, &MonthCardWindow::OnGetBtnClick};
            _getBtn->SetUp();
            _getBtn->SetMode(ButtonEnum::TEXT);
            _getBtn->SetStatus(ButtonEnum::GREEN);
            _getBtn->SetCenterText(Format::GetTextData(kClaim));
        }
    }
    // The grey button gets no click handler, so a tap on it claims nothing.
    if (!_grayBtn) {
        FindOnce(_grayBtn, GetNode(), "Content/Gray/SingleLineButton");
        if (_grayBtn) {
            _grayBtn->SetUp();
            _grayBtn->SetMode(ButtonEnum::TEXT);
            _grayBtn->SetStatus(ButtonEnum::GRAY);
            _grayBtn->SetCenterText(Format::GetTextData(kClaimed));
        }
    }
}

void MonthCardWindow::PopWindow() {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    // The flag covers one opening only, so OnClose refreshes the icon just for a reward taken
    // since this point.
    _successGetReward = false;
    ReflashMonthCardData();
    ReflashUi();
    SetActive(true);
    PlayTweenWindow();
}

// Cards are appended, so _data must be empty on entry; ClearTables sees to that when the window
// closes. With no card to report, the method returns and _data stays empty.
void MonthCardWindow::ReflashMonthCardData() {
    const int count = SysPluginMall::GetMonthRewardCount();
    if (count < 1) return;
    int filled = 0;
    std::vector<int> ids, states;
    SysPluginMall::GetMonthRewardStatus(count, filled, ids, states);
    // The loop stops at the smaller of the count the core filled in and the ids it returned.
    for (int i = 0; i < std::min<int>(filled, std::ssize(ids)); ++i) {
        MonthCardData card{.id = ids[i], .state = states.at(i)};
        SysPluginMall::GetMonthRewardItemList(card.id, SysPluginMall::GetMonthRewardItemListCount(card.id), card.gems,
                                              card.expiredTime, card.itemCount, card.itemIds, card.itemNums);
        _data.push_back(std::move(card));
    }
    // The order is settled before ReflashUi turns positions into tabs. Packs with the same
    // m_Sequence keep the order in which the core listed them.
    std::ranges::stable_sort(_data, [](const MonthCardData& a, const MonthCardData& b) {
        const Maybe<MallCashPackData> left = SysPluginMall::GetMallCashPackData(a.id);
        const Maybe<MallCashPackData> right = SysPluginMall::GetMallCashPackData(b.id);
        return left && right && left->m_Sequence < right->m_Sequence;
    });
}

void MonthCardWindow::ReflashUi() {
    std::vector<std::string> titles;
    for (int i = 0; i < std::ssize(_data); ++i) {
        const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(_data[i].id);
        if (!pack) continue;
        titles.push_back(Format::GetTextData(pack->m_NameID));
        SetTableItems(_data[i], i);
    }
    // With no titles no tab is selected here. _curShowIndex is -1 after a close, so a tap on the
    // claim button then returns before any request is sent.
    if (!_tabBtns || titles.empty()) return;
    _tabBtns->SetUp(titles, 0);
    _tabBtns->SetTabToIndex(0);
}

void MonthCardWindow::SetTableItems(const MonthCardData& data, int) {
    const Ref<ui::Table> table = CloneTable();
    if (!table) return;
    const Ref<Node> iconPrefab = UI_ItemIcon_Old::GetOrig();
    for (size_t i = 0; i < std::min(data.itemIds.size(), data.itemNums.size()); ++i) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(data.itemIds[i]);
        // An item the tables do not know is passed over, and the remaining ones still get their
        // icons.
        if (!item || !iconPrefab) continue;
        const Ref<UI_ItemIcon_Old> icon = iconPrefab->Clone(table->GetNode())->GetComponent<UI_ItemIcon_Old>();
        if (!icon) continue;
        icon->SetUp(HintWindowDirection::HORIZONTAL_1);
        icon->SetItemData(item, data.itemNums[i], kIconScale, true, item->m_ResourceType == ResourceType::GIFT_BOX,
                          true);
    }
    table->Reposition();
}

Ref<ui::Table> MonthCardWindow::CloneTable() {
    if (!_contentTab || !_contentNode) return nullptr;
    const Ref<ui::Table> table = _contentTab->GetNode()->Clone(_contentNode)->GetComponent<ui::Table>();
    // The copy is recorded even when it has no Table component, so a position in the list still
    // matches the order of the calls. The code that walks the list allows for null entries.
    _contentTables.push_back(table);
    return table;
}

void MonthCardWindow::ReflashGemsLabel(int nNum) {
    SetTextIfPresent(_gemNum, Format::ValueFormat(nNum));
}

void MonthCardWindow::ReflashGetBtn(bool bActive) {
    ShowAt(GetNode(), "Content/Get", bActive);
    ShowAt(GetNode(), "Content/Gray", !bActive);
}

void MonthCardWindow::ReflashTipLabel(int nTime) {
    SetTextIfPresent(_tipLabel, shop_parts::DaysLeftText(nTime));
}

void MonthCardWindow::OnTabBtnClick(int nIndex) {
    // A tap on the tab already shown changes nothing, and an index outside _data is ignored.
    if (nIndex == _curShowIndex || nIndex < 0 || nIndex >= std::ssize(_data)) return;
    _curShowIndex = nIndex;
    const MonthCardData& card = _data[nIndex];
    ReflashGemsLabel(card.gems);
    ReflashGetBtn(card.state == 1);
    // While the day's reward waits to be claimed, that day counts as well: an expiredTime of 5
    // shows 6 when state is 1, and 5 once the reward is taken.
    ReflashTipLabel(card.expiredTime + (card.state == 1 ? 1 : 0));
    for (int i = 0; i < std::ssize(_contentTables); ++i) ShowIfPresent(_contentTables[i], i == nIndex);
    ResetPositionScrollView();
}

void MonthCardWindow::OnGetBtnClick() {
    Taps::PlayConfirm();
    if (_curShowIndex < 0 || _curShowIndex >= std::ssize(_data)) return;
    SentOrTold(
        SysPluginMall::MonthReward(_data[_curShowIndex].id, CoreCallback<&MonthCardWindow::OnGetMonthRewardBack>));
}

// The answer is static and looks the window up through PopWindowManager instead of holding a
// pointer to it. If the window has closed in the meantime, _curShowIndex is -1, and a success ends
// without a toast or a change to any card.
void MonthCardWindow::OnGetMonthRewardBack(int result, int, int) {
    if (result != kResultSuccess) return Msg::ShowResult(result);
    const Ref<MonthCardWindow> window =
        PopWindowManager::instance ? PopWindowManager::instance->monthCardWindow : nullptr;
    if (!window || window->_curShowIndex < 0 || window->_curShowIndex >= std::ssize(window->_data)) return;
    MonthCardData& card = window->_data[window->_curShowIndex];
    // The state is changed in the stored card too, so coming back to its tab shows the grey button
    // without asking the core again.
    card.state = 0;
    window->ReflashGetBtn(false);
    window->ReflashTipLabel(card.expiredTime);
    Msg::Show(kRewardTaken);
    window->_successGetReward = true;
}

// The table nodes themselves go as well, unlike in ClearDataMgr, so the next opening starts again
// with table 0.
void MonthCardWindow::ClearTables() {
    for (const Ref<ui::Table>& table : _contentTables) {
        if (table) Discard(table->GetNode());
    }
    _contentTables.clear();
    _data.clear();
    ResetPositionScrollView();
}

void MonthCardWindow::ClearDataMgr() {
    _data.clear();
    for (const Ref<ui::Table>& table : _contentTables) ClearTable(table);
}

void MonthCardWindow::ClearTableItems(int nIndex) {
    // An index outside the list is ignored.
    if (nIndex >= 0 && nIndex < std::ssize(_contentTables)) ClearTable(_contentTables[nIndex]);
}

void MonthCardWindow::ClearTable(const Ref<ui::Table>& table) {
    if (!table) return;
    DiscardChildren(table->GetNode());
    table->Reposition();
}

void MonthCardWindow::ResetPositionScrollView() {
    if (_scrollView) _scrollView->ResetPosition();
}

// A short list springs back to its rest; a long one is kept inside the view.
void MonthCardWindow::SetUpSpringPanel() {
    if (!_scrollView) return;
    _scrollView->Spring();
    // The resting place is taken during set-up, because OnDragFinished later springs a short list
    // back to it.
    _scrollViewLocalPos = _scrollView->GetNode()->LocalPosition().XY();
    _scrollView->onDragFinished.Set({this, &MonthCardWindow::OnDragFinished});
}

void MonthCardWindow::OnDragFinished() {
    if (!_scrollView) return;
    const float content = _scrollView->ContentRect().height;
    // Content of 500 in a view of 400 is kept inside the view, while content of 300 goes on to the
    // spring. A height of 0 is treated like a long list, so an empty one does not spring.
    if (content > _scrollView->ViewRect().height || content == 0) {
        _scrollView->keepInside = true;
        return;
    }
    _scrollView->keepInside = false;
    _scrollView->SpringTo(_scrollViewLocalPos);
}

void MonthCardWindow::OnClose() {
    TweenWindow::OnClose();
    if (_successGetReward && MainUIMgr::instance) MainUIMgr::instance->RefreshMonthCardIcon();
    // Without this reset, the next opening's selection of the same tab would be taken for a
    // repeated tap in OnTabBtnClick, and the new card's labels and table would not be updated.
    _curShowIndex = -1;
    ClearTables();
    SetActive(false);
}
