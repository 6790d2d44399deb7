/*
 * Builds a page with a title bar, a row of tabs and three tables, of which a tab click shows one.
 * SetUp finds the parts and makes the tabs. A click goes through OnClickTabButton to
 * ToggleIntroTabContent, which fills the chosen table from HunterManager's data and hides the
 * other two. Lists go through FillRows, which reuses rows and clones more; the reward tab nests
 * this, from table to groups to ranks to item icons. After a fill, a short run of Relay calls
 * repeats the layout.
 */
#include "client/galaxy/map_events/hunter_info/UIHunterInfoIntroPage.h"
#include "client/core_bridge/TextId.h"

#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/icons/UIHintItemIcon.h"
#include "client/ui/widgets/tabs/TabButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollSpring.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIHunterInfoIntroItem);
REGISTER_COMPONENT(UIHunterInfoUnitItem);
REGISTER_COMPONENT(UIHunterInfoRewardItem);
REGISTER_COMPONENT(UIHunterInfoRewardGroup);
REGISTER_COMPONENT(UIHunterInfoIntroTable);
REGISTER_COMPONENT(UIHunterInfoUnitTable);
REGISTER_COMPONENT(UIHunterInfoRewardTable);
REGISTER_COMPONENT(UIHunterInfoIntroPage);

namespace {

constexpr TextId kRoundRewards{955000026}, kRewards{955000027}, kRank{955000028}, kEventRewards{955000029};

constexpr TextId kHowToHunt{938000001};
// Bounds the index of a clicked tab before it is cast to Tab.
constexpr int kTabCount = static_cast<int>(HunterEnums::HunterInfoIntroPageTab::MAX);

// Centres a node sideways and in depth but keeps its height, which belongs to the vertical layout:
// (12, -80, 3) becomes (0, -80, 0).
void ZeroXZ(const Ref<Node>& node) {
    if (!node) return;
    const Vec3 position = node->LocalPosition();
    node->SetLocalPosition({0, position.y, 0});
}

// The validity test for lists of plain values, where an entry in the list is always there. Rows
// are then hidden only when the list is shorter than the rows kept.
bool Present(const auto&) {
    return true;
}

}  // namespace

// Rows

void UIHunterInfoIntroItem::InitIntroItem() {
    FindOnce(m_TitleLabel, GetNode(), "Info/TitleLabel");
    FindOnce(m_ContentLabel, GetNode(), "Info/ContentLabel");
}

// Reads the stored info, so SetHunterInfoIntroItemInfo has to be called first. Without info the
// labels are emptied, which keeps a reused row from showing its last entry.
void UIHunterInfoIntroItem::SetIntroItem() {
    const Maybe<HunterInfoIntroItemInfo>& info = m_HunterInfoIntroItemInfo;
    SetTextIfPresent(m_TitleLabel, info ? info->m_Title : "");
    SetTextIfPresent(m_ContentLabel, info ? info->m_Content : "");
}

void UIHunterInfoUnitItem::InitUnitItem() {
    FindOnce(m_UnitIcon, GetNode(), "Info/UnitIcon");
    FindOnce(m_TitleLabel, GetNode(), "Info/TitleLabel");
    FindOnce(m_ContentLabel, GetNode(), "Info/ContentLabel");
}

// Follows the same order as the intro row: find the nodes, store the info, then write it. Without
// info the sprite name is emptied along with the texts.
void UIHunterInfoUnitItem::SetUnitItem() {
    const Maybe<HunterInfoUnitItemInfo>& info = m_HunterInfoUnitItemInfo;
    if (m_UnitIcon) m_UnitIcon->SetSprite(info ? info->m_UnitIconName : "");
    SetTextIfPresent(m_TitleLabel, info ? info->m_Title : "");
    SetTextIfPresent(m_ContentLabel, info ? info->m_Content : "");
}

