/*
 * Runs the screen where ship stacks are loaded under a weight limit and commanders are picked for
 * a battle. OnStarted finds the nodes and resets the choices; OnFrame then grows the list on show,
 * and a coroutine fills each new row and enters it for sorting. Ship counts live in
 * Assign_Data_Ship against the stock in Assign_Data_ShipTmp, commanders in Assign_Data_Cmd and
 * SelectedChar. Taps, slider moves and the filter change these, and ModifyByClick tells the
 * slider's handler that a count is already settled. ButtonBack_Mode, 0 for ships and 1 for
 * commanders, decides which half the shared filter controls act on.
 */
#include "client/battle/assign/BattleAssign.h"
#include "client/core_bridge/TextId.h"

#include <algorithm>
#include <charconv>

#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/dialogs/UI_Message.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(BattleAssign, {"CloseUI", &BattleAssign::CloseUI}, {"ButtonBack", &BattleAssign::ButtonBack},
                   {"LoadBattle", &BattleAssign::LoadBattle}, {"OpenFilter", &BattleAssign::OpenFilter},
                   {"CloseFilter", &BattleAssign::CloseFilter},
                   {"FilterFunctionActive", &BattleAssign::FilterFunctionActive},
                   {"FilterFunctionClear", &BattleAssign::FilterFunctionClear},
                   {"ClickSelectCmd", &BattleAssign::ClickSelectCmd});

namespace {

constexpr TextId kNoFilter{154};
constexpr int kLightestLimit = 500;
constexpr int kHeaviestLimit = 2000;
// Seconds that a new row or filter button waits before its texts are filled in.
constexpr float kRowFills = 0.1f;
constexpr TextId kTooManyCommanders{955000074};
constexpr std::string_view kSameKey = "Same Key:{0} in Dictionary!!!!";

// A missing node or button is passed over, so the layout may lack a control. The handler is added
// to those already there, so binding the same button twice would run the call twice per click.
void OnClick(const Ref<Node>& node, Action<> call) {
    if (const Ref<ui::Button> button = node ? node->GetComponent<ui::Button>() : nullptr)
        button->onClick += std::move(call);
}

void SetLabel(const Ref<Node>& root, std::string_view path, const std::string& text) {
    if (const Ref<ui::Label> label = root ? root->Find<ui::Label>(path) : nullptr) label->SetText(text);
}

std::string Of(int part, int whole) {
    return Format::Fill("{0}/{1}", part, whole);
}

// The value by which the filter sorts, highest first. For ships Data1 is the level, Data2 the ship
// type and Data3 the target type; for commanders Data3 is the captain type. A filter outside the
// six cases gives 0 for each row, so the sort then has nothing to tell rows apart by.
int Key(const SortClass& row, int filter) {
    switch (filter) {
        case 76:
        case 71: return row.Data1;
        case 77:
        case 72: return row.Data2;
        case 78:
        case 73: return row.Data3;
        default: return 0;
    }
}

}  // namespace

// Reads the number after the first underscore, so "Unit_0012" gives 12. A null row, a name without
// an underscore or one without digits there gives 0, which callers treat as no row.
int BattleAssign::RowID(const Ref<Node>& row) {
    if (!row) return 0;
    const std::string& name = row->Name();
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos) return 0;
    int id = 0;
    std::from_chars(name.data() + underscore + 1, name.data() + name.size(), id);
    return id;
}

// A ship without a design weighs 0. Callers take 0 as "cannot be loaded": the plus button and the
// filter skip such a stack, and Scroll returns before it would divide by it.
int BattleAssign::Tonnage(int shipID) {
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(shipID, ship);
    const Maybe<ShipData> design = SysPluginData::GetShipData(ship.m_DataID);
    return design ? design->m_Tonnage : 0;
}

int BattleAssign::CurrentWeight() {
    int weight = 0;
    for (const auto& [id, count] : Assign_Data_Ship) {
        if (count > 0) weight += Tonnage(id) * count;
    }
    return weight;
}

// Rounds to the nearest whole ship, with an exact half going down: 3.50 ships is 350 hundredths
// and gives 3, 3.51 gives 4. The margin also absorbs float error when a count is written to the
// slider and read back: 4 of 7 may come back as 399 hundredths and still gives 4.
int BattleAssign::SliderCount(float value, int available) {
    const int hundredths = static_cast<int>(value * static_cast<float>(available) * 100);
    return hundredths / 100 + (hundredths % 100 >= 51 ? 1 : 0);
}

