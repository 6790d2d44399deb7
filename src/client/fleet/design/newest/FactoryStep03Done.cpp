/*
 * Shows the finished design and lets the player set a number of ships, with weight, costs and
 * build time following that number. OnCreated works out the limits, and OnFrame then runs three
 * stages, one a frame; the flag raised by BackToThis has the limits worked out again and the
 * stages repeated. The slider and the add and subtract methods meet in ScrollSlider, which settles
 * Quantity before the figures are drawn from it. Hull and modules are read from CreateShipStepData
 * at each redraw and not kept here.
 */
#include "client/fleet/design/newest/FactoryStep03Done.h"

#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/design/common/CommonPopUpBG.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/FactoryStepChange.h"
#include "client/fleet/design/newest/DesignFigures.h"
#include "client/fleet/design/newest/FactoryStep02Module.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/ui/foundation/dialogs/UI_Message.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/text/RandomWords.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/tweeners/PlayTween.h"

REGISTER_COMPONENT(FactoryStep03Done, {"ClickAdd", &FactoryStep03Done::ClickAdd},
                   {"ClickSub", &FactoryStep03Done::ClickSub}, {"ScrollSlider", &FactoryStep03Done::ScrollSlider},
                   {"BackStep", &FactoryStep03Done::BackStep});

namespace {

// The bounds from which ComputeMaxima draws the carrying limit when there is no hub.
constexpr int kDemoCarryLeast = 500, kDemoCarryPast = 2000;
constexpr int kStages = 3;
constexpr int kCostPairs = 3;

CreateShipStepData& Design() {
    return CreateShipStepData::Instance();
}

/// The top bar's slot of a resource type; none for a type it does not show.
std::optional<size_t> SlotOf(int type) {
    // The slot is the position in kSlotResources. CostSums and SetResourceCost index their sums by
    // the same position.
    for (size_t slot = 0; slot < design::kSlotResources.size(); ++slot) {
        if (design::kSlotResources[slot] == type) return slot;
    }
    return {};
}

// A drawing that isn't found takes no time, so it adds nothing to the sum in SetBuildTime.
int ProTimeOf(int drawing) {
    const Maybe<DrawingData> row = SysPluginData::GetDrawingData(drawing);
    return row ? row->m_ProTime : 0;
}

}  // namespace

// The back key leaves the flow, as the close button does.
void FactoryStep03Done::OnEnabled() {
    design::StackStep(GetNode(), {this, [this] { CloseUI(); }});
}

void FactoryStep03Done::OnCreated() {
    bBackToThis = false;
    TimeCnt_Text = Find("Order/Time/Label_Number");
    if (const Ref<Node> close = Find("Top/Close/Btn")) ui::Listen(close).click = {this, &FactoryStep03Done::CloseUI};
    // This has to come before ComputeMaxima, which reads the design's hull.
    if (Design().DefaultData && !design::HubAlive()) Design().MakeDefault();
    Quantity.Slider = Find("Order/Quantity/Slider");
    // Moving the slider runs the same method as adding or subtracting a ship. The value passed
    // along is ignored, as Quantity works out the count in its own ScrollSlider.
    if (const Ref<ui::Slider> slider = Quantity.Slider ? Quantity.Slider->GetComponent<ui::Slider>() : nullptr)
        slider->onChange += {this, [this](float) { ScrollSlider(); }};
    ComputeMaxima();
    Done_Btn = Find("Btn_Done");
    Ruby_Btn = Find("Btn_Ruby");
    if (Done_Btn) ui::Listen(Done_Btn).click = {this, &FactoryStep03Done::Active_Btn_Done};
    if (Ruby_Btn) ui::Listen(Ruby_Btn).click = {this, &FactoryStep03Done::Active_Btn_Ruby};
    // Either button may be absent from the scene; SwitchButton passes over a null one.
    for (const Ref<Node>& button : {Done_Btn, Ruby_Btn}) SwitchButton(button, false);
    if (const Ref<Node> info = Find("Btn_ModuleInfo"))
        ui::Listen(info).click = {this, &FactoryStep03Done::OnClickShowView};
    if (const Ref<Node> back = Find("Btn_Back")) ui::Listen(back).click = {this, &FactoryStep03Done::ClickChangeStep};
    AddComponent<NumberToString>();
}

