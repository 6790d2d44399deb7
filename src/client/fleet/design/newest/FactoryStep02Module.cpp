/*
 * Lets the player fill a design with modules: one list offers them, a second holds the chosen
 * ones, and both are filtered by the current tab. OnFrame builds the first list row by row and
 * answers the flag that another step raises through BackToThis. Taps on either list end in
 * UpdateModule, which changes the map of counts by module id, hands it to CreateShipStepData and
 * then redraws costs and tab counts. The detail pop-up draws its rows from the same map, and its
 * taps take the same path.
 */
#include "client/fleet/design/newest/FactoryStep02Module.h"

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/ModuleType.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/common/InfoData.h"
#include "client/fleet/design/common/UI_Initial.h"
#include "client/fleet/design/common/UnitInfo.h"
#include "client/fleet/design/newest/DesignFigures.h"
#include "client/fleet/design/newest/FactoryStep01Ship.h"
#include "client/fleet/design/newest/FactoryStep03Done.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/LongPressEvent.h"
#include "client/ui/widgets/text/RandomWords.h"
#include "core_api/Session.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/Toggle.h"

REGISTER_COMPONENT(FactoryStep02Module, {"NextStep", &FactoryStep02Module::NextStep});

namespace {

// The captions are consecutive texts, so type 1 takes text 51 and type 7 takes text 57. Their
// order must follow the tab numbers.
constexpr TextId kTabCaptionBase{50};
constexpr std::string_view kDetailGrid = "Info_ModuleDiy/Module/ScrollView/Grid";

std::string TabPath(int tab) {
    return "Tab_Menu/Tab" + std::to_string(tab);
}

std::string Caption(int type) {
    return design::TextOf(kTabCaptionBase + type);
}

// The type indexes the icon table directly. A number outside the table gives an empty name, where
// at() alone would throw.
std::string TypeIcon(int type) {
    return type >= 0 && type < std::ssize(ModuleType::Module_Type_Icon)
               ? ModuleType::Module_Type_Icon.at(static_cast<size_t>(type))
               : "";
}

// A row whose id can't be read is looked up as -1, and a module that isn't found gives 0. Tabs
// count from 1, so such a row belongs to none of them.
int ShowTypeOf(const Ref<Node>& row) {
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(design::UnitId(row).Or(-1));
    return module ? module->m_ShowType : 0;
}

}  // namespace

Ref<Node> FactoryStep02Module::Catalogue() const {
    return Find("Module/ScrollView/Table");
}

// The back key leaves the flow, as the close button does.
void FactoryStep02Module::OnEnabled() {
    design::StackStep(GetNode(), {this, [this] { CloseUI(); }});
}

void FactoryStep02Module::OnCreated() {
    // The flag is static and outlives the component, so a request left from an earlier visit is
    // dropped before a frame can act on it.
    bBackToThis = false;
    LoadIndex = 0;
    ListLoaded = false;
    ListType = 0;
    TonnageCnt = 0;
    TonnageCnt_Text = Find("Selected/ModuleWeight/Label_Number");
    OriTable1 = Find("Selected/ScrollView/Grid");
    OriMoudle1 = Find("Selected/ScrollView/Grid/Module");
    // The template stays in the grid, hidden: UpdateModule passes it to AddRow for each new entry.
    ShowIfPresent(OriMoudle1, false);
    NextBtn = Find("Btn_Next");
    if (NextBtn) {
        ui::Listen(NextBtn).click = {this, &FactoryStep02Module::ClickChangeStep};
        // ListDone brings the button to life 0.1 seconds after the list is complete.
        design::SetButtonLive(NextBtn, false);
    }
    if (const Ref<Node> close = Find("Top/Close/Btn")) ui::Listen(close).click = {this, &FactoryStep02Module::CloseUI};
    if (const Ref<Node> back = Find("Btn_Back")) ui::Listen(back).click = {this, &FactoryStep02Module::ClickChangeStep};
    if (const Ref<Node> info = Find("Btn_ModuleInfo"))
        ui::Listen(info).click = {this, &FactoryStep02Module::OnClickShowView};
    for (int tab = 1; tab <= kTabs; ++tab) {
        const Ref<Node> node = Find(TabPath(tab));
        if (!node) continue;
        design::OnTab(node->Child("Btn"), {this, &FactoryStep02Module::SelectType}, false);
        SetTextAt(node, "Btn/Selected/Label", Caption(tab));
    }
}

