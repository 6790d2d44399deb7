/*
 * Keeps the chosen captains and ships of the edited troop in step with the lists, the portraits,
 * the 3D stage and the command cost. Captain changes end in AddCaptainContainer or
 * RemoveCaptainSlot, which also note in trans_data who would leave another troop and work out the
 * cost limit anew. Ship changes pass through SetShipToSlot or SlotShipClick, which move ships
 * between stack and slot and adjust curr_dominance. An instance id of 0 stands for an empty slot
 * throughout. captaincontainer_list and captain_selected_list run in parallel, so one index must
 * mean the same captain in both.
 */
#include <algorithm>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_scene/edit/Format_CaptainContainer.h"
#include "client/fleet/troop_scene/edit/UI_Format_Edit_Page.h"
#include "client/fleet/troop_scene/list/Hero_Box.h"
#include "client/fleet/troop_scene/list/ShipSelected.h"
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"
#include "client/fleet/units/CommonUnit.h"
#include "client/pve/UI_PVEStage.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

namespace {

constexpr TextId kTransferTitle{900034}, kTransferQuestion{900035}, kYes{100004001}, kNo{100004002};
constexpr TextId kCannotLeave{900702}, kLockedSlot{900930}, kNoShipLeft{900163};
constexpr TextId kNotIdle{962000005};
constexpr std::string_view kZeroShip = "shipinsid is zero";
constexpr std::string_view kCostBelowZero = "dominance_error!";
constexpr std::string_view kOverLimit = "[FF806F]{0}[-]/{1}";
constexpr TextId kUnnamed{93};
constexpr int kIdle = 0, kInTroop = 1;

/// The name that the troop list shows: an unnamed troop goes by its number in the list.
std::string TroopNameOf(int troopId) {
    // A stored name wins. Otherwise the place in the refreshed attack_list gives the number,
    // counted from 1: a troop at index 2 ends in "#3". A troop that is not in that list yields an
    // empty string.
    const TroopInfo troop = Format_Manager::GetTroopInfoByID(troopId);
    if (troop.troopinfo_plugin && !troop.troopinfo_plugin->name.empty()) return troop.troopinfo_plugin->name;
    Format_Manager::Instance().RefreshTroopData();
    const std::vector<TroopInfo>& troops = Format_Manager::Instance().attack_list;
    for (int index = 0; index < std::ssize(troops); ++index) {
        if (troops[index].troopinfo_plugin && troops[index].troopinfo_plugin->troop_id == troopId)
            return Format::Fill("{0}#{1}", Format::GetTextData(kUnnamed), index + 1);
    }
    return {};
}

// Entries are matched by their scene node, null entries are skipped, and -1 means that no entry
// owns the node.
template <class T>
int IndexIn(const std::vector<Ref<T>>& list, const Ref<Node>& node) {
    for (int index = 0; index < std::ssize(list); ++index) {
        if (list[index] && list[index]->GetNode() == node) return index;
    }
    return -1;
}

}  // namespace

// Locked slots are passed over, so null can mean that the open slots are full while locked ones
// are still empty.
Ref<Format_CaptainContainer> UI_Format_Edit_Page::GetNextEmptyCaptainSlot() const {
    for (const Ref<Format_CaptainContainer>& slot : captaincontainer_list) {
        if (!slot->IsLocked() && slot->GetInsID() == 0) return slot;
    }
    return nullptr;
}

int UI_Format_Edit_Page::GetNextEmptyShipSlotIndex() const {
    for (int index = 0; index < std::ssize(ship_selected_list); ++index) {
        if (ship_selected_list[index]->GetInsID() == 0) return index;
    }
    return -1;
}

// A damaged ship keeps its id in the slot, so such a slot is not empty, yet a new ship may replace
// it.
int UI_Format_Edit_Page::GetNextDamageShipSlotIndex() const {
    for (int index = 0; index < std::ssize(ship_selected_list); ++index) {
        if (ship_selected_list[index]->GetInsID() != 0 && ship_selected_list[index]->isDamage()) return index;
    }
    return -1;
}

