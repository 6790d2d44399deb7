/*
 * Sets up the confirmation page in four stages, one a frame, with ThisStep as the counter, and
 * then keeps build time and costs current as modules are taken away. OnFrame calls Set, which
 * picks the stage from a table of methods: stocks and costs, hull figures and model, commander,
 * then module rows. The page reads everything from the shared CreateShipStepData, so a hull,
 * commander and module map must be in place first; OnStarted asks for the later defaults when the
 * design is still a default one. Raising bBackToThis starts the stages over.
 */
#include "client/fleet/design/oldest/FactoryStep4.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/oldest/FactoryStep3.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(FactoryStep4, {"BackStep", &FactoryStep4::BackStep});

namespace {

// Must equal the number of entries in kParts, which Set indexes with ThisStep.
constexpr int kStages = 4;
constexpr int kThisStep = 4;

CreateShipStepData& Design() {
    return CreateShipStepData::Instance();
}

// A missing drawing counts as no time rather than stopping the sum.
int ProTimeOf(int drawing) {
    const Maybe<DrawingData> row = SysPluginData::GetDrawingData(drawing);
    return row ? row->m_ProTime : 0;
}

}  // namespace

// The back key leaves the flow, as the close button does.
void FactoryStep4::OnEnabled() {
    design::StackStep(GetNode(), {this, [this] { CloseUI(); }});
}

void FactoryStep4::OnStarted() {
    if (!Ship_Pt) Ship_Pt = design::InSameScene(GetNode(), "Stage/Ship_Pt");
    bBackToThis = false;
    ThisStep = 0;
    OriTable = Find("Selected/ScrollView/Table");
    OriMoudle = Find("Selected/ScrollView/Table/Module");
    ShowIfPresent(OriMoudle, false);
    ShowProgress(kThisStep);
    TimeCnt_Text = Find("Time/Label_Number");
    if (!OK_Btn) OK_Btn = Find("Btn_OK");
    design::OnTap(OK_Btn, {this, &FactoryStep4::ConfirmClick});
    design::OnTap(Find("Top/Close/Btn"), {this, &FactoryStep4::CloseUI});
    design::OnTap(Find("Btn_Back"), {this, &FactoryStep4::ClickChangeStep});
    // The hull picked in the hull step stays: the default hull is only for a design without one.
    if (Design().DefaultData) Design().MakeLaterDefault();
}

// ThisStep runs from 0 to 4 over four frames and then rests. The flag is looked at after Set, so a
// return resets the counter in this frame and Step0 runs in the next.
void FactoryStep4::OnFrame() {
    if (ThisStep < kStages) Set();
    if (!bBackToThis) return;
    bBackToThis = false;
    ThisStep = 0;
}

void FactoryStep4::Set() {
    static constexpr void (FactoryStep4::* kParts[])() = {&FactoryStep4::Step0, &FactoryStep4::Step1,
                                                          &FactoryStep4::Step2, &FactoryStep4::Step3};
    if (ThisStep >= kStages) return;
    // The counter moves on before the stage runs, so a stage that returns early, for instance for
    // a missing row, is not repeated.
    InfoFunc = {this, kParts[ThisStep++]};
    InfoFunc();
}

void FactoryStep4::Step0() {
    if (design::HubAlive()) SetPlayerInfo();
    SetResourceCost();
}

void FactoryStep4::Step1() {
    UpdateValue_Ship();
    UpdateMesh_Ship();
}

// The old rows go first, so running the stages again does not list the modules twice.
void FactoryStep4::Step3() {
    design::ClearUnits(OriTable);
    Start(UpdateModule_Value());
}

void FactoryStep4::UpdateValue_Ship() {
    if (!SysPluginData::GetShipData(Design().Step1_Data)) return engine::Log::Warning("null ShipData");
    if (!SysPluginData::GetCaptainData(Design().Step2_Data)) return engine::Log::Warning("null CaptainData");
    WriteReadOut(Find("Info/ScrollView"));
}

void FactoryStep4::UpdateMesh_Ship() {
    // The model stands unturned: the identity, not an all-zero rotation.
    ShowModel(false);
}

// With the hub alive Step2_Data is looked up as an owned captain, whose m_DataID leads to the
// table row; without it the same number is used as an index into the table. The label shows the
// name of the captain's type.
void FactoryStep4::UpdateValue_Captain() {
    Maybe<CaptainData> row;
    if (design::HubAlive()) {
        if (const Maybe<CaptainInstance> owned = SysPluginCaptain::GetCaptainInstance(Design().Step2_Data))
            row = SysPluginData::GetCaptainData(owned->m_DataID);
    } else {
        row = SysPluginData::GetCaptainDataByIndex(Design().Step2_Data);
    }
    if (!row) return engine::Log::Warning("null CaptainData");
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(row->m_CaptainType);
    if (!type) return engine::Log::Warning("null CaptainTypeData");
    SetTextAt(GetNode(), "Commander/Label_Name", design::TextOf(type->m_NameID));
}

// The time is written at once, but the rows wait for the end of the frame in which Step3 cleared
// the old ones.
Task FactoryStep4::UpdateModule_Value() {
    SetBuildTime();
    co_await Wait::EndOfFrame();
    design::AddModuleRows(OriTable, OriMoudle, {this, &FactoryStep4::SelectedSub});
}

// A null button takes nothing away and only refreshes the totals. When nothing could be taken from
// the row, time and costs are left as they are.
void FactoryStep4::SelectedSub(Ref<Node> button) {
    if (button && !design::TakeOneFromRow(button->Parent(), OriTable)) return;
    SetBuildTime();
    SetResourceCost();
}

// Adds the hull's time and count times time for each module: a hull of 600 with two modules of 120
// gives 840. Modules without a row add nothing. The sum is kept in long long so that the products
// do not overflow an int, and is narrowed only for display.
void FactoryStep4::SetBuildTime() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    long long total = hull ? ProTimeOf(hull->m_ProduceID) : 0;
    for (const auto& [id, count] : *Design().Step3_Data) {
        if (const Maybe<ModuleData> module = SysPluginData::GetModuleData(id))
            total += static_cast<long long>(count) * ProTimeOf(module->m_ProduceID);
    }
    SetTextAt(TimeCnt_Text, ".", Format::SecondsFormat2(static_cast<int>(total)));
}

// SendRequest shuts out further presses, but is set only when Home exists; until then each press
// rebuilds the list, hence the clear. Counts of 2 for module 3 and 1 for module 7 give 3, 2, 7, 1,
// in ascending order of id because the source is a std::map.
void FactoryStep4::ConfirmClick(Ref<Node>) {
    if (SendRequest) return;
    BuildList.clear();
    for (const auto& [id, count] : *Design().Step3_Data) BuildList.insert(BuildList.end(), {id, count});
    if (SysPlugin::instance && SysPlugin::instance->Home) SendRequest = true;
}

void FactoryStep4::ClickChangeStep(Ref<Node> button) {
    if (const Ref<FactoryStepChange> change = button ? button->GetComponent<FactoryStepChange>() : nullptr)
        change->ChangeStep();
}

// Only raises the module step's flag; the change of step itself is made by ClickChangeStep.
void FactoryStep4::BackStep() {
    FactoryStep3::BackToThis();
}

void FactoryStep4::CloseUI(Ref<Node>) {
    design::LeaveFlow();
}
