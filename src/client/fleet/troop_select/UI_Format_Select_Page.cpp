/*
 * Lets the player put together a troop from free ships and captains and hands the result to
 * Done_Cb. OpenSelectPageFromRally copies the free stacks into three lists by ship type; picking a
 * ship takes one from its stack and fills the first free slot, and returning it reverses both. The
 * stack lists hold the true amounts, while ship_mod_list holds just the entries drawn for the last
 * ship tab opened, so amounts change in the stack first and in the entry afterwards, if there is
 * one. The totals for weight and captains are kept as running sums, whereas attack power is
 * recomputed from the slots.
 */
#include "client/fleet/troop_select/UI_Format_Select_Page.h"

#include <algorithm>
#include <string>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_select/Selected_Module.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(UI_Format_Select_Page);

namespace {

constexpr TextId kTab1{503000001}, kTab2{503000002}, kTab3{503000003}, kCaptainTab{328};
constexpr std::string_view kZeroShip = "shipinsid is zero";
constexpr TextId kNoShip{962000004};
// Follows the three ship tabs 0 to 2 and has to agree with the order of the labels given to the
// tab bar.
constexpr int kCaptainTabIndex = 3;

}  // namespace

// Must run before anything else on the page, as the other methods use these references without
// testing them.
void UI_Format_Select_Page::FindParts() {
    Ship_Scroll = Child("Ship_Scroll");
    Ship_Scroll_Grid = Child<ui::Grid>("Ship_Scroll/Ship_Scroll_View/Ship_Scroll_Grid");
    Captain_Scroll = Child("Captain_Scroll");
    Captain_Scroll_Grid = Child<ui::Grid>("Captain_Scroll/Captain_Scroll_View/Captain_Scroll_Grid");
    Selected_Scroll_Grid = Child<ui::Grid>("Selected_Scroll/Selected_ScrollView/Selected_Scroll_Grid");
    Btn_Release = Child("Selected_Section/Selected_List/Btn_Release");
    Btn_Auto = Child("Selected_Section/Selected_List/Btn_Auto");
    Btn_Done = Child("Btn_Done");
    tabs = Child<HorizontalTab>("Select_List/Grid/HorizontalTab");
    AP_Label = Child<ui::Label>("Selected_Section/Data_Part/Attack_Power/AP_Label");
    Weight_Label = Child<ui::Label>("Selected_Section/Data_Part/Weight_Limit/Weight_Label");
    Captain_Limit_Label = Child<ui::Label>("Selected_Section/Data_Part/Captain_Limit/Captain_Limit_Label");
}