// Damaged ships count as places to fill, because PlaceShipAt releases them first. A free captain
// slot counts only if GetNextAutoHero also finds somebody to put there.
bool UI_Format_Edit_Page::AutoHasPlaceToFill() const {
    if (GetNextEmptyShipSlotIndex() >= 0 || GetNextDamageShipSlotIndex() >= 0) return true;
    return GetCurrentHeroEmptyCount() > 0 && GetNextAutoHero();
}

Ref<ShipSelected> UI_Format_Edit_Page::GetNextEmptyShipSlot() const {
    const int index = GetNextEmptyShipSlotIndex();
    return index < 0 ? nullptr : ship_selected_list[index];
}

Ref<ShipSelected> UI_Format_Edit_Page::GetNextDamageShipSlot() const {
    const int index = GetNextDamageShipSlotIndex();
    return index < 0 ? nullptr : ship_selected_list[index];
}

// An id of 0 would match any empty slot, so pass real captain ids.
bool UI_Format_Edit_Page::IsCaptainSelected(int id) const {
    return std::ranges::any_of(captaincontainer_list, [id](const auto& slot) { return slot->GetInsID() == id; });
}

// Looks at curr_info and not at the slots: a captain just taken out of a slot on this page still
// belongs to the troop and may be put back.
bool UI_Format_Edit_Page::IsCaptainInCurrentTroop(int id) const {
    return id != 0 && std::ranges::count(curr_info.m_CaptainInsIDArray, id) > 0;
}

bool UI_Format_Edit_Page::IsCaptainIdle(int id) const {
    // The state call fills in a troop id as well, which is not needed here.
    int troop = 0;
    return SysPluginCaptain::GetCaptainState(GetCurrentTroopType(), id, troop) == kIdle;
}

// While a PvE stage exists, a captain who is not yet seated may be chosen whatever his state.
// Elsewhere he must belong to this troop or be idle.
bool UI_Format_Edit_Page::IsCaptainCanBeSelectedToTroop(int id) const {
    if (IsCaptainSelected(id)) return false;
    if (UI_PVEStage::Instance || IsCaptainInCurrentTroop(id)) return true;
    return IsCaptainIdle(id);
}

int UI_Format_Edit_Page::GetSelectCaptainCount() const {
    return static_cast<int>(
        std::ranges::count_if(captaincontainer_list, [](const auto& slot) { return slot->GetInsID() != 0; }));
}

int UI_Format_Edit_Page::GetCaptainSlotByInsID(int id) const {
    for (int index = 0; index < std::ssize(captaincontainer_list); ++index) {
        if (captaincontainer_list[index]->GetInsID() == id) return index;
    }
    return -1;
}

// A slot index out of range reads like an empty slot and gives 0.
int UI_Format_Edit_Page::GetCaptainInsIDBySlot(int slot) const {
    return slot >= 0 && slot < std::ssize(captaincontainer_list) ? captaincontainer_list[slot]->GetInsID() : 0;
}

Ref<CommonUnit> UI_Format_Edit_Page::CaptainCellOf(int id) const {
    for (const Ref<::CommonUnit>& cell : captain_mod_list) {
        if (cell && cell->GetInsID() == id) return cell;
    }
    return nullptr;
}

Ref<CommonUnit> UI_Format_Edit_Page::ShipCellOf(int id) const {
    for (const Ref<::CommonUnit>& cell : ship_mod_list) {
        if (cell && cell->GetInsID() == id) return cell;
    }
    return nullptr;
}

// Captains