void FactoryStep02Module::OnStarted() {
    // ListLoaded is still false here, so SelectType gets no further than recording the tab. That
    // is why the caption needs its own call below.
    if (const Ref<Node> first = Find(TabPath(1) + "/Btn")) SelectType(first);
    ShowCaption();
    CreateShipStepData& state = CreateShipStepData::Instance();
    if (state.DefaultData && !design::HubAlive()) state.MakeDefault();
    SetTypeCount();
    if (design::HubAlive()) SetPlayerInfo();
    SetResourceCost();
    AddComponent<NumberToString>();
}

void FactoryStep02Module::ShowCaption() {
    SetTextAt(GetNode(), "Selected/Part/Label", Caption(ListType));
    SetSpriteAt(GetNode(), "Selected/Part/Img", TypeIcon(ListType));
}

void FactoryStep02Module::OnFrame() {
    // LoadIndex goes by reference, so each frame's call resumes where the last one stopped. Once
    // ListLoaded is set the list is never built again.
    if (!ListLoaded && design::TablesLoaded()) MakeUnitList(LoadIndex);
    if (bBackToThis) UI_Back();
}

void FactoryStep02Module::SetPlayerInfo() {
    design::ShowStocks(GetNode());
}

void FactoryStep02Module::SetResourceCost() {
    design::ShowCosts(GetNode(), {});
}

// Adds at most one row a call. In a table of 40, the call that adds row 39 raises idx to 40 and
// falls through to the completion test, so the list is finished in that same frame. An empty table
// leaves ListLoaded false, and the next frame tries again.
void FactoryStep02Module::MakeUnitList(int& idx) {
    const int rows = LoadData::FuncGameData_GetTableDataSize(core_api::kModuleTable);
    if (rows < 1) return;
    if (idx < rows) {
        const Maybe<ModuleData> module = design::NextShownModule(idx);
        if (!module) return;
        const Ref<Node> table = Catalogue();
        if (const Ref<Node> row = design::AddModuleRow(table, *module, {this, &FactoryStep02Module::SelectedAdd},
                                                       {this, &FactoryStep02Module::OnClickUnit})) {
            // The row starts under the tab chosen at this moment; rows of other types wait
            // inactive until SelectType shows them.
            if (module->m_ShowType != ListType) row->SetActive(false);
            Start(SetUnitInfo(row));
            design::Reposition(table);
        }
        ++idx;
    }
    if (idx >= rows && !ListLoaded) {
        ListLoaded = true;
        Start(ListDone());
    }
}

// The contents follow 0.1 seconds after the row, so the frame that creates it doesn't fill it as
// well.
Task FactoryStep02Module::SetUnitInfo(Ref<Node> row) {
    co_await Wait::Seconds(0.1);
    design::ShowModuleOnRow(row);
}

Task FactoryStep02Module::ListDone() {
    co_await Wait::Seconds(0.1);
    design::SetButtonLive(NextBtn, true);
}