// Prepares everything while filling in order: parts, data lists, clicks and tabs, then the slots.
// The page's node is activated last, when its contents are ready.
void UI_Format_Select_Page::OpenSelectPageFromRally(int slots) {
    FindParts();
    type1_ship_list.clear();
    type2_ship_list.clear();
    type3_ship_list.clear();
    // The stacks are copied, so picking lowers the page's own amounts and not those of the fleet.
    for (const ShipInstancePlugin& stack : SysPluginShip::GetFreeShipStacks()) {
        const Maybe<ShipData> row = SysPluginData::GetShipData(stack.m_DataID);
        // A stack without a data row gets type 0 and, like any type other than 1 to 3, appears on
        // no tab.
        const int type = row ? row->m_ShipType : 0;
        if (type == 1) type1_ship_list.push_back(stack);
        if (type == 2) type2_ship_list.push_back(stack);
        if (type == 3) type3_ship_list.push_back(stack);
    }
    Captain_list.clear();
    for (int index = 0; index < SysPluginCaptain::GetCaptainInstanceCount(); ++index) {
        const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstanceByIndex(index);
        // Locked captains are left out here, once per opening; the list isn't read again until the
        // page is opened anew.
        if (captain && !SysPluginCaptain::IsCaptainLock(captain->m_DataID)) Captain_list.push_back(*captain);
    }
    ui::Listen(Btn_Release).click = {this, &UI_Format_Select_Page::ReleaseClick};
    ui::Listen(Btn_Auto).click = {this, &UI_Format_Select_Page::AutoClick};
    ui::Listen(Btn_Done).click = {this, &UI_Format_Select_Page::DoneClick};
    tabs->SetUp({Format::GetTextData(kTab1), Format::GetTextData(kTab2), Format::GetTextData(kTab3),
                 Format::GetTextData(kCaptainTab)},
                0);
    tabs->RegisterOnClickTab({this, &UI_Format_Select_Page::TypeClick});
    // Draws the first tab from the lists filled above, so it can't move ahead of them.
    TypeClick(0);

    select_list.clear();
    // Slots from an earlier opening are removed together with their entries in select_list, so no
    // choice carries over.
    Selected_Scroll_Grid->GetNode()->DestroyChildren();
    for (int index = 0; index < slots; ++index) {
        const Ref<Node> node = slotTemplate->Clone(Selected_Scroll_Grid->GetNode());
        node->SetActive(true);
        const Ref<Selected_Module> slot = node->GetComponent<Selected_Module>();
        slot->Init();
        slot->SetShipClick({this, &UI_Format_Select_Page::SlotShipClick});
        slot->SetCaptainClick({this, &UI_Format_Select_Page::SlotCaptainClick});
        // The slot reports a leaving captain itself, which covers both a click on the captain and
        // the removal of its ship.
        slot->RegisterCaptainUnlocked({this, &UI_Format_Select_Page::SetCaptainUnlocked});
        select_list.push_back(slot);
    }
    Selected_Scroll_Grid->RepositionLater();
    GetNode()->SetActive(true);
}

// New slots start empty, so the running sums must be back at 0 by the next opening. They are reset
// here rather than in OpenSelectPageFromRally, which relies on the page having been hidden in
// between.
void UI_Format_Select_Page::OnDisabled() {
    weight_power = 0;
    captain_count = 0;
}

// Any other type, the captain tab included, falls back to the first list. Callers that compare the
// result have to rule out the captain tab themselves.
const std::vector<ShipInstancePlugin>& UI_Format_Select_Page::Stacks(ListType type) const {
    if (type == ListType::Type2) return type2_ship_list;
    if (type == ListType::Type3) return type3_ship_list;
    return type1_ship_list;
}

// An index outside 0 to 3 is ignored. The index is cast straight to ListType, so the order of the
// enum has to follow the order of the tabs.
void UI_Format_Select_Page::TypeClick(int index) {
    if (index < 0 || index > kCaptainTabIndex) return;
    current_listtype = static_cast<ListType>(index);
    if (index == kCaptainTabIndex) return ShowCaptainList();
    ShowShipList(current_listtype);
}

// Builds one entry and records it in ship_mod_list, where EntryOf finds it. It doesn't arrange the
// grid, so a caller adding several entries asks for that once at the end.
Ref<Format_Select_Ship_Module> UI_Format_Select_Page::MakeShipEntry(const ShipInstancePlugin& stack) {
    const Ref<Node> node = shipTemplate->Clone(Ship_Scroll_Grid->GetNode());
    node->SetActive(true);
    const Ref<Format_Select_Ship_Module> entry = node->GetComponent<Format_Select_Ship_Module>();
    entry->Init();
    entry->SetShipClick({this, &UI_Format_Select_Page::ShipClick});
    entry->SetByShipInstancePlugin(stack);
    ship_mod_list.push_back(entry);
    return entry;
}

void UI_Format_Select_Page::ShowShipList(ListType type) {
    Captain_Scroll->SetActive(false);
    // The references go together with the nodes, so EntryOf can't return an entry of the previous
    // tab.
    ship_mod_list.clear();
    Ship_Scroll_Grid->GetNode()->DestroyChildren();
    for (const ShipInstancePlugin& stack : Stacks(type)) {
        // Stacks used up by earlier picks get no entry; ReturnShip creates one when a ship comes
        // back.
        if (stack.m_CurrNum > 0) MakeShipEntry(stack);
    }
    Ship_Scroll->SetActive(true);
    Ship_Scroll_Grid->RepositionLater();
}