void UI_Format_Edit_Page::SetCaptainToSlot(int _ins_id, int _slot_idx) {
    if (_ins_id == 0) return Debuger::Log("Captain id is zero");
    const Ref<Format_CaptainContainer> free = GetNextEmptyCaptainSlot();
    // _slot_idx matters only when no open slot is empty: then the drop replaces the captain
    // sitting there. Otherwise the first free slot is used, so a drop on slot 2 with slot 0 empty
    // fills slot 0.
    if (!free) {
        const bool open = _slot_idx >= 0 && _slot_idx < std::ssize(captaincontainer_list) &&
                          !captaincontainer_list[_slot_idx]->IsLocked();
        if (open) ChangeCaptainToSlot(_slot_idx, _ins_id);
        return;
    }
    const int state = GetCaptainState(_ins_id);
    // Captains of this very troop are in the kInTroop state too, but need no transfer question.
    if (state == kIdle || (state == kInTroop && IsCaptainInCurrentTroop(_ins_id))) {
        if (IsCaptainCanBeSelectedToTroop(_ins_id)) AddCaptainContainer(free, _ins_id);
        return;
    }
    if (state != kInTroop) return Msg::Show(kNotIdle);
    // A captain of another troop moves only if the core lets that troop lose him, and only after
    // the player agrees. The slot is passed on as an index, with -1 for no replacement.
    if (CheckTransferDataByInsID(_ins_id))
        return ConfirmTransfer(_ins_id, IndexIn(captaincontainer_list, free->GetNode()), -1);
    if (Format_Manager::GetNormalTroopIDByCaptainInsID(_ins_id) != troop_id) Msg::Show(kCannotLeave);
}

void UI_Format_Edit_Page::ChangeCaptainToSlot(int slot, int newInsID) {
    const int state = GetCaptainState(newInsID);
    if (state == kIdle || (state == kInTroop && IsCaptainInCurrentTroop(newInsID))) {
        // Tested before the removal, so that a refused newcomer does not cost the seated captain
        // his place.
        if (!IsCaptainCanBeSelectedToTroop(newInsID)) return;
        RemoveCaptainSlot(captaincontainer_list.at(slot));
        // The removal has closed the gap, so the newcomer goes in last and not into the given
        // slot: replacing slot 0 of [11, 12, 13] with 14 gives [12, 13, 14]. A slot is free by
        // now, so -1 is never used as an index.
        return SetCaptainToSlot(newInsID, -1);
    }
    if (state != kInTroop) return;
    if (CheckTransferDataByInsID(newInsID)) return ConfirmTransfer(newInsID, -1, slot);
    if (Format_Manager::GetNormalTroopIDByCaptainInsID(newInsID) != troop_id) Msg::Show(kCannotLeave);
}

// Give either slot, for a free place, or replacedSlot, for a swap, and -1 for the other. Nothing
// changes until the player says yes.
void UI_Format_Edit_Page::ConfirmTransfer(int captain, int slot, int replacedSlot) {
    if (!PopWindowManager::instance) return;
    const std::string troopName = TroopNameOf(Format_Manager::GetNormalTroopIDByCaptainInsID(captain));
    const Action<> yes{this, [this, captain, slot, replacedSlot] {
                           if (replacedSlot >= 0) {
                               RemoveCaptainSlot(captaincontainer_list.at(replacedSlot));
                               // The removal shifts the remaining captains forward, so the free
                               // slot has to be looked up afterwards.
                               if (const Ref<Format_CaptainContainer> free = GetNextEmptyCaptainSlot())
                                   AddCaptainContainer(free, captain);
                           } else if (captaincontainer_list.at(slot)->GetInsID() == 0) {
                               // The slot was free when the question was asked; the condition
                               // above tests it again, so that an occupant who came in meanwhile
                               // is not overwritten.
                               AddCaptainContainer(captaincontainer_list.at(slot), captain);
                           }
                       }};
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kTransferTitle),
        {Format::Text(kTransferQuestion, Format_Manager::GetCaptainNameByInsID(captain), troopName)}, yes,
        {this, &UI_Format_Edit_Page::ClosePopWindow}, Format::GetTextData(kYes), Format::GetTextData(kNo),
        {this, &UI_Format_Edit_Page::ClosePopWindow});
}

void UI_Format_Edit_Page::AddCaptainContainer(const Ref<Format_CaptainContainer>& container, int id) {
    // The slot must hold the id before SyncDominanceLimit runs, since the limit is computed from
    // the ids in the slots.
    container->SetLayoutByInsID(id);
    const int index = IndexIn(captaincontainer_list, container->GetNode());
    if (index >= 0) captain_selected_list.at(index)->SetImgByInsID(id);
    // The list may not show this captain at the moment; then there is no cell to block.
    if (const Ref<::CommonUnit> cell = CaptainCellOf(id)) cell->SetBlock();
    AddTransferDataByInsID(id);
    SyncDominanceLimit();
    CheckAndSetDoneButtonStatus();
    CheckAndSetAutoButtonStatus();
}