// The most ships is the carrying limit divided by the hull's tonnage in whole numbers: 1200 / 250
// gives 4 and the rest is lost. With the hub the limit is 1, so a hull of tonnage 1 gives one ship
// and a heavier one gives 0. A missing hull counts as tonnage 0 and gives 0 ships, which also
// keeps the division from a zero divisor.
void FactoryStep03Done::ComputeMaxima() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    const int tonnage = hull ? hull->m_Tonnage : 0;
    // Without the hub the limit is drawn anew at each call, so it can differ after a return to
    // this step.
    UserCarryMax = design::HubAlive() ? 1 : engine::Random::Global().Range(kDemoCarryLeast, kDemoCarryPast);
    Quantity.ShipCntMax = tonnage == 0 ? 0 : UserCarryMax / tonnage;
    // The count of a step just entered is one ship, and its label says so from the first frame.
    Quantity.StartAtOneShip();
}

void FactoryStep03Done::OnFrame() {
    // ThisStep is the number of the next stage. Starting from 0, three frames take it to 3, and
    // from then on Set returns at once.
    if (ThisStep <= kStages) Set();
    if (!bBackToThis) return;
    bBackToThis = false;
    // Set has already had its turn in this frame, so the stages start over in the next one, when
    // the new limits are in place.
    ThisStep = 0;
    ComputeMaxima();
    if (const Ref<RandomWords> title = Find<RandomWords>("Top/Title/Widget/Label_Title")) title->SetUp();
}

void FactoryStep03Done::Set() {
    static constexpr void (FactoryStep03Done::* kStagesOf[])() = {&FactoryStep03Done::Step0, &FactoryStep03Done::Step1,
                                                                  &FactoryStep03Done::Step2};
    if (ThisStep >= kStages) return;
    // The index moves on as it is read, so each stage runs once in a pass and in the order of the
    // table.
    InfoFunc = {this, kStagesOf[ThisStep++]};
    InfoFunc();
}

// The stocks are drawn only with the hub, the costs with or without it.
void FactoryStep03Done::Step0() {
    if (design::HubAlive()) SetPlayerInfo();
    SetResourceCost();
}

void FactoryStep03Done::Step2() {
    Start(UpdateModule_Value());
}

void FactoryStep03Done::SetPlayerInfo() {
    design::ShowStocks(GetNode());
}

// Works out the cost of a single ship; SetResourceCost multiplies it by the number of ships. The
// hull's pairs set their slots and the second loop adds to them, so the hull must come first: 300
// for the hull and then 2 x 40 make 380, while in the other order the 300 would overwrite the 80.
// Types without a slot are left out.
std::array<long long, 5> FactoryStep03Done::CostSums() const {
    std::array<long long, 5> sums{};
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    if (const Maybe<DrawingData> row = hull ? SysPluginData::GetDrawingData(hull->m_ProduceID) : Maybe<DrawingData>()) {
        // A later pair of the same type replaces an earlier one.
        for (int pair = 0; pair < kCostPairs; ++pair) {
            if (const std::optional<size_t> slot = SlotOf(row->m_ProCostType.at(static_cast<size_t>(pair))))
                sums.at(*slot) = row->m_ProCostValue.at(static_cast<size_t>(pair));
        }
    }
    for (const auto& [id, count] : *Design().Step3_Data) {
        const Maybe<DrawingData> row = SysPluginData::GetDrawingData(id);
        if (!row) continue;
        for (int pair = 0; pair < kCostPairs; ++pair) {
            // The price is widened before it is multiplied, so the product is formed in long long
            // and not in int.
            if (const std::optional<size_t> slot = SlotOf(row->m_ProCostType.at(static_cast<size_t>(pair))))
                sums.at(*slot) += static_cast<long long>(row->m_ProCostValue.at(static_cast<size_t>(pair))) * count;
        }
    }
    return sums;
}

void FactoryStep03Done::SetResourceCost() {
    std::array<long long, 5> shown = CostSums();
    // The costs are those of the ships to build, as the weight and the time are.
    for (long long& sum : shown) sum *= Quantity.Ships();
    design::ShowCosts(GetNode(), shown);
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    const int tonnage = hull ? hull->m_Tonnage : 0;
    // Three ships of tonnage 250 under a limit of 1200 put 750 before the slash and 1200 after it,
    // each passed through ValueFormat.
    SetTextAt(GetNode(), "Order/Weight_Total/Label",
              Format::ValueFormat(tonnage * Quantity.Ships()) + "/" + Format::ValueFormat(UserCarryMax));
    SetTextAt(GetNode(), "Btn_Ruby/Label_Number", "????");
    SetTextAt(GetNode(), "Btn_Ruby/Label_Max", "????");
    // Starts as true, and a single short slot clears it, such as a total of 1140 against a stock
    // of 1000. Without the hub there is no stock to compare and it stays true.
    ResourceEnough = true;
    if (!design::HubAlive()) return;
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    for (size_t slot = 0; slot < shown.size(); ++slot) {
        if (resources->GetResourceValue(design::kSlotResources[slot]) < shown[slot]) ResourceEnough = false;
    }
}

