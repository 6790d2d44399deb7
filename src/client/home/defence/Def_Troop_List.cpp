/*
 * Builds the troop cells once in _Init by cloning a hidden template, then keeps them current with
 * two repeating calls, one for the lock and one for the value line. A cell carries its troop's id
 * in its node name and its list index in its sibling position, and the other methods find their
 * way back through these two. A press is decoded into that index and id and handed to
 * Panel_Page_Def_Set. _Init has to run before _Set_Zone or CellOf can find a cell.
 */
#include "client/home/defence/Def_Troop_List.h"

#include <charconv>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troops/TroopPolicy.h"
#include "client/home/defence/Def_BattleMgr.h"
#include "client/home/defence/Def_Setting_Zone.h"
#include "client/home/defence/Panel_Page_Def_Set.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(Def_Troop_List);

namespace {

constexpr TextId kLocked{900033};
constexpr TextId kNoName{900020};
constexpr TextId kPower{101000025};
constexpr TextId kCargo{101000030};
constexpr float kLockCheck = 0.5f;
constexpr float kValueTurn = 3;
constexpr const char* kZoneNames[] = {"I", "II", "III"};

int TroopCount() {
    return SysPluginShip::GetTroopTypeCount(0);
}

TroopInfoPlugin TroopAt(int index) {
    TroopInfoPlugin troop;
    SysPluginShip::GetTroopByIndex(0, index, troop);
    return troop;
}

}  // namespace

// An instance that is already registered stays; a second list does not take its place.
void Def_Troop_List::Create() {
    if (!_Instance) _Instance = this;
}

void Def_Troop_List::_Init() {
    _ScrollView = Child<ui::ScrollView>("Scrollview");
    _Table = Child<ui::Table>("Scrollview/Table");
    _TroopObj = Child("Scrollview/Table/Ship");
    _TroopObj->SetActive(false);
    _Set_Troop();
    ShowIfPresent(Find("Empty"), TroopCount() < 1);
    if (TroopCount() < 1) return;
    CallRepeating(0, kLockCheck, &Def_Troop_List::_LockByWorking);
    CallRepeating(0, kValueTurn, &Def_Troop_List::ExchangingShow);
}

// The template keeps its place in the table, so the code counts on troop n standing at child n +
// 1. _Set_Zone and OnPressShipObj both rely on that offset of one.
void Def_Troop_List::_Set_Troop() {
    for (int n = 0; n < TroopCount(); ++n) {
        const TroopInfoPlugin troop = TroopAt(n);
        const Ref<Node> cell = _TroopObj->Clone(_Table->GetNode());
        cell->ResetTransform();
        cell->SetActive(true);
        // CellOf looks this name up and OnPressShipObj parses the id out of it, so the three must
        // agree on the form, for example Troop_12.
        cell->SetName("Troop_" + std::to_string(troop.troop_id));
        SetTextAt(cell, "Label_Num", std::to_string(n + 1));
        ShowAt(cell, "Icon_Drop", false);
        _Set_Troop_Info(cell, troop);
    }
    _Table->Reposition();
    _ScrollView->ResetPosition();
}

void Def_Troop_List::_Set_Troop_Info(const Ref<Node>& obj, const TroopInfoPlugin& troop) {
    ui::Listen(obj).press = {this, &Def_Troop_List::OnPressShipObj};
    ShowAt(obj, "Lock", false);
    if (const Ref<ui::Sprite> status = obj->Find<ui::Sprite>("Icon_Status")) {
        status->SetSprite("icon_zzz");
        status->SetColor(Color::Bytes(255, 214, 71, 255));
    }
    // A troop's name is the player's own words: shown as typed, not as markup.
    SetTextAt(obj, "Label_Title", troop.name.empty() ? Format::GetTextData(kNoName) : ui::EscapeMarkup(troop.name));
    SetTextAt(obj, "Label_Value", Format::ValueFormat(SysPluginShip::GetTroopCombatPointByShips(troop.troop_id)));
    if (const Ref<Node> policy = obj->Find("TroopPolicy")) TroopPolicy::_SetTroopPolicy(policy, troop.policy);
}