// Runs from the tabs and once from OnStarted. A call for a toggle that is off is ignored, so the
// tab being left can't take the choice back, and a call for the tab already chosen changes
// nothing.
void FactoryStep02Module::SelectType(Ref<Node> tabButton) {
    if (!tabButton || !tabButton->Parent()) return;
    const Ref<ui::Toggle> toggle = tabButton->GetComponent<ui::Toggle>();
    if (toggle && !toggle->IsOn()) return;
    const std::string& tabName = tabButton->Parent()->Name();
    // The number is the fourth character of the parent's name: "Tab3" gives '3' - '0' = 3. One
    // digit is enough for seven tabs, and a name of three characters or fewer gives 0.
    const int tab = tabName.size() > 3 ? tabName[3] - '0' : 0;
    if (tab == ListType) return;
    ListType = tab;
    for (int other = 1; other <= kTabs; ++other) {
        if (other == ListType) continue;
        if (const Ref<Node> node = Find(TabPath(other))) {
            ShowAt(node, "Btn/Normal", true);
            ShowAt(node, "Btn/Selected", false);
        }
    }
    // Up to here the choice is only recorded; MakeUnitList reads ListType for the rows still to
    // come.
    if (!ListLoaded) return;
    const Ref<Node> table = Catalogue();
    for (const Ref<Node>& child : table->Children()) {
        child->SetActive(child->Name().find("Unit") != std::string::npos && ShowTypeOf(child) == ListType);
    }
    design::Reposition(table);
    design::ResetScroll(table);
    ShowAt(tabButton, "Normal", false);
    ShowAt(tabButton, "Selected", true);
    ShowCaption();
    if (!OriTable1) return;
    for (const Ref<Node>& child : OriTable1->Children()) {
        // The template in this grid is named "Module", so the name test keeps it hidden while the
        // entries of the tab appear.
        child->SetActive(child->Name().find("Unit") != std::string::npos && ShowTypeOf(child) == ListType);
    }
    design::Reposition(OriTable1);
}

// Counts copies, not different modules: two of one and one of another under tab 3 show 3. A tab
// without any hides its label, and an id without module data is counted nowhere.
void FactoryStep02Module::SetTypeCount() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        const Ref<Node> node = Find(TabPath(tab));
        if (!node) continue;
        int sum = 0;
        for (const auto& [id, count] : *Tmp_Data) {
            const Maybe<ModuleData> module = SysPluginData::GetModuleData(id);
            if (module && module->m_ShowType == tab) sum += count;
        }
        ShowAt(node, "Label_Number", sum >= 1);
        if (sum >= 1) SetTextAt(node, "Label_Number", std::to_string(sum));
    }
}

void FactoryStep02Module::SelectedAdd(Ref<Node> button) {
    if (const Maybe<int> id = design::UnitIdOfButton(button)) UpdateModule(*id, true);
}

void FactoryStep02Module::SelectedSub(Ref<Node> button) {
    if (const Maybe<int> id = design::UnitIdOfButton(button)) UpdateModule(*id, false);
}

// Every tap and hold of this step that changes the choice arrives here. A module enters the map
// with a count of 1 and leaves it when the count falls to 0, so this method keeps no entry at
// zero.
void FactoryStep02Module::UpdateModule(int id, bool Add_or_Sub) {
    TonnageCnt = 0;
    std::map<int, int>& chosen = *Tmp_Data;
    const std::string name = design::UnitName(id);
    if (Add_or_Sub) {
        Ref<Node> entry;
        if (chosen.contains(id)) {
            ++chosen[id];
            entry = OriTable1 ? OriTable1->Find(name) : nullptr;
        } else if (OriTable1 && OriMoudle1) {
            chosen[id] = 1;
            entry = design::AddRow(OriMoudle1, OriTable1, name);
            ui::Listen(entry->Child("Btn")).click = {this, &FactoryStep02Module::SelectedSub};
            if (const Ref<LongPressEvent> hold = entry->Find<LongPressEvent>("Btn")) {
                const Ref<Node> btn = entry->Child("Btn");
                // Holding an entry takes one copy away, as a tap does. The handler keeps btn
                // because the id is read from the button.
                hold->onLongPress += {this, [this, btn] { LongPressEnentSub(btn); }};
            }
            design::SetModuleIcon(entry->Find("Btn/Normal/Icon"), id);
            design::Reposition(OriTable1);
        } else {
            // Without the list's nodes the choice still counts; there is just no entry to draw.
            chosen[id] = 1;
        }
        if (entry) SetTextAt(entry, "Btn/Label_Number", std::to_string(chosen[id]));
    } else {
        const auto found = chosen.find(id);
        // The count is lowered in the map itself. From 2 it falls to 1 and only labels change;
        // from 1 it falls to 0 and the entry goes. An id that isn't in the map counts as 0, and
        // the erase then finds nothing.
        const int count = found != chosen.end() ? --found->second : 0;
        const bool active = OriTable1 && OriTable1->IsActiveInHierarchy();
        if (count >= 1) {
            if (active) SetTextAt(OriTable1, name + "/Btn/Label_Number", std::to_string(count));
            UpdateDetail(id, true, count);
        } else {
            chosen.erase(id);
            if (active) {
                if (const Ref<Node> entry = OriTable1->Find(name)) Discard(entry);
                design::Reposition(OriTable1);
            }
            // This must follow the erase, because UpdateDetail decides on its "None" mark by
            // whether the design's map is empty.
            UpdateDetail(id, false, 0);
        }
    }
    CreateShipStepData::Instance().Step3_Data = Tmp_Data;
    SetResourceCost();
    SetTypeCount();
}