// Sums the time of one ship and then multiplies by the number of ships: a hull at 600 and two
// copies of a module at 30 make 660, and three such ships 1980. Modules without data add nothing.
void FactoryStep03Done::SetBuildTime() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    long long total = hull ? ProTimeOf(hull->m_ProduceID) : 0;
    for (const auto& [id, count] : *Design().Step3_Data) {
        if (const Maybe<ModuleData> module = SysPluginData::GetModuleData(id))
            total += static_cast<long long>(count) * ProTimeOf(module->m_ProduceID);
    }
    SetTextAt(TimeCnt_Text, ".", Format::SecondsFormat2(static_cast<int>(total * Quantity.Ships())));
}

// Needs both a hull and a captain in the design; if either is missing it logs a warning and leaves
// the page as it was. Without the hub only the name is left out.
void FactoryStep03Done::UpdateValue_Ship() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    if (!hull) return engine::Log::Warning("null ShipData");
    if (!SysPluginData::GetCaptainData(Design().Step2_Data)) return engine::Log::Warning("null CaptainData");
    TonnageCnt = 0;
    Set_Info();
    if (!design::HubAlive()) engine::Log::Info("null SysPlugin");
    const Ref<Node> ship = Find("Ship");
    if (!ship) return;
    // A label that carries RandomWords gets its text through that component, any other is written
    // directly. A label that isn't there is passed over.
    const auto reveal = [&](std::string_view path, const std::string& text) {
        const Ref<Node> label = ship->Find(path);
        if (!label) return;
        if (const Ref<RandomWords> words = label->GetComponent<RandomWords>()) return words->SetString(label, text);
        SetTextAt(label, ".", text);
    };
    if (design::HubAlive()) reveal("Label_Name", design::TextOf(hull->m_NameID));
    reveal("Label_Type", ShipType::Get_Type_Text_ID(hull->m_ShipType));
    if (hull->m_ShipType >= 0 && hull->m_ShipType < std::ssize(ShipType::Ship_Type_Icon))
        SetSpriteAt(ship, "Icon", ShipType::Ship_Type_Icon.at(static_cast<size_t>(hull->m_ShipType)));
}

// The page itself asks for the kSummary figures; the pop-up gets kAll from SetDetail_Info.
void FactoryStep03Done::Set_Info() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    if (hull) DesignFigures::Fill(Find("Ship/ScrollView/Grid"), "Data", *hull, DesignFigures::kSummary);
}

// The time is drawn at once, but the buttons wait for the end of the frame, so that switching them
// off comes after whatever else the frame did to them.
Task FactoryStep03Done::UpdateModule_Value() {
    SetBuildTime();
    co_await Wait::EndOfFrame();
    // The flow orders nothing of the core: its Build and its instant build show themselves switched off.
    SwitchButton(Done_Btn, false);
    SwitchButton(Ruby_Btn, false);
}

// Control and tweens are switched together, so that a button which is off doesn't go on animating.
void FactoryStep03Done::SwitchButton(const Ref<Node>& button, bool on) {
    if (!button) return;
    if (const Ref<ui::Button> control = button->GetComponent<ui::Button>()) control->SetInteractable(on);
    for (const Ref<ui::PlayTween>& tween : button->GetComponents<ui::PlayTween>()) tween->SetEnabled(on);
}

// Quantity changes the count alone; ScrollSlider has to follow so that time, weight and costs are
// drawn for the new number.
void FactoryStep03Done::ClickAdd() {
    Quantity.ClickAdd();
    ScrollSlider();
}

void FactoryStep03Done::ClickSub() {
    Quantity.ClickSub();
    ScrollSlider();
}

// Quantity goes first, because both methods after it multiply by Quantity.Ships() and would
// otherwise draw the old number.
void FactoryStep03Done::ScrollSlider() {
    Quantity.ScrollSlider();
    SetBuildTime();
    SetResourceCost();
}

// ResourceEnough holds the answer of the last SetResourceCost, so a change to the design or the
// count must pass through that method before this test.
void FactoryStep03Done::Active_Btn_Done(Ref<Node>) {
    if (!ResourceEnough) {
        UI_Message::SetMessage(GetNode(), "not enough resource(need string)", UI_Message::MSG_TYPE_2, 0, 0);
        return;
    }
    if (SendRequest || !SysPlugin::instance || !SysPlugin::instance->Home) return;
    BuildList.clear();
    // The list is flat, id and count in turn, by rising id: two of module 7 and one of module 9
    // give 7, 2, 9, 1. It is cleared beforehand, so older pairs don't stay in front.
    for (const auto& [id, count] : *Design().Step3_Data) BuildList.insert(BuildList.end(), {id, count});
    SendRequest = true;
}