void BattleAssign::OnStarted() {
    Assign_Data_ShipTmp.clear();
    Assign_Data_Ship.clear();
    Assign_Data_Cmd.clear();
    ModifyByClick = false;
    // Has to come before the calls below, which work on the nodes it stores.
    FindControls();
    ShowIfPresent(Btn_Back, false);
    ShowIfPresent(Btn_Battle, true);
    Sort_List_Ship.clear();
    Sort_List_Cmd.clear();
    BattleMaxWeight = engine::Random::Global().Range(kLightestLimit, kHeaviestLimit);
    ShowIfPresent(Ori_ShipObject, false);
    ShowIfPresent(Ori_CharObject, false);
    ShowIfPresent(ListShip, true);
    ShowIfPresent(ListChar, false);
    // Passes true this once to bind the slots' buttons; later resets pass false so that a click is
    // not handled twice.
    SetUpSlots(true);
    InitFilter();
    ShipSelectMode = 0;
    Switch_FilterSelectMode(0);
    ShowShipView();
    GetNode()->GetOrAddComponent<NumberToString>()->ApplyTextIds();
}

void BattleAssign::FindControls() {
    const Ref<Node> self = GetNode();
    OnClick(self->Find("Top/Close/Btn"), {this, &BattleAssign::CloseUI});
    OnClick(self->Find("Top/Back/Btn"), {this, &BattleAssign::ButtonBack});
    Info_View = self->Find("Info/List_Total");
    Buff_View = self->Find("Info/List_Buff");
    Btn_Battle = self->Find("Btn_Battle");
    OnClick(Btn_Battle, {this, &BattleAssign::LoadBattle});
    Btn_Back = self->Find("Btn_Back");
    OnClick(Btn_Back, {this, &BattleAssign::ButtonBack});
    ListShip = self->Find("List/List_Ship");
    ShipGrid = ListShip ? ListShip->Find("Table") : nullptr;
    Ori_ShipObject = ShipGrid ? ShipGrid->Find("Ship") : nullptr;
    ListChar = self->Find("List/List_Cmd");
    CharGrid = ListChar ? ListChar->Find("Table") : nullptr;
    Ori_CharObject = CharGrid ? CharGrid->Find("Btn_Cmd") : nullptr;
    SelectCmd = self->Find("SelectCmd");
    Btn_FilterOpen = self->Find("Btn_FilterOpen");
    OnClick(Btn_FilterOpen, {this, &BattleAssign::OpenFilter});
    Btn_FilterClose = self->Find("Btn_FilterClose");
    OnClick(Btn_FilterClose, {this, &BattleAssign::CloseFilter});
    FilterList = self->Find("FilterWindow");
    Btn_Cmd_Filter = self->Find("Btn_Auto");
    OnClick(Btn_Cmd_Filter, {this, &BattleAssign::FilterFunctionActive});
    Btn_Cmd_Clear = self->Find("Btn_Cancel");
    OnClick(Btn_Cmd_Clear, {this, &BattleAssign::FilterFunctionClear});
}

// Keeps the children whose name contains "Cmd", so that other nodes under SelectCmd are not
// treated as slots.
std::vector<Ref<Node>> BattleAssign::CommanderSlots() const {
    std::vector<Ref<Node>> slots;
    if (!SelectCmd) return slots;
    for (const Ref<Node>& child : SelectCmd->Children()) {
        if (child->Name().find("Cmd") != std::string::npos) slots.push_back(child);
    }
    return slots;
}

// A locked slot shows neither icon nor plus sign and gets no click handler. Each unlocked slot
// zeroes one entry of SelectedChar, so the second loop meets just the choices left beyond that
// number and unmarks their rows. Marks of the entries zeroed first are taken off by
// FilterFunctionClear, which goes through Assign_Data_Cmd.
void BattleAssign::SetUpSlots(bool bind) {
    size_t free = 0;
    for (const Ref<Node>& slot : CommanderSlots()) {
        ShowIfPresent(slot->Find("Btn/Icon"), false);
        const Ref<Node> lock = slot->Find("Btn/Lock");
        if (lock && lock->IsActive()) {
            ShowIfPresent(slot->Find("Btn/Add"), false);
            continue;
        }
        ShowIfPresent(slot->Find("Btn/Add"), true);
        if (free < SelectedChar.size()) SelectedChar.at(free++) = 0;
        if (bind) OnClick(slot->Find("Btn"), {this, &BattleAssign::ClickSelectCmd});
    }
    for (int& chosen : SelectedChar) {
        if (chosen < 1) continue;
        if (const Ref<Node> row = CommanderRow(chosen)) {
            ShowIfPresent(row->Find("Selected"), false);
            ShowIfPresent(row->Find("Forbidden"), false);
        }
        chosen = 0;
    }
}

Ref<Node> BattleAssign::ShipRow(int id) const {
    return ShipGrid ? ShipGrid->Find(fmt::format("Unit_{}", id)) : nullptr;
}

