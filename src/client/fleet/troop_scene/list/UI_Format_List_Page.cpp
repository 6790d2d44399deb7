/*
 * Lists the player's troops and shows the selected one with its ships, captains, figures and auto
 * reload switch. Rows are cloned in the order of `Format_Manager`'s lists, so a row's index is
 * also its troop's index, and the tap handlers depend on that. `FormatShipList_Init` draws the
 * details, while `selected_info` is the copy that editing, renaming and the switch work from.
 * Answers from the core pass through callbacks that `Init` sets and `OnDisabled` clears, so they
 * reach the page only in between. A timed poll redraws the troop when the base war state changes.
 */
#include "client/fleet/troop_scene/list/UI_Format_List_Page.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/fleet/troop_scene/list/Format_List_Module.h"
#include "client/fleet/troop_scene/list/Hero_Box.h"
#include "client/fleet/troop_scene/list/ShipSelected.h"
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/TweenWindow.h"
#include "client/ui/foundation/hints/UI_Hint.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_Format_List_Page, {"CloseTween_charge_on", &UI_Format_List_Page::CloseTween_charge_on});

namespace {

constexpr TextId kBusyCover{900043}, kShipTitle{900801}, kAutoTitle{900022}, kAutoDesc{900023};
constexpr TextId kShipsMissing{962000006}, kNoGuard{209700005}, kPveTroops{962000007};
constexpr TextId kRenameTitle{91}, kRenameTips{92}, kUnnamed{93}, kRenameWarning{94}, kRenameDone{95};
constexpr TextId kEditIcon{900038}, kBusyRename{900703}, kIllegalName{900743};
constexpr TextId kPowerHint{101000025}, kCostHint{101000033}, kCaptainHint{101000030}, kShipsHint{101000031};
constexpr std::string_view kEditSprite = "icon_900414", kTonnageIcon = "icon_tonnage", kShipsIcon = "icon_ship";
// Both are in seconds: the time between two looks at the base war state, and the wait before the
// grid is laid out.
constexpr float kBattlePoll = 0.25f, kGridDelay = 0.002f;
// Stands in for the recorded state of a troop that defends during a base war battle.
// `SetMaskByState` only asks whether a state is 0, so it has the same effect there as other busy
// states.
constexpr int kInBattle = 2;

// Takes out the space character wherever it stands, not only at the ends: "a b " becomes "ab".
// Tabs and other blanks stay.
std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

/// Whether any of the player's troops holds a section of the base, and so meets a raid there.
bool AnyTroopGuards(const std::vector<TroopInfo>& troops) {
    return std::ranges::any_of(troops, [](const TroopInfo& troop) {
        return troop.troopinfo_plugin && SysPluginShip::IsDefTroop(troop.troopinfo_plugin->troop_id);
    });
}

/// The list's caption: the PvE troops, which fight the adventure stages and never guard the base, are told apart from
/// the ordinary ones.
TextId ListCaption() {
    return Format_Manager::Instance().troopType_ == TroopType::PVE ? kPveTroops : kShipTitle;
}

// Gives 0 for a troop without a record, so ids can be compared without testing the record first.
int TroopIdOf(const TroopInfo& info) {
    return info.troopinfo_plugin ? info.troopinfo_plugin->troop_id : 0;
}

}  // namespace

