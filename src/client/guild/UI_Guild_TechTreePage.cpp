/*
 * Shows the guild technologies of one gather as cells in a sideways scrolling grid and opens the
 * detail window for a chosen one. SetUp finds the parts and must run before Init, which clones the
 * containers and spawns the first gather. Spawning takes cells from a pool, puts them into
 * containers by position, and then has TechTreeUIInitByGather fill in levels, statuses and the
 * progress bar. A donation that raises a level repeats that last part without placing the cells
 * again. tech_data_array and tech_mod_list always describe the gather shown, and the lookups
 * search them.
 */
#include "client/guild/UI_Guild_TechTreePage.h"

#include <cmath>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/guild/GuildManager.h"
#include "client/guild/features/UI_Guild_TechInfo.h"
#include "client/guild/features/UI_Guild_TechMgr.h"
#include "client/research/tree/Tech_Module.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_Guild_TechTreePage);

namespace {

constexpr std::string_view kContainerPath = "prefabs/Tech/Tech_Container";
// The key under which the number of containers is read, not the number itself.
constexpr int kContainersConstant = 241;
constexpr int kRowLength = 5;
// The first cell's corner, from the middle of the view: the turned grid fills it from the bottom left.
constexpr Vec3 kGridPlace{-330, -200, 0};
constexpr Vec3 kGridTurn{0, 0, 90};
// The cell width while a gather is being filled; the width in kCell replaces it at the end of the
// spawn.
constexpr float kBuildCellWidth = 212.5f;
constexpr Vec2 kCell{100, 336};
constexpr TextId kProgressTitle{208070002}, kPercent{100002002}, kLevelUp{208070015};
constexpr std::string_view kRaiseCommand = "!uptech,{0}";
constexpr int kDeveloperChannel = 0;

}  // namespace

// The lookup field, its button and the scroll collider may be absent from the prefab, so they are
// fetched with Find and tested before use. The parts fetched with Child are used without a test
// and have to exist.
void UI_Guild_TechTreePage::SetUp() {
    techIDInput_ = Find<ui::TextInput>("TechIDInputField");
    if (const Ref<Node> lookup = Find("ShowTechInfoButton")) {
        Taps::BindWithSound(lookup->GetOrAddComponent<ui::Button>(),
                            {this, &UI_Guild_TechTreePage::OnClickShowTechInfo});
    }
    guildTechInfo_ = Child<UI_Guild_TechInfo>("GuildTechInfo");
    guildTechInfo_->SetUp();
    Tech_container_prefab = LoadPart(kContainerPath);
    tree_grid = Child<ui::Grid>("Scroll View/Tech_Tree_Grid");
    scrollview = Child<ui::ScrollView>("Scroll View");
    tree_grid->GetNode()->SetLocalPosition(kGridPlace);
    tree_grid->GetNode()->SetLocalRotation(Quat::Euler(kGridTurn));
    scrollview->movement = ui::ScrollView::Movement::Horizontal;
    scrollColliderPanel = Find<ui::Panel>("ScrollCollider");
    instance = this;
    tech_process_value = Child<ui::Label>("Process/ProgressValue");
    tech_process_label = Child<ui::Label>("Process/ProgressLabel");
    tech_processBar = Child<ui::ProgressBar>("Process/ProgressBar");
    GuildManager::RegisterOnRecvDonate({this, &UI_Guild_TechTreePage::OnUpdateUIGuildTech});
}

void UI_Guild_TechTreePage::Init() {
    SysPluginGuild::GetGuildTechGatherRange(min_gather, max_gather);
    TechnologyManager::Instance().GetAllGroupID();
    pos.clear();
    const float wanted = SysPluginData::GetModulusValue(kContainersConstant);
    // The size is compared with a float, so a fraction rounds up: 12 gives 12 containers, 12.5
    // gives 13. A value of 0 or less gives none, and then no row finds a place.
    while (static_cast<float>(pos.size()) < wanted) {
        const Ref<Node> container = Tech_container_prefab->Clone(tree_grid->GetNode());
        PlaceUnder(container, nullptr);
        container->SetActive(true);
        pos.push_back(container);
    }
    // This spawns nothing if current_gather already equals min_gather.
    TechTreeSpawnByGather(min_gather);
}

