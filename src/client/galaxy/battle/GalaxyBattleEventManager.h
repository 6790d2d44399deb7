#pragma once

#include <cstdint>
#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/galaxy/PlayerSet.h"
#include "core_api/records/MapRecords.h"

/// A short memory of attacks on the map: each attack (who attacked which cell) is remembered for three seconds of
/// frame time, so that a view can ask whether a cell was just attacked or a troop was just attacking.
class GalaxyBattleEventManager : public OverridableSceneBehaviour {
public:
    static constexpr float EVENT_LIFE_TIME = 3;

    /// One attack, with the seconds it has left.
    struct BattleEventSet {
        float attackTime = EVENT_LIFE_TIME;
        UserMapInfo attackPos;
        PlayerSet attackPlayer;
    };

    void AddBattleEvent(int16_t mapID, int16_t x, int16_t y, int64_t attackerID, uint16_t attackerTroopID);
    bool HasBattleEvent(int16_t mapID, int16_t x, int16_t y, int64_t attackerID, uint16_t attackerTroopID) const;
    bool HasBeAttack(int16_t mapID, int16_t x, int16_t y) const;
    bool HasAttacking(int64_t attackerID, uint16_t attackerTroopID) const;

    /// Oldest first.
    const std::vector<BattleEventSet>& Events() const { return listBattleEvent; }

private:
    void OnUpdate() override;

    int calIdx = 0;
    std::vector<BattleEventSet> listBattleEvent;
};