// SendRequest is cleared before leaving, because Active_Btn_Done builds no list while it is set.
Task FactoryStep03Done::WaitForResp() {
    co_await Wait::EndOfFrame();
    SendRequest = false;
    CloseUI();
}

void FactoryStep03Done::SelectedSub(Ref<Node> button) {
    // A row that names no module changes nothing; without a row the figures are drawn again all the same.
    if (button && !design::TakeOneFromRow(button->Parent(), OriTable)) return;
    // Time and costs are both summed from the design's map, so both change with it, and
    // SetResourceCost renews ResourceEnough as well.
    SetBuildTime();
    SetResourceCost();
}

void FactoryStep03Done::OnClickShowView(Ref<Node>) {
    const Ref<engine::Component> page = CommonPopUpBG::ShowPopPage(CommonPopUpBG::ModuleInfo, GetNode());
    // If no page came up this becomes null, and ShowView returns without drawing.
    InfoWindow = page ? page->GetNode()->Parent() : nullptr;
    ShowView();
}

// Draws the design's own map, one row for each module that has data. Unlike the rows of the module
// step's pop-up, these get no handlers, and their minus sign is hidden.
void FactoryStep03Done::ShowView(Ref<Node>) {
    if (!InfoWindow) return;
    const Ref<Node> grid = InfoWindow->Find("Info_ModuleDiy/Module/ScrollView/Grid");
    const Ref<Node> templateRow = grid ? grid->Find("Module") : nullptr;
    ShowIfPresent(templateRow, false);
    InfoWindow->SetActive(true);
    if (templateRow) {
        for (const auto& [id, count] : *Design().Step3_Data) {
            if (!SysPluginData::GetModuleData(id)) continue;
            const Ref<Node> entry = design::AddRow(templateRow, grid, design::UnitName(id));
            if (const Maybe<ModuleData> module = SysPluginData::GetModuleData(id))
                design::SetIcon(entry->Find("Btn/Normal/Icon"), module->m_IconName.str());
            SetTextAt(entry, "Btn/Label_Number", std::to_string(count));
            ShowAt(entry, "Btn/Img_Minus", false);
            // The rows only show what the design holds.
            if (const Ref<ui::HitBox> hit = entry->Find<ui::HitBox>("Btn")) hit->SetEnabled(false);
        }
    }
    ShowAt(InfoWindow, "Info_ModuleDiy/Module/None", Design().Step3_Data->empty());
    design::Reposition(grid);
    SetDetail_Info();
}

// Without a hull the pop-up stays open with its module rows, and the hull's part is left
// untouched. The icon is set only for a type inside the icon table, since at() throws beyond it.
void FactoryStep03Done::SetDetail_Info() {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(Design().Step1_Data);
    if (!hull || !InfoWindow) return;
    if (const Ref<Node> ship = InfoWindow->Find("Info_ModuleDiy/ShipAll/Ship")) {
        if (design::HubAlive()) SetTextAt(ship, "Label_Name", design::TextOf(hull->m_NameID));
        SetTextAt(ship, "Label_Type", ShipType::Get_Type_Text_ID(hull->m_ShipType));
        if (hull->m_ShipType >= 0 && hull->m_ShipType < std::ssize(ShipType::Ship_Type_Icon))
            SetSpriteAt(ship, "Icon", ShipType::Ship_Type_Icon.at(static_cast<size_t>(hull->m_ShipType)));
    }
    DesignFigures::Fill(InfoWindow->Find("Info_ModuleDiy/ShipAll/ScrollView/Grid"), "Data01", *hull,
                        DesignFigures::kAll);
}

void FactoryStep03Done::CloseUI(Ref<Node>) {
    design::GoHome();
}

// The flag is raised before the change, so that the module step runs its UI_Back once its frames
// come again. Any other target is entered without a flag.
void FactoryStep03Done::ClickChangeStep(Ref<Node> button) {
    const Ref<FactoryStepChange> change = button ? button->GetComponent<FactoryStepChange>() : nullptr;
    if (!change) return;
    if (change->_LoadScene.find("Diy02Module") != std::string::npos) FactoryStep02Module::BackToThis();
    change->ChangeStep();
}

// Only raises the flag; unlike ClickChangeStep it doesn't change the step itself.
void FactoryStep03Done::BackStep() {
    FactoryStep02Module::BackToThis();
}
