// A whole battle's records as the base-war replay turns them into commands of its groups: any kinds, rounds, units
// and record numbers, with attack and skill records the core may or may not have.
#include <map>
#include <set>

#include "client/battle/base_war/BaseWarCommandPlan.h"
#include "fuzz/Reader.h"

namespace {

constexpr int kUnits = 64;
constexpr int kGroups = 9;
constexpr int kRecordBytes = 8;

}  // namespace

FUZZ_READER(text) {
    if (text.size() < kUnits + kGroups + 1) return;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // The world: each unit's group (or none), each group's ships, and whether the defender has a base.
    std::map<int, int64_t> groupOfUnit;
    for (int unit = 0; unit < kUnits; ++unit) {
        if (byte(unit) % (kGroups + 1) != kGroups) groupOfUnit[unit] = byte(unit) % (kGroups + 1);
    }
    std::map<int64_t, int> ships;
    for (int group = 0; group < kGroups; ++group) ships[group] = byte(kUnits + group) % 12;
    const bool hasBase = byte(kUnits + kGroups) % 2 == 0;
    std::size_t at = kUnits + kGroups + 1;

    std::vector<std::pair<int, SingleBattleRecord>> records;
    for (; at + kRecordBytes <= text.size(); at += kRecordBytes) {
        SingleBattleRecord record;
        record.m_CMD = byte(at) % 12;
        record.m_Round = byte(at + 1);
        record.m_UnitID = byte(at + 2) % (kUnits + 4) - 2;
        record.m_Val1 = static_cast<int8_t>(byte(at + 3));
        record.m_Val2 = byte(at + 4);
        records.emplace_back(record.m_Round, record);
    }

    BaseWarCommandPlan::Source source;
    source.groupOf = [&](int unit) -> std::optional<int64_t> {
        const auto found = groupOfUnit.find(unit);
        return found == groupOfUnit.end() ? std::nullopt : std::optional(found->second);
    };
    source.shipCount = [&](int64_t group) { return ships.contains(group) ? ships.at(group) : 0; };
    // Attack record n exists for even n: its targets start at n and number n % 5 (0 to 4).
    source.attack = [](int record) -> std::optional<AtkRecord> {
        if (record < 0 || record % 2 != 0) return std::nullopt;
        return AtkRecord{.ModuleDataID = record, .TargetStartIdx = record, .TargetsCount = record % 5};
    };
    source.targets = [](int start, int count) {
        std::vector<int> targets;
        for (int i = 0; i < count && i < 8; ++i) targets.push_back((start + i * 7) % kUnits);
        return targets;
    };
    source.skillTargets = [](int record) -> std::optional<std::vector<int>> {
        if (record % 3 == 0) return std::nullopt;
        return std::vector<int>{record % kUnits, (record * 5) % kUnits};
    };
    if (hasBase) source.base = 99;

    const BaseWarCommandPlan plan = BaseWarCommandPlan::Make(records, source);
    if (plan.trapPhase != !plan.baseAttacks.empty()) __builtin_trap();
    std::set<int64_t> ended;
    const auto known = [&](int64_t group) { return ships.contains(group) || (hasBase && group == 99); };
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        const BaseWarCommandPlan::Step& step = plan.steps[i];
        using Kind = BaseWarCommandPlan::Step::Kind;
        if (!known(step.group)) __builtin_trap();
        if ((step.kind == Kind::Attack || step.kind == Kind::Skill) && !known(step.target)) __builtin_trap();
        if (step.kind == Kind::Stage && (!hasBase || step.group != 99)) __builtin_trap();
        // A step waits only for an earlier troop's end, and a troop ends once.
        if (step.waitsFor >= static_cast<int>(i)) __builtin_trap();
        if (step.waitsFor >= 0) {
            const BaseWarCommandPlan::Step& end = plan.steps[static_cast<std::size_t>(step.waitsFor)];
            if (end.kind != Kind::Dead || !end.teamEnd) __builtin_trap();
        }
        if (step.kind == Kind::Skill && step.waitsFor != -1) __builtin_trap();
        if (step.teamEnd && !ended.insert(step.group).second) __builtin_trap();
        if (step.trigger < 0 || step.trigger > static_cast<int>(records.size())) __builtin_trap();
    }
}