// Written to be run again: the ship places are looked up once and reset on each run, the captain
// boxes are collected anew, and the input handlers are bound a single time.
void UI_Format_List_Page::ObjInit() {
    Formatlist_grid = Child<ui::Grid>("Format_List_Scroll/Format_List_ScrollView/Format_List_Grid");
    weight = Child<ui::Label>("Selected_Section/Data_Part/Weight_Limit/Label");
    weight_icon = Child<ui::Sprite>("Selected_Section/Data_Part/Weight_Limit/Icon");
    combat_power = Child<ui::Label>("Selected_Section/Data_Part/Attack_Power/Label");
    // Looked up with `Find` and tested before it is written to, unlike the figures beside it.
    totallimit = Find<ui::Label>("Selected_Section/Data_Part/Total_Limit/Label");
    hint_cost = Child("Selected_Section/Data_Part/Weight_Limit");
    hint_power = Child("Selected_Section/Data_Part/Attack_Power");
    hint_totallimit = Child("Selected_Section/Data_Part/Total_Limit");
    Trooplimit = Child<ui::Label>("TroopLimit");
    ListTitle = Child<ui::Label>("Ship_Title");
    Btn_AutoCharge = Child("Auto_Charge/BG");
    AutoCharge_title = Child<ui::Label>("Auto_Charge/Title");
    AutoCharge_Desc = Child<ui::Label>("Auto_Charge/Desc");
    tween_circle = Child("Auto_Charge/circle")->GetComponent<ui::TweenPosition>();
    tween_charge_on = Child("Auto_Charge/charge_on")->GetComponent<ui::TweenWidth>();
    Btn_plus = Child("Btn_Plus");
    Btn_EditName = Child("Btn_Edit_Name");
    Troop_name = Child<ui::Label>("Btn_Edit_Name/Troop_Name");
    btn_Edit = Child<SingleLineButton>("Selected_Section/Btn_Edit/SingleLineButton");
    btn_Edit->SetUp();
    btn_Edit->OnClickBtn = {this, &UI_Format_List_Page::EditClick};
    btn_Edit->SetMode(ButtonEnum::CENTER_ICON);
    btn_Edit->SetStatus(ButtonEnum::BLACK);
    btn_Edit->SetIconNumber(Format::GetTextData(kEditIcon));
    btn_Edit->SetIconSprite(kEditSprite);
    Edit_name_window = Child<TweenWindow>("Edit_Name_Window");
    Edit_close = Child("Edit_Name_Window/Content/Btn_Close");
    Edit_mask = Child("Edit_Name_Window/BG_Mask");
    Edit_change_name = Child("Edit_Name_Window/Content/Btn_Done");
    // The handlers are added with `+=`, so a second pass without this flag would bind them twice
    // and each change would be handled twice.
    if (!m_InputBound) {
        Edit_name_window->SetUp();
        input = Child<ui::TextInput>("Edit_Name_Window/Content/Input_Field");
        input->onChange += {this, &UI_Format_List_Page::TroopNameChange};
        input->onSubmit += {this, &UI_Format_List_Page::TroopNameSubmit};
        m_InputBound = true;
    }
    trooplist_mask = Child("Format_TroopList_Mask");
    mask_desc = Child<ui::Label>("Format_TroopList_Mask/Desc");

    if (ship_selected_list.empty()) {
        for (int index = 0; index < kShipRows; ++index)
            ship_selected_list.push_back(Child<ShipSelected>(engine::Compose("ShipSelected_List/Ship{0}", index)));
    }
    for (const Ref<ShipSelected>& row : ship_selected_list) {
        row->Init();
        row->Release();
    }
    // Without the clear, a second run would append the same boxes again and the loops over this
    // list would go past the real ones.
    captain_selected_list.clear();
    for (int index = 0; index < kCaptainBoxes; ++index) {
        const Ref<Hero_Box> box = Child<Hero_Box>(engine::Compose("CaptainSelectedList/Table/Hero_Box{0}", index));
        box->ObjInit();
        box->SetLock();
        captain_selected_list.push_back(box);
    }
    Child("Auto_Charge")->SetActive(Format_Manager::Instance().troopType_ == TroopType::ATTACK);
}

// `ObjInit` comes first because the texts, the listeners and `ListInit` all use the nodes it
// finds. The callbacks set at the end are the ones `OnDisabled` drops, so the page has to pass
// through here again before answers reach it.
void UI_Format_List_Page::Init() {
    ObjInit();
    mask_desc->SetText(Format::GetTextData(kBusyCover));
    trooplist_mask->SetActive(false);
    ListTitle->SetText(Format::GetTextData(ListCaption()));
    AutoCharge_title->SetText(Format::GetTextData(kAutoTitle));
    AutoCharge_Desc->SetText(Format::GetTextData(kAutoDesc));
    const Ref<Node> rename = Edit_name_window->GetNode();
    rename->Child<ui::Label>("Content/Title")->SetText(Format::GetTextData(kRenameTitle));
    rename->Child<ui::Label>("Content/Tips")->SetText(Format::GetTextData(kRenameTips));
    rename->Child<ui::Label>("Content/Warning")->SetText(Format::GetTextData(kRenameWarning));
    rename->Child<ui::Label>("Content/Btn_Done/Label")->SetText(Format::GetTextData(kRenameDone));
    ui::Listen(Btn_EditName).click = {this, &UI_Format_List_Page::EditWindowOpenClick};
    ui::Listen(Edit_close).click = {this, &UI_Format_List_Page::EditWindowCloseClick};
    ui::Listen(Edit_mask).click = {this, &UI_Format_List_Page::EditWindowCloseClick};
    ui::Listen(Edit_change_name).click = {this, &UI_Format_List_Page::EditTroopNameClick};
    ui::Listen(Btn_plus).click = {this, &UI_Format_List_Page::PlusClick};
    ui::Listen(Btn_AutoCharge).click = {this, &UI_Format_List_Page::AutoChargeClick};
    ui::Listen(hint_power).press = {this, &UI_Format_List_Page::PowerClick};
    ui::Listen(hint_cost).press = {this, &UI_Format_List_Page::CostClick};
    ui::Listen(hint_totallimit).press = {this, &UI_Format_List_Page::CaptainLimitClick};
    ListInit();
    Edit_name_cb = {this, &UI_Format_List_Page::RefreshTroopName};
    AutoReload_cb = {this, &UI_Format_List_Page::RefreshAutoReload};
    ReloadShipCB = {this, &UI_Format_List_Page::ReloadShipUpdate};
    // Paired with the call in `OnDisabled`, which hands over the same object and method to take
    // the registration back.
    if (SysPlugin::instance) SysPlugin::instance->Format->RegistReloadShip({this, &UI_Format_List_Page::ReloadShip});
}

