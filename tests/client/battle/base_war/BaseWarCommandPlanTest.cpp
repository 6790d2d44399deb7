/*
 * Checks how a list of battle records, each paired with its round, becomes the ordered steps of a
 * base fight. World plays the part of the core: it tells which group a unit belongs to, how many
 * ships a group has and whom a record hits. Make turns the records and that source into steps,
 * where waitsFor is the index of an earlier step, or -1. FollowLosses edits the records in place,
 * so it has to run before Make if the plan is to show the corrected deaths.
 */
#include <gmock/gmock.h>

#include <map>

#include "client/battle/base_war/BaseWarCommandPlan.h"
#include "core_api/enums/BattleEnums.h"

namespace {

using Step = BaseWarCommandPlan::Step;
using Kind = Step::Kind;

// The meaning of m_Val1 changes with the command: for an attack or a skill it is the number of the
// record to look up, for a break its kind and for a phase the new state.
SingleBattleRecord Record(int command, int unit, int value) {
    SingleBattleRecord record;
    record.m_CMD = command;
    record.m_UnitID = unit;
    record.m_Val1 = value;
    return record;
}

/// Units 1 and 2 attack as group 10, unit 3 alone is group 20, unit 4 alone is group 30; the base is group 99.
/// Attack record n hits unit n; skill record 7 reaches units 3 and 4, and the core has no skill record 8.
BaseWarCommandPlan::Source World() {
    // Static, so the lambdas below can use the tables without capturing them and stay valid after
    // World returns.
    static const std::map<int, int64_t> groups{{1, 10}, {2, 10}, {3, 20}, {4, 30}};
    static const std::map<int64_t, int> ships{{10, 2}, {20, 1}, {30, 1}};
    BaseWarCommandPlan::Source source;
    source.groupOf = [](int unit) -> std::optional<int64_t> {
        return groups.contains(unit) ? std::optional(groups.at(unit)) : std::nullopt;
    };
    source.shipCount = [](int64_t group) { return ships.contains(group) ? ships.at(group) : 0; };
    source.attack = [](int record) -> std::optional<AtkRecord> {
        if (record <= 0) return std::nullopt;
        // Record 3 thus gives targets 3 and 13, of which 13 belongs to no group.
        return AtkRecord{.ModuleDataID = 1001, .TargetStartIdx = record, .TargetsCount = 2};
    };
    source.targets = [](int start, int count) {
        std::vector<int> targets;
        for (int i = 0; i < count; ++i) targets.push_back(start + i * 10);  // only the first is one of ours
        return targets;
    };
    source.skillTargets = [](int record) -> std::optional<std::vector<int>> {
        if (record == 8) return std::nullopt;
        return std::vector<int>{3, 4};
    };
    source.base = 99;
    return source;
}

TEST(BaseWarCommandPlan, ATroopsEndHoldsBackEveryLaterAttackDeathAndStageButNoSkill) {
    const std::vector<std::pair<int, SingleBattleRecord>> records = {
        {1, Record(SingleBattleRecord::kAttack, 1, 3)},                              // group 10 on group 20
        {2, Record(SingleBattleRecord::kBreak, 3, SingleBattleRecord::kDestroyed)},  // group 20 of one ship ends
        {3, Record(SingleBattleRecord::kAttack, 4, 1)},
        {3, Record(SingleBattleRecord::kBreak, 1, SingleBattleRecord::kDestroyed)},  // one of group 10's two
        {4, Record(SingleBattleRecord::kInitiativeSkill, 2, 7)},
        {5, Record(SingleBattleRecord::kPhase, 0, core_api::BattleState::FORTRESS)},
        {6, Record(SingleBattleRecord::kBreak, 3, SingleBattleRecord::kShieldBroken)},  // no death
        {7, Record(SingleBattleRecord::kAttack, 77, 3)},                                // a unit of no group
    };
    const BaseWarCommandPlan plan = BaseWarCommandPlan::Make(records, World());
    EXPECT_FALSE(plan.trapPhase);
    struct Expected {
        Kind kind;
        int64_t group;
        int trigger;
        bool teamEnd;
        int waitsFor;
    };
    // A waitsFor of 1 points at the second step, the end of group 20. Both deaths have trigger 1,
    // and one earlier attack aims at each group: unit 1 on group 20, unit 4 on group 10. Group
    // 10's death is no team end, as one of its two ships is left. The last two records add no
    // step.
    const std::vector<Expected> expected = {
        {Kind::Attack, 10, 0, false, -1}, {Kind::Dead, 20, 1, true, -1},   {Kind::Attack, 30, 0, false, 1},
        {Kind::Dead, 10, 1, false, 1},    {Kind::Skill, 10, 0, false, -1}, {Kind::Skill, 10, 0, false, -1},
        {Kind::Stage, 99, 0, false, 1},
    };
    ASSERT_EQ(plan.steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Step& step = plan.steps[i];
        EXPECT_EQ(step.kind, expected[i].kind);
        EXPECT_EQ(step.group, expected[i].group);
        EXPECT_EQ(step.trigger, expected[i].trigger);
        EXPECT_EQ(step.teamEnd, expected[i].teamEnd);
        EXPECT_EQ(step.waitsFor, expected[i].waitsFor);
    }
    EXPECT_EQ(plan.steps[0].target, 20);
    EXPECT_EQ(plan.steps[0].targetUnit, 3) << "only the first target of an attack is shown";
    EXPECT_EQ(plan.steps[3].preDeadGroup, std::optional<int64_t>(20));
    // Skill record 7 reaches two units, so one record becomes two steps, one for each target's
    // group.
    EXPECT_THAT((std::vector{plan.steps[4].target, plan.steps[5].target}), testing::ElementsAre(20, 30));
}

TEST(BaseWarCommandPlan, AnAdvanceAttackAnywhereCallsTheTrapsAndALostSkillRecordEndsThePlan) {
    const std::vector<std::pair<int, SingleBattleRecord>> records = {
        {1, Record(SingleBattleRecord::kAttack, 1, 3)},
        {2, Record(SingleBattleRecord::kInitiativeSkill, 2, 8)},  // the core cannot give it
        {3, Record(SingleBattleRecord::kAttack, 1, 4)},
        {9, Record(SingleBattleRecord::kAttackBase, 1, 1)},
    };
    const BaseWarCommandPlan plan = BaseWarCommandPlan::Make(records, World());
    // Only the attack of round 1 is left: skill record 8 gives nullopt, and that drops what comes
    // after it, even the good attack of round 3.
    ASSERT_EQ(plan.steps.size(), 1u);
    EXPECT_FALSE(plan.trapPhase) << "the plan ended before the advance attack";

    const BaseWarCommandPlan traps = BaseWarCommandPlan::Make(
        {{9, Record(SingleBattleRecord::kAttack, 1, 3)}, {9, Record(SingleBattleRecord::kAttackBase, 2, 2)}}, World());
    EXPECT_TRUE(traps.trapPhase);
    EXPECT_THAT(traps.baseAttacks, testing::ElementsAre(2));

    // A stage step belongs to the base's group, so without a base the phase record yields nothing.
    BaseWarCommandPlan::Source noBase = World();
    noBase.base.reset();
    EXPECT_TRUE(
        BaseWarCommandPlan::Make({{5, Record(SingleBattleRecord::kPhase, 0, core_api::BattleState::FORTRESS)}}, noBase)
            .steps.empty());
}

TEST(BaseWarCommandPlan, TheRecordsDeathsAreBroughtToTheLossesGivenTheirOwnDeadFirst) {
    const auto destroyed = [](int unit) {
        return Record(SingleBattleRecord::kBreak, unit, SingleBattleRecord::kDestroyed);
    };
    BaseWarCommandPlan::Records records = {
        {1, Record(SingleBattleRecord::kAttack, 3, 1)},
        {2, destroyed(1)},  // group 10 is to lose none: its death goes
        {3, destroyed(3)},  // group 20 is to lose its one: kept
        {4, Record(SingleBattleRecord::kBreak, 2, SingleBattleRecord::kShieldBroken)},
        {6, destroyed(4)},  // group 30 is not listed: kept
    };
    // Five records go in and four come out: only unit 1's death is taken away. Unit 2's broken
    // shield is also a break, but it does not count as a loss and stays.
    BaseWarCommandPlan::FollowLosses(records, {{10, {.units = {1, 2}, .dead = 0}}, {20, {.units = {3}, .dead = 1}}},
                                     World().groupOf);
    std::vector<std::pair<int, int>> deaths;  // round and unit
    for (const auto& [round, record] : records) {
        if (record.m_CMD == SingleBattleRecord::kBreak && record.m_Val1 == SingleBattleRecord::kDestroyed)
            deaths.emplace_back(round, record.m_UnitID);
    }
    EXPECT_THAT(deaths, testing::ElementsAre(std::pair{3, 3}, std::pair{6, 4}));
    EXPECT_EQ(records.size(), 4u);

    // A group that is to lose more than the records kill loses its living units after the last record, in order.
    BaseWarCommandPlan::Records few = {{2, destroyed(2)}, {5, Record(SingleBattleRecord::kAttack, 1, 3)}};
    // Group 10 has to lose two and the records kill only unit 2, so one death is added for unit 1,
    // in round 5, the round of the last record.
    BaseWarCommandPlan::FollowLosses(few, {{10, {.units = {1, 2}, .dead = 2}}}, World().groupOf);
    ASSERT_EQ(few.size(), 3u);
    EXPECT_EQ(few[2].first, 5);
    EXPECT_EQ(few[2].second.m_UnitID, 1);
    // The plan then ends the troop at that death.
    const BaseWarCommandPlan plan = BaseWarCommandPlan::Make(few, World());
    ASSERT_FALSE(plan.steps.empty());
    // The deaths of units 2 and 1 use up the two ships that World gives group 10, so the second
    // one is the team end.
    EXPECT_EQ(plan.steps.back().kind, Kind::Dead);
    EXPECT_TRUE(plan.steps.back().teamEnd);
}

}  // namespace
