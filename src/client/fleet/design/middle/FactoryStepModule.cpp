/*
 * Fills the module catalogue, filters it by tab and counts the player's picks into the design.
 * OnFrame hands LoadIndex to MakeUnitList until ListLoaded is set; tab filtering and step changes
 * wait for that flag. Taps on catalogue rows and on chosen rows meet in UpdateModule, which writes
 * Tmp_Data and hands it to the shared CreateShipStepData. Another step asks for a return through
 * the static bBackToThis, which OnFrame answers with UI_Back.
 */
#include "client/fleet/design/middle/FactoryStepModule.h"

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/middle/FactoryStepDone.h"
#include "client/fleet/design/middle/FactoryStepShip.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/Session.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/controls/Toggle.h"

REGISTER_COMPONENT(FactoryStepModule);

namespace {

constexpr int kMostTabs = 7;

// An id without a module record matches no type, so its row stays hidden under each tab.
bool OfType(int id, int type) {
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(id);
    return module && module->m_ModuleType == type;
}

}  // namespace

// The back key leaves the flow, as the close button does.
void FactoryStepModule::OnEnabled() {
    design::StackStep(GetNode(), {this, [this] { CloseUI(); }});
}

void FactoryStepModule::OnStarted() {
    // The flag is static and outlives the component, so a request left by an earlier instance is
    // dropped here.
    bBackToThis = false;
    LoadIndex = 0;
    ListLoaded = false;
    ListType = 1;
    TonnageCnt_Text = Find("Selected/ModuelWeight/Label_Number");
    OriTable1 = Find("Selected/ScrollView/Grid");
    OriMoudle1 = Find("Selected/ScrollView/Grid/Module");
    ShowIfPresent(OriMoudle1, false);
    if (!NextBtn) NextBtn = Find("Btn_Next");
    design::OnTap(NextBtn, {this, &FactoryStepModule::ClickChangeStep});
    design::OnTap(Find("Btn_Back"), {this, &FactoryStepModule::ClickChangeStep});
    design::OnTap(Find("Top/Close/Btn"), {this, &FactoryStepModule::CloseUI});
    ShowIfPresent(Find("Info_Window"), false);
    for (int tab = 1; tab <= kMostTabs; ++tab) {
        // The template holds as many tabs as the lists have kinds, fewer than the most a step may have.
        const Ref<Node> node = engine::FindOptional(GetNode(), "Tab_Menu/Tab" + std::to_string(tab));
        // The handler captures the tab node because SelectType reads the type from the tab's name,
        // not from the button's.
        if (node) design::OnTab(node->Child("Btn"), {this, [this, node](Ref<Node>) { SelectType(node); }}, true);
    }
    if (design::HubAlive()) SetPlayerInfo();
}

void FactoryStepModule::SetPlayerInfo() {
    design::ShowStocks(GetNode());
}

void FactoryStepModule::SetResourceCost() {
    design::ShowCosts(GetNode(), {});
}

// LoadIndex goes in by reference, so each frame goes on where the last one stopped. A return
// request is served even while the list still fills.
void FactoryStepModule::OnFrame() {
    if (!ListLoaded && design::TablesLoaded()) MakeUnitList(LoadIndex);
    if (bBackToThis) UI_Back();
}

// Handles at most one module a call. An empty table returns without setting ListLoaded, so the
// next frame tries again. The check after the increment closes the list in the same frame as its
// last row: with 3 rows and idx at 2, ++idx gives 3 and ListDone starts.
void FactoryStepModule::MakeUnitList(int& idx) {
    const int rows = LoadData::FuncGameData_GetTableDataSize(core_api::kModuleTable);
    if (rows < 1) return;
    if (idx >= rows) {
        ListLoaded = true;
        Start(ListDone());
        return;
    }
    const Maybe<ModuleData> module = design::NextShownModule(idx);
    if (!module) return;
    const Ref<Node> table = Catalogue();
    if (const Ref<Node> row = design::AddModuleRow(table, *module, {this, &FactoryStepModule::SelectedAdd},
                                                   {this, &FactoryStepModule::OnClickUnit})) {
        // Rows of other types are built too and only hidden, so a change of tab switches rows on
        // and off instead of rebuilding them.
        if (module->m_ModuleType != ListType) row->SetActive(false);
        Start(SetUnitInfo(row));
        design::Reposition(table);
    }
    if (++idx >= rows) {
        ListLoaded = true;
        Start(ListDone());
    }
}