void UI_Format_List_Page::OnDisabled() {
    Edit_name_cb = nullptr;
    AutoReload_cb = nullptr;
    // An answer that comes while the page is hidden does not reach it, and the page shows the switch from the troop's
    // record when it opens again; so the switch does not wait on.
    ShowSwitchWaits(false);
    ReloadShipCB = nullptr;
    if (SysPlugin::instance) SysPlugin::instance->Format->UnRegistReloadShip({this, &UI_Format_List_Page::ReloadShip});
}

// Returns the manager's own list, not a copy, so writing to an entry changes what other users of
// the manager see. Only type 1 means defence; other values give the attack list.
std::vector<TroopInfo>& UI_Format_List_Page::TroopsOfType(int troop_type) const {
    Format_Manager& troops = Format_Manager::Instance();
    return troop_type == 1 ? troops.defense_list : troops.attack_list;
}

// Makes one row for each troop, in list order, and keeps them in `rows`. Clearing `rows` only
// forgets the old entries; taking their nodes out of the grid is left to the caller. With
// `numbered`, the third troop passes index 2 for its default name, otherwise each row passes 0.
void UI_Format_List_Page::BuildRows(const std::vector<TroopInfo>& troops, std::vector<Ref<Format_List_Module>>& rows,
                                    void (UI_Format_List_Page::*click)(Ref<Node>), bool numbered) {
    rows.clear();
    for (int index = 0; index < std::ssize(troops); ++index) {
        const Ref<Format_List_Module> row =
            list_module->Clone(Formatlist_grid->GetNode())->GetComponent<Format_List_Module>();
        row->GetNode()->SetActive(true);
        row->Init();
        // The cast is needed because the row may write a default name into the record, although
        // the list comes in as const.
        row->SetByTroopInfoPlugin(const_cast<TroopInfo&>(troops[index]), numbered ? index : 0);
        rows.push_back(row);
        ui::Listen(row->Button()).click = {this, click};
    }
}

// Fetches the troops before anything is drawn, since both the count and the rows are read from the
// refreshed list. The grid is emptied of all its children, so defence rows or an empty-list entry
// go as well. Three troops with a maximum of 5 read "3/5".
void UI_Format_List_Page::RefreshLeftList() {
    Format_Manager& troops = Format_Manager::Instance();
    troops.RefreshTroopData();
    // The rows go at once, so that the grid lays out only the new ones.
    for (const Ref<Node>& row : Formatlist_grid->GetNode()->Children()) row->DestroyNow();
    Trooplimit->SetText(Format::Fill("{0}/{1}", troops.attack_list.size(), SysPluginFormat::GetAtkTroopMaxCount()));
    if (troops.attack_list.empty()) {
        empty_list_module->Clone(Formatlist_grid->GetNode())->SetActive(true);
    } else {
        BuildRows(troops.attack_list, attack_list, &UI_Format_List_Page::AttackModule_Click, true);
    }
}

void UI_Format_List_Page::ListInit() {
    RefreshLeftList();
    const std::vector<TroopInfo>& troops = Format_Manager::Instance().attack_list;
    if (!troops.empty()) {
        // The troop list may have become shorter since the index was stored. An index of 4 with
        // three troops left becomes min(4, 2) = 2, the last row; without this the `at` calls below
        // would throw.
        selected_index = std::min(selected_index, static_cast<int>(troops.size()) - 1);
        FormatShipList_Init(0, selected_index);
        attack_list.at(selected_index)->SetSelected();
        selected_info = troops.at(selected_index);
    } else if (const Ref<UI_Format_Mgr> scene = UI_Format_Mgr::Instance) {
        // With no troop to show, the page for making one opens at once, and the title's back
        // button is turned off if there is a title.
        scene->OpenEditPageByCreate(0);
        if (top) top->SetBackButtonEnable(false);
    }
    // The layout is not done in this call but shortly after it, once the new rows are in the grid.
    CallAfter(kGridDelay, &UI_Format_List_Page::Formatlist_gridRePos);
}