// The four-digit padding must match the name given in OnFrame: captain 12 is looked up as
// "Unit_0012". If the two formats differed, rows would not be found and duplicates would be made.
Ref<Node> BattleAssign::CommanderRow(int id) const {
    return CharGrid ? CharGrid->Find(fmt::format("Unit_{:04}", id)) : nullptr;
}

// Climbs from the node given to the nearest one named as a row, starting with the node itself, so
// a row may be passed as well as a button inside it.
Ref<Node> BattleAssign::RowOf(const Ref<Node>& button) const {
    for (Ref<Node> node = button; node; node = node->Parent()) {
        if (node->Name().starts_with("Unit_")) return node;
    }
    return nullptr;
}

// Grows a list only while it is showing, and the ship list goes first if both are. The index moves
// on before the row is checked, so an empty or repeated entry costs one frame and is not tried
// again. Both indexes keep their place when the views are switched, so a half-built list resumes
// where it stopped.
void BattleAssign::OnFrame() {
    if (!SysPlugin::instance) return;
    // A row is made for each stack or captain as the lists are read, one a frame.
    if (ListShip && ListShip->IsActive() && ShipListIndex < SysPluginShip::GetShipInstanceCount() && Ori_ShipObject) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstanceByIndex(ShipListIndex++, ship);
        if (ship.m_ID != 0 && !ShipRow(ship.m_ID)) {
            const Ref<Node> row = Ori_ShipObject->Clone(ShipGrid);
            // The name carries the ship's ID: the click handlers, the slider and FillShipRow all
            // get it back through RowID, so it must be set before any of them runs.
            row->SetName(fmt::format("Unit_{}", ship.m_ID));
            row->SetActive(true);
            OnClick(row->Find("Quantity/Btn_Plus"), {this, [this, row] { Click_ShipAdd(row); }});
            OnClick(row->Find("Quantity/Btn_Minus"), {this, [this, row] { Click_ShipSub(row); }});
            if (const Ref<ui::Slider> slider = row->Find<ui::Slider>("Quantity/Slider"))
                slider->onChange += {this, [this, row](float) { ScrollSlider(row); }};
            Start(FillShipRow(row));
        }
        if (const Ref<ui::Arranger> grid = ShipGrid->GetComponent<ui::Arranger>()) grid->Reposition();
    } else if (ListChar && ListChar->IsActive() && CharListIndex < SysPluginCaptain::GetCaptainInstanceCount() &&
               Ori_CharObject) {
        const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstanceByIndex(CharListIndex++);
        if (captain && !CommanderRow(captain->m_DataID)) {
            const Ref<Node> row = Ori_CharObject->Clone(CharGrid);
            row->SetName(fmt::format("Unit_{:04}", captain->m_DataID));
            row->SetActive(true);
            ShowIfPresent(row->Find("Selected"), false);
            ShowIfPresent(row->Find("Forbidden"), false);
            OnClick(row, {this, [this, row] { Click_SelectCmd(row); }});
            Start(FillCommanderRow(row));
        }
        if (const Ref<ui::Arranger> grid = CharGrid->GetComponent<ui::Arranger>()) grid->Reposition();
    }
}

// Fills the row after a short wait, testing the row again because time has passed. The stack
// enters the two count maps and the sort list only here; until then, or for good if its design is
// missing, the maps do not hold its ID and the plus, minus and slider handlers return early.
Task BattleAssign::FillShipRow(Ref<Node> row) {
    co_await Wait::Seconds(kRowFills);
    if (!row) co_return;
    const int id = RowID(row);
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(id, ship);
    const Maybe<ShipData> design = SysPluginData::GetShipData(ship.m_DataID);
    if (!design) co_return;
    SetLabel(row, "Label_Name", SysPlugin::Sys_GetTextData(TextId{design->m_NameID}));
    if (const Ref<ui::Label> quality = row->Find<ui::Label>("Label_Quality")) {
        quality->SetText(Quality::GetString(design->m_Quality));
        quality->SetColor(Quality::GetColor(design->m_Quality));
    }
    if (const Ref<ui::Sprite> mark = row->Find<ui::Sprite>("Img_Quality"))
        mark->SetColor(Quality::GetColor(design->m_Quality));
    if (const Ref<ui::Sprite> icon = row->Find<ui::Sprite>("Icon");
        icon && !std::string(design->m_UIStaticDisplay).empty())
        icon->SetSprite(std::string(design->m_UIStaticDisplay));
    SetLabel(row, "Weight/Label_Title", Format::Fill("{0}", design->m_Tonnage));
    SetLabel(row, "TotalWeight/Label_Title", "0");
    const int available = engine::Random::Global().Range(1, 50);
    // The first stock recorded for an ID is kept. A repeat is logged and changes neither the stock
    // nor the count.
    if (Assign_Data_ShipTmp.contains(id)) {
        engine::Log::Info("{}", Format::Fill(kSameKey, id));
    } else {
        Assign_Data_ShipTmp[id] = available;
        Assign_Data_Ship[id] = 0;
    }
    ShowCount(row, 0, Assign_Data_ShipTmp[id]);
    if (const Ref<ui::Slider> slider = row->Find<ui::Slider>("Quantity/Slider")) slider->SetValueQuietly(0);
    const SortClass sort{.ID = id, .Data1 = design->m_LV, .Data2 = design->m_ShipType, .Data3 = design->m_TargetType};
    Sort_List_Ship.push_back(sort);
    if (const Ref<ui::Label> name = row->Find<ui::Label>("Label_Name"))
        name->SetText(name->Text() + Format::Fill(" (Lv{0})", sort.Data1));
    if (const Ref<ui::Label> quality = row->Find<ui::Label>("Label_Quality"))
        quality->SetText(quality->Text() + Format::Fill(" (Type{0})", sort.Data2));
}

