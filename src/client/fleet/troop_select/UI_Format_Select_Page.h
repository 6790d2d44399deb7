#pragma once

#include <vector>

#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "client/fleet/troop_scene/Format_Enter_Type.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Label;
}  // namespace ui
class Format_Select_Captain_Module;
class Format_Select_Ship_Module;
class HorizontalTab;
class Selected_Module;

/// The quick troop picker: a row of slots, each holding one ship taken from the player's stacks and perhaps a
/// captain, which it hands to its owner as a troop. It sends nothing to the core itself, and never closes itself.
class UI_Format_Select_Page : public engine::Component {
public:
    enum class ListType { Type1, Type2, Type3, Captain };

    void RegisterDone_CB(Action<const TroopInfo&> done) { Done_Cb = std::move(done); }
    void UnRegisterDone_CB() { Done_Cb = nullptr; }
    void SetEnterType(Format_Enter_Type type) { enter_type = type; }
    Format_Enter_Type GetEnterType() const { return enter_type; }
    /// Fresh lists and that many empty slots.
    void OpenSelectPageFromRally(int slots);

    void ShipClick(Ref<Node> go);
    void CaptainClick(Ref<Node> go);
    void SlotShipClick(Ref<Node> go);
    void SlotCaptainClick(Ref<Node> go);
    void ReleaseClick(Ref<Node> go);
    void AutoClick(Ref<Node> go);
    void DoneClick(Ref<Node> go);
    void TypeClick(int index);
    /// What a slot reports when its captain leaves it.
    void SetCaptainUnlocked(int captainId);

    /// Places one ship of the stack in the first slot without one.
    void ChooseShip(int shipInsID);
    /// Puts the captain in the first slot that has a ship and no captain.
    void ChooseCaptain(int captainId);
    /// The troop of the slots that hold a ship.
    TroopInfo GetTroopInfo() const;

    int WeightPower() const { return weight_power; }
    int CaptainCount() const { return captain_count; }
    const std::vector<Ref<Selected_Module>>& Slots() const { return select_list; }
    const std::vector<Ref<Format_Select_Ship_Module>>& ShipEntries() const { return ship_mod_list; }
    const std::vector<ShipInstancePlugin>& Stacks(ListType type) const;

private:
    void OnDisabled() override;
    void FindParts();
    void ShowShipList(ListType type);
    void ShowCaptainList();
    std::vector<ShipInstancePlugin>* ListOf(int shipInsID);
    Ref<Format_Select_Ship_Module> EntryOf(int shipInsID) const;
    Ref<Format_Select_Ship_Module> MakeShipEntry(const ShipInstancePlugin& stack);
    void ReturnShip(const Ref<Selected_Module>& slot);
    void RefreshAttackPower();
    void ShowWeight();
    void ShowCaptainCount();

    Format_Enter_Type enter_type = Format_Enter_Type::None;
    Ref<Node> Ship_Scroll, Captain_Scroll;
    Ref<ui::Grid> Ship_Scroll_Grid, Captain_Scroll_Grid, Selected_Scroll_Grid;
    Ref<Node> Btn_Release, Btn_Auto, Btn_Done;
    Ref<HorizontalTab> tabs;
    Ref<ui::Label> AP_Label, Weight_Label, Captain_Limit_Label;
    Ref<Node> slotTemplate, shipTemplate, captainTemplate;
    int weight_power = 0;
    int captain_count = 0;
    std::vector<ShipInstancePlugin> type1_ship_list, type2_ship_list, type3_ship_list;
    std::vector<CaptainInstance> Captain_list;
    std::vector<Ref<Selected_Module>> select_list;
    std::vector<Ref<Format_Select_Ship_Module>> ship_mod_list;
    std::vector<Ref<Format_Select_Captain_Module>> captain_mod_list;
    ListType current_listtype = ListType::Type1;
    Action<const TroopInfo&> Done_Cb;

    FIELDS(slotTemplate, shipTemplate, captainTemplate);
};