void UIHunterInfoRewardItem::InitRewardItem() {
    // The prefab is loaded once and kept, as this runs again whenever the row is refilled.
    if (!m_HintItemIconPrefabObj) m_HintItemIconPrefabObj = LoadPart(HINT_ITEM_ICON_PREFAB_PATH);
    FindOnce(m_DarkBgObj, GetNode(), "Static/DarkBg");
    FindOnce(m_LightBgObj, GetNode(), "Static/LightBg");
    FindOnce(m_RankingLogo, GetNode(), "Info/RankingLogo");
    FindOnce(m_RankingLabel, GetNode(), "Info/RankingLabel");
    FindOnce(m_ItemTable, GetNode(), "Table");
}

void UIHunterInfoRewardItem::SetRewardItem() {
    // Without info the background stays as it was, while the rank and the items are hidden below.
    if (m_HunterInfoRewardItemInfo) ToggleBgObj(m_HunterInfoRewardItemInfo->m_ItemIndex);
    DetectRank();
    DetectItemList();
}

void UIHunterInfoRewardItem::ToggleBgObj(int index) {
    // Rows alternate: index 0 and 2 are dark, 1 and 3 light. The index must not be negative, since
    // -1 % 2 is -1 in C++ and would match neither test.
    ShowIfPresent(m_LightBgObj, index % 2 == 1);
    ShowIfPresent(m_DarkBgObj, index % 2 == 0);
}

void UIHunterInfoRewardItem::DetectRank() {
    const Ref<Node> logo = m_RankingLogo ? m_RankingLogo->GetNode() : nullptr;
    const Ref<Node> label = m_RankingLabel ? m_RankingLabel->GetNode() : nullptr;
    // Both marks are hidden before anything is decided, so an early return cannot leave the rank
    // of a former entry on a reused row.
    ShowIfPresent(logo, false);
    ShowIfPresent(label, false);
    if (!m_HunterInfoRewardItemInfo) return;
    const int start = m_HunterInfoRewardItemInfo->m_StartRank, end = m_HunterInfoRewardItemInfo->m_EndRank;
    // The first three ranks have a logo each: a range of 2 to 2 takes the sprite whose path is
    // filled with 2. A range of 4 to 10 goes on to the label below.
    if (start >= 1 && start <= 3) {
        if (end != start || !m_RankingLogo) return;
        m_RankingLogo->SetSprite(Format::Fill(ICON_RANKING_PATH, start));
        ShowIfPresent(logo, true);
        return;
    }
    SetTextIfPresent(m_RankingLabel, Format::Fill(RANKING_INTERVAL_STRING, start, end));
    ShowIfPresent(label, true);
}

void UIHunterInfoRewardItem::DetectItemList() {
    const Ref<Node> table = m_ItemTable ? m_ItemTable->GetNode() : nullptr;
    if (!m_HunterInfoRewardItemInfo) return ShowIfPresent(table, false);
    ShowIfPresent(table, true);
    const HunterInfoRewardItemInfo& info = *m_HunterInfoRewardItemInfo;
    std::vector<std::pair<int, int>> items;
    // IDs and amounts are matched by position, and the IDs set the length. IDs {7, 8} with amounts
    // {5} give (7, 5) and (8, 0); amounts beyond the last ID are dropped.
    for (size_t i = 0; i < info.m_ListItemID.size(); ++i) {
        items.emplace_back(info.m_ListItemID[i], i < info.m_ListItemNum.size() ? info.m_ListItemNum[i] : 0);
    }
    const size_t before = m_HintItemIconList.size();
    // An ID below 1 counts as a missing entry, so its icon is hidden.
    const bool made = FillRows<UIHintItemIcon, std::pair<int, int>>(
        m_HintItemIconList, m_HintItemIconPrefabObj, table, items, [](const auto& item) { return item.first >= 1; },
        [](const Ref<UIHintItemIcon>& icon, const auto& item) {
            icon->SetUpItemIconSmall();
            icon->SetItemID(item.first, item.second);
            icon->GetNode()->SetActive(true);
        });
    for (size_t i = before; i < m_HintItemIconList.size(); ++i) {
        m_HintItemIconList[i]->GetNode()->SetLocalScale(m_HintItemIconScale);
    }
    // The result tells that the prefab and the table were there, not that a row was added, so a
    // refill of kept icons starts the layout run too.
    if (made) m_Relay.Start(*this, &UIHunterInfoRewardItem::Relay, kRelays);
}

