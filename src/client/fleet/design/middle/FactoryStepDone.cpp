/*
 * Runs the closing step of a design, reading the chosen hull, commander and modules from the
 * shared CreateShipStepData. Starting binds the buttons, draws the carry allowance and works out
 * the largest order; the following frames then fill the page in three parts, one a frame. Changes
 * of quantity pass through ScrollSlider, whether they come from the buttons or the slider. Because
 * a hidden step keeps its state, a return is signalled by the static flag bBackToThis, which
 * OnFrame turns into a new maximum and a refill.
 */
#include "client/fleet/design/middle/FactoryStepDone.h"

#include <cmath>

#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/common/TouchScrollObj.h"
#include "client/fleet/design/middle/FactoryStepModule.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/ui/foundation/dialogs/UI_Message.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/controls/Slider.h"

REGISTER_COMPONENT(FactoryStepDone, {"ClickAdd", &FactoryStepDone::ClickAdd}, {"ClickSub", &FactoryStepDone::ClickSub},
                   {"ScrollSlider", &FactoryStepDone::ScrollSlider}, {"BackStep", &FactoryStepDone::BackStep},
                   {"UpdateMesh_Ship", &FactoryStepDone::UpdateMesh_Ship});

namespace {

constexpr int kCarryLeast = 500, kCarryPast = 2000;
constexpr int kStages = 3;

CreateShipStepData& Design() {
    return CreateShipStepData::Instance();
}

}  // namespace

// The back key leaves the flow, as the close button does.
void FactoryStepDone::OnEnabled() {
    design::StackStep(GetNode(), {this, [this] { CloseUI(); }});
}

void FactoryStepDone::OnStarted() {
    // A return signalled before this start needs no refill of its own, as the first frames fill
    // the page anyway.
    bBackToThis = false;
    // The model stands on a stage of the step's own scene.
    if (!Ship_Pt) Ship_Pt = design::InSameScene(GetNode(), "Stage/Ship_Pt");
    TimeCnt_Text = Find("Order/Time/Label_Number");
    design::OnTap(Find("Top/Close/Btn"), {this, &FactoryStepDone::CloseUI});
    design::OnTap(Find("Btn_Back"), {this, &FactoryStepDone::ClickChangeStep});
    // The hull picked in the ship step stays: the default hull is only for a design without one.
    if (Design().DefaultData) Design().MakeLaterDefault();
    // Drawn here and not in ComputeMaximum, so returning to the step with another hull changes the
    // maximum but not the allowance.
    UserCarryMax = engine::Random::Global().Range(kCarryLeast, kCarryPast);
    Quantity.Slider = Find("Order/Quantity/Slider");
    if (const Ref<ui::Slider> slider = Quantity.Slider ? Quantity.Slider->GetComponent<ui::Slider>() : nullptr)
        slider->onChange += {this, [this](float) { ScrollSlider(); }};
    // Needs the allowance and the slider set above: it divides the first by the hull's tonnage and
    // places the second.
    ComputeMaximum();
    Done_Btn = Find("Btn_Done");
    Ruby_Btn = Find("Btn_Ruby");
    design::OnTap(Done_Btn, {this, &FactoryStepDone::Active_Btn_Done});
    design::OnTap(Ruby_Btn, {this, &FactoryStepDone::Active_Btn_Ruby});
}

void FactoryStepDone::ComputeMaximum() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    const int tonnage = hull ? hull->m_Tonnage : 0;
    // Whole ships only: an allowance of 1700 and a tonnage of 300 give 5. A missing hull or a
    // tonnage of 0 gives 0, which also avoids the division by zero.
    Quantity.ShipCntMax = tonnage == 0 ? 0 : UserCarryMax / tonnage;
    // The count of a step just entered is one ship, and its label says so from the first frame.
    Quantity.StartAtOneShip();
}

// The flag is read after the fill, so a return resets the counter in this frame and the three
// parts run in the next three.
void FactoryStepDone::OnFrame() {
    if (ThisStep <= kStages) Set();
    if (!bBackToThis) return;
    bBackToThis = false;
    ThisStep = 0;
    ComputeMaximum();
}

void FactoryStepDone::Set() {
    static constexpr void (FactoryStepDone::* kParts[])() = {&FactoryStepDone::Step0, &FactoryStepDone::Step1,
                                                             &FactoryStepDone::Step2};
    // Once the three parts have run, ThisStep stays at 3. OnFrame still calls in with that value,
    // and this check keeps it from reading past the end of kParts.
    if (ThisStep >= kStages) return;
    // The counter moves on before the part runs, so a part that gives up on missing data is not
    // tried again until the step is returned to.
    InfoFunc = {this, kParts[ThisStep++]};
    InfoFunc();
}

void FactoryStepDone::Step0() {
    if (design::HubAlive()) SetPlayerInfo();
    SetResourceCost();
}

