/*
 * Counts the filled, damaged and free places of the troop edit page, fills free ones
 * automatically, and turns the page into a record for the core. An auto fill clears damaged ships,
 * then places captains, then ships, because the captains set the limit the ships must fit under.
 * Done checks the page, builds the record and compares it with the troop as loaded; a changed
 * record goes to the registered callback, which creates or edits the troop. The core's answer
 * returns through static callbacks that end the shared wait and, on success, close the page.
 */
#include <algorithm>
#include <utility>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/fleet/troop_scene/edit/Format_CaptainContainer.h"
#include "client/fleet/troop_scene/edit/UI_Format_Edit_Page.h"
#include "client/fleet/troop_scene/list/ShipSelected.h"
#include "client/pve/UI_PVEStage.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Format.h"

namespace {

constexpr TextId kNoShips{218}, kNoPlaceableStack{900163}, kNoShipPlaced{900169}, kOverLimit{900161};
constexpr TextId kDamagedShip{900162}, kDefendingNow{900997}, kChangedMeanwhile{900999};
constexpr std::string_view kNoDoneAction = "Btn_Cb isn't assigned!";

/// The troop's creation or change, sent and not yet answered; the page may be gone when the answer comes.
TimeoutManager::Waits g_TroopWaits;

// Zero marks an empty place, so arrays padded to different lengths can be compared by what they
// hold.
int CountNonZero(const std::vector<int>& ids) {
    return static_cast<int>(std::ranges::count_if(ids, [](int id) { return id != 0; }));
}

}  // namespace

// Counts of the places

int UI_Format_Edit_Page::CheckSelectShipCount() const {
    // A damaged ship counts neither here nor as an empty place. With five sound ships, one damaged
    // and three free places, this gives 5, GetNowDamageShipCount 1 and GetCurrentShipEmptyCount 3.
    return static_cast<int>(std::ranges::count_if(
        ship_selected_list, [](const Ref<ShipSelected>& slot) { return slot->GetInsID() != 0 && !slot->isDamage(); }));
}

int UI_Format_Edit_Page::GetNowDamageShipCount() const {
    return static_cast<int>(GetNowDamageShipList().size());
}

// Returns place indexes, not ship ids. The list is a separate copy, so ClickAutoBtn can walk it
// while its taps change the places.
std::vector<int> UI_Format_Edit_Page::GetNowDamageShipList() const {
    std::vector<int> damaged;
    for (int index = 0; index < std::ssize(ship_selected_list); ++index) {
        if (ship_selected_list[index]->GetInsID() != 0 && ship_selected_list[index]->isDamage())
            damaged.push_back(index);
    }
    return damaged;
}

int UI_Format_Edit_Page::GetCurrentHeroEmptyCount() const {
    // A locked place can take no captain, so it is not counted as free.
    return static_cast<int>(std::ranges::count_if(captaincontainer_list, [](const Ref<Format_CaptainContainer>& slot) {
        return !slot->IsLocked() && slot->GetInsID() == 0;
    }));
}

int UI_Format_Edit_Page::GetCurrentShipEmptyCount() const {
    return static_cast<int>(
        std::ranges::count_if(ship_selected_list, [](const Ref<ShipSelected>& slot) { return slot->GetInsID() == 0; }));
}

// Button looks

void UI_Format_Edit_Page::CheckAndSetDoneButtonStatus() {
    // ClickDoneBtn tests these three conditions again and tells the player which one failed. A
    // cost exactly equal to the limit is allowed.
    const bool ready = GetNowDamageShipCount() == 0 && CheckSelectShipCount() > 0 && curr_dominance <= dominance_limit;
    btn_Done->SetStatus(ready ? ButtonEnum::GREEN : ButtonEnum::GRAY);
}

void UI_Format_Edit_Page::CheckAndSetAutoButtonStatus() {
    // The limit is the one expected after the fill. With a limit of 100, a cost of 120, a stack
    // weighing 15 and one free place for a captain of tonnage 40, the stack fits, since 140 >=
    // 135.
    const int limit = LimitAfterAutoCaptains();
    const bool fits = std::ranges::any_of(ship_list, [&](const ShipInstancePlugin& stack) {
        return (IsPve() || stack.m_CurrNum >= 1) &&
               limit >= curr_dominance + Format_Manager::GetShipWeightByInsID(stack.m_ID);
    });
    btn_Auto->SetStatus(fits && AutoHasPlaceToFill() ? ButtonEnum::BLACK : ButtonEnum::GRAY);
}