void UI_Format_List_Page::Formatlist_gridRePos() {
    Formatlist_grid->SetEnabled(true);
    Formatlist_grid->Reposition();
}

// Adds the defence rows, or the empty-list entry, to the same grid as the attack rows without
// emptying it first.
void UI_Format_List_Page::DefListInit() {
    const std::vector<TroopInfo>& troops = Format_Manager::Instance().defense_list;
    if (troops.empty()) {
        empty_list_module->Clone(Formatlist_grid->GetNode())->SetActive(true);
        return;
    }
    BuildRows(troops, defense_list, &UI_Format_List_Page::DefModule_Click, false);
}

// Goes by the type selected now, which is also the type the callers here pass.
std::vector<Ref<Format_List_Module>>& UI_Format_List_Page::GetListByTroopType(int) {
    return Selected_trooptype == 1 ? defense_list : attack_list;
}

// Gives the first row with this id, or null when there is none; null entries in the list are
// passed over.
Ref<Format_List_Module> UI_Format_List_Page::GetList_ModuleByIDAndList(const std::vector<Ref<Format_List_Module>>& list,
                                                                       int troop_id) {
    const auto found = std::ranges::find_if(
        list, [troop_id](const Ref<Format_List_Module>& row) { return row && row->GetTroopID() == troop_id; });
    return found == list.end() ? nullptr : *found;
}

int UI_Format_List_Page::GetCurrentTroopId() const {
    return TroopIdOf(selected_info);
}

void UI_Format_List_Page::SetTroopNameLabel(const std::string& name) {
    Troop_name->SetText(name);
}

// Brings the detail part to a state without a troop: places released, stage cleared and each
// captain box locked, whatever number of captains is allowed.
void UI_Format_List_Page::SetShipHeroDefault() {
    for (const Ref<ShipSelected>& row : ship_selected_list) row->Release();
    if (Format_3D_Mgr::Instance) Format_3D_Mgr::Instance->ClearShipGroup();
    for (const Ref<Hero_Box>& box : captain_selected_list) box->SetLock();
}

