/*
 * Fills a module catalogue one table row a frame, filters it by the type of the open tab and turns
 * taps into count changes on Tmp_Data. OnFrame drives the loading until ListLoaded is set;
 * ListDone then filters the rows, fills in a missing commander and shows the costs. ToggleList
 * closes the catalogue, hands Tmp_Data to the design and rebuilds the fitted modules through
 * ClearModule and SetNewModule; opening a tab afterwards rebuilds the list of the choice the same
 * way. A return from another step arrives as the static bBackToThis, which OnFrame consumes.
 */
#include "client/fleet/design/oldest/FactoryStep3.h"

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/oldest/FactoryStep2.h"
#include "client/fleet/design/oldest/FactoryStep4.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/Session.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/controls/Toggle.h"

REGISTER_COMPONENT(FactoryStep3, {"NextStep", &FactoryStep3::NextStep},
                   {"ToggleCatalogue", &FactoryStep3::ToggleCatalogue});

namespace {

// The tab's number is added to this base, so Tab1 is captioned with text 51 and Tab21 with text
// 71.
constexpr TextId kTabCaptionBase{50};
constexpr int kFirstHiddenMarker = 4;

CreateShipStepData& Design() {
    return CreateShipStepData::Instance();
}

// An id without a module row matches no type, so its row is hidden under every tab.
bool OfType(int id, int type) {
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(id);
    return module && module->m_ModuleType == type;
}

}  // namespace

// Any list number other than 0 and 1 gives null, here and in TemplateOf; the two must agree,
// because rows are cloned from the template of the same list into its table.
Ref<Node> FactoryStep3::TableOf(int list) const {
    return list == 0 ? OriTable1 : list == 1 ? OriTable2 : nullptr;
}

Ref<Node> FactoryStep3::TemplateOf(int list) const {
    return list == 0 ? OriMoudle1 : list == 1 ? OriMoudle2 : nullptr;
}

// The back key leaves the flow, as the close button does.
void FactoryStep3::OnEnabled() {
    design::StackStep(GetNode(), {this, [this] { CloseUI(); }});
}

void FactoryStep3::OnStarted() {
    bBackToThis = false;
    LoadIndex = 0;
    ListLoaded = false;
    ListType = 1;
    OriTable1 = Find("List/Selected/ScrollView/Table");
    OriMoudle1 = Find("List/Selected/ScrollView/Table/Module");
    OriTable2 = Find("Module/ScrollView/Table");
    OriMoudle2 = Find("Module/ScrollView/Table/Module");
    TonnageCnt_Text = Find("List/Selected/TotalWeight/Label_Number");
    ShowIfPresent(OriMoudle1, false);
    ShowIfPresent(OriMoudle2, false);
    HideProgressFrom(kFirstHiddenMarker);
    design::OnTap(Find("Top/Close/Btn"), {this, &FactoryStep3::CloseUI});
    if (!NextBtn) NextBtn = Find("Btn_Next");
    design::OnTap(NextBtn, {this, &FactoryStep3::ClickChangeStep});
    design::OnTap(Find("Btn_Back"), {this, &FactoryStep3::ClickChangeStep});
    SetUpTabs(kMostTabs, kTabCaptionBase, {this, &FactoryStep3::SelectType});
    // While the list of the choice is visible the player is still choosing, so Next stays hidden
    // until ToggleList closes the catalogue.
    if (OriTable1 && OriTable1->IsActiveInHierarchy()) ShowIfPresent(NextBtn, false);
    if (design::HubAlive()) SetPlayerInfo();
}

// Loading and returning are independent: a raised flag is handled even while the catalogue is
// still being filled.
void FactoryStep3::OnFrame() {
    if (!ListLoaded && design::TablesLoaded()) MakeUnitList(LoadIndex);
    if (!bBackToThis) return;
    bBackToThis = false;
    // The pointer is taken over, not the contents, so from here on each tap changes the design's
    // counts directly.
    Tmp_Data = Design().Step3_Data;
    if (const Ref<ui::Toggle> first = Find<ui::Toggle>("Tab_Menu/Tab1/Btn")) {
        first->SetOn(true);
        EditType = EditType_LIST;
    }
    UpdateValue_Ship();
    ShowIfPresent(NextBtn, false);
}

