/*
 * Keeps a list of recent attacks and answers whether one matches a cell, a troop or both.
 * AddBattleEvent appends an entry with its full lifetime, and OnUpdate counts each entry down by
 * frame time and drops it at zero. The queries scan the whole list, so an attack is reported until
 * the update that removes it.
 */
#include "client/galaxy/battle/GalaxyBattleEventManager.h"

#include <algorithm>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(GalaxyBattleEventManager);

namespace {

bool IsAt(const GalaxyBattleEventManager::BattleEventSet& event, int16_t mapID, int16_t x, int16_t y) {
    // The map id takes part in the comparison, so equal coordinates on two maps stay apart.
    return event.attackPos == UserMapInfo{mapID, x, y};
}

bool IsBy(const GalaxyBattleEventManager::BattleEventSet& event, int64_t attackerID, uint16_t attackerTroopID) {
    // Both ids must match, which tells one player's troops from each other.
    return event.attackPlayer.playerID == attackerID && event.attackPlayer.troopID == attackerTroopID;
}

}  // namespace

void GalaxyBattleEventManager::AddBattleEvent(int16_t mapID, int16_t x, int16_t y, int64_t attackerID,
                                              uint16_t attackerTroopID) {
    // Repeats are not merged: a second attack by the same troop on the same cell gets its own
    // three seconds, so the queries stay true until the later one runs out.
    listBattleEvent.push_back({EVENT_LIFE_TIME, UserMapInfo{mapID, x, y}, PlayerSet(attackerID, attackerTroopID, {})});
}

bool GalaxyBattleEventManager::HasBattleEvent(int16_t mapID, int16_t x, int16_t y, int64_t attackerID,
                                              uint16_t attackerTroopID) const {
    return std::ranges::any_of(listBattleEvent, [&](const BattleEventSet& event) {
        // Cell and attacker must match within one entry; asking HasBeAttack and HasAttacking
        // separately could combine two different attacks.
        return IsAt(event, mapID, x, y) && IsBy(event, attackerID, attackerTroopID);
    });
}

bool GalaxyBattleEventManager::HasBeAttack(int16_t mapID, int16_t x, int16_t y) const {
    return std::ranges::any_of(listBattleEvent, [&](const BattleEventSet& event) { return IsAt(event, mapID, x, y); });
}

bool GalaxyBattleEventManager::HasAttacking(int64_t attackerID, uint16_t attackerTroopID) const {
    return std::ranges::any_of(listBattleEvent,
                               [&](const BattleEventSet& event) { return IsBy(event, attackerID, attackerTroopID); });
}

void GalaxyBattleEventManager::OnUpdate() {
    // Backwards, so that a removal skips nothing.
    for (calIdx = static_cast<int>(listBattleEvent.size()) - 1; calIdx >= 0; --calIdx) {
        BattleEventSet& event = listBattleEvent.at(static_cast<size_t>(calIdx));
        event.attackTime -= Time::Delta();
        // Erasing shifts down only later entries, which this pass has already visited. `event` no
        // longer refers to this attack afterwards and is not used again.
        if (event.attackTime <= 0) listBattleEvent.erase(listBattleEvent.begin() + calIdx);
    }
}