// Cells pooled earliest are reused first, and Tech_prefab is cloned only when the pool is empty. A
// pooled cell was switched off when it was put away and still belongs to its old container, so it
// is switched on and placed again.
Ref<Tech_Module> UI_Guild_TechTreePage::TakeCell(const Ref<Node>& container) {
    Ref<Tech_Module> cell;
    if (TechModulePool.empty()) {
        cell = Tech_prefab->Clone(container)->GetComponent<Tech_Module>();
    } else {
        cell = TechModulePool.front();
        TechModulePool.pop_front();
        cell->SetActive(true);
    }
    PlaceUnder(cell->GetNode(), container);
    return cell;
}

void UI_Guild_TechTreePage::TechTreeSpawnByGather(int gather) {
    // Asking for the gather already shown changes nothing, so this is no way to refresh levels;
    // OnUpdateUIGuildTech calls TechTreeUIInitByGather for that.
    if (gather == current_gather) return;
    current_gather = gather;
    // The gather before may have hidden the containers past its last cell, so all of them come
    // back before the new rows are placed.
    for (const Ref<Node>& container : pos) container->SetActive(true);
    for (const Ref<Tech_Module>& cell : tech_mod_list) {
        cell->SetActive(false);
        // The handler captures its cell, so it is dropped when the cell goes to the pool. A cell
        // that is used again gets a new handler further down.
        ui::Listen(cell->GetNode()).click = nullptr;
        TechModulePool.push_back(cell);
    }
    tech_mod_list.clear();
    tech_data_array = GuildManager::GetCurGuildTechDataArray(gather);
    int lastpos = 0;
    for (size_t i = 0; i < tech_data_array.size(); ++i) {
        const TechData& row = tech_data_array[i];
        const int position = row.m_GroupPosition;
        // A row placed outside the tree gets no cell.
        if (position < 1 || position > static_cast<int>(pos.size())) continue;
        const Ref<Tech_Module> cell = TakeCell(pos.at(position - 1));
        cell->UISettingByData(row);
        tech_mod_list.push_back(cell);
        lastpos = std::max(lastpos, position);
    }
    // Positions count from 1 and containers from 0, so index `lastpos` is the first container
    // after the last occupied one. With 20 containers and a highest position of 13, indices 13 to
    // 19 are hidden. Gaps before the last cell stay active and keep their place in the grid. If no
    // row was placed, lastpos is 0 and no container is hidden.
    for (int index = lastpos; lastpos > 0 && index < static_cast<int>(pos.size()); ++index) {
        pos.at(index)->SetActive(false);
    }
    // The grid is laid out twice: with the wider cells while the modules are filled, and with the
    // final width once they are done. The scroll position is reset after each layout, as the
    // content changes size.
    tree_grid->cell = {kBuildCellWidth, kCell.y};
    tree_grid->Reposition();
    scrollview->ResetPosition();
    TechTreeUIInitByGather(gather);
    for (const Ref<Tech_Module>& cell : tech_mod_list) {
        ui::Listen(cell->GetNode()).click = {this, [this, cell] { TechOnClick(cell); }};
    }
    tree_grid->cell = kCell;
    tree_grid->Reposition();
    scrollview->ResetPosition();
}

void UI_Guild_TechTreePage::ApplyStatus(const Ref<Tech_Module>& cell, TechStatus status) {
    cell->SetLayoutByStatus(status);
    cell->SetLineLightByStatus(status);
}

