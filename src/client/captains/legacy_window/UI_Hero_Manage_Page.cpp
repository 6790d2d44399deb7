/*
 * Sorts captains into an owned and a locked group and shows each as a table of cells with a
 * dividing line between them. ObjInit loads the templates, SetHeroList fills and orders the
 * groups, and Init then builds the cells from them. Captain lists and cell lists run in parallel,
 * so index i of one belongs to index i of the other; lookup and refresh depend on this. A refresh
 * refills existing cells, while a change in the number of captains needs a new build. Taps travel
 * from the cell through CaptainClick to OpenHeroPage.
 */
#include "client/captains/legacy_window/UI_Hero_Manage_Page.h"

#include <algorithm>

#include "client/captains/legacy_window/UI_Hero_Mgr.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/base/Math.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ScrollBar.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_Hero_Manage_Page);

namespace {

constexpr std::string_view kCellPath = "prefabs/Hero/Hero_Module";
constexpr std::string_view kTablePath = "prefabs/Hero/Hero_List_Table";
constexpr std::string_view kLinePath = "prefabs/Hero/Dividing_Line";
constexpr TextId kTitle{4002};
constexpr TextId kLockedCaptains{900352};
constexpr float kSettleFrom = 0.01f;
constexpr float kSettleSeconds = 0.25f;

}  // namespace

void UI_Hero_Manage_Page::ObjInit() {
    Hero_Mod_prefab = LoadPart(kCellPath);
    HeroListTable_prefab = LoadPart(kTablePath);
    dividing_line_prefab = LoadPart(kLinePath);
    scroll = Child<SimpleScrollView>("Hero_List");
    // Written on the template, so the line cloned in each build already carries the text.
    dividing_line_prefab->Child<ui::Label>("Label")->SetText(Format::GetTextData(kLockedCaptains));
}

void UI_Hero_Manage_Page::SetHeroList(const std::vector<CaptainInstance>& list) {
    OwnedCaptain_list.clear();
    LockedCaptain_list.clear();
    for (const CaptainInstance& captain : list) {
        // A locked captain that can be unlocked right away counts as owned. This matches
        // CheckHeroStatusByCaptainInstance, where just the remaining locked ones get the status
        // Locked, and GetListByHeroStatus relies on that match.
        const bool owned =
            !SysPluginCaptain::IsCaptainLock(captain.m_DataID) || SysPluginCaptain::IsRankUpValid(captain.m_DataID);
        (owned ? OwnedCaptain_list : LockedCaptain_list).push_back(captain);
    }
    // Only the owned group is reordered; the locked one keeps the order of the incoming list.
    OwnedCaptainListReSort();
}

// Unlockable first, then the new ones, then by rank and level, highest first.
void UI_Hero_Manage_Page::OwnedCaptainListReSort() {
    std::vector<CaptainInstance> unlockable, fresh, others;
    for (const CaptainInstance& captain : OwnedCaptain_list) {
        // The first test that fits decides, so a captain that is both unlockable and new stands
        // among the unlockable.
        if (FindUnlock(captain)) {
            unlockable.push_back(captain);
        } else if (UI_Hero_Mgr::IsNewHero(captain)) {
            fresh.push_back(captain);
        } else {
            others.push_back(captain);
        }
    }
    // Rank outweighs level: rank 3 at level 10 comes before rank 2 at level 50. Equal captains
    // keep their incoming order, so the grid does not shuffle between builds. A captain without a
    // data row sorts as rank 0 and level 0.
    std::ranges::stable_sort(others, [](const CaptainInstance& a, const CaptainInstance& b) {
        const int rankA = GetRankByCaptainIns(a), rankB = GetRankByCaptainIns(b);
        return rankA != rankB ? rankA > rankB : GetLevelByCaptainIns(a) > GetLevelByCaptainIns(b);
    });
    OwnedCaptain_list = std::move(unlockable);
    OwnedCaptain_list.insert(OwnedCaptain_list.end(), fresh.begin(), fresh.end());
    OwnedCaptain_list.insert(OwnedCaptain_list.end(), others.begin(), others.end());
}