// Draws one troop in full but leaves `selected_index`, `Selected_trooptype` and `selected_info`
// alone, which are the caller's to set. The index must lie within the list of that type, as `at`
// throws otherwise, and the troop must have a record, which is used without a test.
void UI_Format_List_Page::FormatShipList_Init(int troop_type, int index) {
    TroopInfo& troop = TroopsOfType(troop_type).at(index);
    const TroopInfoPlugin& record = *troop.troopinfo_plugin;
    // The places and the stage are cleared before filling. A troop with fewer ships than the last
    // one would otherwise leave old places behind, and the stage's ship indexes would no longer
    // agree with the places.
    for (const Ref<ShipSelected>& row : ship_selected_list) row->Release();
    const Ref<Format_3D_Mgr> stage = Format_3D_Mgr::Instance;
    if (stage) stage->ClearShipGroup();

    const int captainLimit = SysPluginFormat::GetMaxTroopCaptain();
    for (int box = 0; box < std::ssize(captain_selected_list); ++box) {
        // Boxes below the limit are open, the rest are locked. With a limit of 3, boxes 0 to 2 are
        // empty and box 3 onwards shows the lock.
        if (box < captainLimit) {
            captain_selected_list[box]->Setempty();
        } else {
            captain_selected_list[box]->SetLock();
        }
    }
    // Runs after the loop above, which would otherwise wipe the portraits. A captain id of 0 is
    // skipped and leaves its box empty or locked as set there.
    for (int place = 0; place < std::min<int>(std::ssize(troop.m_CaptainInsIDArray), kCaptainBoxes); ++place) {
        if (const int captain = troop.m_CaptainInsIDArray[place]) captain_selected_list[place]->SetImgByInsID(captain);
    }

    // A troop made on this page holds one ship a place and counts its tonnage against what its captains command; one
    // formed for a march holds whole stacks and counts its ships against what its captains lead, as its formation did.
    const bool stacks = Format_Manager::HoldsStacks(record);
    if (stacks) {
        ShipSelected::ShowTroopStacks(ship_selected_list, troop.m_ShipInsIDArray, record.ShipNumArray());
    } else {
        ShipSelected::ShowTroopShips(ship_selected_list, record.ShipByPosArray(), troop.m_ShipInsIDArray);
    }
    // The places drawn red are explained where the list's caption stands; else an ordinary troop at home hears there
    // that none defends the base, since a troop defends it only from a section of the defence page. A PvE troop never
    // does, and its list says what it is.
    const bool missing =
        std::ranges::any_of(ship_selected_list, [](const Ref<ShipSelected>& row) { return row->isDamage(); });
    const bool ordinary = Format_Manager::Instance().troopType_ == TroopType::ATTACK;
    // The type test comes before the search, so it is the attack list that `AnyTroopGuards` goes
    // through. One guarding troop anywhere in it is enough to drop this caption.
    const bool unguarded =
        ordinary && troop_type == 0 && record.state == 0 && !AnyTroopGuards(TroopsOfType(troop_type));
    // Lost ships outrank the missing guard: an idle attack troop with a red place gets the ships
    // text even when no troop guards the base.
    ListTitle->SetText(Format::GetTextData(missing ? kShipsMissing : unguarded ? kNoGuard : ListCaption()));

    if (record.autoReload != 0) {
        SetToAuto();
    } else {
        SetToUnAuto();
    }
    // Works on a copy of the state, so the record stays as it is. A troop recorded as 0 that
    // defends during a battle is treated as 2, which brings up the cover and blocks editing.
    int state = record.state;
    if (SysPluginPlayer::GetBaseWarInBattle() == 1 && SysPluginShip::IsDefTroop(record.troop_id)) state = kInBattle;
    SetMaskByState(state);

    if (stacks) {
        curr_dominance = Format_Manager::GetTroopShipCount(record);
        dominance_limit = Format_Manager::GetShipLimit(troop.m_CaptainInsIDArray);
    } else {
        curr_dominance = 0;
        // Positions of 0 add nothing. Ships {8, 0, 9} weighing 30 and 45 give 75, shown against
        // the limit from the captains.
        for (const int ship : troop.m_ShipInsIDArray) {
            if (ship != 0) curr_dominance += Format_Manager::GetShipWeightByInsID(ship);
        }
        dominance_limit = Format_Manager::GetDominanceLimit(troop.m_CaptainInsIDArray);
    }
    // Kept for `CostClick`, so that the hint explains the unit this figure is shown in.
    counts_ships = stacks;
    weight_icon->SetSprite(stacks ? kShipsIcon : kTonnageIcon);
    weight->SetText(Format::Fill("{0}/{1}", Format::ValueFormat(curr_dominance), Format::ValueFormat(dominance_limit)));
    combat_power->SetText(Format::ValueFormat(SysPluginShip::GetTroopCombatPointByShips(record.troop_id)));
    // The third figure is what the troop carries, as the hint of its row says.
    if (totallimit) totallimit->SetText(Format::ValueFormat(Format_Manager::GetTroopCargo(record)));
    Troop_name->SetText(record.name);
}

// The button's action is taken away together with its black look and put back at state 0.
// Selecting an idle troop after a busy one therefore makes editing possible again.
void UI_Format_List_Page::SetMaskByState(int state) {
    trooplist_mask->SetActive(state != 0);
    btn_Edit->SetStatus(state != 0 ? ButtonEnum::GRAY : ButtonEnum::BLACK);
    btn_Edit->OnClickBtn = state != 0 ? Action<>{} : Action<>{this, &UI_Format_List_Page::EditClick};
}

// Draws the troop first and then copies its entry into `selected_info`, which later taps work
// from. The index counts within the list of the given type.
void UI_Format_List_Page::Select(int troop_type, int index) {
    selected_index = index;
    FormatShipList_Init(troop_type, index);
    Selected_trooptype = troop_type;
    selected_info = TroopsOfType(troop_type).at(index);
    Troop_name->SetText(selected_info.troopinfo_plugin->name);
}

void UI_Format_List_Page::AttackModule_Click(Ref<Node> go) {
    Taps::PlayConfirm();
    // The tapped node is matched to its row, and the row's position serves as the troop's index. A
    // node that belongs to no attack row is ignored.
    const auto found =
        std::ranges::find_if(attack_list, [&](const Ref<Format_List_Module>& row) { return row->GetNode() == go; });
    if (found == attack_list.end()) return;
    const int index = static_cast<int>(found - attack_list.begin());
    // The rows of both lists lose their highlight before the tapped one gets it, since a defence
    // row may have been the selected one.
    for (const Ref<Format_List_Module>& row : attack_list) row->UnSelected();
    for (const Ref<Format_List_Module>& row : defense_list) row->UnSelected();
    (*found)->SetSelected();
    if (selected_info.troopinfo_plugin && index == selected_index) return;
    Select(0, index);
}