void UIHunterInfoRewardItem::Relay() {
    // Step counts down and turns false on the last call, which still lays out the table once more
    // after cancelling. A count of 3 thus gives three layouts.
    if (!m_Relay.Step()) CancelCall(&UIHunterInfoRewardItem::Relay);
    if (m_ItemTable) m_ItemTable->Reposition();
}

// Hiding a reward row, as a change of tab does, closes the hint window, so a hint opened from one
// of its icons does not stay behind over other content.
void UIHunterInfoRewardItem::OnDisabled() {
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow) {
        PopWindowManager::instance->hintWindow->Close();
    }
}

void UIHunterInfoRewardGroup::InitRewardGroup() {
    if (!m_RewardItemPrefabObj) m_RewardItemPrefabObj = LoadPart(HUNTER_INFO_REWARD_ITEM_PREFAB_PATH);
    // The group is itself a table that holds the title, the reward table and the gap, so its Table
    // sits on its own node and not on a child.
    if (!m_ThisTable) m_ThisTable = GetComponent<ui::Table>();
    FindOnce(m_TitleObj, GetNode(), "Title");
    ZeroXZ(m_TitleObj);
    FindOnce(m_TitleLabel, GetNode(), "Title/Info/TitleLabel");
    FindOnce(m_TitleRewardLabel, GetNode(), "Title/Info/TitleRewardLabel");
    FindOnce(m_TitleRankLabel, GetNode(), "Title/Info/TitleRankLabel");
    // This is only the starting caption. Since each call writes it again, SetTitleLabel has to
    // come after InitRewardGroup, as it does in DetectRewardTable.
    SetTextIfPresent(m_TitleLabel, Format::GetTextData(kRoundRewards));
    SetTextIfPresent(m_TitleRewardLabel, Format::GetTextData(kRewards));
    SetTextIfPresent(m_TitleRankLabel, Format::GetTextData(kRank));
    FindOnce(m_RewardTable, GetNode(), "RewardTable");
    FindOnce(m_GapObj, GetNode(), "Gap");
    if (m_RewardTable) ZeroXZ(m_RewardTable->GetNode());
    ZeroXZ(m_GapObj);
}

void UIHunterInfoRewardGroup::SetTitleLabel(const std::string& caption) {
    SetTextIfPresent(m_TitleLabel, caption);
}

void UIHunterInfoRewardGroup::DetectRewardGroup(int modulusID) {
    const Maybe<std::vector<HunterInfoRewardItemInfo>> list =
        HunterManager::Instance()->GetRewardItemInfoList(modulusID);
    // When there is no list for this ID the group keeps the rows it has.
    if (!list) return;
    const bool made = FillRows<UIHunterInfoRewardItem, HunterInfoRewardItemInfo>(
        m_RewardItemList, m_RewardItemPrefabObj, m_RewardTable ? m_RewardTable->GetNode() : nullptr, *list,
        Present<HunterInfoRewardItemInfo>, [this](const Ref<UIHunterInfoRewardItem>& row, const auto& info) {
            // The nodes have to be found and the info stored before SetRewardItem, which writes
            // the one into the other.
            row->InitRewardItem();
            row->SetHunterInfoRewardItemInfo(info);
            row->SetRewardItem();
            row->GetNode()->SetActive(true);
            // The inner table is laid out before the group's own, so that the group places it with
            // the new row already in position. Relay keeps the same order.
            if (m_RewardTable) m_RewardTable->Reposition();
            if (m_ThisTable) m_ThisTable->Reposition();
        });
    if (made) m_Relay.Start(*this, &UIHunterInfoRewardGroup::Relay, UIHunterInfoTableBase::kRelays);
}

void UIHunterInfoRewardGroup::Relay() {
    if (!m_Relay.Step()) CancelCall(&UIHunterInfoRewardGroup::Relay);
    if (m_RewardTable) m_RewardTable->Reposition();
    if (m_ThisTable) m_ThisTable->Reposition();
}

void UIHunterInfoRewardGroup::ShowGapObj(bool show) {
    ShowIfPresent(m_GapObj, show);
}