// Carries one change into the open pop-up without rebuilding it. With no window or a hidden one
// there is nothing to update, as ShowView draws its rows from the map.
void FactoryStep02Module::UpdateDetail(int id, bool keep, int count) {
    if (!InfoWindow || !InfoWindow->IsActiveInHierarchy()) return;
    const Ref<Node> grid = InfoWindow->Find(kDetailGrid);
    if (const Ref<Node> entry = grid ? grid->Find(design::UnitName(id)) : nullptr) {
        if (keep) {
            SetTextAt(entry, "Btn/Label_Number", std::to_string(count));
        } else {
            Discard(entry);
            design::Reposition(grid);
        }
    }
    ShowAt(InfoWindow, "Info_ModuleDiy/Module/None", CreateShipStepData::Instance().Step3_Data->empty());
}

void FactoryStep02Module::UI_Back() {
    // Cleared first, since OnFrame would otherwise come back here on every frame.
    bBackToThis = false;
    design::SwitchOn(GetNode(), TabPath(1) + "/Btn");
    // The entries are nodes of their own and don't follow the map, so once it has been emptied
    // they have to be removed separately.
    if (CreateShipStepData::Instance().Step3_Data->empty()) design::ClearUnits(OriTable1);
    // A new hull emptied the choice while this step was hidden: the tabs count what is chosen now.
    SetTypeCount();
    if (const Ref<RandomWords> title = Find<RandomWords>("Top/Title/Widget/Label_Title")) title->SetUp();
}

void FactoryStep02Module::ClickChangeStep(Ref<Node> button) {
    // This holds Back as well as Next until the list is complete, since both buttons are wired to
    // this method.
    if (!ListLoaded || !button) return;
    const Ref<FactoryStepChange> change = button->GetComponent<FactoryStepChange>();
    if (!change) return;
    // The scene name on the button decides which step's flag is raised. It is raised before the
    // change, so that step finds it set when it runs.
    if (change->_LoadScene.find("Diy01Ship") != std::string::npos) FactoryStep01Ship::BackToThis();
    if (change->_LoadScene.find("Diy03Done") != std::string::npos) FactoryStep03Done::BackToThis();
    change->ChangeStep();
}

void FactoryStep02Module::CloseUI(Ref<Node>) {
    design::GoHome();
}

void FactoryStep02Module::OnClickUnit(Ref<Node> infoButton) {
    const Ref<engine::Component> page = CommonPopUpBG::ShowPopPage(CommonPopUpBG::ModuleInfo, GetNode());
    const Ref<UnitInfo> panel = UnitInfo::Instance();
    // The window is the parent of the page's node, or none if no page came up. The panel gets it
    // before it handles the click.
    panel->Info_Window = page ? page->GetNode()->Parent() : nullptr;
    panel->OnClickUnit(infoButton);
}

