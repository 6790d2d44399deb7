#pragma once

#include "core_api/records/BattleRecords.h"
#include "offline_core/fleet/Troops.h"

#include <vector>

namespace offline {

/// The ships of one design in a fleet, with what one of them was worth when it set out.
struct Squadron {
    /// The ships that fell since the last battle report that told of this fleet, or since the launch.
    int Fallen() const { return launched - told - count; }
    /// Of those, the ships that are gone: the others were towed home to the docks.
    int Destroyed() const { return Fallen() - towed; }

    int design = 0;
    int instance = 0;  ///< The player's stack that they belong to; 0 for anybody else's.
    int count = 0;
    int launched = 0;
    float hull = 0;
    float attack = 0;
    float power = 0;
    std::vector<int> modules{};
    int towed = 0;  ///< Of the player's ships fallen since the last report, those towed home to the docks for repair.
    int told = 0;   ///< Of the ships fallen since the launch, those that the reports of earlier fights counted.
    FIELDS(design, instance, count, launched, hull, attack, power, modules, towed, told);
};

struct Officer {
    int id = 0;
    int level = 0;
    int experience = 0;
    int skill = 0;  ///< The row of the active skill; 0 for none.
    FIELDS(id, level, experience, skill);
};

/// What a march or a garrison is made of.
struct Fleet {
    static constexpr int kUsualPace = 100;

    int Ships() const;
    int Launched() const;
    /// The ships that fell since the last battle report that told of this fleet: each report tells its own fight.
    int Fallen() const;
    /// The same less those towed home to the docks: what the foe counts as kills.
    int Destroyed() const;
    /// A report has told what the fleet lost so far; the next one counts from here.
    void Told();
    float Attack() const;
    float Hull() const;
    float LaunchedHull() const;
    int Power() const;
    /// Spreads damage over the squadrons and returns the ships that it destroys.
    std::vector<ShipCount> TakeDamage(float damage);

    std::vector<Squadron> ships;
    std::vector<Officer> captains;
    int pace = kUsualPace;  ///< More is slower.
    int cargo = 0;
    float wounds = 0;  ///< Damage taken that has not yet cost a whole ship.
    int fury = 0;
    FIELDS(ships, captains, pace, cargo, wounds, fury);
};

Fleet FleetOf(const Troop& troop);
/// The player's ships that are in no troop.
Fleet HomeFleet();
/// What a row of `ObjectData` fights with and yields; null for one that does not fight.
const LevelData* LevelOfObject(int dataId);
/// The fleet that a row of `ObjectData` fights with; empty when it has none.
Fleet FleetOfObject(int dataId);
/// The ships of the waves of a fleet group of `FleetData`, one of each entry; empty for a group without rows.
Fleet FleetOfWaves(int enemyGroup);
/// What a neighbour of that level sends out, or defends with.
Fleet NeighbourFleet(int level);

}  // namespace offline
