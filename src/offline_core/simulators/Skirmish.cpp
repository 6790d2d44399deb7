/*
 * Sets up a simulated battle and answers questions about its state. Captains and bonuses are
 * stored here and effects on the units, and a change to any of them appraises the affected units
 * anew from all that is stored. A unit's id is its position in m_Units plus one, so units must not
 * be removed or reordered. Between segments the units stay: Muster marks them as having fought,
 * which freezes their starting condition and lets Add put a returning unit in its old place.
 */
#include "offline_core/simulators/Skirmish.h"

#include <algorithm>

#include "offline_core/Rows.h"
#include "offline_core/frame/Guard.h"
#include "platform/base/Checked.h"

namespace offline {
namespace {

constexpr int kBaseShipType = 5;
constexpr int kTopSkillLevel = 5;
constexpr int kMostStacks = 100;
constexpr float kAttackPerCaptainLevel = 0.5f;
constexpr int kModuleSkillUses = 1000;
constexpr int kModuleSkillRounds = 6;

}  // namespace

// A captain with player 0 leads the whole fleet on its side, any other only that player's units in
// it.
bool Skirmish::Commander::Leads(const Combatant& unit) const {
    return unit.side.attacking == side.attacking && unit.side.fleet == side.fleet &&
           (side.player == 0 || unit.side.player == side.player);
}

int Skirmish::Add(Combatant unit) {
    const NewShipData* design = designTable.Find(unit.design);
    // Both rows are required. As ids start at 1, 0 cannot be mistaken for a unit.
    if (!design || !hullTable.Find(unit.design)) return 0;
    unit.isBase = unit.isBase || design->m_ShipType == kBaseShipType;
    for (const int id : {design->m_BaseModuleSlot1, design->m_BaseModuleSlot2, design->m_BaseModuleSlot3}) {
        const NewModuleData* module = FittedModule(id);
        if (!module) continue;
        // The slot keeps its default kBuiltIn, so Fit never replaces this module and
        // Combatant::Appraise does not add its values.
        unit.modules.push_back({.id = id});
        // A built-in module with a skill, such as a monster's, uses it now and then for as long as the unit fights.
        if (module->m_SkillID != 0 && skillTable.Find(module->m_SkillID))
            unit.skills.push_back(
                {.id = module->m_SkillID, .usesLeft = kModuleSkillUses, .interval = kModuleSkillRounds});
    }
    // Unless the caller set hasFought, this also gives the unit its starting condition from
    // startShare.
    Appraise(unit);
    // Only a unit that has fought is replaced, and the newcomer normally has not. Two units added
    // with one server id in the same segment therefore get separate places.
    auto place = std::ranges::find_if(m_Units, [&](const Combatant& earlier) {
        return earlier.hasFought && unit.serverId != 0 && earlier.serverId == unit.serverId &&
               earlier.side.attacking == unit.side.attacking;
    });
    // Emplacing may move the whole vector, so `place` has to be taken from its result.
    if (place == m_Units.end()) place = m_Units.emplace(place);
    unit.id = static_cast<int>(place - m_Units.begin()) + 1;
    *place = std::move(unit);
    return place->id;
}

bool Skirmish::Fit(int unitId, Combatant::Module module) {
    Combatant* unit = Mutable(unitId);
    // Negative slots are refused because kBuiltIn is -1, and fitting there would erase the
    // built-in modules.
    if (!unit || module.slot < 0 || !FittedModule(module.id)) return false;
    // A slot holds one module, so the earlier one goes first.
    std::erase_if(unit->modules, [&](const Combatant::Module& fitted) { return fitted.slot == module.slot; });
    unit->modules.push_back(module);
    Appraise(*unit);
    return true;
}

void Skirmish::SetPlayer(int unitId, std::int64_t player) {
    Combatant* unit = Mutable(unitId);
    if (!unit) return;
    unit->side.player = player;
    // The player decides which bonuses and captains apply, so the values have to follow.
    Appraise(*unit);
}

void Skirmish::SetPolicy(int unitId, int policy) {
    if (Combatant* unit = Mutable(unitId)) unit->policy = policy;
}

void Skirmish::AddCaptain(Allegiance side, int type, int level, int rank) {
    const CaptainTypeData* row = captainTable.Find(type);
    if (!row) return;
    // The rank serves as an offset and as a slot count, so it must stay within 1 to 5. Rank 3
    // gives m_InitiativeSkill + 2 and tries passive slots 1 to 3.
    rank = std::clamp(rank, 1, kTopSkillLevel);
    Commander captain{side, type, level, row->m_InitiativeSkill + rank - 1, {}};
    for (int slot = 1; slot <= rank; ++slot) {
        if (const int skill = row->GetSkillIdByIndex(slot); skillTable.Find(skill)) captain.passives.push_back(skill);
    }
    // Adding the same type for the same side again replaces the captain, so its bonuses do not
    // count twice. Captains of other types stay beside it.
    std::erase_if(m_Captains, [&](const Commander& other) { return other.side == side && other.type == type; });
    m_Captains.push_back(std::move(captain));
    AppraiseAll();
}

void Skirmish::SetBonus(bool attacking, std::int64_t player, int type, int value) {
    // A later value for the same side, player and type overwrites the earlier one; they do not add
    // up.
    m_Bonuses[{attacking, player, type}] = value;
    AppraiseAll();
}

void Skirmish::ClearBonuses() {
    m_Bonuses.clear();
    AppraiseAll();
}

void Skirmish::AddEffect(int serverId, int buff, int rounds, int interval, int stacks) {
    const BuffData* row = buffTable.Find(buff);
    for (Combatant& unit : m_Units) {
        // An unknown buff changes nothing. The loop goes on after a match, so all units that share
        // the server id get the effect.
        if (!row || unit.serverId != serverId) continue;
        // The unit counts as its own caster, and `damage` keeps its default 0. Each stack adds the
        // buff's bonuses once more in Combatant::Appraise, so the limit also bounds that loop.
        unit.effects.push_back({.buff = buff,
                                .type = row->m_ResultTypeID1,
                                .caster = unit.id,
                                .roundsLeft = rounds,
                                .interval = std::max(interval, 1),
                                .stacks = std::clamp(stacks, 1, kMostStacks)});
        Appraise(unit);
    }
}

void Skirmish::AddSkill(int serverId, Combatant::Skill skill) {
    skill.interval = std::max(skill.interval, 1);
    for (Combatant& unit : m_Units) {
        if (unit.serverId == serverId) unit.skills.push_back(skill);
    }
}

void Skirmish::ClearEffects(std::optional<int> serverId) {
    for (Combatant& unit : m_Units) {
        if (serverId && unit.serverId != serverId) continue;
        unit.effects.clear();
        // The bonuses of the cleared effects are still in the values until this runs.
        Appraise(unit);
    }
}

void Skirmish::ClearSkills(std::optional<int> serverId) {
    for (Combatant& unit : m_Units) {
        // This also removes the skills that Add took from built-in modules.
        if (!serverId || unit.serverId == serverId) unit.skills.clear();
    }
}

void Skirmish::Recall(int fleet) {
    // The side is not looked at, so units of both sides with this fleet number are recalled. They
    // stay in the list, which keeps all ids valid.
    for (Combatant& unit : m_Units) unit.recalled = unit.recalled || unit.side.fleet == fleet;
}

void Skirmish::NextSegment() {
    m_Round = 0;
    m_BaseReached = false;
}

void Skirmish::Muster() {
    // From here on Appraise changes a unit's limits but leaves its current and starting condition
    // alone.
    for (Combatant& unit : m_Units) unit.hasFought = true;
}

std::optional<int> Skirmish::Outcome() const {
    using Result = core_api::BaseWarBattleResultType;
    const auto stands = [&](bool attacking) {
        return std::ranges::any_of(m_Units,
                                   [&](const Combatant& u) { return u.side.attacking == attacking && u.InAction(); });
    };
    // The attackers are checked first, so they lose if neither side has a unit in action. The
    // round limit comes last, so a win in the final round still counts as a win.
    if (!stands(true)) return Result::ATK_LOSE;
    if (!stands(false)) return Result::ATK_WIN;
    if (m_Round >= m_RoundLimit) return Result::MAX_WAVE;
    return {};
}

bool Skirmish::IsDestroyed(int fleet) const {
    bool known = false;
    for (const Combatant& unit : m_Units) {
        if (unit.side.fleet != fleet) continue;
        // Hull alone decides: a recalled unit with hull left still keeps its fleet from counting
        // as destroyed.
        if (unit.now.hull > 0) return false;
        known = true;
    }
    // A fleet without units is unknown, not destroyed.
    return known;
}

int Skirmish::Award() const {
    int award = 0;
    for (const Combatant& unit : m_Units) award += !unit.side.attacking && unit.now.hull <= 0 ? unit.Power() : 0;
    return award;
}

const Combatant* Skirmish::Find(int unitId) const {
    return ElementAt(m_Units, unitId - 1);
}

const Combatant& Skirmish::Unit(int unitId) const {
    return ElementOrBlank(m_Units, unitId - 1);
}

const UnitData* Skirmish::DesignOf(int unitId) const {
    return hullTable.Find(Unit(unitId).design);
}

int Skirmish::CountInZone(bool attacking, int zone) const {
    return static_cast<int>(std::ranges::count_if(
        m_Units, [&](const Combatant& unit) { return unit.side.attacking == attacking && unit.zone == zone; }));
}

bool Skirmish::ListZone(bool attacking, int zone, int count, int* units, std::int64_t* players) const {
    // Checked before anything is written, so on false both arrays are untouched.
    if (count > CountInZone(attacking, zone)) return false;
    int written = 0;
    for (const Combatant& unit : m_Units) {
        // Stops writing at `count` even if the zone holds more, as the arrays need only that much
        // room.
        if (written >= count || unit.side.attacking != attacking || unit.zone != zone) continue;
        units[written] = unit.id;
        players[written++] = unit.side.player;
    }
    return true;
}

Combatant* Skirmish::Mutable(int unitId) {
    // Find checks the id, so the index is reached only for a unit that exists.
    return Find(unitId) ? &m_Units[unitId - 1] : nullptr;
}

void Skirmish::Appraise(Combatant& unit) const {
    // Starting from an empty set makes repeated appraisals give the same values instead of piling
    // bonuses up.
    Bonuses bonuses;
    for (const auto& [key, value] : m_Bonuses) {
        if (key.attacking == unit.side.attacking && (key.player == 0 || key.player == unit.side.player))
            bonuses.Add({.type = key.type, .value = static_cast<float>(value)});
    }
    for (const Commander& captain : m_Captains) {
        if (!captain.Leads(unit)) continue;
        // A captain of level 10 adds 10 * 0.5 = 5 to the attack bonus, and several captains who
        // lead the unit add up.
        bonuses.Add({.type = static_cast<int>(Bonus::Attack), .value = captain.level * kAttackPerCaptainLevel});
        // AddCaptain kept only skills with a row, so each of these can be looked up.
        for (const int skill : captain.passives) bonuses.Add(skillTable.Get(skill).m_BuffTriggerValue[0]);
    }
    unit.Appraise(std::move(bonuses));
}

void Skirmish::AppraiseAll() {
    for (Combatant& unit : m_Units) Appraise(unit);
}

bool Skirmish::HasShips(bool attacking) const {
    // Bases, wrecks and recalled ships do not count, so a side can have none left while its base
    // still stands.
    return std::ranges::any_of(m_Units, [&](const Combatant& unit) {
        return unit.side.attacking == attacking && !unit.isBase && unit.InAction();
    });
}

}  // namespace offline