// Works in three passes whose order matters. Every cell is first set to level 0, then the rows
// bring in the guild's levels, and only then are statuses worked out, because
// CheckTechStatusByGroup reads what the first two passes left in the cells.
void UI_Guild_TechTreePage::TechTreeUIInitByGather(int gather) {
    for (size_t k = 0; k < tech_mod_list.size(); ++k) {
        const Ref<Tech_Module>& cell = tech_mod_list[k];
        cell->SetGuild();
        cell->Init();
        // The cell's index in the list is passed on, so no two cells get the same delay number.
        if (drawline) cell->DelayDrawFrontLine(static_cast<int>(k));
        cell->SetLvZero();
    }
    for (const TechData& row : tech_data_array) {
        // A row that is no guild technology ends the pass, leaving the cells after it at level 0.
        if (!GuildManager::IsGuildTech(row)) return;
        const GuildTechInfo info = GuildManager::GetGuildTechInfo(row);
        if (row.m_Gather != gather) continue;
        if (const Ref<Tech_Module> cell = GetModuleByGroup(row.m_Group)) cell->UISettingByData(info);
    }
    for (const Ref<Tech_Module>& cell : tech_mod_list) {
        ApplyStatus(cell, CheckTechStatusByGroup(cell->GetGroup()));
        // The group number serves as a technology ID here, so the prerequisites are those of the
        // row whose ID equals the group number.
        const Maybe<TechData> groupRow = TechnologyManager::GetTechDataByID(cell->GetGroup());
        if (!groupRow) continue;
        for (const int front : groupRow->m_FrontTechID) {
            // A 0 in the list names no prerequisite and is skipped.
            if (front == 0) continue;
            if (const Ref<Tech_Module> before = GetModuleByID(front)) {
                // The prerequisite gets the status of its own group, not that of the cell that
                // depends on it, so doing this several times for a shared prerequisite gives the
                // same result.
                ApplyStatus(before, CheckTechStatusByGroup(TechnologyManager::GetGroupByID(front)));
            }
        }
    }
    const float progress = GuildManager::GetGuildCountProgressByGather(gather);
    tech_processBar->SetValue(progress);
    tech_process_label->SetText(Format::GetTextData(kProgressTitle));
    // The bar takes the fraction as it is and the label takes it times 100: 0.25 is written as 25.
    tech_process_value->SetText(Format::Text(kPercent, progress * 100));
}

// The first rule that fits wins. Level 5 of 5 is MaxLV even if research were possible; level 3 of
// 5 is Upgradable if its row can be researched and Normal if not. A cell at level 0 gets a second
// chance through the first-level row of its group and is otherwise Lock. A group without a cell in
// the current gather has no row either and is Lock.
TechStatus UI_Guild_TechTreePage::CheckTechStatusByGroup(int group) {
    const Ref<Tech_Module> cell = GetModuleByGroup(group);
    const Maybe<TechData> row =
        cell ? TechnologyManager::GetTechDataByID(cell->ModubleTechData().m_ID) : Maybe<TechData>{};
    if (row) {
        const GuildTechInfo info = GuildManager::GetGuildTechInfo(*row);
        if (info.currLV >= info.maxLV) return TechStatus::MaxLV;
        if (GuildManager::CheckGuildTechCanResearch(row->m_ID)) return TechStatus::Upgradable;
    }
    if (cell && cell->GetCurrentModuleLV() != 0) return TechStatus::Normal;
    if (!row) return TechStatus::Lock;
    const Maybe<TechData> first = TechnologyManager::GetTechFirstLvDataByGroup(group);
    return first && GuildManager::CheckGuildTechCanResearch(first->m_ID) ? TechStatus::Upgradable : TechStatus::Lock;
}

// Null when the group has no cell in the gather shown; callers have to test for it.
Ref<Tech_Module> UI_Guild_TechTreePage::GetModuleByGroup(int group) {
    for (const Ref<Tech_Module>& cell : tech_mod_list) {
        if (cell->GetGroup() == group) return cell;
    }
    return nullptr;
}

// One cell stands for all levels of its group, so an ID may name a level other than the one the
// cell holds. The exact ID is tried first, then the cell of its group.
Ref<Tech_Module> UI_Guild_TechTreePage::GetModuleByID(int ID) {
    for (const Ref<Tech_Module>& cell : tech_mod_list) {
        if (cell->TechID() == ID) return cell;
    }
    return GetModuleByGroup(TechnologyManager::GetGroupByID(ID));
}

// Collects the cells in the same row of five as `targetPos`, counting positions from 1. Position 7
// gives 7 / 5 = 1.4, rounded up to row 2, which covers positions 6 to 10; position 5 is still in
// row 1. The cast to float matters, since whole-number division would put 7 in row 1. A target of
// 0 gives the range -4 to 0, where no cell is placed.
std::vector<Ref<Tech_Module>> UI_Guild_TechTreePage::GetModuleListByGroupPos(int targetPos) {
    const int row = static_cast<int>(std::ceil(static_cast<float>(targetPos) / kRowLength));
    std::vector<Ref<Tech_Module>> cells;
    for (const Ref<Tech_Module>& cell : tech_mod_list) {
        const int position = cell->ModubleTechData().m_GroupPosition;
        if (position >= kRowLength * row - (kRowLength - 1) && position <= kRowLength * row) cells.push_back(cell);
    }
    return cells;
}