// The row's ID is looked up as a captain instance first and serves as the data ID itself when
// there is none. A commander whose data or type is missing gets no sort entry, so the filter will
// not pick it, though its row stays in the list and can still be tapped.
Task BattleAssign::FillCommanderRow(Ref<Node> row) {
    co_await Wait::Seconds(kRowFills);
    if (!row) co_return;
    const int id = RowID(row);
    const Maybe<CaptainInstance> instance =
        SysPlugin::instance ? SysPluginCaptain::GetCaptainInstance(id) : Maybe<CaptainInstance>();
    const int dataID = instance ? instance->m_DataID : id;
    const Maybe<CaptainData> captain = SysPluginData::GetCaptainData(dataID);
    if (!captain) {
        engine::Log::Info("null Data");
        co_return;
    }
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(captain->m_CaptainType);
    if (!type) {
        engine::Log::Info("null CaptainTypeData");
        co_return;
    }
    if (const Ref<ui::Sprite> portrait = row->Find<ui::Sprite>("Icon_Cmd"))
        portrait->SetSprite(std::string(type->m_Portrait));
    engine::Random& random = engine::Random::Global();
    Sort_List_Cmd.push_back(
        {.ID = dataID, .Data1 = random.Range(1, 99), .Data2 = random.Range(1, 10), .Data3 = captain->m_CaptainType});
}

void BattleAssign::ShowCount(const Ref<Node>& row, int count, int available) {
    SetLabel(row, "Quantity/Label_Number", Of(count, available));
}

// A tap outside any row gives ID 0, which the maps do not hold because OnFrame makes no row for
// ship ID 0; the guard therefore also ensures that row is not null further down. ModifyByClick is
// raised before the slider is moved, so that ScrollSlider keeps the count stored here instead of
// working it out again from the slider.
void BattleAssign::Click_ShipAdd(const Ref<Node>& button) {
    ModifyByClick = true;
    const Ref<Node> row = RowOf(button);
    const int id = RowID(row);
    if (!Assign_Data_Ship.contains(id) || !Assign_Data_ShipTmp.contains(id)) return;
    const int tonnage = Tonnage(id);
    int& chosen = Assign_Data_Ship[id];
    const int available = Assign_Data_ShipTmp[id];
    // One more ship needs both stock and room: with a limit of 1000 and 950 loaded, a ship of 60
    // would make 1010 and is refused. The label and slider are refreshed even then, with the old
    // count.
    if (chosen + 1 <= available && tonnage > 0 && CurrentWeight() + tonnage <= BattleMaxWeight) ++chosen;
    ShowCount(row, chosen, available);
    if (const Ref<ui::Slider> slider = row->Find<ui::Slider>("Quantity/Slider"))
        slider->SetValue(available > 0 ? static_cast<float>(chosen) / static_cast<float>(available) : 0);
}

// Mirrors Click_ShipAdd but needs no weight check, since taking a ship away cannot exceed the
// limit. The count stops at 0.
void BattleAssign::Click_ShipSub(const Ref<Node>& button) {
    ModifyByClick = true;
    const Ref<Node> row = RowOf(button);
    const int id = RowID(row);
    if (!Assign_Data_Ship.contains(id) || !Assign_Data_ShipTmp.contains(id)) return;
    int& chosen = Assign_Data_Ship[id];
    const int available = Assign_Data_ShipTmp[id];
    if (chosen >= 1) --chosen;
    ShowCount(row, chosen, available);
    if (const Ref<ui::Slider> slider = row->Find<ui::Slider>("Quantity/Slider"))
        slider->SetValue(available > 0 ? static_cast<float>(chosen) / static_cast<float>(available) : 0);
}

