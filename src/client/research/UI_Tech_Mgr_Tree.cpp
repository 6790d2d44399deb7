/*
 * Builds one page of the technology tree and works out how each cell looks. TechUIInit picks the
 * groups of the page, places pooled or new cells in the fixed slots, lets MyTechInit lay the held
 * levels over them, and reveals the page at the end of the frame. The slots in pos and the pool
 * are shared by all pages, so each build must first undo what the last one hid or used.
 */
#include <set>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/research/tree/SubGather_Module.h"
#include "client/research/tree/Tech_Module.h"
#include "client/research/tree/UI_Tech_Tree_Page.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"

namespace {

constexpr int kCellsInRow = 5;
// The alpha of a page still being laid out; RevealPage raises it to 1.
constexpr float kHiddenAlpha = 0.01f;

/// A page's icon and name text, counted from 1.
std::pair<std::string, int> SubPageOf(const TechTypeData& type, int page) {
    switch (page) {
        case 1: return {type.m_SubIconName1.str(), type.m_SubNameID1};
        case 2: return {type.m_SubIconName2.str(), type.m_SubNameID2};
        case 3: return {type.m_SubIconName3.str(), type.m_SubNameID3};
        case 4: return {type.m_SubIconName4.str(), type.m_SubNameID4};
        case 5: return {type.m_SubIconName5.str(), type.m_SubNameID5};
        case 6: return {type.m_SubIconName6.str(), type.m_SubNameID6};
        // A page outside 1 to 6 gets an empty icon name and text id 0.
        default: return {};
    }
}

/// Bad table rows are told about once a run, not at every page build.
void WarnOnce(int techId, int position) {
    // Keyed by technology alone: a second bad position for the same id is not reported.
    static std::set<int> told;
    if (told.insert(techId).second)
        Debuger::LogWarning(fmt::format("Technology {} has no cell at position {}", techId, position));
}

}  // namespace

void UI_Tech_Mgr::TechUIInit(int gather, int page) {
    // Both fields start at 0, so the first real page always gets past this test.
    if (gather == _currentgather && page == _currentsubgather) return;
    _currentgather = gather;
    _currentsubgather = page;
    // The last page may have switched off the slots below its lowest cell; a longer page needs
    // them back.
    for (const Ref<Node>& slot : pos) slot->SetActive(true);
    for (const Ref<Tech_Module>& cell : CurrentSubGatherModule) {
        cell->SetActive(false);
        // Cells are hidden and kept for reuse. They stay under their old slots until TakeCell
        // moves them.
        TechModulePool.push_back(cell);
    }
    CurrentSubGatherModule.clear();
    CurrentSubGatherTechID.clear();

    TechnologyManager& manager = TechnologyManager::Instance();
    if (TechnologyManager::GroupIDList.empty()) manager.GetAllGroupID();
    for (const int group : TechnologyManager::GroupIDList) {
        const Maybe<TechData> first = TechnologyManager::GetTechFirstLvDataByGroup(group);
        if (first && first->m_Gather == gather && first->m_SubGather == page)
            CurrentSubGatherTechID.push_back(first->m_ID);
    }

    int highest = 0;
    for (const int id : CurrentSubGatherTechID) {
        const TechData row = *TechnologyManager::GetTechDataByID(id);
        const int position = row.m_GroupPosition;
        // Positions count from 1 and slots from 0. With 40 slots, position 1 uses pos[0] and 40
        // uses pos[39], while 0 and 41 are reported and skipped.
        if (position < 1 || position > engine::Count(pos)) {
            WarnOnce(id, position);
            continue;
        }
        const Ref<Tech_Module> cell = TakeCell(pos.at(position - 1));
        cell->UISettingByData(row);
        CurrentSubGatherModule.push_back(cell);
        cell->SetActive(true);
        highest = std::max(highest, position);
    }
    // Slots after the last used position are switched off: with 12 as the highest, pos[12] and up
    // go. Empty slots before it stay on, so gaps in the page keep their place. A page without
    // cells leaves all slots on.
    if (highest > 0) {
        for (int index = highest; index < engine::Count(pos); ++index) pos.at(index)->SetActive(false);
    }

    // The grid is arranged after the slots have been switched, and the content is dimmed while the
    // cells are still being filled.
    Tech_Tree_Page->TreeGrid->Reposition();
    Tech_Tree_Page->SetContentAlpha(kHiddenAlpha);
    CheckSubGather(gather);
    MyTechInit(gather, page);
    for (const Ref<Tech_Module>& cell : CurrentSubGatherModule) {
        const Ref<Node> button = cell->ModuleButton ? cell->ModuleButton->GetNode() : cell->GetNode();
        // Assigned anew at each build, because a pooled cell may have served another page; the
        // handler reads the cell's group when tapped, not now.
        ui::Listen(button).click = {this, [this, cell] {
                                        if (cell) techOnClick(cell);
                                    }};
    }
    Start(RevealPage());
}

// A clone is made directly under its slot, while a pooled cell has to be moved there. A pooled
// cell comes back inactive and with its old data, so the caller must fill it and switch it on.
Ref<Tech_Module> UI_Tech_Mgr::TakeCell(const Ref<Node>& slot) {
    if (TechModulePool.empty()) {
        const Ref<Node> made = TechPrefab->Clone(slot);
        PlaceUnder(made, nullptr);
        return made->GetComponent<Tech_Module>();
    }
    const Ref<Tech_Module> cell = TechModulePool.front();
    TechModulePool.pop_front();
    PlaceUnder(cell->GetNode(), slot);
    return cell;
}