// Leaves ship_mod_list untouched: the ship entries are only hidden, and their amounts still follow
// when ships are returned.
void UI_Format_Select_Page::ShowCaptainList() {
    Ship_Scroll->SetActive(false);
    captain_mod_list.clear();
    Captain_Scroll_Grid->GetNode()->DestroyChildren();
    for (const CaptainInstance& captain : Captain_list) {
        const Ref<Node> node = captainTemplate->Clone(Captain_Scroll_Grid->GetNode());
        node->SetActive(true);
        const Ref<Format_Select_Captain_Module> entry = node->GetComponent<Format_Select_Captain_Module>();
        entry->Init();
        entry->SetCaptainClick({this, &UI_Format_Select_Page::CaptainClick});
        entry->SetByCaptainInstance(captain);
        captain_mod_list.push_back(entry);
    }
    Captain_Scroll->SetActive(true);
    Captain_Scroll_Grid->RepositionLater();
}

// Returns the address of the member list itself, so callers can change the stack in it and can
// compare the list with the one on display. A result other than null guarantees that a find by the
// same id succeeds.
std::vector<ShipInstancePlugin>* UI_Format_Select_Page::ListOf(int shipInsID) {
    for (std::vector<ShipInstancePlugin>* list : {&type1_ship_list, &type2_ship_list, &type3_ship_list}) {
        if (std::ranges::count(*list, shipInsID, &ShipInstancePlugin::m_ID) > 0) return list;
    }
    return nullptr;
}

// Gives null when the ship belongs to another tab or its entry was removed at amount 0; neither is
// an error.
Ref<Format_Select_Ship_Module> UI_Format_Select_Page::EntryOf(int shipInsID) const {
    for (const Ref<Format_Select_Ship_Module>& entry : ship_mod_list) {
        if (entry && entry->ShipInsID == shipInsID) return entry;
    }
    return nullptr;
}

void UI_Format_Select_Page::ShipClick(Ref<Node> go) {
    if (const Ref<Format_Select_Ship_Module> entry = go->FindInParents<Format_Select_Ship_Module>())
        ChooseShip(entry->ShipInsID);
}

// Shared by the click on an entry and the automatic fill. All checks come before the first change,
// so a refused pick leaves stack, entry, weight and slots as they were.
void UI_Format_Select_Page::ChooseShip(int shipInsID) {
    if (shipInsID == 0) {
        Debuger::Log(kZeroShip);
        return Msg::Show(std::string(kZeroShip));
    }
    // One ship stack may fill several slots, one ship each, so the search is for a slot without a
    // ship and not for one lacking this id.
    const auto free = std::ranges::find_if(select_list, [](const auto& slot) { return slot->ShipInsID == 0; });
    if (free == select_list.end()) return Debuger::Log("No Empty Ship Slot");
    std::vector<ShipInstancePlugin>* list = ListOf(shipInsID);
    if (!list) return Debuger::Log("No this InsID in Any of shiplist");
    ShipInstancePlugin& stack = *std::ranges::find(*list, shipInsID, &ShipInstancePlugin::m_ID);
    if (stack.m_CurrNum < 1) return Debuger::Log("ShipAmount Not Enough");
    --stack.m_CurrNum;
    // The automatic fill may take a ship from a tab that isn't drawn; then there is no entry to
    // update.
    if (const Ref<Format_Select_Ship_Module> entry = EntryOf(shipInsID)) {
        entry->SetShipAmount(stack.m_CurrNum);
        if (stack.m_CurrNum == 0) {
            // The entry leaves the list before its node is destroyed, so a later EntryOf can't
            // find a dead one. The local reference keeps it reachable for the next line.
            std::erase(ship_mod_list, entry);
            entry->GetNode()->DestroyNow();
            Ship_Scroll_Grid->RepositionLater();
        }
    }
    weight_power += Format_Manager::GetShipWeightByInsID(shipInsID);
    ShowWeight();
    (*free)->SetShipByInsID(shipInsID);
    RefreshAttackPower();
}