// Handles a slider change in two ways. If a button, the filter or a correction has settled the
// count, ModifyByClick is set and the stored count stands; otherwise the count is read from the
// slider, checked by Scroll and stored. Both ways end by refreshing the stack's weight and the
// total.
void BattleAssign::ScrollSlider(const Ref<Node>& row) {
    const int id = RowID(row);
    if (!Assign_Data_Ship.contains(id) || !Assign_Data_ShipTmp.contains(id)) return;
    int count = Assign_Data_Ship[id];
    if (!ModifyByClick) {
        const Ref<ui::Slider> slider = row->Find<ui::Slider>("Quantity/Slider");
        count = SliderCount(slider ? slider->Value() : 0, Assign_Data_ShipTmp[id]);
        // Leaves before the flag is cleared below: when Scroll has cut the count, it has raised
        // ModifyByClick for the slider move that is still to come at the end of the frame.
        if (!Scroll(row)) return;
        ShowCount(row, count, Assign_Data_ShipTmp[id]);
        Assign_Data_Ship[id] = count;
    }
    ModifyByClick = false;
    if (const int tonnage = Tonnage(id); tonnage > 0) {
        SetLabel(row, "TotalWeight/Label_Title", Format::Fill("{0}", tonnage * count));
        SetInfoView();
    }
}

// Tells whether the count on the slider fits beside the other stacks. If not, it stores and shows
// the most that fits and has the slider moved back. With a limit of 1000, others at 700 and a
// tonnage of 90, a slider at 5 asks for 1150; 300 / 90 leaves 3.
bool BattleAssign::Scroll(const Ref<Node>& row) {
    const int id = RowID(row);
    int others = 0;
    for (const auto& [stack, count] : Assign_Data_Ship) {
        if (stack != id && count > 0) others += Tonnage(stack) * count;
    }
    const int available = Assign_Data_ShipTmp[id];
    const Ref<ui::Slider> slider = row->Find<ui::Slider>("Quantity/Slider");
    const int count = SliderCount(slider ? slider->Value() : 0, available);
    const int tonnage = Tonnage(id);
    if (tonnage == 0 || others + tonnage * count <= BattleMaxWeight) return true;
    // The slider already agrees with the stored count, so no further correction is started; this
    // keeps corrections from following one another without end.
    if (count == Assign_Data_Ship[id]) return false;
    const int fits = (BattleMaxWeight - others) / tonnage;
    if (fits >= 1) Assign_Data_Ship[id] = fits;
    ShowCount(row, fits, available);
    ModifyByClick = true;
    Start(SliderToChosen(row));
    return false;
}

// Moves the slider at the end of the frame, outside the change handler that asked for it.
// ModifyByClick is already set by then, so ScrollSlider takes the stored count and brings the
// weight labels up to date. A stock of 0 returns early, as it would be divided by.
Task BattleAssign::SliderToChosen(Ref<Node> row) {
    co_await Wait::EndOfFrame();
    const int id = RowID(row);
    const Ref<ui::Slider> slider = row ? row->Find<ui::Slider>("Quantity/Slider") : nullptr;
    if (!slider || !Assign_Data_ShipTmp.contains(id) || Assign_Data_ShipTmp[id] == 0) co_return;
    slider->SetValue(static_cast<float>(Assign_Data_Ship[id]) / static_cast<float>(Assign_Data_ShipTmp[id]));
}

void BattleAssign::SetInfoView() {
    SetLabel(Info_View, "Grid/TotalWeight/Label_Number", Of(CurrentWeight(), BattleMaxWeight));
    SetLabel(Info_View, "Grid/TotalCost/Label_Number", "9999");
    SetLabel(Info_View, "Grid/TotalRes/Label_Number", "9999");
    SetLabel(Info_View, "Grid/Time/Label_Number", Format::SecondsFormat2(0));
}

void BattleAssign::Clear_Info_Ship() {
    SetLabel(Info_View, "Grid/TotalWeight/Label_Number", "0");
    SetLabel(Info_View, "Grid/TotalCost/Label_Number", "9999");
    SetLabel(Info_View, "Grid/TotalRes/Label_Number", "9999");
    SetLabel(Info_View, "Grid/Time/Label_Number", Format::SecondsFormat2(0));
}

void BattleAssign::Clear_Info_Cmd() {
    SetLabel(Buff_View, "Grid/Buff/Label_Number", "????");
}

void BattleAssign::ClickSelectCmd() {
    // Switch_List toggles, so without this test a tap on a slot in the commander view would lead
    // back to the ships.
    if (ButtonBack_Mode == 0) Switch_List();
}

// The mode must change before the view is shown, because InitFilter, Set_FilterType and
// Switch_FilterSelectMode all read it to choose between the ship and the commander settings.
void BattleAssign::Switch_List() {
    if (ButtonBack_Mode == 0) {
        ButtonBack_Mode = 1;
        ShowCommanderView();
        ShowIfPresent(Btn_Back, true);
        ShowIfPresent(Btn_Battle, false);
    } else {
        ButtonBack_Mode = 0;
        ShowShipView();
        ShowIfPresent(Btn_Back, false);
        ShowIfPresent(Btn_Battle, true);
    }
}