// Gives Unlock, Locked, Normal or Upgrade; RankUp and New do not come from here. It also
// overwrites the page's medal members, so they hold the figures of the unlocked captain checked
// last.
Hero_status UI_Hero_Manage_Page::CheckHeroStatusByCaptainInstance(const CaptainInstance& captain) {
    const int id = captain.m_DataID;
    if (SysPluginCaptain::IsCaptainLock(id)) {
        return SysPluginCaptain::IsRankUpValid(id) ? Hero_status::Unlock : Hero_status::Locked;
    }
    const Maybe<CaptainData> data = SysPluginData::GetCaptainData(id);
    SysPluginCaptain::GetGaptainRankUpInfo(id, _MedalID, _CurrMedal, _NextMedal, _CDsecond);
    const int rank = data ? data->m_Rank : 0;
    // Holding 10 of 10 medals gives Upgrade and 9 of 10 gives Normal. At the top rank the result
    // is Normal whatever the medals.
    return rank >= SysPluginCaptain::GetMaxRank() || _CurrMedal < _NextMedal ? Hero_status::Normal
                                                                             : Hero_status::Upgrade;
}

Hero_status UI_Hero_Manage_Page::CheckHeroStatusByCaptainInsID(int id) {
    const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(id);
    // An id without an instance is checked through a bare one, which is enough because the check
    // reads only the id.
    return CheckHeroStatusByCaptainInstance(captain.Or(CaptainInstance{.m_DataID = id}));
}

const std::vector<CaptainInstance>& UI_Hero_Manage_Page::GetListByHeroStatus(Hero_status status) const {
    return status == Hero_status::Locked ? LockedCaptain_list : OwnedCaptain_list;
}

// The status chooses the group to search, so it has to be the one the captain was listed under.
// The result is null when the captain is not in that group or has no cell yet.
Ref<Hero_Module> UI_Hero_Manage_Page::GetHeroModule(int captainID, Hero_status status) const {
    const auto& captains = GetListByHeroStatus(status);
    const auto& cells = status == Hero_status::Locked ? Lockedhero_mod_list : Ownedhero_mod_list;
    for (size_t i = 0; i < captains.size() && i < cells.size(); ++i) {
        if (captains[i].m_DataID == captainID) return cells[i];
    }
    return nullptr;
}

void UI_Hero_Manage_Page::Init() {
    if (!IsActive()) SetActive(true);
    // The list has to be set up before CaptainModuleSpawn fills it.
    scroll->SetUp();
    if (top) {
        top->SetBackButtonEnable(false);
        top->SetUp(false);
        top->SetTitleText(Format::GetTextData(kTitle));
    }
    CaptainModuleSpawn();
}

void UI_Hero_Manage_Page::CaptainModuleSpawn() {
    if (!ScrollBar) ScrollBar = Find<ui::ScrollBar>("Hero_List/ScrollBar");
    // Items and cell references are dropped together, so neither cell list keeps cells of the
    // previous build.
    scroll->ClearAllItem();
    Ownedhero_mod_list.clear();
    Lockedhero_mod_list.clear();
    OwnedTable = HeroListTable_prefab->Clone(scroll->GetNode());
    OwnedTable->SetName("OwnedTable");
    OwnedTable->SetActive(true);
    const Ref<Node> line = dividing_line_prefab->Clone(scroll->GetNode());
    line->SetActive(true);
    LockedTable = HeroListTable_prefab->Clone(scroll->GetNode());
    LockedTable->SetName("LockedTable");
    LockedTable->SetActive(true);
    // The order of adding puts the owned captains above the line and the locked ones below it.
    for (const Ref<Node>& item : {OwnedTable, line, LockedTable}) scroll->AddItem(item);
    SpawnCells(OwnedCaptain_list, OwnedTable, Ownedhero_mod_list, true);
    SpawnCells(LockedCaptain_list, LockedTable, Lockedhero_mod_list, false);
    // Runs after both tables have their cells, since the height of the owned table decides where
    // the line and the locked table go.
    scroll->ScrollViewReposition();
    // The exchange returns the old flag, so the scroll bar settles after the first build only.
    if (!std::exchange(isAwake, true)) Start(SettleScrollBar());
}