void FactoryStepDone::Step2() {
    Start(UpdateModule_Value());
}

void FactoryStepDone::SetPlayerInfo() {
    design::ShowStocks(GetNode());
}

// The commander is not shown here, but a design without a valid one still leaves the labels as
// they are, as does a missing hull or hub.
void FactoryStepDone::UpdateValue_Ship() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    if (!hull) return engine::Log::Warning("null ShipData");
    if (!SysPluginData::GetCaptainData(Design().Step2_Data)) return engine::Log::Warning("null CaptainData");
    if (!design::HubAlive()) return engine::Log::Info("null SysPlugin");
    SetTextAt(GetNode(), "Ship/Label_Name", design::TextOf(hull->m_NameID));
    SetTextAt(GetNode(), "Ship/Label_Type", ShipType::Get_Type_Text_ID(hull->m_ShipType));
}

// Runs again after each return to the step, so the table is cleared before the rows are added;
// otherwise the earlier rows would be joined by a second set.
Task FactoryStepDone::UpdateModule_Value() {
    co_await Wait::EndOfFrame();
    // The design's modules, which a tap counts down.
    design::ClearUnits(OriTable);
    design::AddModuleRows(OriTable, OriMoudle, {this, &FactoryStepDone::SelectedSub});
}

// The button moves the slider, and ScrollSlider then reads the count back from it, so label and
// cost are updated in one place for buttons and dragging alike.
void FactoryStepDone::ClickAdd() {
    Quantity.ClickAdd();
    ScrollSlider();
}

void FactoryStepDone::ClickSub() {
    Quantity.ClickSub();
    ScrollSlider();
}

void FactoryStepDone::ScrollSlider() {
    Quantity.ScrollSlider();
    SetResourceCost();
}

void FactoryStepDone::SelectedSub(Ref<Node> button) {
    // The tapped button sits inside its row, so the parent is what gets counted down; if nothing
    // could be taken, the cost is left alone.
    if (!button || !design::TakeOneFromRow(button->Parent(), OriTable)) return;
    SetResourceCost();
}

void FactoryStepDone::Active_Btn_Done(Ref<Node>) {
    if (!ResourceEnough) {
        UI_Message::SetMessage(GetNode(), "not enough resource(need string)", UI_Message::MSG_TYPE_2);
        return;
    }
    // A pending order ignores further taps, so its list is not rebuilt while SendRequest is set.
    if (SendRequest || !SysPlugin::instance || !SysPlugin::instance->Home) return;
    OrderModules.clear();
    // Two of module 3 and one of module 7 become 3, 2, 7, 1, so a reader has to take the entries
    // in pairs.
    for (const auto& [id, count] : *Design().Step3_Data) OrderModules.insert(OrderModules.end(), {id, count});
    SendRequest = true;
}

Task FactoryStepDone::WaitForResp() {
    co_await Wait::EndOfFrame();
    SendRequest = false;
    CloseUI();
}

// The target step is set on the button itself, through its FactoryStepChange; a button without one
// does nothing.
void FactoryStepDone::ClickChangeStep(Ref<Node> button) {
    const Ref<FactoryStepChange> change = button ? button->GetComponent<FactoryStepChange>() : nullptr;
    if (!change) return;
    // The module step is told of the return before the switch starts, since its scene may merely
    // be shown again and not started anew.
    if (change->_LoadScene.find("DiyModule") != std::string::npos) FactoryStepModule::BackToThis();
    change->ChangeStep();
}

void FactoryStepDone::BackStep() {
    FactoryStepModule::BackToThis();
}

void FactoryStepDone::CloseUI(Ref<Node>) {
    design::LeaveFlow();
}

void FactoryStepDone::UpdateMesh_Ship() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    if (!hull || !Ship_Pt) return;
    const Ref<Node> model = LoadPart(hull->GetResPathHigh());
    // The old model goes at once, before the new one is cloned, so the stage does not hold two
    // ships. It also goes when the new part fails to load.
    if (ShipObject) ShipObject->DestroyNow();
    if (!model) return;
    ShipObject = model->Clone(Ship_Pt);
    ShipObject->SetName("ShipMesh");
    if (const Ref<TouchScrollObj> turn = Find<TouchScrollObj>("TouchArea")) {
        // The target must be set before the turn is started, because a turn without a target does
        // nothing.
        turn->Target = ShipObject;
        turn->SetTweenRotation();
    }
    // A size of 0 in the hull's row counts as not given and leaves the model at its natural scale;
    // otherwise it would shrink to nothing.
    ShipObject->SetLocalScale(hull->m_PrefabHighSize == 0 ? 1.0f : hull->m_PrefabHighSize);
    ShipObject->SetLocalRotation({});
    // The body shares its material with the stage's model, which may have left it half materialised.
    design::SetDissolve(ShipObject, 1);
}