void UI_Format_Edit_Page::RemoveCaptainSlot(const Ref<Format_CaptainContainer>& container) {
    // Read before Release empties the slot, because the list cell and the transfer record are
    // found by this id.
    const int id = container->GetInsID();
    if (id == 0) return;
    container->Release();
    const int index = IndexIn(captaincontainer_list, container->GetNode());
    if (index >= 0) captain_selected_list.at(index)->Setempty();
    if (const Ref<::CommonUnit> cell = CaptainCellOf(id)) cell->SetUnBlock();
    RemoveTransferDataByInsID(id);
    // Packing follows the release, so the removed captain is not collected again, and precedes the
    // new limit, which reads the final slots.
    PackCaptains();
    SyncDominanceLimit();
    CheckAndSetDoneButtonStatus();
    CheckAndSetAutoButtonStatus();
}

// Closes gaps while keeping the order: [0, 7, 9] becomes [7, 9, 0]. Ids are collected first and
// the slots emptied next, so no captain is overwritten before he is copied.
void UI_Format_Edit_Page::PackCaptains() {
    std::vector<int> staying;
    for (const Ref<Format_CaptainContainer>& slot : captaincontainer_list) {
        if (slot->GetInsID() != 0) staying.push_back(slot->GetInsID());
    }
    // With nobody left there is nothing to move, and RemoveCaptainSlot has already cleared the
    // portrait.
    if (staying.empty()) return;
    for (const Ref<Format_CaptainContainer>& slot : captaincontainer_list) {
        if (slot->GetInsID() != 0) slot->Release();
    }
    for (int index = 0; index < std::ssize(staying); ++index)
        captaincontainer_list.at(index)->SetLayoutByInsID(staying[index]);
    RefreshHeroBox();
}

// An occupied slot is emptied, a locked one explains itself, and an open empty one does not react.
void UI_Format_Edit_Page::SlotCaptainClick(Ref<Node> go) {
    const int index = IndexIn(captaincontainer_list, go);
    if (index < 0) return;
    const Ref<Format_CaptainContainer>& slot = captaincontainer_list[index];
    if (slot->GetInsID() != 0) return RemoveCaptainSlot(slot);
    if (slot->IsLocked()) Msg::Show(kLockedSlot);
}

// Rebuilds the portraits from the slots. The id is tested before the lock, so a captain in a
// locked slot would still be shown.
void UI_Format_Edit_Page::RefreshHeroBox() {
    for (int index = 0; index < std::ssize(captaincontainer_list); ++index) {
        const int id = captaincontainer_list[index]->GetInsID();
        if (id != 0) {
            captain_selected_list.at(index)->SetImgByInsID(id);
        } else if (captaincontainer_list[index]->IsLocked()) {
            captain_selected_list.at(index)->SetLock();
        } else {
            captain_selected_list.at(index)->Setempty();
        }
    }
}

// Transfers from other troops

bool UI_Format_Edit_Page::CheckTransferDataByInsID(int id) const {
    // The check asks the core about a copy, so that nothing is recorded before the player agrees.
    const int troop = Format_Manager::GetNormalTroopIDByCaptainInsID(id);
    const auto record = std::ranges::find(trans_data, troop, &TransferData::troopid);
    // If [5] is recorded for the troop and 8 is asked about, the core judges [5, 8] together,
    // since captains may be allowed to leave singly but not jointly.
    std::vector<int> leaving = record == trans_data.end() ? std::vector<int>{} : record->CaptainInsID_list;
    // A captain who is already recorded gives false, the same answer as a refusal by the core.
    if (std::ranges::count(leaving, id) > 0) {
        if (ShowDebug) Debuger::Log("there is already this captain in transfer_data!");
        return false;
    }
    leaving.push_back(id);
    return SysPluginFormat::IsRemoveTroopCaptainValid(troop, leaving);
}