// Tables

void UIHunterInfoTableBase::InitTable(std::string_view prefabPath) {
    // The path counts only until a prefab has been loaded; later calls keep that one.
    if (!m_PrefabObj) m_PrefabObj = LoadPart(prefabPath);
    if (!m_ThisTable) m_ThisTable = GetComponent<ui::Table>();
    // Only the direct parent is searched for the scroll view. With the table placed deeper, the
    // member stays empty and the steps that scroll are skipped.
    if (!m_ParentScrollView && GetNode()->Parent())
        m_ParentScrollView = GetNode()->Parent()->GetComponent<ui::ScrollView>();
}

// Shared last step of each filled row. The row is made active before the layout, and the scroll
// view is reset after it, against the new content.
void UIHunterInfoTableBase::AfterRow(const Ref<Node>& row) {
    row->SetActive(true);
    if (m_ThisTable) m_ThisTable->Reposition();
    if (m_ParentScrollView) m_ParentScrollView->ResetPosition();
}

void UIHunterInfoTableBase::StartRelay() {
    m_Relay.Start(*this, &UIHunterInfoTableBase::Relay, kRelays);
}

void UIHunterInfoTableBase::Relay() {
    if (!m_Relay.Step()) CancelCall(&UIHunterInfoTableBase::Relay);
    if (m_ThisTable) m_ThisTable->Reposition();
    if (m_ParentScrollView) m_ParentScrollView->ResetPosition();
}

// Does more than Relay: besides laying out and resetting, it hooks the drag handlers and zeroes
// the panel's offset and the view's position. It also fetches the spring, without which
// OnDragFinished_ returns at once.
void UIHunterInfoTableBase::ScrollViewReposition() {
    if (!m_ThisTable || !m_ParentScrollView) return;
    m_ThisTable->Reposition();
    m_ParentScrollView->ResetPosition();
    m_SpringPanel = m_ParentScrollView->Spring();
    m_Panel = m_ParentScrollView->GetPanel();
    m_OriginalPos = {};
    m_ParentScrollView->onDragStarted.Set({this, &UIHunterInfoTableBase::OnDragStarted_});
    m_ParentScrollView->onDragFinished.Set({this, &UIHunterInfoTableBase::OnDragFinished_});
    if (m_Panel) m_Panel->SetClipOffset({});
    m_ParentScrollView->GetNode()->SetLocalPosition({});
}

void UIHunterInfoTableBase::OnDragStarted_() {
    isScrolling_ = true;
    isTriggerEdge_ = false;
}

void UIHunterInfoTableBase::OnDragFinished_() {
    if (!m_ParentScrollView || !m_SpringPanel) return;
    isScrolling_ = false;
    // Content of 900 in a view of 600 is kept inside the view. Content of 400 leaves nothing to
    // scroll to, so it springs back to the origin.
    const bool wider = m_ParentScrollView->ContentRect().width > m_ParentScrollView->ViewRect().width;
    m_ParentScrollView->keepInside = wider;
    if (!wider) m_ParentScrollView->SpringTo({m_OriginalPos.x, m_OriginalPos.y});
}

void UIHunterInfoIntroTable::DetectIntroTable() {
    const std::vector<HunterInfoIntroItemInfo>& list = HunterManager::Instance()->GetIntroItemInfoList();
    // New rows are cloned straight under this node, which carries the Table that AfterRow lays
    // out.
    const bool made = FillRows<UIHunterInfoIntroItem, HunterInfoIntroItemInfo>(
        m_IntroItemList, m_PrefabObj, GetNode(), list, Present<HunterInfoIntroItemInfo>,
        [this](const Ref<UIHunterInfoIntroItem>& row, const auto& info) {
            row->InitIntroItem();
            row->SetHunterInfoIntroItemInfo(info);
            row->SetIntroItem();
            // Comes after the texts are written and before AfterRow, so the size is worked out for
            // the new texts and the layout uses the result.
            HunterManager::CalculateItemSize(row->GetNode());
            AfterRow(row->GetNode());
        });
    if (made) StartRelay();
}

