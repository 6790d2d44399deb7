/*
 * Turns a battle's flat list of records into ordered steps for its ship groups. FollowLosses edits
 * the list in place so that its deaths match given totals, and it has to run before Make for the
 * plan to show those totals. Make then walks the records once, in list order, carrying running
 * tallies of hits and deaths, so what a step holds depends on the records before it. Steps refer
 * to one another by their index in the plan.
 */
#include "client/battle/base_war/BaseWarCommandPlan.h"

#include <algorithm>
#include <map>

#include "client/battle/ReportedLosses.h"
#include "core_api/enums/BattleEnums.h"

namespace {

using Step = BaseWarCommandPlan::Step;

}  // namespace

// Works in two passes over one set of quotas: the first spends them on the deaths already
// recorded, the second asks each quota which units are still short. Swapping the passes would add
// deaths before the recorded ones were counted.
void BaseWarCommandPlan::FollowLosses(Records& records, const std::map<int64_t, Losses>& groups,
                                      const std::function<std::optional<int64_t>(int unit)>& groupOf) {
    std::map<int64_t, ReportedLosses::Quota> quotas;
    for (const auto& [group, losses] : groups) quotas.emplace(group, ReportedLosses::Quota(losses.dead));
    const auto destroyed = [](const SingleBattleRecord& record) {
        return record.m_CMD == SingleBattleRecord::kBreak && record.m_Val1 == SingleBattleRecord::kDestroyed;
    };
    // Admit is asked about each destroyed record in list order, so earlier deaths use up the quota
    // first. Records of a unit with no group, or of a group that isn't listed, stay untouched.
    std::erase_if(records, [&](const std::pair<int, SingleBattleRecord>& entry) {
        if (!destroyed(entry.second)) return false;
        const std::optional<int64_t> group = groupOf(entry.second.m_UnitID);
        const auto quota = group ? quotas.find(*group) : quotas.end();
        return quota != quotas.end() && !quota->second.Admit(entry.second.m_UnitID);
    });
    // Taken after the erase, so only surviving records count: rounds 1, 4 and 7 give 7, and an
    // empty list gives 0.
    const int last =
        records.empty() ? 0 : std::ranges::max(records, {}, &std::pair<int, SingleBattleRecord>::first).first;
    for (const auto& [group, losses] : groups) {
        // Every listed group got a quota above, so at() finds it. The new deaths go to the end of
        // the list, where Make meets them after all other records.
        for (const int unit : quotas.at(group).Short(losses.units)) {
            SingleBattleRecord record;
            record.m_Round = last;
            record.m_CMD = SingleBattleRecord::kBreak;
            record.m_UnitID = unit;
            record.m_Val1 = SingleBattleRecord::kDestroyed;
            records.emplace_back(last, record);
        }
    }
}

BaseWarCommandPlan BaseWarCommandPlan::Make(const std::vector<std::pair<int, SingleBattleRecord>>& records,
                                            const Source& source) {
    BaseWarCommandPlan plan;
    std::map<int, int> hits;
    std::map<int64_t, int> deaths;
    int lastTeamEnd = -1;
    std::optional<int64_t> lastDeadGroup;
    // Returns the new step's index, which later steps store in waitsFor; steps must therefore
    // never be reordered or removed.
    const auto add = [&plan](Step step) {
        plan.steps.push_back(step);
        return static_cast<int>(plan.steps.size()) - 1;
    };
    for (const auto& [round, record] : records) {
        switch (record.m_CMD) {
            case SingleBattleRecord::kAttackBase:
                plan.trapPhase = true;
                plan.baseAttacks.push_back(record.m_Val1);
                break;
            case SingleBattleRecord::kAttack: {
                const std::optional<AtkRecord> attack = source.attack(record.m_Val1);
                if (!attack) break;
                const std::vector<int> targets = source.targets(attack->TargetStartIdx, attack->TargetsCount);
                if (targets.empty()) break;
                // Only the first target of an attack is shown.
                const std::optional<int64_t> from = source.groupOf(record.m_UnitID);
                const std::optional<int64_t> to = source.groupOf(targets.front());
                if (from && to) {
                    add({.kind = Step::Kind::Attack,
                         .round = round,
                         .group = *from,
                         .target = *to,
                         .unit = record.m_UnitID,
                         .targetUnit = targets.front(),
                         .weapon = attack->ModuleDataID,
                         .waitsFor = lastTeamEnd});
                }
                // Counted even when either side has no group and no attack step was added. Attacks
                // without a record or targets left the case earlier and don't count.
                ++hits[targets.front()];
                break;
            }
            case SingleBattleRecord::kBreak: {
                if (record.m_Val1 != SingleBattleRecord::kDestroyed) break;
                const std::optional<int64_t> group = source.groupOf(record.m_UnitID);
                if (!group) break;
                const int dead = ++deaths[*group];
                const auto hit = hits.find(record.m_UnitID);
                // With a ship count of 3, the third death of the group makes this true, the first
                // two don't.
                const bool teamEnd = dead == source.shipCount(*group);
                // The trigger is the number of hits so far: a unit that was first target of two
                // earlier attacks gets 2, and later attacks don't change it.
                const int step = add({.kind = Step::Kind::Dead,
                                      .round = round,
                                      .group = *group,
                                      .unit = record.m_UnitID,
                                      .trigger = hit == hits.end() ? 0 : hit->second,
                                      .teamEnd = teamEnd,
                                      .waitsFor = lastTeamEnd,
                                      .preDeadGroup = lastDeadGroup});
                // Updated only after the step is added, so a troop's end waits for the end before
                // it and not for itself.
                if (teamEnd) {
                    lastTeamEnd = step;
                    lastDeadGroup = group;
                }
                break;
            }
            case SingleBattleRecord::kInitiativeSkill: {
                // Read before the caster's group is looked up, so a missing skill record ends the
                // plan even for a caster with no group.
                const std::optional<std::vector<int>> targets = source.skillTargets(record.m_Val1);
                if (!targets) return plan;
                const std::optional<int64_t> from = source.groupOf(record.m_UnitID);
                if (!from) break;
                for (const int unit : *targets) {
                    if (const std::optional<int64_t> to = source.groupOf(unit))
                        add({.kind = Step::Kind::Skill, .round = round, .group = *from, .target = *to});
                }
                break;
            }
            case SingleBattleRecord::kPhase:
                if (record.m_Val1 != core_api::BattleState::FORTRESS || !source.base) break;
                add({.kind = Step::Kind::Stage, .round = round, .group = *source.base, .waitsFor = lastTeamEnd});
                break;
            default: break;
        }
    }
    return plan;
}