void UI_Format_List_Page::DefModule_Click(Ref<Node> go) {
    Taps::PlayConfirm();
    // The position in `defense_list` is the index into the manager's defence list, because
    // `BuildRows` filled it in that order.
    const auto found =
        std::ranges::find_if(defense_list, [&](const Ref<Format_List_Module>& row) { return row->GetNode() == go; });
    if (found == defense_list.end()) return;
    for (const Ref<Format_List_Module>& row : attack_list) row->UnSelected();
    for (const Ref<Format_List_Module>& row : defense_list) row->UnSelected();
    (*found)->SetSelected();
    Select(1, static_cast<int>(found - defense_list.begin()));
}

void UI_Format_List_Page::EditClick() {
    Taps::PlayConfirm();
    if (UI_Format_Mgr::Instance) UI_Format_Mgr::Instance->OpenEditPageByTroopInfo(selected_info);
}

void UI_Format_List_Page::PlusClick(Ref<Node>) {
    Taps::PlayConfirm();
    if (const Ref<UI_Format_Mgr> scene = UI_Format_Mgr::Instance) {
        scene->SetEnterFromList();
        scene->OpenEditPageByCreate(0);
    }
}

// The text id and the direction come in as plain numbers and are turned back into their types
// here.
void UI_Format_List_Page::ShowHint(int textId, int direction, const Ref<Node>& area) {
    Taps::PlayConfirm();
    UI_Hint::Instance()->ShowDesc(Format::GetTextData(TextId{textId}), static_cast<HintWindowDirection>(direction),
                                  area);
}

// The listener reports press and release alike; the hint is opened on the press, and the release
// does nothing here.
void UI_Format_List_Page::PowerClick(Ref<Node> go, bool pressed) {
    if (pressed) ShowHint(kPowerHint, static_cast<int>(HintWindowDirection::BOTTOM_LEFT_TO_RIGHT), go);
}

void UI_Format_List_Page::CostClick(Ref<Node> go, bool pressed) {
    if (pressed) {
        ShowHint(counts_ships ? kShipsHint : kCostHint, static_cast<int>(HintWindowDirection::BOTTOM_LEFT_TO_RIGHT),
                 go);
    }
}

void UI_Format_List_Page::CaptainLimitClick(Ref<Node> go, bool pressed) {
    if (pressed) ShowHint(kCaptainHint, static_cast<int>(HintWindowDirection::BOTTOM_RIGHT_TO_LEFT), go);
}

void UI_Format_List_Page::AutoChargeClick(Ref<Node>) {
    Taps::PlayConfirm();
    // A tap while the switch waits for its answer changes nothing: the answer sets it.
    if (autotweening) return;
    if (!selected_info.troopinfo_plugin) return;
    const int troop = selected_info.troopinfo_plugin->troop_id;
    // Asks for the opposite of the recorded setting: 1 asks for 0, and 0 asks for 1. The record
    // itself is not changed until the answer comes.
    const int wanted = selected_info.troopinfo_plugin->autoReload == 1 ? 0 : 1;
    // A request that is not accepted leaves before the switch is set waiting, since there may be
    // no answer to free it again.
    if (!SysPluginFormat::SetAutoReload(troop, wanted, CoreCallback<&UI_Format_List_Page::SetAutoReloadResult>))
        return Msg::ShowResult(GameResult::BASIC_FAIL);
    // Either way the switch waits for its answer, which frees it whatever it says; a tap meanwhile would only ask for
    // the same again.
    ShowSwitchWaits(true);
    // The selection may move to another troop before the answer comes, so the troop that was asked
    // for is remembered apart from it.
    ChangeReloadID = troop;
}

void UI_Format_List_Page::SetAutoReloadResult(int result) {
    // A refusal is told in the words of its result, not by its number.
    if (result != kResultSuccess) Msg::ShowResult(result);
    // Refusals are passed on too, because `RefreshAutoReload` is what ends the waiting.
    if (AutoReload_cb) AutoReload_cb(result);
}

void UI_Format_List_Page::RefreshAutoReload(int result) {
    ShowSwitchWaits(false);
    // A refusal, a lost connection among them, was told as it came.
    if (result != kResultSuccess) return;
    // The manager's record is brought up to date even when another troop is selected by now. Only
    // the animation is left out in that case.
    Format_Manager::Instance().RefreshTroopDataByID(ChangeReloadID);
    if (ChangeReloadID != GetCurrentTroopId()) return;
    // The copy has to be renewed as well: the next tap works out its wish from it and would
    // otherwise ask for the same setting again.
    selected_info = Format_Manager::GetTroopInfoByID(ChangeReloadID);
    if (Format_Manager::GetAutoReloadByID(ChangeReloadID)) {
        TweenToAuto();
    } else {
        TweenToUnAuto();
    }
}