// Sorting and the auto fill's choices

void UI_Format_Edit_Page::OwnedCaptainListReSort() {
    // Sorts the member list itself, whose order GetNextAutoHero follows. Rank decides before
    // level, so rank 3 level 10 comes before rank 2 level 50. A captain without a data row sorts
    // as 0, 0, and equals keep their order.
    std::ranges::stable_sort(OwnedCaptain_list, [](const CaptainInstance& a, const CaptainInstance& b) {
        const Maybe<CaptainData> rowA = SysPluginData::GetCaptainData(a.m_DataID);
        const Maybe<CaptainData> rowB = SysPluginData::GetCaptainData(b.m_DataID);
        const std::pair keyA{rowA ? rowA->m_Rank : 0, rowA ? rowA->m_Lv : 0};
        const std::pair keyB{rowB ? rowB->m_Rank : 0, rowB ? rowB->m_Lv : 0};
        return keyA > keyB;
    });
}

void UI_Format_Edit_Page::ShipListReSort() {
    // The highest level first and, of one level, the strongest ship, so that the auto fill takes the best it can.
    const auto key = [](const ShipInstancePlugin& stack) {
        const Maybe<NewShipData> row = SysPluginData::GetNewShipData(stack.m_DataID);
        return std::pair{row ? row->m_LV : 0, Format_Manager::GetShipCombatPointByInsID(stack.m_ID)};
    };
    std::ranges::stable_sort(ship_list,
                             [&](const ShipInstancePlugin& a, const ShipInstancePlugin& b) { return key(a) > key(b); });
}

bool UI_Format_Edit_Page::CheckHasAnyShip() const {
    return IsPve() ||
           std::ranges::any_of(ship_list, [](const ShipInstancePlugin& stack) { return stack.m_CurrNum >= 1; });
}

// Takes the first stack in sorted order that the remaining limit allows, not simply the best one.
// With 20 left, a leading stack of weight 30 is passed over for a later one of 18. PvE ignores the
// number left in a stack. The result is empty when nothing fits.
Maybe<ShipInstancePlugin> UI_Format_Edit_Page::GetOneShipFromList() {
    ShipListReSort();
    for (const ShipInstancePlugin& stack : ship_list) {
        if ((IsPve() || stack.m_CurrNum >= 1) && CanAddCurrentDominanceByInsID(stack.m_ID)) return stack;
    }
    return {};
}

// Each search starts from the front of the list, so the auto fill moves on only because the
// selection check turns down captains already placed.
Maybe<CaptainInstance> UI_Format_Edit_Page::GetNextAutoHero() const {
    for (const CaptainInstance& captain : OwnedCaptain_list) {
        if (IsCaptainCanBeSelectedToTroop(captain.m_DataID)) return captain;
    }
    return {};
}

// Works out the limit without placing anyone. With a limit of 100, two free places and selectable
// captains of 30, 20 and 50 in list order, the result is 150. A captain without a data row uses up
// a place but adds nothing.
int UI_Format_Edit_Page::LimitAfterAutoCaptains() const {
    int limit = dominance_limit;
    int free = GetCurrentHeroEmptyCount();
    for (const CaptainInstance& captain : OwnedCaptain_list) {
        if (free == 0) break;
        if (!IsCaptainCanBeSelectedToTroop(captain.m_DataID)) continue;
        if (const Maybe<CaptainData> row = SysPluginData::GetCaptainData(captain.m_DataID)) limit += row->m_Tonnage;
        --free;
    }
    return limit;
}

