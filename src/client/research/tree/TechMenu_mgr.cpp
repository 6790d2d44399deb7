/*
 * Builds the research menu and turns taps into calls that open a tree page. Init clones the
 * entries and fills two parallel lists, nodes and category records, in which category n sits at
 * index n - 1. Progress is worked out from the levels held in TechnologyManager, once in Init and
 * again on each ReCountProgress. Opening pages and windows is left to UI_Tech_Mgr, and is skipped
 * while it has no instance.
 */
#include "client/research/tree/TechMenu_mgr.h"

#include <algorithm>

#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/research/tree/TechMenu_Module.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(TechMenu_mgr);

namespace {

constexpr int kFirstTreePage = 101;
// An index counted from 0, so this is the sixth and last entry.
constexpr int kLockedEntry = 5;
constexpr TextId kComingSoon{100000035};

}  // namespace

void TechMenu_mgr::Init() {
    grid = Child("Menu_Grid");
    menu_list.clear();
    gather_list.clear();
    for (int type = 1; type <= gather_num; ++type) {
        const Ref<Node> entry = Menu_prefab->Clone(grid);
        entry->SetName(fmt::format("Type_{}", type));
        entry->SetActive(true);
        menu_list.push_back(entry);
        gather_list.push_back(SysPluginTech::GetTechTypeDataByID(type));
        // An entry without a record is hidden but stays in the list, or the later indices would no
        // longer match their categories.
        if (!gather_list.back()) entry->SetActive(false);
    }
    // Laid out once, after all entries have been shown or hidden.
    if (const Ref<ui::Grid> layout = grid->GetComponent<ui::Grid>()) layout->Reposition();

    for (int index = 0; index < engine::Count(menu_list); ++index) {
        const Ref<TechMenu_Module> entry = menu_list.at(index)->GetComponent<TechMenu_Module>();
        // A single colour serves all entries. With more than one, each entry takes the colour at
        // its own index, so the list then needs one for each of them.
        if (!topcol_list.empty()) entry->SetTopColor(topcol_list.at(topcol_list.size() > 1 ? index : 0));
        if (!gather_list.at(index)) continue;
        entry->SetUIByTechTypeData(*gather_list.at(index));
        entry->SetProgress(ProgressOfPage(index + 1));
        entry->SetUnlocking();
        // The index is captured by value, as the loop variable changes and is gone by the time of
        // a tap.
        ui::Listen(menu_list.at(index)).click = {this, [this, index] { OnClickMenu(index); }};
    }
}

void TechMenu_mgr::SetMenu(int index) {
    if (index >= 0 && index < engine::Count(menu_list)) OnClickMenu(index);
}

void TechMenu_mgr::OnClickMenu(int index) {
    if (UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->OpenTechUI(kFirstTreePage + index, 1);
}

// Finds the page through the first level of the group. The tree is opened before the research
// window, and a group that is unknown or has no entry opens neither.
void TechMenu_mgr::SetOnclickTech(int techGroup, bool bShowResearchPage) {
    Taps::PlayConfirm();
    const Maybe<TechData> first = SysPluginTech::GetTechFirstLvDataByGroup(techGroup);
    if (!first || menu_list.empty()) return;
    const int index = first->m_Gather - 1;
    if (index < 0 || index >= engine::Count(menu_list)) return;
    OnClickMenu(index);
    if (bShowResearchPage && UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->OpenTechWindowByTechGroup(techGroup);
}

// Collects the page's groups, then divides the levels held by the highest levels there are. Two
// groups with highest levels 10 and 5, held at 4 and 2, give 6 / 15 = 0.4.
float TechMenu_mgr::ProgressOfPage(int page) {
    std::vector<int> groups;
    for (const int group : TechnologyManager::GroupIDList) {
        const Maybe<TechData> first = TechnologyManager::GetTechFirstLvDataByGroup(group);
        if (first && first->m_Gather == page) groups.push_back(group);
    }
    const TechnologyManager& manager = TechnologyManager::Instance();
    const bool anyHeld = std::ranges::any_of(TechnologyManager::mytechID, [&](int id) {
        return std::ranges::find(groups, TechnologyManager::GetGroupByID(id)) != groups.end();
    });
    // Without a held technology on this page the share is 0, and the levels needn't be summed.
    if (!anyHeld) return 0;
    int highestSum = 0;
    int heldSum = 0;
    for (const int group : groups) {
        int lowest = 0;
        int highest = 0;
        TechnologyManager::GetTechGroupLv(group, lowest, highest);
        highestSum += highest;
        heldSum += manager.SelfLevelByGroup(group);
    }
    // A page whose highest levels add up to 0 counts as not started, which avoids a division by
    // zero.
    return highestSum == 0 ? 0 : static_cast<float>(heldSum) / static_cast<float>(highestSum);
}

void TechMenu_mgr::ReCountProgress() {
    if (menu_list.empty()) return;
    // ProgressOfPage reads the stored technologies, so they are refreshed once before the loop.
    // Before Init there are no entries and nothing is done.
    TechnologyManager::Instance().RefreshMyTech();
    for (int index = 0; index < engine::Count(menu_list); ++index) {
        const Ref<TechMenu_Module> entry = menu_list.at(index)->GetComponent<TechMenu_Module>();
        entry->SetProgress(ProgressOfPage(index + 1));
        entry->SetUnlocking();
        // Follows SetUnlocking, which would otherwise remove the lock again.
        if (index == kLockedEntry) entry->SetLocking(Format::GetTextData(kComingSoon));
    }
}

// `gather` counts from 1, so 1 gives the first entry; a value outside the list gives null.
Ref<TechMenu_Module> TechMenu_mgr::GetMenuModuleByGather(int gather) const {
    if (gather < 1 || gather > engine::Count(menu_list)) return nullptr;
    return menu_list.at(gather - 1)->GetComponent<TechMenu_Module>();
}

Ref<Node> TechMenu_mgr::GetTechMenuUIObj(int techID) const {
    const Maybe<TechData> tech = TechnologyManager::GetTechDataByID(techID);
    if (!tech) return nullptr;
    for (int index = 0; index < engine::Count(gather_list); ++index) {
        // Matches by the record's id and not by position, and passes over categories without a
        // record.
        if (gather_list.at(index) && gather_list.at(index)->m_ID == tech->m_Gather) return menu_list.at(index);
    }
    return nullptr;
}
