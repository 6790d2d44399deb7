/*
 * Turns troops, idle ships and table rows into fleets, and works out what a fleet is worth and
 * what damage does to it. The builders make their squadrons through MakeSquadron, which fixes the
 * worth of one ship at that moment, so later changes to a stack or its captains do not reach a
 * fleet already built. Totals are summed anew from the squadrons on each call, while TakeDamage
 * lowers the counts and carries the damage left over in wounds.
 */
#include "offline_core/galaxy/marches/Fleet.h"

#include <algorithm>

#include "core_api/enums/ObjectType.h"
#include "offline_core/captains/Captains.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/tables/SharedRows.h"
#include "platform/base/Checked.h"

namespace offline {

namespace {

constexpr int kNeighbourCargoPerLevel = 300;

// Hull, shield and defence merge into one toughness: hull 80, shield 20 and defence 50 give 100 *
// 1.5 = 150. The floor of 1 matters because TakeDamage divides by it.
Squadron MakeSquadron(int design, int count, const ShipValues& values) {
    const float toughness = (values.hull + values.shield) * (1 + values.Defence() / 100);
    return {.design = design,
            .count = count,
            .launched = count,
            .hull = std::max(toughness, 1.0f),
            .attack = values.Attack(),
            .power = values.combatPoints};
}

// An unknown stack, or a count of zero or less, adds nothing, so no empty squadron enters the
// fleet.
void AddOwnShips(Fleet& fleet, ShipCount ships, const std::vector<int>& captains) {
    const ShipStack* stack = The<Hangar>().Find(ships.instance);
    if (!stack || ships.count <= 0) return;
    Squadron squadron = MakeSquadron(stack->design, ships.count, The<Troops>().ValuesUnder(stack->id, captains));
    squadron.instance = stack->id;
    squadron.modules = stack->modules;
    fleet.ships.push_back(std::move(squadron));
}

void AddCaptains(Fleet& fleet, const std::vector<int>& ids) {
    const Captains& captains = The<Captains>();
    for (const int id : ids) {
        const Captain* captain = captains.Find(id);
        if (!captain) continue;
        const std::vector<int> skills = captains.Skills(*captain);
        fleet.captains.push_back({id, captains.Level(*captain), captain->experience, skills.empty() ? 0 : skills[0]});
    }
}

// Sums in the type that worthOf returns: counts as int, attack and hull as float. A fleet without
// squadrons gives 0.
template <class Worth>
auto Total(const Fleet& fleet, Worth worthOf) {
    decltype(worthOf(Squadron{})) total = 0;
    for (const Squadron& squadron : fleet.ships) total += worthOf(squadron);
    return total;
}

}  // namespace

int Fleet::Ships() const {
    return Total(*this, [](const Squadron& squadron) { return squadron.count; });
}

int Fleet::Launched() const {
    return Total(*this, [](const Squadron& squadron) { return squadron.launched; });
}

int Fleet::Fallen() const {
    return Total(*this, [](const Squadron& squadron) { return squadron.Fallen(); });
}

int Fleet::Destroyed() const {
    return Total(*this, [](const Squadron& squadron) { return squadron.Destroyed(); });
}

// With 10 launched and 7 left, told becomes 3 and Fallen() drops to 0; if 2 more fall, it gives 2.
// The towed ships belong to the same losses, so they must be cleared too, or Destroyed() would go
// below zero.
void Fleet::Told() {
    for (Squadron& squadron : ships) {
        squadron.told = squadron.launched - squadron.count;
        squadron.towed = 0;
    }
}

float Fleet::Attack() const {
    return Total(*this, [](const Squadron& squadron) { return squadron.attack * squadron.count; });
}

float Fleet::Hull() const {
    return Total(*this, [](const Squadron& squadron) { return squadron.hull * squadron.count; });
}

float Fleet::LaunchedHull() const {
    return Total(*this, [](const Squadron& squadron) { return squadron.hull * squadron.launched; });
}

int Fleet::Power() const {
    // The conversion comes after the sum, so that fractions of single squadrons still count.
    return engine::ToInt(Total(*this, [](const Squadron& squadron) { return squadron.power * squadron.count; }));
}

std::vector<ShipCount> Fleet::TakeDamage(float damage) {
    std::vector<ShipCount> losses;
    const auto destroy = [&](Squadron& squadron, int count) {
        if (count <= 0) return;
        squadron.count -= count;
        wounds -= squadron.hull * count;
        losses.push_back({squadron.instance, count});
    };
    wounds += damage;
    // Taken once, before any ship falls, so that each squadron loses the same share. Two squadrons
    // of 10 ships with hulls of 100 and 50 have 1500 in all: 300 damage is a fifth and costs each
    // 2 ships. The cap of 1 keeps a squadron from losing more ships than it has.
    const float share = std::min(wounds / std::max(Hull(), 1.0f), 1.0f);
    for (Squadron& squadron : ships) destroy(squadron, engine::ToInt(squadron.count * share));
    // Damage too small for a share still destroys whole ships, first squadron first: 100 damage to
    // four single ships of hull 100 is a quarter of a ship each, so the first one falls here. What
    // is left stays in wounds for the next call.
    for (Squadron& squadron : ships) destroy(squadron, std::min(squadron.count, engine::ToInt(wounds / squadron.hull)));
    return losses;
}

Fleet FleetOf(const Troop& troop) {
    Fleet fleet;
    for (const ShipCount& ships : troop.ships) AddOwnShips(fleet, ships, troop.captains);
    AddCaptains(fleet, troop.captains);
    fleet.pace = The<Troops>().MarchValue(troop.ships);
    fleet.cargo = The<Troops>().Cargo(troop);
    return fleet;
}

Fleet HomeFleet() {
    Fleet fleet;
    for (const Troop* guard : The<Troops>().GuardsAtHome()) {
        for (const ShipCount& ships : guard->ships) AddOwnShips(fleet, ships, guard->captains);
        AddCaptains(fleet, guard->captains);
    }
    // Idle ships fight without captains, so they form squadrons apart from those of the guards,
    // even when both come from the same stack.
    for (const ShipStack& stack : The<Hangar>().Stacks())
        AddOwnShips(fleet, {stack.id, The<Hangar>().Idle(stack.id)}, {});
    return fleet;
}

const LevelData* LevelOfObject(int dataId) {
    const ObjectData* row = objectTable.Find(dataId);
    return row && row->m_Fighting != 0 ? levelTable.Find(row->m_Variable[kLevelRowVariable]) : nullptr;
}

Fleet FleetOfObject(int dataId) {
    Fleet fleet;
    const LevelData* level = LevelOfObject(dataId);
    if (!level) return fleet;
    // The first design of 0 ends the list, while a count of 0 only skips its own entry: designs
    // 11, 12, 0, 13 with counts 5, 0, 7, 9 give just 5 ships of design 11.
    for (std::size_t i = 0; i < level->m_NpcDataID.size() && level->m_NpcDataID[i] != 0; ++i) {
        const int design = level->m_NpcDataID[i];
        if (level->m_Troops[i] > 0)
            fleet.ships.push_back(MakeSquadron(design, level->m_Troops[i], ValuesOfDesign(design)));
    }
    for (const int captain : {level->m_CaptainMajor, level->m_CaptainMinor}) {
        if (captain != 0) fleet.captains.push_back({.id = captain, .level = objectTable.Get(dataId).m_LV});
    }
    return fleet;
}

Fleet FleetOfWaves(int enemyGroup) {
    Fleet fleet;
    for (const FleetData& wave : fleetTable) {
        if (wave.m_EnemyGroup != enemyGroup) continue;
        for (const int design : wave.m_NpcDataID) {
            // Ends this wave only; further rows of the group still add their ships.
            if (design == 0) break;
            fleet.ships.push_back(MakeSquadron(design, 1, ValuesOfDesign(design)));
        }
    }
    return fleet;
}

Fleet NeighbourFleet(int level) {
    // A neighbour is a match for the pirates one level above.
    const ObjectData* pirate =
        FindObjectRow(ObjectType::BARBARIAN, std::min(level + 1, HighestObjectLevel(ObjectType::BARBARIAN)));
    Fleet fleet = FleetOfObject(pirate ? pirate->m_ID : 0);
    // FleetOfObject leaves the cargo at 0, so it is set here: level 5 carries 1500.
    fleet.cargo = level * kNeighbourCargoPerLevel;
    return fleet;
}

}  // namespace offline