// Adds at most one row a call. An empty table leaves ListLoaded false, so the next frame asks
// again. With 3 rows, the call that raises idx from 2 to 3 also completes the list, without
// waiting for another frame.
void FactoryStep3::MakeUnitList(int& idx) {
    const int rows = LoadData::FuncGameData_GetTableDataSize(core_api::kModuleTable);
    if (rows < 1) return;
    if (idx >= rows) {
        ListLoaded = true;
        Start(ListDone());
        return;
    }
    const Maybe<ModuleData> module = design::NextShownModule(idx);
    // Without a module nothing is marked as done, and the next frame tries again.
    if (!module) return;
    if (const Ref<Node> row = design::AddModuleRow(Catalogue(), *module, {this, &FactoryStep3::SelectedAdd},
                                                   {this, &FactoryStep3::OnClickUnit}))
        Start(SetUnitInfo(row));
    if (++idx >= rows) {
        ListLoaded = true;
        Start(ListDone());
    }
}

Task FactoryStep3::SetUnitInfo(Ref<Node> row) {
    co_await Wait::Seconds(0.1);
    design::ShowModuleOnRow(row);
}

// Runs with ListLoaded already true, which SelectType needs before it filters any rows.
Task FactoryStep3::ListDone() {
    SelectType(Find("Tab_Menu/Tab" + std::to_string(ListType)));
    if (Design().DefaultData) {
        // The hull picked in the hull step stays: the default hull is only for a design without one.
        Design().MakeLaterDefault();
        UpdateValue_Ship();
    }
    // 0 stands for no commander. The first captain fills the gap, since UpdateValue_Ship and
    // NextStep both do nothing useful without one.
    if (Design().Step2_Data == 0) {
        if (const Maybe<CaptainData> first = SysPluginData::GetCaptainDataByIndex(0)) Design().Step2_Data = first->m_ID;
    }
    co_await Wait::Seconds(0.1);
    const Ref<Node> table = Catalogue();
    // ListType is read after the wait, so a tab chosen in the meantime decides what is shown.
    design::ShowOnly(table, [this](int id) { return OfType(id, ListType); });
    design::Reposition(table);
    SetResourceCost();
}

void FactoryStep3::SelectType(Ref<Node> tab) {
    const Ref<ui::Toggle> toggle = tab ? tab->Find<ui::Toggle>("Btn") : nullptr;
    if (!toggle) return;
    const Ref<Node> panel = Find("List");
    // A toggle going off closes the catalogue only if it is still open; after ToggleList has
    // closed it, there is nothing left to do here.
    if (!toggle->IsOn()) {
        if (panel && panel->IsActive()) {
            panel->SetActive(false);
            ShowIfPresent(BlackBoard, false);
        }
        return;
    }
    // Recorded even before the list is complete, so that ListDone filters by the tab chosen during
    // loading.
    ListType = TabNumber(tab);
    if (panel && !panel->IsActive()) {
        panel->SetActive(true);
        ShowIfPresent(BlackBoard, true);
        ShowIfPresent(NextBtn, false);
        // Taps in the panel of fitted modules may have changed the counts while the catalogue was
        // closed, so the list of the choice is built afresh.
        if (EditType == EditType_SELECTED) Start(ClearModule(0));
    }
    if (!ListLoaded) return;
    const Ref<Node> table = Catalogue();
    design::ShowOnly(table, [this](int id) { return OfType(id, ListType); });
    design::Reposition(table);
    design::ResetScroll(table);
}

void FactoryStep3::SelectedAdd(Ref<Node> button) {
    if (const Maybe<int> id = design::UnitIdOfButton(button)) UpdateMyModule(*id, true, 0);
}