void UI_Guild_TechTreePage::TechOnClick(const Ref<Tech_Module>& cell) {
    if (!cell) return;
    Taps::PlayConfirm();
    const int id = cell->TechID();
    // The developers' command that raises a technology; players never have the debug flag.
    if (LinkSystem::GetSystemDebug() && engine::Input::Held(engine::Key::LeftShift)) {
        // The command takes the place of the detail window, which does not open for this click.
        return SyspluginChat::Chat_Send(kDeveloperChannel, Format::Fill(kRaiseCommand, id));
    }
    ShowGuildTechInfo(0, id);
}

void UI_Guild_TechTreePage::ShowGuildTechInfo(int, int techID) {
    const Maybe<TechData> row = TechnologyManager::GetTechDataByID(techID);
    if (!row) return;
    // The guild's level is read at the moment of opening and not taken from the cell.
    guildTechInfo_->Show(GuildManager::GetGuildTechInfo(*row));
}

void UI_Guild_TechTreePage::OnClickShowTechInfo() {
    if (!techIDInput_) return;
    // What is typed reaches nothing but a lookup, and only as a whole number.
    const std::optional<int> id = engine::TryParse<int>(techIDInput_->Value());
    if (!id) return;
    const Maybe<TechData> row = SysPluginTech::GetTechDataByID(*id);
    // Unlike a click on a cell, a typed ID can belong to a technology that is not the guild's, and
    // such a row is turned away here.
    if (!row || !GuildManager::IsGuildTech(row)) return;
    guildTechInfo_->Show(GuildManager::GetGuildTechInfo(*row));
}

// Switches to the technology's gather first, so that tech_data_array holds the rows to search;
// this costs nothing if that gather is already shown. The window opens on the listed row of the
// same group, which may be another level than the one passed in. If the group is not listed, the
// given ID is used.
void UI_Guild_TechTreePage::PopUpTechTreeSpawnByGather(const TechData& techData) {
    TechTreeSpawnByGather(techData.m_Gather);
    for (const TechData& row : tech_data_array) {
        if (row.m_Group == techData.m_Group) return ShowGuildTechInfo(0, row.m_ID);
    }
    ShowGuildTechInfo(0, techData.m_ID);
}

void UI_Guild_TechTreePage::OnUpdateUIGuildTech(int isLvUp, int techID) {
    if (isLvUp == 1) {
        // The name comes from the row of the next level, so a technology without one gives no
        // message. The message precedes the node test and so appears even when the page has no
        // node.
        if (const Maybe<TechData> next = TechnologyManager::GetNextLevelData(techID)) {
            Msg::Show(Format::Text(kLevelUp, Format::GetTextData(next->m_NameID)));
        }
        if (!GetNode()) return;
        // The rows are read again before the cells are filled, because TechTreeUIInitByGather
        // works from tech_data_array, and the detail window is then given the same new rows.
        tech_data_array = GuildManager::GetCurGuildTechDataArray(current_gather);
        TechTreeUIInitByGather(current_gather);
        guildTechInfo_->Refresh(tech_data_array);
    } else {
        // Without a node the method ends here, and the resources in the technology window are not
        // refreshed either.
        if (!GetNode()) return;
        guildTechInfo_->Refresh({});
    }
    if (UI_Guild_TechMgr::Instance()) UI_Guild_TechMgr::Instance()->RefreshGuildRes();
}

void UI_Guild_TechTreePage::SetGuildTechScrollviewDepth(int depth) {
    if (const Ref<ui::Panel> panel = scrollview->GetComponent<ui::Panel>()) panel->SetDepth(depth);
    // The collider stays one step below the scrolling panel, so that the cells lie above it: a
    // depth of 50 puts it at 49.
    if (scrollColliderPanel) scrollColliderPanel->SetDepth(depth - 1);
}

void UI_Guild_TechTreePage::SetGuildTechInfoDepth(int depth) {
    guildTechInfo_->SetDepth(depth);
}