// The row is taken by value because the coroutine runs on after the caller's local reference has
// gone.
Task FactoryStepModule::SetUnitInfo(Ref<Node> row) {
    co_await Wait::Seconds(0.1);
    design::ShowModuleOnRow(row);
}

Task FactoryStepModule::ListDone() {
    // The hull the player picked in the ship step stays: the default hull is only for a design without one.
    if (CreateShipStepData::Instance().DefaultData) CreateShipStepData::Instance().MakeLaterDefault();
    co_await Wait::Seconds(0.1);
    SetResourceCost();
}

// Leaves at once unless the tab's toggle is on, so a tab being switched off changes nothing. The
// type is the fourth character of the name: "Tab3" gives '3' - '0' = 3, which works for single
// digits only.
void FactoryStepModule::SelectType(Ref<Node> tab) {
    const Ref<ui::Toggle> toggle = tab ? tab->Find<ui::Toggle>("Btn") : nullptr;
    if (!toggle || !toggle->IsOn()) return;
    if (tab->Name().size() > 3) ListType = tab->Name()[3] - '0';
    // While the list fills, only ListType changes, and rows added from then on are shown or hidden
    // by it.
    if (!ListLoaded) return;
    const Ref<Node> table = Catalogue();
    design::ShowOnly(table, [this](int id) { return OfType(id, ListType); });
    design::Reposition(table);
    design::ResetScroll(table);
}

void FactoryStepModule::SelectedAdd(Ref<Node> button) {
    if (const Maybe<int> id = design::UnitIdOfButton(button)) UpdateModule(*id, true);
}

void FactoryStepModule::SelectedSub(Ref<Node> button) {
    if (const Maybe<int> id = design::UnitIdOfButton(button)) UpdateModule(*id, false);
}

void FactoryStepModule::UpdateModule(int id, bool add) {
    // The chosen rows get SelectedSub as their handler, so a tap on one comes back here with add
    // false.
    design::CountModule(*Tmp_Data, id, add,
                        {OriTable1, OriMoudle1, "Btn/Normal/Icon", {this, &FactoryStepModule::SelectedSub}});
    // Assigns the shared pointer, not a copy of the map, so the step and the design count in the
    // same map.
    CreateShipStepData::Instance().Step3_Data = Tmp_Data;
    SetResourceCost();
}

// Clears the flag first, so one request is served once. Step3_Data must not be null here.
void FactoryStepModule::UI_Back() {
    bBackToThis = false;
    design::SwitchOn(GetNode(), "Tab_Menu/Tab1/Btn");
    if (CreateShipStepData::Instance().Step3_Data->empty()) design::ClearUnits(OriTable1);
}

// Next and Back share this handler; the FactoryStepChange on the tapped button names the scene to
// go to. The return flag is set before ChangeStep, so the target step finds it on its next frame.
void FactoryStepModule::ClickChangeStep(Ref<Node> button) {
    if (!ListLoaded || !button) return;
    const Ref<FactoryStepChange> change = button->GetComponent<FactoryStepChange>();
    if (!change) return;
    if (change->_LoadScene.find("DiyShip") != std::string::npos) FactoryStepShip::BackToThis();
    if (change->_LoadScene.find("DiyDone") != std::string::npos) FactoryStepDone::BackToThis();
    change->ChangeStep();
}

void FactoryStepModule::CloseUI(Ref<Node>) {
    design::LeaveFlow();
}

void FactoryStepModule::OnClickUnit(Ref<Node> infoButton) {
    design::ShowUnitInfo(CommonPopUpBG::ModuleInfo, GetNode(), infoButton);
}