void FactoryStep3::SelectedSub(Ref<Node> button) {
    const Maybe<int> id = design::UnitIdOfButton(button);
    if (!id) return;
    const Ref<Node> row = button->Parent();
    // The table that holds the row tells which of the two lists was tapped, so one handler serves
    // both.
    UpdateMyModule(*id, false, row->Parent() == OriTable2 ? 1 : 0);
}

void FactoryStep3::UpdateMyModule(int id, bool add, int list) {
    design::CountModule(*Tmp_Data, id, add,
                        {TableOf(list), TemplateOf(list), "Btn/Icon", {this, &FactoryStep3::SelectedSub}});
    SetResourceCost();
}

void FactoryStep3::ToggleList(Ref<Node> panel) {
    if (!panel) return;
    if (!panel->IsActive()) {
        panel->SetActive(true);
        EditType = EditType_LIST;
        return;
    }
    // The panel is closed before its tab is switched off, so SelectType finds it inactive and
    // leaves the dimming and Next alone.
    panel->SetActive(false);
    EditType = EditType_SELECTED;
    const Ref<ui::Toggle> tab = Find<ui::Toggle>("Tab_Menu/Tab" + std::to_string(ListType) + "/Btn");
    if (!tab) return;
    tab->SetOn(false);
    // The design must have the map before the fitted rows are rebuilt, because AddModuleRows is
    // not given Tmp_Data.
    Design().Step3_Data = Tmp_Data;
    Start(ClearModule(1));
    ShowIfPresent(NextBtn, true);
    design::SetButtonLive(NextBtn, true);
}

// Clearing and refilling are kept apart by two waits for the end of a frame, one here and one in
// SetNewModule, so new rows are not added in the same pass that removes the old ones.
Task FactoryStep3::ClearModule(int list) {
    // The template, the table's first child, is no row and stays.
    design::ClearUnits(TableOf(list));
    co_await Wait::EndOfFrame();
    Start(SetNewModule(list));
}

Task FactoryStep3::SetNewModule(int list) {
    co_await Wait::EndOfFrame();
    // Rows are named as the count changes look them up.
    design::AddModuleRows(TableOf(list), TemplateOf(list), {this, &FactoryStep3::SelectedSub});
}

// Both the hull and the commander must have a row, although the read-out itself shows only the
// hull; if either is missing the old figures stay.
void FactoryStep3::UpdateValue_Ship() {
    if (!SysPluginData::GetShipData(Design().Step1_Data)) return engine::Log::Warning("null ShipData");
    if (!SysPluginData::GetCaptainData(Design().Step2_Data)) return engine::Log::Warning("null CaptainData");
    WriteReadOut(Find("Ship/ScrollView"));
}

// Does not leave the step: it only sets Next and the dimming according to whether the list of the
// choice is visible. ClickChangeStep does the actual change.
void FactoryStep3::NextStep() {
    RevealInitialObjects();
    if (Design().Step2_Data < 1 || !NextBtn) return;
    const bool choosing = OriTable1 && OriTable1->IsActiveInHierarchy();
    ShowIfPresent(NextBtn, !choosing);
    ShowIfPresent(BlackBoard, choosing);
}

void FactoryStep3::OnClickUnit(Ref<Node> infoButton) {
    ShowInfo(CommonPopUpBG::ModuleInfo, infoButton);
}

// Ignored until the catalogue is complete. The target's flag is static, so it can be raised
// without a reference to that step, and it is raised before the change starts. A _LoadScene
// containing "Diy04", for example, flags FactoryStep4.
void FactoryStep3::ClickChangeStep(Ref<Node> button) {
    if (!ListLoaded || !button) return;
    const Ref<FactoryStepChange> change = button->GetComponent<FactoryStepChange>();
    if (!change) return;
    if (change->_LoadScene.find("Diy02") != std::string::npos) FactoryStep2::BackToThis();
    if (change->_LoadScene.find("Diy04") != std::string::npos) FactoryStep4::BackToThis();
    change->ChangeStep();
}

void FactoryStep3::CloseUI(Ref<Node>) {
    design::LeaveFlow();
}
