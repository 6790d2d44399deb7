#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core_api/records/SimulatorRecords.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/fleet/ShipValues.h"

namespace offline {

/// A square of the battle field.
struct Square {
    int x = 0;
    int y = 0;

    bool operator==(const Square&) const = default;
    /// In moves, which may be diagonal.
    std::int64_t DistanceTo(Square other) const;
};

/// Whose a unit or a captain is.
struct Allegiance {
    bool attacking = false;
    std::int64_t player = 0;
    int fleet = 0;

    bool operator==(const Allegiance&) const = default;
};

struct Condition {
    int hull = 0;
    int shield = 0;
};

/// One ship, or a base, in a simulated battle.
struct Combatant {
    static constexpr int kBuiltIn = -1;

    /// Which enemy it takes on.
    enum Policy { kNearest, kWeakest, kToughest };

    struct Module {
        int id = 0;
        int quality = 1;
        int slot = kBuiltIn;
        int readyIn = 0;  ///< Rounds.
    };

    /// A buff that lasts some rounds. It gives the bonuses of its row, and may wear the unit down.
    struct Effect {
        int buff = 0;
        int type = 0;
        int caster = 0;
        int roundsLeft = 0;
        int interval = 1;
        int stacks = 1;  ///< How many times its bonuses count.
        int damage = 0;  ///< At each interval.
        int age = 0;
    };

    /// A skill that the unit uses by itself.
    struct Skill {
        int id = 0;
        int usesLeft = 0;
        int interval = 1;
    };

    bool InAction() const { return now.hull > 0 && !recalled; }
    int Power() const;
    /// Works out the values anew. Until the unit has fought, its condition follows them.
    void Appraise(Bonuses bonuses);
    /// Takes damage on the shield first, and gives what was lost.
    Condition Absorb(int damage);
    /// Gives what was gained.
    Condition Restore(Condition amount);

    int id = 0;
    Allegiance side;
    int design = 0;
    int quality = 1;
    int serverId = 0;
    int zone = 0;
    bool isBase = false;
    int policy = kNearest;
    Condition startShare;  ///< Of `kFullCondition`.
    std::vector<Module> modules;
    std::vector<Effect> effects;
    std::vector<Skill> skills;

    Square at;
    std::optional<Square> waypoint;  ///< Where it flies before it closes in.
    int waitRounds = 0;              ///< Before it first moves.
    int orderedTarget = 0;           ///< A server id.
    int target = 0;

    ShipValues values;
    float firepower = 1;  ///< What the bonuses multiply its weapons' damage by.
    Condition full;
    Condition start;
    Condition now;
    bool hasFought = false;
    bool recalled = false;
    UnitStatistics totals;
};

}  // namespace offline