void BattleAssign::ShowShipView() {
    for (const Ref<Node>& shown : {ListShip, Info_View, Btn_Battle}) ShowIfPresent(shown, true);
    for (const Ref<Node>& hidden : {ListChar, Buff_View}) ShowIfPresent(hidden, false);
    InitFilter();
    Set_FilterType(nullptr);
    // An applied filter survives a change of view, provided a filter is chosen; a filter window
    // left open is closed instead.
    if (!(ShipFilterType != 0 && ShipSelectMode == 2)) ShipSelectMode = 0;
    Switch_FilterSelectMode(ShipSelectMode);
}

void BattleAssign::ShowCommanderView() {
    for (const Ref<Node>& shown : {ListChar, Buff_View}) ShowIfPresent(shown, true);
    for (const Ref<Node>& hidden : {ListShip, Info_View, Btn_Battle}) ShowIfPresent(hidden, false);
    InitFilter();
    Set_FilterType(nullptr);
    if (!(CmdFilterType != 0 && CmdSelectMode == 2)) CmdSelectMode = 0;
    Switch_FilterSelectMode(CmdSelectMode);
}

// Mode 0 is the window closed, 1 the window open and 2 a filter applied. The mode is stored for
// the current view alone, so ships and commanders each remember theirs. Mode 2 hides both the open
// and close buttons, which leaves the clear button as the way out; mode 1 leaves the apply and
// clear buttons as they were.
void BattleAssign::Switch_FilterSelectMode(int mode) {
    (ButtonBack_Mode == 0 ? ShipSelectMode : CmdSelectMode) = mode;
    ShowIfPresent(Btn_FilterOpen, mode == 0);
    ShowIfPresent(Btn_FilterClose, mode == 1);
    ShowIfPresent(FilterList, mode == 1);
    if (mode == 0) {
        ShowIfPresent(Btn_Cmd_Filter, true);
        ShowIfPresent(Btn_Cmd_Clear, false);
    } else if (mode == 2) {
        ShowIfPresent(Btn_Cmd_Filter, false);
        ShowIfPresent(Btn_Cmd_Clear, true);
    }
}

void BattleAssign::OpenFilter() {
    Switch_FilterSelectMode(1);
    if (const Ref<ui::Arranger> grid = FilterList ? FilterList->Find<ui::Arranger>("Grid") : nullptr)
        grid->Reposition();
}

void BattleAssign::CloseFilter() {
    Switch_FilterSelectMode(0);
}

void BattleAssign::SetFilterMode(int mode) {
    Switch_FilterSelectMode(mode);
}

// Rebuilds the filter buttons for the current view from the hidden prototype. Each button is named
// by its filter number, which Set_FilterType reads back when it is clicked.
void BattleAssign::InitFilter() {
    const Ref<Node> grid = FilterList ? FilterList->Find("Grid") : nullptr;
    const Ref<Node> prototype = grid ? grid->Find("Btn_Type") : nullptr;
    if (!prototype) return;
    prototype->SetActive(false);
    const std::vector<Ref<Node>> children = grid->Children();
    // Starts at 1 to spare the prototype, which must therefore be the grid's first child. The list
    // is a copy, so destroying nodes does not disturb the loop.
    for (size_t i = 1; i < children.size(); ++i) children[i]->DestroyNow();
    const std::span<const int> filters =
        ButtonBack_Mode == 0 ? std::span<const int>(kShipFilters) : std::span<const int>(kCommanderFilters);
    for (const int filter : filters) {
        const Ref<Node> button = prototype->Clone(grid);
        button->SetName(std::to_string(filter));
        button->SetActive(true);
        OnClick(button, {this, [this, button] { Set_FilterType(button); }});
        Start(FilterLabel(button, filter));
    }
}

Task BattleAssign::FilterLabel(Ref<Node> button, int filter) {
    co_await Wait::Seconds(kRowFills);
    SetLabel(button, "Label", SysPlugin::Sys_GetTextData(TextId{filter}));
}

// A button sets the current view's filter and closes the window without applying it;
// FilterFunctionActive does that. With null the choice stays and just the label is refreshed, as
// is needed after a change of view.
void BattleAssign::Set_FilterType(const Ref<Node>& button) {
    int& chosen = ButtonBack_Mode == 0 ? ShipFilterType : CmdFilterType;
    if (button) {
        std::from_chars(button->Name().data(), button->Name().data() + button->Name().size(), chosen);
        Switch_FilterSelectMode(0);
    }
    SetLabel(Btn_Cmd_Filter, "Type/Label", SysPlugin::Sys_GetTextData(chosen != 0 ? TextId{chosen} : kNoFilter));
}

