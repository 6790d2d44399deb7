#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core_api/records/SimulatorRecords.h"

/// What the records of a whole base battle ask of its ship groups, worked out from the records alone: an attack on
/// the first target of each attack record, a death for each destroyed unit (the one that empties its group ends the
/// troop, and every later attack, death and stage change waits for the latest such end), a skill on each target of an
/// initiative skill, and the base's change of stage. Records that name units of no group, or records the core cannot
/// give, are passed over; a skill record the core cannot give ends the plan there.
struct BaseWarCommandPlan {
    struct Step {
        enum class Kind { Attack, Dead, Skill, Stage };

        Kind kind = Kind::Attack;
        int round = 0;
        int64_t group = 0;   ///< The group that plays it.
        int64_t target = 0;  ///< The group an attack or a skill is aimed at.
        int unit = 0;        ///< The attacker, or the unit destroyed.
        int targetUnit = 0;
        int weapon = 0;
        /// Attacks on the destroyed unit that must have finished firing before it is shown dead.
        int trigger = 0;
        bool teamEnd = false;
        /// The step (a troop's end) that must have played first; -1 for none.
        int waitsFor = -1;
        /// The group whose end came last before this death; none for the first.
        std::optional<int64_t> preDeadGroup;
    };

    /// What the plan asks of the core and of the scene.
    struct Source {
        /// The group of a simulator unit; none when it has none.
        std::function<std::optional<int64_t>(int unit)> groupOf;
        std::function<int(int64_t group)> shipCount;
        std::function<std::optional<AtkRecord>(int record)> attack;
        std::function<std::vector<int>(int start, int count)> targets;
        /// The target units of an initiative skill; none when the core cannot give the record.
        std::function<std::optional<std::vector<int>>(int record)> skillTargets;
        /// The defender's base, which plays the change of stage; none without one.
        std::optional<int64_t> base;
    };

    /// An advance attack on the base: the trap phase comes before the troops'.
    bool trapPhase = false;
    std::vector<int> baseAttacks;
    std::vector<Step> steps;

    using Records = std::vector<std::pair<int, SingleBattleRecord>>;

    /// A group's units and how many of them fall.
    struct Losses {
        std::vector<int> units;
        int dead = 0;
    };
    /// Brings the destroyed records of each listed group to its count of dead: the records' own deaths are kept first,
    /// those past the count are dropped, and units still living fall in the order listed, after the last record. Groups
    /// not listed keep their records.
    static void FollowLosses(Records& records, const std::map<int64_t, Losses>& groups,
                             const std::function<std::optional<int64_t>(int unit)>& groupOf);

    static BaseWarCommandPlan Make(const std::vector<std::pair<int, SingleBattleRecord>>& records,
                                   const Source& source);
};