void UI_Format_Select_Page::CaptainClick(Ref<Node> go) {
    if (const Ref<Format_Select_Captain_Module> entry = go->FindInParents<Format_Select_Captain_Module>())
        ChooseCaptain(entry->CaptainInsID);
}

// A captain goes to the first slot that has a ship but no captain. With slots (12, 7), (0, 0) and
// (15, 0), written as ship and captain, the third is taken; without such a slot nothing happens.
void UI_Format_Select_Page::ChooseCaptain(int captainId) {
    if (captainId == 0) return Debuger::Log("Captain id is zero");
    const auto free = std::ranges::find_if(
        select_list, [](const auto& slot) { return slot->ShipInsID != 0 && slot->CaptainInsID == 0; });
    if (free == select_list.end()) return Debuger::Log("No Empty Captain Slot");
    (*free)->SetCaptainByInsID(captainId);
    if (Captain_list.empty()) {
        Debuger::Log("CaptainList not Init");
    } else if (std::ranges::count(Captain_list, captainId, &CaptainInstance::m_DataID) == 0) {
        Debuger::Log("No this Captain InsID, Can't Locked");
    }
    ++captain_count;
    ShowCaptainCount();
}

// The counterpart of ChooseShip; the slot must hold a ship. The stack gets its ship back first, so
// that the entry shows the new amount.
void UI_Format_Select_Page::ReturnShip(const Ref<Selected_Module>& slot) {
    const int shipInsID = slot->ShipInsID;
    if (std::vector<ShipInstancePlugin>* list = ListOf(shipInsID)) {
        ShipInstancePlugin& stack = *std::ranges::find(*list, shipInsID, &ShipInstancePlugin::m_ID);
        ++stack.m_CurrNum;
        // An existing entry just gets the new amount. Without one, an entry is made only when the
        // amount rises from 0 to 1 and the stack's own tab is on display. The captain tab is
        // excluded by name because Stacks would answer it with the first ship list. For other tabs
        // ShowShipList makes the entry when they are opened.
        if (const Ref<Format_Select_Ship_Module> entry = EntryOf(shipInsID)) {
            entry->SetShipAmount(stack.m_CurrNum);
        } else if (stack.m_CurrNum == 1 && list == &Stacks(current_listtype) && current_listtype != ListType::Captain) {
            MakeShipEntry(stack);
            Ship_Scroll_Grid->RepositionLater();
        }
    }
    weight_power -= Format_Manager::GetShipWeightByInsID(shipInsID);
    ShowWeight();
    // Also clears the captain, whose callback lowers the captain count. Attack power is summed
    // afterwards, when the slot no longer counts.
    slot->ClearShip();
    RefreshAttackPower();
}

// The button sits directly below the slot's node, so its parent carries the module. A click on an
// empty ship half does nothing.
void UI_Format_Select_Page::SlotShipClick(Ref<Node> go) {
    const Ref<Selected_Module> slot = go->Parent()->GetComponent<Selected_Module>();
    if (slot && slot->ShipInsID != 0) ReturnShip(slot);
}

// An empty captain half leads to the captain tab; a filled one gives its captain up.
void UI_Format_Select_Page::SlotCaptainClick(Ref<Node> go) {
    const Ref<Selected_Module> slot = go->Parent()->GetComponent<Selected_Module>();
    if (!slot) return;
    if (slot->CaptainInsID == 0) {
        tabs->SetTabToIndex(kCaptainTabIndex);
        return TypeClick(kCaptainTabIndex);
    }
    // The count is corrected through the slot's callback, so only the attack power remains to be
    // refreshed here.
    slot->ClearCaptain();
    RefreshAttackPower();
}