void UI_Format_List_Page::ShowSwitchWaits(bool waits) {
    autotweening = waits;
    // The switch takes no tap while it waits, and shows it.
    if (!Btn_AutoCharge) return;
    // The button is the `BG` part itself, so the three parts are looked up from its parent.
    for (const char* part : {"BG", "charge_on", "circle"}) {
        Btn_AutoCharge->Parent()->Child<ui::Widget>(part)->SetGrey(waits);
    }
}

void UI_Format_List_Page::TweenToAuto() {
    tween_charge_on->GetNode()->SetActive(true);
    // An earlier switch-off leaves its handler here, which would hide the bar at the end of this
    // forward run.
    tween_charge_on->onFinished.Clear();
    tween_circle->PlayForward();
    tween_charge_on->PlayForward();
    ShowSwitchWaits(false);
}

void UI_Format_List_Page::TweenToUnAuto() {
    tween_circle->PlayReverse();
    tween_charge_on->PlayReverse();
    // The bar has to stay active while it shrinks, so it is hidden only when the tween has
    // finished.
    tween_charge_on->onFinished.Set({this, &UI_Format_List_Page::CloseTween_charge_on});
    ShowSwitchWaits(false);
}

void UI_Format_List_Page::CloseTween_charge_on() {
    tween_charge_on->GetNode()->SetActive(false);
}

// Jumps to the end position without animation, for drawing a troop rather than answering a tap.
// Factor 1 is the end that `TweenToAuto` plays towards, and 0 the one for off.
void UI_Format_List_Page::SetToAuto() {
    tween_charge_on->GetNode()->SetActive(true);
    tween_circle->SetFactor(1);
    tween_charge_on->SetFactor(1);
}

void UI_Format_List_Page::SetToUnAuto() {
    tween_circle->SetFactor(0);
    tween_charge_on->SetFactor(0);
    tween_charge_on->GetNode()->SetActive(false);
}

void UI_Format_List_Page::InitByAutoCharge(bool isAuto) {
    if (isAuto) {
        SetToAuto();
    } else {
        SetToUnAuto();
    }
}

// A failed reload is told to the player and goes no further, so the troop on show is not redrawn.
void UI_Format_List_Page::ReloadShip(int result, int troop_id) {
    if (result != kResultSuccess) return Msg::ShowResult(result);
    if (ReloadShipCB) ReloadShipCB(result, troop_id);
}

// The manager is refreshed first, since both the selected copy and the redraw read from it. The
// redraw happens whichever troop was reloaded.
void UI_Format_List_Page::ReloadShipUpdate(int, int troop_id) {
    Format_Manager::Instance().RefreshTroopDataByID(troop_id);
    if (troop_id == GetCurrentTroopId()) selected_info = Format_Manager::GetTroopInfoByID(troop_id);
    RefreshTroopContentList();
}

void UI_Format_List_Page::RefreshTroopContentList() {
    std::vector<TroopInfo>& troops = TroopsOfType(Selected_trooptype);
    if (troops.empty()) return;
    const int selected = GetCurrentTroopId();
    // The troop is found by id because its place may have changed when the list was refreshed: a
    // selected id now standing third gives index 2. An id that is no longer listed falls back to
    // index 0.
    const auto found = std::ranges::find_if(troops, [&](const TroopInfo& info) { return TroopIdOf(info) == selected; });
    const int index = found == troops.end() ? 0 : static_cast<int>(found - troops.begin());
    FormatShipList_Init(Selected_trooptype, index);
    const std::vector<TroopInfo>& attack = Format_Manager::Instance().attack_list;
    if (index < std::ssize(attack)) RefreshTroopByIDAndType(TroopIdOf(attack[index]), Selected_trooptype);
}

// Redraws a single row and leaves the others alone. A troop without a row in the selected list is
// passed over.
void UI_Format_List_Page::RefreshTroopByIDAndType(int troop_id, int) {
    const Ref<Format_List_Module> row = GetList_ModuleByIDAndList(GetListByTroopType(Selected_trooptype), troop_id);
    if (!row) return;
    TroopInfo info = Format_Manager::GetTroopInfoByID(troop_id);
    row->Reshow(info);
}