void UI_Format_Edit_Page::ClickAutoBtn() {
    // Both refusals come before any place is touched, so a fill that cannot add a ship leaves the
    // troop as it was.
    if (!CheckHasAnyShip()) return Msg::Show(kNoShips);
    // Captains raise the limit, so a stack that fits under the captains the fill will place is enough.
    const int limit = LimitAfterAutoCaptains();
    const bool fits = std::ranges::any_of(ship_list, [&](const ShipInstancePlugin& stack) {
        return (IsPve() || stack.m_CurrNum >= 1) &&
               limit >= curr_dominance + Format_Manager::GetShipWeightByInsID(stack.m_ID);
    });
    if (!fits) return Msg::Show(kNoPlaceableStack);

    // Damaged ships are taken out first, because the ship loop below fills only places whose id is
    // 0.
    for (const int index : GetNowDamageShipList()) SlotShipClick(index, nullptr);
    // Must precede the captain loop, which takes the first selectable captain in list order.
    OwnedCaptainListReSort();
    for (const Ref<Format_CaptainContainer>& slot : captaincontainer_list) {
        if (slot->IsLocked() || slot->GetInsID() != 0) continue;
        const Maybe<CaptainInstance> next = GetNextAutoHero();
        if (!next) {
            Debuger::Log("No Next Auto Hero");
            break;
        }
        SetCaptainToSlot(next->m_DataID, -1);
    }
    // Runs after the captains are in, since GetOneShipFromList measures each stack against the
    // limit they raise. The loop stops at the first place for which nothing fits, as the later
    // places would get the same answer.
    for (int index = 0; index < std::ssize(ship_selected_list); ++index) {
        if (ship_selected_list[index]->GetInsID() != 0) continue;
        const Maybe<ShipInstancePlugin> stack = GetOneShipFromList();
        if (!stack) {
            Debuger::Log("No Next Auto Ship");
            return OpenShipPage();
        }
        SetShipToSlot(stack->m_ID);
    }
    RefreshHeroBox();
    OpenShipPage();
}

// Done

void UI_Format_Edit_Page::DoneClick() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    ClickDoneBtn();
}

void UI_Format_Edit_Page::ClickDoneBtn() {
    // With the troop scene present, a defending troop or one changed since loading closes the page
    // and drops the edit. The checks after this block leave the page open, so the player can
    // correct the troop.
    if (UI_Format_Mgr::Instance) {
        if (SysPluginPlayer::GetBaseWarInBattle() == 1 && SysPluginShip::IsDefTroop(static_cast<uint8_t>(troop_id))) {
            Msg::Show(kDefendingNow);
            return DoneAndCloseEditPage();
        }
        if (CheckOriginTroopInfoHasChange()) {
            Msg::Show(kChangedMeanwhile);
            return DoneAndCloseEditPage();
        }
    }
    // Only sound ships count, so a troop made up entirely of damaged ships gets this message and
    // not the one for damage.
    if (CheckSelectShipCount() == 0) return Msg::Show(kNoShipPlaced);
    if (curr_dominance > dominance_limit) return Msg::Show(kOverLimit);
    if (GetNowDamageShipCount() > 0) return Msg::Show(kDamagedShip);
    const TroopInfo info = GetTroopInfoFromPage();
    // An unchanged troop closes the page without a call to the core.
    if (!CheckTroopHasChange(info)) return DoneAndCloseEditPage();
    if (!Done_Cb) return Debuger::Log(kNoDoneAction);
    Done_Cb(info);
}

// Array positions are place numbers, so empty places stay in as 0. A damaged ship is also written
// as 0. The policy travels in the plugin part, where DoneCreate and DoneEdit read it.
TroopInfo UI_Format_Edit_Page::GetTroopInfoFromPage() const {
    TroopInfo info;
    for (const Ref<ShipSelected>& slot : ship_selected_list)
        info.m_ShipInsIDArray.push_back(slot->isDamage() ? 0 : slot->GetInsID());
    for (const Ref<Format_CaptainContainer>& slot : captaincontainer_list)
        info.m_CaptainInsIDArray.push_back(slot->GetInsID());
    info.m_ArraySize = MAX_SHIP_COUNT;
    info.troopinfo_plugin = TroopInfoPlugin{};
    info.troopinfo_plugin->policy = policy_id;
    return info;
}

// Compares the troop's present record with the one the page loaded, by ships alone. A troop
// lacking either record, or loaded with no ship array, counts as unchanged.
bool UI_Format_Edit_Page::CheckOriginTroopInfoHasChange() const {
    const TroopInfo now = Format_Manager::GetTroopInfoByID(troop_id);
    if (!now.troopinfo_plugin || !curr_info.troopinfo_plugin || curr_info.m_ShipInsIDArray.empty()) return false;
    return now.m_ShipInsIDArray != curr_info.m_ShipInsIDArray;
}

// Without an argument the record is built from the page. A troop with no loaded or no present
// record counts as changed, so a new troop is always passed on to be created.
bool UI_Format_Edit_Page::CheckTroopHasChange(Maybe<TroopInfo> newTroopInfo) const {
    const TroopInfo record = newTroopInfo ? *newTroopInfo : GetTroopInfoFromPage();
    if (!curr_info.troopinfo_plugin) return true;
    if (!Format_Manager::GetTroopInfoByID(troop_id).troopinfo_plugin) return true;
    return CheckCaptainChange(record) || policy_id != curr_info.troopinfo_plugin->policy || CheckShipChange(record);
}

