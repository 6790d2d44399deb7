/*
 * Works out a ship's fighting and marching figures in two stages. ValuesOfDesign starts from the
 * hull row and feeds built-in and fitted modules through AddModule, then WithBonuses applies the
 * player's percentages to the finished sums. The order matters: bonuses multiply what modules have
 * added, and the defence ceiling is enforced only in that second stage.
 */
#include "offline_core/fleet/ShipValues.h"

#include <algorithm>

#include "offline_core/Rows.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/research/Blueprints.h"

namespace offline {
namespace {

constexpr float kMostDefence = 80;

}  // namespace

void AddModule(ShipValues& values, const NewModuleData& module, float strength) {
    values.hull += module.m_Durable * strength;
    values.hullRecovery += module.m_DurableRecovery * strength;
    values.shield += module.m_Shield * strength;
    values.shieldCharge += module.m_ShieldCharge * strength;
    values.precision += module.m_Precise * strength;
    values.dodge += module.m_Dodge * strength;
    values.cargo += module.m_ResourceLoading * strength;
    values.combatPoints += module.m_CombatPoint * strength;
    values.defence[kCannon] += module.m_CannonDef * strength;
    values.defence[kLaser] += module.m_LaserDef * strength;
    values.defence[kMissile] += module.m_MissileDef * strength;
    // m_Type 1 to 3 map to the Weapon values 0 to 2; other types add no damage. The rate check
    // also prevents a division by zero. 50 damage at strength 1.2 and a rate of 2000 adds 30 a
    // second.
    if (const int weapon = module.m_Type - 1; weapon >= 0 && weapon < kWeaponKinds && module.m_AtkRate > 0) {
        values.damagePerSecond[weapon] += module.m_Dmg * strength * 1000 / module.m_AtkRate;
        values.special[weapon] += module.m_PT;
    }
}

float ModuleStrength(int moduleId) {
    return ModuleStrength(moduleId, The<Blueprints>().ModuleQuality(moduleId));
}

float ModuleStrength(int moduleId, int quality) {
    const NewModuleData* module = moduleTable.Find(moduleId);
    const NewModuleQuality* row = moduleQualityTable.FindIf(
        [&](const NewModuleQuality& r) { return module && r.m_Group == module->m_Group && r.m_Quality == quality; });
    // m_CombatFix is a percentage, so 120 gives 1.2; an unknown module or a quality without a row
    // gives 1, which changes nothing.
    return row ? row->m_CombatFix / 100.0f : 1;
}

ShipValues ValuesOfDesign(int designId, std::span<const int> modules) {
    const ShipData* hull = hullTable.Find(designId);
    const NewShipData* design = designTable.Find(designId);
    ShipValues values;
    if (!hull || !design) return values;
    values.hull = hull->m_Durable;
    values.hullRecovery = hull->m_DurableRecovery;
    values.shield = hull->m_Shield;
    values.shieldCharge = hull->m_ShieldCharge;
    values.precision = hull->m_HitRate;
    values.speed = hull->m_Speed;
    values.tonnage = design->m_Tonnage;
    // Built-in modules count at strength 1, whatever the quality of the player's blueprint; only
    // the fitted ones below go by it.
    for (const int id : {design->m_BaseModuleSlot1, design->m_BaseModuleSlot2, design->m_BaseModuleSlot3}) {
        if (const NewModuleData* module = FittedModule(id)) AddModule(values, *module, 1);
    }
    for (const int id : modules) {
        if (const NewModuleData* module = FittedModule(id)) AddModule(values, *module, ModuleStrength(id));
    }
    return values;
}

ShipValues WithBonuses(ShipValues values, const Bonuses& bonuses) {
    values.hull *= bonuses.Factor(Bonus::Hull);
    values.shield *= bonuses.Factor(Bonus::Shield);
    values.cargo *= bonuses.Factor(Bonus::Cargo);
    values.speed *= bonuses.Factor(Bonus::MarchSpeed);
    values.precision += bonuses.Total(Bonus::Precision);
    values.dodge += bonuses.Total(Bonus::Dodge);
    for (float& damage : values.damagePerSecond) damage *= bonuses.Factor(Bonus::Attack);
    // Capped after the factor, so 70 at 1.2 gives 80, not 84.
    for (float& defence : values.defence) defence = std::min(defence * bonuses.Factor(Bonus::Defence), kMostDefence);
    return values;
}

}  // namespace offline