void UI_Format_List_Page::EditWindowOpenClick(Ref<Node>) {
    Taps::PlayConfirm();
    if (!selected_info.troopinfo_plugin) return;
    // A troop that is not at rest cannot be renamed; the player gets a message and the window
    // stays shut.
    if (selected_info.troopinfo_plugin->state != 0) return Msg::Show(kBusyRename);
    input->SetValue(selected_info.troopinfo_plugin->name);
    Edit_name_window->SetActive(true);
    Edit_name_window->PlayTweenWindow();
}

// Writes back only when a space was removed, so a second run on the tidied text changes nothing.
// Typing "a b" leaves "ab" in the field.
void UI_Format_List_Page::TroopNameChange() {
    const std::string tidy = WithoutSpaces(input->Value());
    if (tidy != input->Value()) input->SetValueQuietly(tidy);
}

void UI_Format_List_Page::EditTroopNameClick(Ref<Node>) {
    Taps::PlayConfirm();
    // Keeping the name offered changes nothing; the default one holds a '#', which a typed name may not.
    if (selected_info.troopinfo_plugin && input->Value() == selected_info.troopinfo_plugin->name) {
        Edit_name_window->OnClose();
        Edit_name_window->SetActive(false);
        return;
    }
    // An illegal name returns before the window is closed, so the player can correct it there.
    if (!Format::IsLegalName(input->Value())) return Msg::Show(kIllegalName);
    if (input->Value().empty()) input->SetValue(Format::GetTextData(kUnnamed));
    // Spaces are removed once more because the default text may have just been put in the field,
    // and it is to follow the same rule as a typed name.
    m_RequestedName = WithoutSpaces(input->Value());
    // Set before the request goes out, since `RefreshTroopName` matches the answer by this id.
    m_RenameTroopID = GetCurrentTroopId();
    // A request that is not accepted is only logged; the window closes either way, and the shown
    // name stays, since it changes only with a successful answer.
    if (!SysPluginFormat::EditTroopName(m_RenameTroopID, m_RequestedName,
                                        CoreCallback<&UI_Format_List_Page::EditTroopNameResult>)) {
        engine::Log::Error("ChangeNameFail");
    }
    Edit_name_window->OnClose();
    Edit_name_window->SetActive(false);
}

void UI_Format_List_Page::EditWindowCloseClick(Ref<Node>) {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    Edit_name_window->OnClose();
    Edit_name_window->SetActive(false);
}

// A refused name is reported and stops here, leaving the rows and the heading with the old one.
void UI_Format_List_Page::EditTroopNameResult(int result) {
    if (result != kResultSuccess) return Msg::ShowResult(result);
    if (Edit_name_cb) Edit_name_cb(result);
}

void UI_Format_List_Page::RefreshTroopName(int) {
    // The answer belongs to the troop that was renamed, which need not be the one selected now.
    const TroopInfo renamed = Format_Manager::GetTroopInfoByID(m_RenameTroopID);
    // Makes sure that the lookup returned the renamed troop before its entry is written into the
    // list.
    if (!renamed.troopinfo_plugin || renamed.troopinfo_plugin->troop_id != m_RenameTroopID) return;
    std::vector<TroopInfo>& troops = TroopsOfType(Selected_trooptype);
    std::vector<Ref<Format_List_Module>>& rows = GetListByTroopType(Selected_trooptype);
    for (int index = 0; index < std::ssize(troops); ++index) {
        if (TroopIdOf(troops[index]) != m_RenameTroopID) continue;
        // The list entry is replaced first and the row is then drawn from that entry, so list and
        // row agree. The row check below covers a list with more troops than rows.
        troops[index] = renamed;
        if (index < std::ssize(rows)) {
            rows[index]->Reshow(troops[index]);
            rows[index]->SetTroopType(Selected_trooptype);
        }
    }
    // The name above the details belongs to the selected troop, so it changes only when that is
    // the one renamed.
    if (GetCurrentTroopId() != m_RenameTroopID) return;
    selected_info = renamed;
    Troop_name->SetText(renamed.troopinfo_plugin->name);
}

// Adds up the fixed steps and looks at the war state once the interval is reached; with a step of
// 0.02, for example, that is the 13th step, at 0.26. The surplus is dropped as the timer restarts
// from 0.
void UI_Format_List_Page::OnFixedStep() {
    battleTimer += engine::Time::kFixedStep;
    if (battleTimer < kBattlePoll) return;
    battleTimer = 0;
    currBattleState = SysPluginPlayer::GetBaseWarInBattle();
    // Redrawing clears and refills the places and the stage, so it is done only on a change of
    // state. The old value is overwritten after the comparison, as the change would go unseen
    // otherwise.
    if (currBattleState != oldBattleState) RefreshTroopContentList();
    oldBattleState = currBattleState;
}