void UIHunterInfoUnitTable::DetectUnitTable() {
    const std::vector<HunterInfoUnitItemInfo>& list = HunterManager::Instance()->GetUnitItemInfoList();
    const bool made = FillRows<UIHunterInfoUnitItem, HunterInfoUnitItemInfo>(
        m_UnitItemList, m_PrefabObj, GetNode(), list, Present<HunterInfoUnitItemInfo>,
        [this](const Ref<UIHunterInfoUnitItem>& row, const auto& info) {
            // The order matters as in the intro table: nodes, info, contents, size, and the layout
            // last.
            row->InitUnitItem();
            row->SetHunterInfoUnitItemInfo(info);
            row->SetUnitItem();
            HunterManager::CalculateItemSize(row->GetNode());
            AfterRow(row->GetNode());
        });
    if (made) StartRelay();
}

void UIHunterInfoRewardTable::DetectRewardTable() {
    const Shared<HunterManager> manager = HunterManager::Instance();
    // Runs before the groups are filled, since each of them then asks the manager for its list by
    // ID.
    manager->DetectRewardItemInfoListMap();
    const std::array<int, 2>& ids = manager->g_HunterInfoIntroPageRewardGroupArr();
    const int first = ids.front();
    // The entries are group IDs, and one below 1 gets no visible group.
    const bool made = FillRows<UIHunterInfoRewardGroup, int>(
        m_RewardGroupList, m_PrefabObj, GetNode(), ids, [](int id) { return id >= 1; },
        [this, first](const Ref<UIHunterInfoRewardGroup>& row, int id) {
            // InitRewardGroup comes first because it resets the title. The ranks are filled before
            // the size is worked out, so the group is measured with its rows in it.
            row->InitRewardGroup();
            row->SetTitleLabel(GetTitleTextByModulusID(id));
            row->DetectRewardGroup(id);
            // The gap parts a group from the one above, so the first group goes without.
            row->ShowGapObj(id != first);
            HunterManager::CalculateItemSize(row->GetNode());
            ZeroXZ(row->GetNode());
            AfterRow(row->GetNode());
        });
    if (made) StartRelay();
}

std::string UIHunterInfoRewardTable::GetTitleTextByModulusID(int modulusID) {
    switch (modulusID) {
        case HunterManager::kRoundRewardConstant: return Format::GetTextData(kRoundRewards);
        case HunterManager::kTotalRewardConstant: return Format::GetTextData(kEventRewards);
        // An unknown ID gives an empty title, which replaces the caption set by InitRewardGroup.
        default: return {};
    }
}

// The page

void UIHunterInfoIntroPage::SetUp() {
    InitTitleCtrl();
    InitContent();
    InitTabList();
}

void UIHunterInfoIntroPage::InitTitleCtrl() {
    FindOnce(m_TitleBgCtrl, GetNode(), "Static/TitleBg01");
    if (!m_TitleBgCtrl) return;
    m_TitleBgCtrl->GetNode()->SetActive(true);
    m_TitleBgCtrl->SetUp(Format::GetTextData(kHowToHunt), {this, &UIHunterInfoIntroPage::OnClickBackBtn},
                         {this, &UIHunterInfoIntroPage::OnClickCloseBtn});
}

void UIHunterInfoIntroPage::InitContent() {
    FindOnce(m_HunterInfoIntroTable, GetNode(), "Content/ScrollView/IntroTable");
    FindOnce(m_HunterInfoUnitTable, GetNode(), "Content/ScrollView/UnitTable");
    FindOnce(m_HunterInfoRewardTable, GetNode(), "Content/ScrollView/RewardTable");
}