void FactoryStep02Module::NextStep() {
    if (const Ref<UI_Initial> initial = GetComponent<UI_Initial>()) initial->ActiveObjects(true);
    // Next comes alive only with a hull chosen. If the list is still growing, ClickChangeStep
    // refuses the click all the same.
    if (CreateShipStepData::Instance().Step1_Data > 0) design::SetButtonLive(NextBtn, true);
}

void FactoryStep02Module::OnClickShowView(Ref<Node>) {
    const Ref<engine::Component> page = CommonPopUpBG::ShowPopPage(CommonPopUpBG::ModuleInfo, GetNode());
    InfoWindow = page ? page->GetNode()->Parent() : nullptr;
    ShowView();
}

// Makes one row from the hidden template for each chosen module that has data. Taps and holds lead
// to SelectedSub, and UpdateModule brings the result back to these rows through UpdateDetail.
void FactoryStep02Module::ShowView(Ref<Node>) {
    if (!InfoWindow) return;
    const Ref<Node> grid = InfoWindow->Find(kDetailGrid);
    const Ref<Node> templateRow = grid ? grid->Find("Module") : nullptr;
    ShowIfPresent(templateRow, false);
    InfoWindow->SetActive(true);
    if (templateRow) {
        for (const auto& [id, count] : *Tmp_Data) {
            if (!SysPluginData::GetModuleData(id)) continue;
            const Ref<Node> entry = design::AddRow(templateRow, grid, design::UnitName(id));
            design::SetModuleIcon(entry->Find("Btn/Normal/Icon"), id);
            const Ref<Node> btn = entry->Child("Btn");
            ui::Listen(btn).click = {this, &FactoryStep02Module::SelectedSub};
            if (const Ref<LongPressEvent> hold = btn->GetComponent<LongPressEvent>())
                hold->onLongPress += {this, [this, btn] { EventCallSub(btn); }};
            SetTextAt(entry, "Btn/Label_Number", std::to_string(count));
            ShowAt(btn, "Img_MinusOff", false);
        }
    }
    ShowAt(InfoWindow, "Info_ModuleDiy/Module/None", Tmp_Data->empty());
    design::Reposition(grid);
    SetDetail_Info();
}

// Fills the hull's part of the pop-up. Without a hull that part stays as it is; without the hub
// only the name is left out, while type, icon and figures still appear.
void FactoryStep02Module::SetDetail_Info() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(CreateShipStepData::Instance().Step1_Data);
    if (!hull || !InfoWindow) return;
    const Ref<Node> ship = InfoWindow->Find("Info_ModuleDiy/ShipAll/Ship");
    if (ship) {
        if (design::HubAlive()) SetTextAt(ship, "Label_Name", design::TextOf(hull->m_NameID));
        SetTextAt(ship, "Label_Type", ShipType::Get_Type_Text_ID(hull->m_ShipType));
        if (hull->m_ShipType >= 0 && hull->m_ShipType < std::ssize(ShipType::Ship_Type_Icon))
            SetSpriteAt(ship, "Icon", ShipType::Ship_Type_Icon.at(static_cast<size_t>(hull->m_ShipType)));
    }
    DesignFigures::Fill(InfoWindow->Find("Info_ModuleDiy/ShipAll/ScrollView/Grid"), "Data01", *hull,
                        DesignFigures::kAll);
}

// InfoWindow still points at the window after it is hidden, so code that uses it must test whether
// it is active, as UpdateDetail does, and not just whether it is set.
void FactoryStep02Module::CloseView() {
    if (!InfoWindow) return;
    const Ref<Node> grid = InfoWindow->Find(kDetailGrid);
    ShowAt(InfoWindow, std::string(kDetailGrid) + "/Module", false);
    if (grid) design::ClearUnits(grid);
    InfoWindow->SetActive(false);
}