void BattleAssign::FilterFunctionActive() {
    if (ButtonBack_Mode == 0) {
        if (ShipFilterType == 0 || Assign_Data_ShipTmp.empty()) return;
        Switch_FilterSelectMode(2);
        // Earlier choices are dropped before loading starts, as the running weight below begins at
        // 0 and must match what is stored.
        for (auto& [id, count] : Assign_Data_Ship) count = 0;
        const int filter = ShipFilterType;
        std::ranges::sort(Sort_List_Ship,
                          [filter](const SortClass& a, const SortClass& b) { return Key(a, filter) > Key(b, filter); });
        int weight = 0;
        for (const SortClass& sort : Sort_List_Ship) {
            if (!Assign_Data_Ship.contains(sort.ID) || !Assign_Data_ShipTmp.contains(sort.ID)) continue;
            const int tonnage = Tonnage(sort.ID);
            if (tonnage == 0) continue;
            // Takes as many of each stack as still fit, best key first. With a limit of 1000, a
            // stack of 2 at 300 goes in whole, then 400 / 150 allows 2 of the next, making 900; a
            // stack at 120 gets none, and one at 50 can still add 2.
            const int count = std::min((BattleMaxWeight - weight) / tonnage, Assign_Data_ShipTmp[sort.ID]);
            if (count > 0) {
                Assign_Data_Ship[sort.ID] = count;
                // Has the slider change below keep the count just stored.
                ModifyByClick = true;
                weight += count * tonnage;
            }
            if (const Ref<Node> row = ShipRow(sort.ID)) {
                ShowCount(row, Assign_Data_Ship[sort.ID], Assign_Data_ShipTmp[sort.ID]);
                if (const Ref<ui::Slider> slider = row->Find<ui::Slider>("Quantity/Slider"))
                    slider->SetValue(static_cast<float>(Assign_Data_Ship[sort.ID]) /
                                     static_cast<float>(std::max(Assign_Data_ShipTmp[sort.ID], 1)));
            }
        }
        const Ref<ui::Grid> grid = ShipGrid ? ShipGrid->GetComponent<ui::Grid>() : nullptr;
        const float height = grid ? grid->cell.y : 0;
        for (size_t place = 0; place < Sort_List_Ship.size(); ++place) {
            if (const Ref<Node> row = ShipRow(Sort_List_Ship[place].ID)) {
                Vec3 at = row->LocalPosition();
                // Rows are placed by hand in sorted order, downwards: with cells 80 high, the
                // third row has place 2 and sits at -160.
                at.y = -static_cast<float>(place) * height;
                row->SetLocalPosition(at);
            }
        }
    } else {
        if (CmdFilterType == 0) return;
        Switch_FilterSelectMode(2);
        const int filter = CmdFilterType;
        std::ranges::sort(Sort_List_Cmd,
                          [filter](const SortClass& a, const SortClass& b) { return Key(a, filter) > Key(b, filter); });
        // Fills the entries that are still empty and leaves earlier picks alone. Each takes the
        // first commander in sorted order whose row is not yet marked; marking it at once is what
        // keeps the next entry from taking the same one.
        for (const int slot : SelectedChar) {
            if (slot != 0) continue;
            for (const SortClass& sort : Sort_List_Cmd) {
                const Ref<Node> row = CommanderRow(sort.ID);
                const Ref<Node> selected = row ? row->Find("Selected") : nullptr;
                if (!SysPluginData::GetCaptainData(sort.ID) || !SysPluginCaptain::GetCaptainInstance(sort.ID) ||
                    !selected || selected->IsActive())
                    continue;
                selected->SetActive(true);
                Assign_Data_Cmd.push_back(sort.ID);
                SetSelectedChar(sort.ID, true);
                break;
            }
        }
        const Ref<ui::Grid> grid = CharGrid ? CharGrid->GetComponent<ui::Grid>() : nullptr;
        const Vec2 cell = grid ? grid->cell : Vec2();
        for (size_t place = 0; place < Sort_List_Cmd.size(); ++place) {
            if (const Ref<Node> row = CommanderRow(Sort_List_Cmd[place].ID)) {
                const Vec3 at = row->LocalPosition();
                // Two columns, filled left to right: place 3 goes to the second column of the
                // second line, place 4 to the first column of the third.
                row->SetLocalPosition(
                    {static_cast<float>(place % 2) * cell.x, -static_cast<float>(place / 2) * cell.y, at.z});
            }
        }
    }
    Switch_FilterSelectMode(2);
}