// Order does not matter: captains 5, 7 against 7, 5 are no change, while 5, 8 is one.
bool UI_Format_Edit_Page::CheckCaptainChange(const TroopInfo& newTroopInfo) const {
    // A troop's captain array is padded with zeros, which are empty places and no captains.
    std::vector<int> chosen;
    for (const int captain : newTroopInfo.m_CaptainInsIDArray) {
        if (captain != 0) chosen.push_back(captain);
    }
    if (std::ssize(chosen) != CountNonZero(curr_info.m_CaptainInsIDArray)) return true;
    return std::ranges::any_of(chosen, [this](int captain) { return !IsCaptainInCurrentTroop(captain); });
}

// Compares place by place, so swapping two ships is a change, unlike with captains. Places beyond
// the end of the loaded array read as empty.
bool UI_Format_Edit_Page::CheckShipChange(const TroopInfo& newTroopInfo) const {
    for (int index = 0; index < std::ssize(newTroopInfo.m_ShipInsIDArray); ++index) {
        const int before = index < std::ssize(curr_ship_ins_array) ? curr_ship_ins_array[index] : 0;
        if (newTroopInfo.m_ShipInsIDArray[index] != before) return true;
    }
    // The loop covers only the places of the new record; the counts also notice loaded ships
    // beyond its end.
    return CountNonZero(curr_ship_by_pos_array) != CountNonZero(newTroopInfo.m_ShipInsIDArray);
}

void UI_Format_Edit_Page::RegisterDoneCreate() {
    // There is one callback, so the latest registration decides whether Done creates or edits.
    Done_Cb = {this, &UI_Format_Edit_Page::DoneCreate};
}

void UI_Format_Edit_Page::RegisterDoneEdit() {
    Done_Cb = {this, &UI_Format_Edit_Page::DoneEdit};
}

void UI_Format_Edit_Page::DoneCreate(const TroopInfo& info) {
    const uint8_t policy = info.troopinfo_plugin ? info.troopinfo_plugin->policy : policy_id;
    // The wait starts only if the call reports that it was sent, because CreateTroopCB is what
    // ends it.
    if (SysPluginFormat::CreateTroop(static_cast<uint8_t>(Format_Manager::Instance().troopType_), info.m_ShipInsIDArray,
                                     info.m_CaptainInsIDArray, policy,
                                     CoreCallback<&UI_Format_Edit_Page::CreateTroopCB>))
        g_TroopWaits.Start(true);
}

void UI_Format_Edit_Page::DoneEdit(const TroopInfo& info) {
    // Checked here too, since DoneEdit can be called directly; a record from the page would carry
    // the damaged ship's place as empty.
    if (GetNowDamageShipCount() > 0) return Msg::Show(kDamagedShip);
    const uint8_t policy = info.troopinfo_plugin ? info.troopinfo_plugin->policy : policy_id;
    if (SysPluginFormat::EditTroop(static_cast<uint8_t>(troop_id), info.m_ShipInsIDArray, info.m_CaptainInsIDArray,
                                   policy, CoreCallback<&UI_Format_Edit_Page::EditTroopCB>))
        g_TroopWaits.Start(true);
}

void UI_Format_Edit_Page::CreateTroopCB(int, int result) {
    // Ended before the result is looked at, so failure ends the wait as well. A failure leaves the
    // page open with its edit.
    g_TroopWaits.End();
    if (result == kResultSuccess) return DoneAndCloseEditPage();
    // The player reads why in the player's language: a troop over the limit, ships no longer free, and so on.
    Msg::ShowResult(result);
}

void UI_Format_Edit_Page::EditTroopCB(int result) {
    g_TroopWaits.End();
    // This result gets the damaged ship message in place of the general text for its code.
    if (result == GameResult::SHIP_TROOP_CAPTAIN_ERROR) return Msg::Show(kDamagedShip);
    if (result == kResultSuccess) return DoneAndCloseEditPage();
    Msg::ShowResult(result);
}

void UI_Format_Edit_Page::DoneAndCloseEditPage() {
    // Static, so it works from an answer that arrives after the page has gone. The troop scene
    // takes precedence over the PvE stage; with neither present nothing happens.
    if (const Ref<UI_Format_Mgr> scene = UI_Format_Mgr::Instance) {
        scene->OpenFormatListPage();
        scene->RefreshListPage();
    } else if (UI_PVEStage::Instance) {
        UI_PVEStage::Instance->OnEditTroopDone();
    }
}