Task UI_Tech_Mgr::RevealPage() {
    Tech_Tree_Page->ResetScroll();
    // Gives layout the rest of the frame before the page is made visible.
    co_await Wait::EndOfFrame();
    Tech_Tree_Page->SetContentAlpha(1);
}

// All buttons are hidden first, so a category with fewer than two pages ends up showing none.
// Further pages than there are buttons get no button.
void UI_Tech_Mgr::CheckSubGather(int gather) {
    for (const Ref<SubGather_Module>& button : Tech_Tree_Page->SubGatherbtn) button->Hide();
    const std::vector<int> pages = TechnologyManager::GetSubGatherList(gather);
    if (pages.size() < 2) return;
    const TechTypeData type = SysPluginTech::GetTechTypeDataByID(gather).Or({});
    const int shown = std::min(engine::Count(pages), engine::Count(Tech_Tree_Page->SubGatherbtn));
    for (int index = 0; index < shown; ++index) {
        const Ref<SubGather_Module> button = Tech_Tree_Page->SubGatherbtn.at(index);
        button->Show();
        // Icon and name go by place in the list, the highlight by the listed page number; the two
        // agree for pages numbered from 1 without gaps.
        const auto [icon, name] = SubPageOf(type, index + 1);
        button->SetSubGahterData(icon, SysPlugin::Sys_GetTextData(name));
        pages.at(index) == _currentsubgather ? button->SetSelected() : button->SetUnSelected();
    }
}

// Button 0 opens page 1 of the current category. Tapping the page already shown ends in
// TechUIInit's early return.
void UI_Tech_Mgr::OnClickSubGather(int index) {
    Taps::PlayConfirm();
    TechUIInit(_currentgather, index + 1);
}

// Works in three passes: reset all cells, put in the rows of held technologies, then set the
// states. The states come last because they read the level each cell shows.
void UI_Tech_Mgr::MyTechInit(int gather, int page) {
    for (int index = 0; index < engine::Count(CurrentSubGatherModule); ++index) {
        const Ref<Tech_Module> cell = CurrentSubGatherModule.at(index);
        cell->Init();
        if (drawline) cell->DelayDrawFrontLine(index);
        // The cell was filled from its group's first level, which may not be held, so it counts as
        // level 0 until a held row replaces it.
        cell->SetLvZero();
    }
    for (const int id : TechnologyManager::mytechID) {
        const Maybe<TechData> row = TechnologyManager::GetTechDataByID(id);
        if (!row || row->m_Gather != gather || row->m_SubGather != page) continue;
        if (const Ref<Tech_Module> cell = GetModuleByGroup(row->m_Group)) cell->UISettingByData(*row);
    }
    for (const Ref<Tech_Module>& cell : CurrentSubGatherModule) ShowCellState(cell);
}

// The first match wins: a running research hides every other state, and the highest level comes
// before any upgrade test. For a held group that cannot be raised, the answer rests on its cell's
// level, so ask about groups of the page shown.
TechStatus UI_Tech_Mgr::CheckTechStatusByGroup(int group) {
    TechnologyManager& manager = TechnologyManager::Instance();
    if (manager.isResearching() && TechnologyManager::GetGroupByID(TechnologyManager::ResearchingID) == group)
        return TechStatus::Developing;
    if (manager.CheckMaxLV(group)) return TechStatus::MaxLV;
    const Maybe<TechData> held = manager.SelfDataByGroup(group);
    if (held) {
        const Maybe<TechData> next = TechnologyManager::GetNextLevelData(held->m_ID);
        if (next && TechnologyManager::ResourceCheck(*next) && TechnologyManager::CheckPreparation(next->m_ID))
            return TechStatus::Upgradable;
    }
    const Ref<Tech_Module> cell = GetModuleByGroup(group);
    const int shown = cell ? cell->GetCurrentModuleLV() : 0;
    if (held || shown != 0) return shown != 0 ? TechStatus::Normal : TechStatus::Lock;
    const Maybe<TechData> first = TechnologyManager::GetTechFirstLvDataByGroup(group);
    // A group not begun is judged by its requirements alone; the resource check applies to the
    // next level of a held one.
    return first && TechnologyManager::CheckPreparation(first->m_ID) ? TechStatus::Upgradable : TechStatus::Lock;
}

// The id of a running research is often one level above what its cell shows, so an exact match
// fails and the group finds the cell.
Ref<Tech_Module> UI_Tech_Mgr::GetModuleByID(int ID) const {
    for (const Ref<Tech_Module>& cell : CurrentSubGatherModule) {
        if (cell->TechID() == ID) return cell;
    }
    return GetModuleByGroup(TechnologyManager::GetGroupByID(ID));
}

Ref<Tech_Module> UI_Tech_Mgr::GetModuleByGroup(int group) const {
    for (const Ref<Tech_Module>& cell : CurrentSubGatherModule) {
        if (cell->GetGroup() == group) return cell;
    }
    return nullptr;
}

std::vector<Ref<Tech_Module>> UI_Tech_Mgr::GetModuleListByGroupPos(int targetPos) const {
    // Rounds up to the row number: position 7 gives (7 + 4) / 5 = 2, so positions 6 to 10 match;
    // position 5 gives row 1, positions 1 to 5.
    const int row = (targetPos + kCellsInRow - 1) / kCellsInRow;
    std::vector<Ref<Tech_Module>> cells;
    for (const Ref<Tech_Module>& cell : CurrentSubGatherModule) {
        const int position = cell->ModubleTechData().m_GroupPosition;
        if (position >= kCellsInRow * row - (kCellsInRow - 1) && position <= kCellsInRow * row) cells.push_back(cell);
    }
    return cells;
}