void UI_Hero_Manage_Page::SpawnCells(const std::vector<CaptainInstance>& captains, const Ref<Node>& table,
                                     std::vector<Ref<Hero_Module>>& cells, bool marksNew) {
    const Ref<UI_Hero_Mgr> window = UI_Hero_Mgr::Instance();
    for (const CaptainInstance& captain : captains) {
        const Ref<Node> node = Hero_Mod_prefab->Clone(table);
        node->SetName(fmt::format("Captain{}", captain.m_DataID));
        node->SetActive(true);
        const Ref<Hero_Module> cell = node->GetComponent<Hero_Module>();
        // Init binds the widgets and hides the new marker, so it precedes both the setters and
        // SetNewIcon.
        cell->Init();
        cell->RegisterCaptainClick({this, &UI_Hero_Manage_Page::CaptainClick});
        // The status goes in before the captain, because SetByCaptainInstance lays the cell out
        // from it.
        cell->SetHeroStatus(CheckHeroStatusByCaptainInstance(captain));
        cell->SetByCaptainInstance(captain);
        // The marker needs the window's list of new captains; without a window the cells simply
        // stay unmarked.
        if (marksNew && window && std::ranges::count(window->GetNewHeroInsList(), captain.m_DataID) > 0) {
            cell->SetNewIcon(true);
        }
        cells.push_back(cell);
    }
    // The table is arranged once, when its last cell is in.
    table->GetComponent<ui::Table>()->Reposition();
}

void UI_Hero_Manage_Page::CaptainClick(int id) {
    if (OpenHeroPage) OpenHeroPage(id);
}

// After a new sort a cell may come to show a different captain, since it takes whichever now
// stands at its index. The new marker is not touched and stays with the cell.
void UI_Hero_Manage_Page::Rebind(const std::vector<CaptainInstance>& captains,
                                 const std::vector<Ref<Hero_Module>>& cells, UI_Hero_Manage_Page& page) {
    // Cells go by place; a group that has grown leaves its newcomers without one until the next build.
    for (size_t i = 0; i < captains.size() && i < cells.size(); ++i) {
        if (!cells[i]) continue;
        cells[i]->SetHeroStatus(page.CheckHeroStatusByCaptainInstance(captains[i]));
        cells[i]->SetByCaptainInstance(captains[i]);
    }
}

void UI_Hero_Manage_Page::RefreshCaptainModule() {
    Rebind(OwnedCaptain_list, Ownedhero_mod_list, *this);
    Rebind(LockedCaptain_list, Lockedhero_mod_list, *this);
}

void UI_Hero_Manage_Page::ResetScrollBar() {
    if (ScrollBar) ScrollBar->SetValue(0);
}

int UI_Hero_Manage_Page::GetRankByCaptainIns(const CaptainInstance& captain) {
    const Maybe<CaptainData> data = SysPluginData::GetCaptainData(captain.m_DataID);
    return data ? data->m_Rank : 0;
}

int UI_Hero_Manage_Page::GetLevelByCaptainIns(const CaptainInstance& captain) {
    const Maybe<CaptainData> data = SysPluginData::GetCaptainData(captain.m_DataID);
    return data ? data->m_Lv : 0;
}

// Nudges the bar to 0.01 and eases it back to 0 over a quarter of a second, starting a frame
// later.
Task UI_Hero_Manage_Page::SettleScrollBar() {
    if (!ScrollBar) co_return;
    ScrollBar->SetValue(kSettleFrom);
    co_await Wait::Frame();
    for (float t = 0; t < kSettleSeconds; t += Time::Delta()) {
        // Halfway, at t = 0.125, the value is 0.005.
        ScrollBar->SetValue(engine::math::Lerp(kSettleFrom, 0.0f, t / kSettleSeconds));
        co_await Wait::Frame();
    }
    // The loop ends on the first frame past the limit without writing the end value, so the exact
    // zero is set here.
    ScrollBar->SetValue(0);
}