// Empties the choices of the current view and leaves the other view's alone. The chosen filter
// type is kept, so the same filter can be applied again straight away.
void BattleAssign::FilterFunctionClear() {
    if (ButtonBack_Mode == 0) {
        for (auto& [id, count] : Assign_Data_Ship) {
            count = 0;
            if (const Ref<Node> row = ShipRow(id)) {
                ShowCount(row, 0, Assign_Data_ShipTmp[id]);
                if (const Ref<ui::Slider> slider = row->Find<ui::Slider>("Quantity/Slider")) slider->SetValueQuietly(0);
            }
        }
        Clear_Info_Ship();
    } else {
        SetUpSlots(false);
        for (const int id : Assign_Data_Cmd) {
            if (const Ref<Node> row = CommanderRow(id); row && SysPluginCaptain::GetCaptainInstance(id))
                ShowIfPresent(row->Find("Selected"), false);
        }
        Assign_Data_Cmd.clear();
        Clear_Info_Cmd();
    }
    Switch_FilterSelectMode(0);
    Set_FilterType(nullptr);
    if (ButtonBack_Mode == 0) SetInfoView();
}

// A tap toggles the commander. The row's mark, Assign_Data_Cmd and SelectedChar have to change
// together, since the filter reads the mark and the clear button works from the lists.
void BattleAssign::Click_SelectCmd(const Ref<Node>& row) {
    const Ref<Node> forbidden = row ? row->Find("Forbidden") : nullptr;
    if (!row || (forbidden && forbidden->IsActive())) return;
    const int id = RowID(row);
    const Ref<Node> selected = row->Find("Selected");
    if (selected && selected->IsActive()) {
        selected->SetActive(false);
        std::erase(Assign_Data_Cmd, id);
        SetSelectedChar(id, false);
        return;
    }
    // Tested after the deselect branch, so a chosen commander can be tapped off when the limit is
    // reached. The filter does not use this limit; the empty entries of SelectedChar bound it.
    if (static_cast<int>(Assign_Data_Cmd.size()) >= kMostChosenByTap) {
        UI_Message::SetMessage(GetNode(), Format::GetTextData(kTooManyCommanders), UI_Message::MSG_TYPE_2);
        return;
    }
    ShowIfPresent(selected, true);
    Assign_Data_Cmd.push_back(id);
    SetSelectedChar(id, true);
}

// Entry k of SelectedChar is shown by child k of SelectCmd, and 0 marks a free entry. Removing
// frees each entry holding the ID; adding takes the first free one and does nothing when there is
// none.
void BattleAssign::SetSelectedChar(int id, bool add) {
    const std::vector<Ref<Node>> slots = SelectCmd ? SelectCmd->Children() : std::vector<Ref<Node>>{};
    const auto slotAt = [&](size_t place) { return place < slots.size() ? slots[place] : Ref<Node>(); };
    if (!add) {
        for (size_t place = 0; place < SelectedChar.size(); ++place) {
            if (SelectedChar[place] != id) continue;
            SelectedChar[place] = 0;
            if (const Ref<Node> slot = slotAt(place)) {
                ShowIfPresent(slot->Find("Btn/Icon"), false);
                ShowIfPresent(slot->Find("Btn/Add"), true);
            }
        }
        return;
    }
    const auto free = std::ranges::find(SelectedChar, 0);
    if (free == SelectedChar.end()) return;
    *free = id;
    // The choice is recorded by now, so a missing slot or missing captain data costs the picture
    // and not the pick.
    const Ref<Node> slot = slotAt(static_cast<size_t>(free - SelectedChar.begin()));
    if (!slot || slot->Name().find("Cmd") == std::string::npos) return;
    ShowIfPresent(slot->Find("Btn/Icon"), true);
    ShowIfPresent(slot->Find("Btn/Add"), false);
    const Maybe<CaptainInstance> instance = SysPluginCaptain::GetCaptainInstance(id);
    const Maybe<CaptainData> captain = SysPluginData::GetCaptainData(instance ? instance->m_DataID : id);
    if (!captain) return engine::Log::Info("null Data");
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(captain->m_CaptainType);
    if (!type) return engine::Log::Info("null CaptainTypeData");
    if (const Ref<ui::Sprite> icon = slot->Find<ui::Sprite>("Btn/Icon")) icon->SetSprite(std::string(type->m_Portrait));
}

// Leaves through the galaxy scene when there is one and otherwise through the flow manager; with
// neither, nothing happens.
void BattleAssign::CloseUI() {
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::Instance()) return galaxy->BackToMainScene();
    if (FlowMgr::instance) FlowMgr::instance->BackToMainScene();
}

void BattleAssign::ButtonBack() {
    // From the commander view, back means the ship view; a second press then closes the screen.
    if (ButtonBack_Mode == 1) return Switch_List();
    CloseUI();
}

void BattleAssign::LoadBattle() {
    // While the galaxy scene exists the battle button does nothing.
    if (GalaxyMain::Instance()) return;
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Battle(nullptr);
}