// Keeps one record per troop and each captain once in it. The troop is the one Format_Manager
// reports for the captain, not the troop being edited.
void UI_Format_Edit_Page::AddTransferDataByInsID(int id) {
    const int troop = Format_Manager::GetNormalTroopIDByCaptainInsID(id);
    const auto record = std::ranges::find(trans_data, troop, &TransferData::troopid);
    if (record == trans_data.end()) {
        trans_data.emplace_back(troop).CaptainInsID_list.push_back(id);
    } else if (std::ranges::count(record->CaptainInsID_list, id) > 0) {
        if (ShowDebug) Debuger::Log("已存在變更資料裡");
    } else {
        record->CaptainInsID_list.push_back(id);
    }
}

// The record itself stays when its last captain is erased, so later checks may ask the core about
// an empty list.
void UI_Format_Edit_Page::RemoveTransferDataByInsID(int id) {
    const int troop = Format_Manager::GetNormalTroopIDByCaptainInsID(id);
    for (TransferData& record : trans_data) {
        if (record.troopid != troop) continue;
        if (std::erase(record.CaptainInsID_list, id) == 0 && ShowDebug) Debuger::Log("未有此筆資料在變更清單裡!");
    }
}

bool UI_Format_Edit_Page::CheckTransferDataByTroopID(int troop) const {
    const auto record = std::ranges::find(trans_data, troop, &TransferData::troopid);
    if (record == trans_data.end()) {
        if (ShowDebug) Debuger::Log("No this troop id in transfer_data");
        return false;
    }
    return SysPluginFormat::IsRemoveTroopCaptainValid(troop, record->CaptainInsID_list);
}

// True means that at least one record fails its check, not that all pass. With no records the
// result is false.
bool UI_Format_Edit_Page::CheckAllTransferData() const {
    return std::ranges::any_of(
        trans_data, [this](const TransferData& record) { return !CheckTransferDataByTroopID(record.troopid); });
}

// Ships

std::vector<ShipInstancePlugin>* UI_Format_Edit_Page::GetShipTypeListByShipInsID(int id) {
    // Returns a pointer to the member list itself, so that callers change the real stacks; null
    // means that none of the three holds the id.
    for (std::vector<ShipInstancePlugin>* list : {&type1_ship_list, &type2_ship_list, &type3_ship_list}) {
        if (std::ranges::count(*list, id, &ShipInstancePlugin::m_ID) > 0) return list;
    }
    return nullptr;
}

bool UI_Format_Edit_Page::MinusShipNumByInsId(int id) {
    // PvE does not use up ships, so the request succeeds and no count changes.
    if (IsPve()) return true;
    std::vector<ShipInstancePlugin>* list = GetShipTypeListByShipInsID(id);
    if (!list) {
        Debuger::Log("No this InsID in Any of shiplist");
        return false;
    }
    // The lookup cannot fail here, because the list was chosen for containing this id.
    ShipInstancePlugin& stack = *std::ranges::find(*list, id, &ShipInstancePlugin::m_ID);
    if (stack.m_CurrNum < 1) {
        Debuger::Log("ShipAmount Not Enough");
        return false;
    }
    --stack.m_CurrNum;
    // The list of all stacks counts the same ships.
    if (const auto all = std::ranges::find(ship_list, id, &ShipInstancePlugin::m_ID); all != ship_list.end())
        all->m_CurrNum = stack.m_CurrNum;
    if (const Ref<::CommonUnit> cell = ShipCellOf(id)) {
        cell->SetAmount(stack.m_CurrNum);
        // The last ship is gone, so the cell is blocked; AddShipNumByInsId lifts the block when
        // one comes back.
        if (stack.m_CurrNum == 0) cell->SetBlock();
    }
    return true;
}