// Acts on the press and ignores the release. The id is what follows the first underscore and must
// be a number to the very end: Troop_12 gives 12, while Troop_12a or a name without an underscore
// is dropped.
void Def_Troop_List::OnPressShipObj(Ref<Node> go, bool bPress) {
    if (!bPress || !go || !Panel_Page_Def_Set::_Instance) return;
    const std::string& name = go->Name();
    const size_t mark = name.find('_');
    if (mark == std::string::npos) return;
    int id = 0;
    const char* begin = name.data() + mark + 1;
    const char* end = name.data() + name.size();
    if (const auto [last, error] = std::from_chars(begin, end, id); error != std::errc() || last != end) return;
    // Takes the template off the sibling index again: the cell at child 3 is list index 2.
    Panel_Page_Def_Set::_Instance->SetCurrSelectedTroop(go->SiblingIndex() - 1, id);
}

// With four troops the table has five children, so index 3 is the last one accepted. Areas count
// from 0 and pictures from 1: area 1 shows Area02 and the label II.
void Def_Troop_List::_Set_Zone(int idx, int area) {
    if (!_Table || idx < 0 || idx + 1 >= _Table->GetNode()->ChildCount()) return;
    const Ref<Node> cell = _Table->GetNode()->ChildAt(idx + 1);
    ShowAt(cell, "Icon_Drop", false);
    if (area < 0) return;
    ShowAt(cell, "Icon_Drop", true);
    for (int picture = 1; picture <= 3; ++picture)
        ShowAt(cell, Format::Fill("Icon_Drop/Area0{0}", picture), picture == area + 1);
    if (area < 3) SetTextAt(cell, "Icon_Drop/Label", kZoneNames[area]);
}

// Null before _Init, and also for a troop that has no cell because it joined after the cells were
// built.
Ref<Node> Def_Troop_List::CellOf(const TroopInfoPlugin& troop) const {
    return _Table ? _Table->GetNode()->Find("Troop_" + std::to_string(troop.troop_id)) : nullptr;
}

// Unlocks every cell it finds before locking again, so a lock goes away by itself on the first
// pass after the attack ends.
void Def_Troop_List::_LockByWorking() {
    const bool attacked = Def_BattleMgr::_instance && Def_BattleMgr::_instance->bAttacking;
    for (int n = 0; n < TroopCount(); ++n) {
        const Ref<Node> cell = CellOf(TroopAt(n));
        if (!cell) continue;
        ShowAt(cell, "Lock", false);
        ui::Listen(cell).press = {this, &Def_Troop_List::OnPressShipObj};
        SetTextAt(cell, "Lock/Label_Title", SysPlugin::Sys_GetTextData(kLocked));
        SetTextColorAt(cell, "Lock/Label_Title", Color::White());
        if (const Ref<ui::Sprite> icon = cell->Find<ui::Sprite>("Lock/Icon")) icon->SetColor(Color::White());
        if (attacked && Def_Setting_Zone::IsIn_TroopList(n)) {
            ShowAt(cell, "Lock", true);
            // Without its press handler a locked cell cannot be picked up. The assignment above
            // puts the handler back on the next pass.
            ui::Listen(cell).press.Clear();
        }
    }
}

void Def_Troop_List::ExchangingShow() {
    for (int n = 0; n < TroopCount(); ++n) {
        const TroopInfoPlugin troop = TroopAt(n);
        const Ref<Node> cell = CellOf(troop);
        if (!cell) continue;
        const Ref<ui::Sprite> icon = cell->Find<ui::Sprite>("Icon_Power");
        if (!_MightType) {
            if (icon) icon->SetSprite("icon_power");
            SetTextAt(cell, "Label_Value",
                      Format::Fill("{0} {1}", Format::GetTextData(kPower),
                                   Format::ValueFormat(SysPluginShip::GetTroopCombatPointByShips(troop.troop_id))));
        } else {
            if (icon) icon->SetSprite("icon_collect");
            SetTextAt(cell, "Label_Value",
                      Format::Fill("{0} {1}", Format::GetTextData(kCargo),
                                   Format::ValueFormat(Format_Manager::GetTroopCargo(troop))));
        }
    }
    // Turned after the loop, so that one pass writes the same kind of value into all cells. It
    // starts false, which makes combat power the first.
    _MightType = !_MightType;
}