void UIHunterInfoIntroPage::InitTabList() {
    if (!m_TabButton02PrefabObj) m_TabButton02PrefabObj = LoadPart(TAB_BUTTON_02_PREFAB_PATH);
    FindOnce(m_TabListTable, GetNode(), "TabList/Table");
    const std::array<std::string, 3> captions = HunterManager::Instance()->GetIntroPageTabButtonTextArr();
    std::vector<int> indices(captions.size());
    // FillRows hands over an entry but not its place, so the entries are the places themselves: 0,
    // 1 and 2. Both lambdas use them to look up the caption, and a tab with an empty caption is
    // not shown.
    for (int i = 0; i < std::ssize(indices); ++i) indices[i] = i;
    const bool made = FillRows<TabButton, int>(
        m_TabButtonList, m_TabButton02PrefabObj, m_TabListTable ? m_TabListTable->GetNode() : nullptr, indices,
        [&](int index) { return !captions.at(index).empty(); },
        [&](const Ref<TabButton>& tab, int index) {
            tab->SetUp();
            tab->SetTitle(captions.at(index));
            // This index later selects the Tab value, so the captions have to stand in the order
            // of that enum.
            tab->SetIndex(index);
            tab->RegisterOnClick({this, &UIHunterInfoIntroPage::OnClickTabButton});
            // A reused tab is brought back to its plain state: no hint, no red point, not
            // selected. After SetUp no tab is marked until one is clicked.
            tab->SetHint_Lbl("");
            tab->SetRedPointEnabled(false);
            tab->HideSelectAnim();
            tab->GetNode()->SetActive(true);
            if (m_TabListTable) m_TabListTable->Reposition();
        });
    if (made) m_Relay.Start(*this, &UIHunterInfoIntroPage::Relay, UIHunterInfoTableBase::kRelays);
}

void UIHunterInfoIntroPage::Relay() {
    if (!m_Relay.Step()) CancelCall(&UIHunterInfoIntroPage::Relay);
    if (m_TabListTable) m_TabListTable->Reposition();
}

void UIHunterInfoIntroPage::ToggleIntroTabContent(Tab tab) {
    const auto show = [this](bool intro, bool unit, bool reward) {
        ShowIfPresent(m_HunterInfoIntroTable, intro);
        ShowIfPresent(m_HunterInfoUnitTable, unit);
        ShowIfPresent(m_HunterInfoRewardTable, reward);
    };
    // Each case fills its table before showing it. If the table was not found, the case returns
    // before show, and the content now on the page stays.
    switch (tab) {
        case Tab::INTRO:
            if (!m_HunterInfoIntroTable) return;
            // Init has to precede Detect: it loads the row prefab, without which FillRows cannot
            // make new rows. Both run on every click, so the table takes the manager's present
            // data.
            m_HunterInfoIntroTable->InitIntroTable();
            m_HunterInfoIntroTable->DetectIntroTable();
            return show(true, false, false);
        case Tab::UNIT:
            if (!m_HunterInfoUnitTable) return;
            m_HunterInfoUnitTable->InitUnitTable();
            m_HunterInfoUnitTable->DetectUnitTable();
            return show(false, true, false);
        case Tab::REWARD:
            if (!m_HunterInfoRewardTable) return;
            m_HunterInfoRewardTable->InitRewardTable();
            m_HunterInfoRewardTable->DetectRewardTable();
            return show(false, false, true);
        default: return;
    }
}

void UIHunterInfoIntroPage::OnClickTabButton(int index) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The marks are updated even for an index outside the tabs: -1 matches none, so all tabs lose
    // their selection while the content stays as it is.
    CheckTabButtonListSelecAnim(index);
    if (index >= 0 && index < kTabCount) ToggleIntroTabContent(static_cast<Tab>(index));
}

void UIHunterInfoIntroPage::CheckTabButtonListSelecAnim(int index) {
    for (int i = 0; i < std::ssize(m_TabButtonList); ++i) {
        if (!m_TabButtonList[i]) continue;
        // Every other tab is switched off in the same pass, so at most one stays selected and the
        // last one need not be remembered.
        i == index ? m_TabButtonList[i]->ShowSelectAnim() : m_TabButtonList[i]->HideSelectAnim();
    }
}

void UIHunterInfoIntroPage::OnClickBackBtn() {
    // The owner of the page sets this callback; until then the back button does nothing.
    if (OnToggleHunterInfoPageCallback) OnToggleHunterInfoPageCallback(HunterInfoPage::MAIN_PAGE);
}

void UIHunterInfoIntroPage::OnClickCloseBtn() {
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}