void UI_Format_Edit_Page::AddShipNumByInsId(int id) {
    std::vector<ShipInstancePlugin>* list = GetShipTypeListByShipInsID(id);
    if (!list) return Debuger::Log("No this InsID in Any of shiplist");
    ShipInstancePlugin& stack = *std::ranges::find(*list, id, &ShipInstancePlugin::m_ID);
    ++stack.m_CurrNum;
    if (const auto all = std::ranges::find(ship_list, id, &ShipInstancePlugin::m_ID); all != ship_list.end())
        all->m_CurrNum = stack.m_CurrNum;
    const Ref<::CommonUnit> cell = ShipCellOf(id);
    if (!cell) return;
    cell->SetAmount(stack.m_CurrNum);
    // Only the step from 0 to 1 needs unblocking, and only if the stack's type is the one on show,
    // which is why the list addresses are compared.
    if (stack.m_CurrNum == 1 && list == &Stacks(current_listtype)) cell->SetUnBlock();
}

void UI_Format_Edit_Page::SetShipToSlot(int _ins_id) {
    if (_ins_id == 0) return Msg::Show(std::string(kZeroShip));
    const int empty = GetNextEmptyShipSlotIndex(), damaged = GetNextDamageShipSlotIndex();
    // Takes whichever comes first, the empty or the damaged slot: empty 4 and damaged 2 gives 2,
    // empty 1 and damaged 3 gives 1. With no damaged slot the empty index is used, which may be
    // -1.
    const int chosen = damaged < 0 || (empty >= 0 && empty < damaged) ? empty : damaged;
    if (chosen < 0) return Debuger::Log("No Empty Ship Slot");
    // The ship leaves its stack only once a slot is known, and the slot is filled only if the
    // stack could give one.
    if (!MinusShipNumByInsId(_ins_id)) return Msg::Show(kNoShipLeft);
    PlaceShipAt(chosen, _ins_id);
}

// Does not take the ship from its stack; the caller must have done that. A damaged ship in the
// slot is released without going back to a stack or giving up its cost.
void UI_Format_Edit_Page::PlaceShipAt(int index, int id) {
    const Ref<ShipSelected>& slot = ship_selected_list.at(index);
    if (slot->isDamage()) slot->Release();
    slot->SetLayoutByInsID(id);
    AddCurrentDominanceByInsID(id);
    CheckAndSetDoneButtonStatus();
    CheckAndSetAutoButtonStatus();
    if (const Ref<Format_3D_Mgr> stage = Format_3D_Mgr::Instance) {
        stage->AddShipByDestroy(id);
        stage->RefreshNextEmptyShip();
    }
}

void UI_Format_Edit_Page::SlotShipClick(int index, Ref<Node>) {
    const Ref<ShipSelected>& slot = ship_selected_list.at(index);
    const int id = slot->GetInsID();
    if (id == 0) return;
    // Only an undamaged ship returns to its stack and frees its cost; a damaged one is just
    // cleared away.
    if (!slot->isDamage()) {
        AddShipNumByInsId(id);
        MinusCurrentDominanceByInsID(id);
    }
    slot->Release();
    CheckAndSetDoneButtonStatus();
    CheckAndSetAutoButtonStatus();
    if (Format_3D_Mgr::Instance) Format_3D_Mgr::Instance->RemoveShip(index);
}

// Command cost

void UI_Format_Edit_Page::ReSetDominance() {
    const std::string text = curr_dominance > dominance_limit
                                 ? Format::Fill(kOverLimit, curr_dominance, dominance_limit)
                                 : Format::Fill("{0}/{1}", curr_dominance, dominance_limit);
    // A limit of 0 would divide by zero, so the bar is then full for any cost and empty for none.
    // A cost of 120 against 100 gives 1.2, which is cut to 1 for the bar, while the text shows 120
    // in colour.
    const float ratio = dominance_limit > 0 ? static_cast<float>(curr_dominance) / static_cast<float>(dominance_limit)
                                            : (curr_dominance > 0 ? 1.0f : 0.0f);
    for (const Ref<ui::Label>& label : {captainpage_dominance, shippage_dominance}) label->SetText(text);
    for (const Ref<ui::ProgressBar>& bar : {captainpage_progress, shippage_progress})
        bar->SetValue(std::min(ratio, 1.0f));
}