// Called by a slot after it has dropped its captain. A slot that had none reports 0, which must
// not lower the count.
void UI_Format_Select_Page::SetCaptainUnlocked(int captainId) {
    if (captainId == 0) return;
    if (Captain_list.empty()) return Debuger::Log("CaptainList not Init");
    if (std::ranges::count(Captain_list, captainId, &CaptainInstance::m_DataID) == 0)
        return Debuger::Log("No this Captain InsID, Can't Unlocked");
    --captain_count;
    ShowCaptainCount();
}

// ReturnShip empties the slots but doesn't change select_list, so looping over it is fine.
void UI_Format_Select_Page::ReleaseClick(Ref<Node>) {
    for (const Ref<Selected_Module>& slot : select_list) {
        if (slot->ShipInsID != 0) ReturnShip(slot);
    }
}

// Fills up the troop with the first ships still available, in the order of the type lists. If
// three are wanted and type 1 has one stack of 2, both of those are taken and the third comes from
// type 2. Ships already chosen stay in their slots.
void UI_Format_Select_Page::AutoClick(Ref<Node>) {
    const int filled =
        static_cast<int>(std::ranges::count_if(select_list, [](const auto& s) { return s->ShipInsID != 0; }));
    // With a maximum of 5 and 2 slots filled, 3 attempts are made; a result of 0 or less makes
    // none.
    const int wanted = Format_Manager::Instance().format_slot_max - filled;
    for (int attempt = 0; attempt < wanted; ++attempt) {
        // The search starts over for each attempt, because ChooseShip lowers the amount and may
        // have used up the stack. If next is still 0 after all three lists, no ship is left and
        // the loop ends early.
        int next = 0;
        for (const std::vector<ShipInstancePlugin>* list : {&type1_ship_list, &type2_ship_list, &type3_ship_list}) {
            const auto found = std::ranges::find_if(*list, [](const ShipInstancePlugin& s) { return s.m_CurrNum > 0; });
            if (found != list->end()) {
                next = found->m_ID;
                break;
            }
        }
        if (next == 0) break;
        ChooseShip(next);
    }
}

// Builds two parallel arrays in slot order and skips slots without a ship. Slots (12, 7), (0, 0)
// and (15, 0) give ships 12 and 15, captains 7 and 0, and a size of 2; the 0 keeps the captains
// aligned with their ships.
TroopInfo UI_Format_Select_Page::GetTroopInfo() const {
    TroopInfo troop;
    for (const Ref<Selected_Module>& slot : select_list) {
        if (slot->ShipInsID == 0) continue;
        troop.m_ShipInsIDArray.push_back(slot->ShipInsID);
        troop.m_CaptainInsIDArray.push_back(slot->CaptainInsID);
    }
    troop.m_ArraySize = static_cast<int>(troop.m_ShipInsIDArray.size());
    return troop;
}

// At least one ship is required, while captains are optional. The page stays open here; what
// follows is up to Done_Cb.
void UI_Format_Select_Page::DoneClick(Ref<Node>) {
    const TroopInfo troop = GetTroopInfo();
    if (troop.m_ArraySize == 0) {
        engine::Log::Warning("Please Select At Least One Ship");
        return Msg::Show(kNoShip);
    }
    if (!Done_Cb) return Debuger::Log("Btn_Cb isn't assigned!");
    Done_Cb(troop);
}

// Summed afresh from the slots, since a ship's points are asked for together with its captain and
// can't be tracked per ship alone. With no ships the label shows 0.
void UI_Format_Select_Page::RefreshAttackPower() {
    int power = 0;
    for (const Ref<Selected_Module>& slot : select_list) {
        if (slot->ShipInsID != 0) power += SysPluginShip::GetShipCombatPoint_A(slot->ShipInsID, slot->CaptainInsID);
    }
    AP_Label->SetText(std::to_string(power));
}

void UI_Format_Select_Page::ShowWeight() {
    Weight_Label->SetText(std::to_string(weight_power));
}

// With three captains chosen the label reads "3/8".
void UI_Format_Select_Page::ShowCaptainCount() {
    Captain_Limit_Label->SetText(std::to_string(captain_count) + "/8");
}