void UI_Format_Edit_Page::SyncDominanceLimit() {
    std::vector<int> captains;
    // Empty slots go in as 0. The limit is worked out afresh and not added up, so this replaces
    // whatever AddDominanceLimit or CancelCaptainByCaptainData had changed.
    for (const Ref<Format_CaptainContainer>& slot : captaincontainer_list) captains.push_back(slot->GetInsID());
    dominance_limit = Format_Manager::GetDominanceLimit(captains);
    ReSetDominance();
}

void UI_Format_Edit_Page::AddCurrentDominanceByInsID(int id) {
    AddCurrentDominance(Format_Manager::GetShipWeightByInsID(id));
}

void UI_Format_Edit_Page::MinusCurrentDominanceByInsID(int id) {
    AddCurrentDominance(-Format_Manager::GetShipWeightByInsID(id));
    // The message only reports the negative cost; the value is kept as it is.
    if (curr_dominance < 0) Msg::Show(std::string(kCostBelowZero));
}

// Reaching the limit exactly is allowed: with 90 of 100 used, a weight of 10 fits and 11 does not.
bool UI_Format_Edit_Page::CanAddCurrentDominanceByInsID(int id) const {
    return dominance_limit >= curr_dominance + Format_Manager::GetShipWeightByInsID(id);
}

void UI_Format_Edit_Page::AddCurrentDominance(int n) {
    curr_dominance += n;
    ReSetDominance();
}

void UI_Format_Edit_Page::AddDominanceLimit(int n) {
    dominance_limit += n;
    ReSetDominance();
}

void UI_Format_Edit_Page::CancelCaptainByCaptainData(int ton) {
    dominance_limit -= ton;
    ReSetDominance();
}

// Loading a troop

void UI_Format_Edit_Page::InitUIByTroopInfo(const TroopInfo& info) {
    // The stage is cleared before the slots are loaded, so ships of the previous troop do not
    // linger there.
    if (Format_3D_Mgr::Instance) Format_3D_Mgr::Instance->ClearShipGroup();
    InitCaptainSelectedByTroopInfo(info);
    InitShipSelectedByTroopInfo(info);
    InitDominanceByTroopInfo(info);
    CaptainModuleSpawn(static_cast<int>(ForceType::Rayman));
    CheckAndSetDoneButtonStatus();
    CheckAndSetAutoButtonStatus();
    // Without troop data the policy chosen before stays in force.
    if (info.troopinfo_plugin) policy_id = info.troopinfo_plugin->policy;
    RefreshPolicy();
}

void UI_Format_Edit_Page::InitCaptainSelectedByTroopInfo(const TroopInfo& info) {
    // Stops at the shorter of the saved array and the slot count, so neither is read past its end.
    for (int index = 0; index < std::min<int>(std::ssize(info.m_CaptainInsIDArray), kCaptainSlots); ++index) {
        const int captain = info.m_CaptainInsIDArray[index];
        // A 0 leaves its slot as it stands; old captains are not cleared here.
        if (captain == 0) continue;
        // Filled directly and not through AddCaptainContainer, so loading a troop records no
        // transfers.
        captaincontainer_list[index]->SetLayoutByInsID(captain);
        captain_selected_list[index]->SetImgByInsID(captain);
    }
    SyncDominanceLimit();
}

void UI_Format_Edit_Page::InitShipSelectedByTroopInfo(const TroopInfo& info) {
    curr_ship_by_pos_array = info.troopinfo_plugin ? info.troopinfo_plugin->ShipByPosArray() : std::vector<int>{};
    curr_ship_ins_array = info.m_ShipInsIDArray;
    ShipSelected::ShowTroopShips(ship_selected_list, curr_ship_by_pos_array, info.m_ShipInsIDArray);
    if (const Ref<Format_3D_Mgr> stage = Format_3D_Mgr::Instance) stage->RefreshNextEmptyShip();
}

void UI_Format_Edit_Page::InitDominanceByTroopInfo(const TroopInfo& info) {
    // Starts from 0, so loading another troop does not add to the old cost. The sum comes from the
    // saved ship ids, not from the slots.
    curr_dominance = 0;
    for (const int ship : info.m_ShipInsIDArray) {
        if (ship != 0) curr_dominance += Format_Manager::GetShipWeightByInsID(ship);
    }
    ReSetDominance();
}
