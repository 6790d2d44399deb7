// A ship's and the home base's values, combat points and qualities, as the info pages read them.

#include <algorithm>

#include "core_api/Ship.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/fleet/Shipyard.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/home/Defence.h"
#include "offline_core/research/Blueprints.h"

using namespace offline;

namespace {

// Rounds to the nearest whole number, halves away from zero, so 99.5 becomes 100 where a plain
// cast would give 99.
int Whole(float value) {
    return static_cast<int>(std::lround(value));
}

// Gathers the values behind the entries below that take modules and buffs. designId alone picks
// the hull and built-in modules, while instanceId only says whose fitted modules to add, so the
// caller must pass a pair that belongs together. An instance the hangar doesn't know adds no
// modules but still gets the design's values.
ShipValues ValuesAsked(int instanceId, int designId, bool withModules, bool withBonuses, bool editing,
                       const int* edit) {
    const bool base = instanceId == Hangar::kHomeBase;
    const ShipStack* stack = The<Hangar>().Find(instanceId);
    std::vector<int> modules;
    if (withModules && editing) {
        // While editing, the draft replaces the stored modules. It brings no length, so the slot
        // count of the base or ship decides how many ids are taken, and edit must hold at least
        // that many.
        modules = CopyIn(base ? kBaseModuleSlots : kModuleSlots, edit);
    } else if (withModules && (base || stack)) {
        // The test above lets a null stack through only for the base, and that branch doesn't read
        // stack.
        modules = base ? The<Hangar>().BaseModules() : stack->modules;
    }
    const ShipValues values = ValuesOfDesign(designId, modules);
    // Bonuses come last so that they multiply modules too: hull 1000 plus a module's 200 under a
    // factor of 1.1 gives 1320, not 1300.
    return withBonuses ? WithBonuses(values, PlayerBonuses()) : values;
}

// Takes the design from Defence instead of the caller, while the given modules stand in for the
// fitted ones, so the base's stored layout has no say in the result.
ShipValues BaseValuesWith(const std::vector<int>& modules) {
    return WithBonuses(ValuesOfDesign(The<Defence>().Design(), modules), PlayerBonuses());
}

// Falls back to 1 for an unknown design.
int QualityOfDesign(int designId) {
    const NewShipData* design = designTable.Find(designId);
    return design ? design->m_Quality : 1;
}

/// In the order in which the info pages read them; defences are in thousandths.
std::array<int64_t, core_api::kModuleValueCount> ValuesOfModule(const NewModuleData& module) {
    // Strength is looked up once, when the lambda is made. Defences are multiplied by 1000 before
    // rounding so that their decimals survive: 2.5 at strength 1.1 becomes 2750.
    const auto scaled = [strength = ModuleStrength(module.m_ID)](float value) { return std::lround(value * strength); };
    // A value is known only by its index, so the zeros at 9 and 14 must stay to keep the others in
    // place. m_AtkRate and m_PT go in unscaled because AddModule doesn't strengthen them either.
    return {scaled(module.m_Dmg),
            module.m_AtkRate,
            scaled(module.m_CannonDef * 1000),
            scaled(module.m_LaserDef * 1000),
            scaled(module.m_MissileDef * 1000),
            module.m_PT,
            scaled(module.m_Durable),
            scaled(module.m_Shield),
            scaled(module.m_ResourceLoading),
            0,
            scaled(module.m_DurableRecovery),
            scaled(module.m_ShieldCharge),
            scaled(module.m_Precise),
            scaled(module.m_Dodge),
            0};
}

}  // namespace

// dataId is a design here: built-in modules count, fitted ones and bonuses do not. An unknown
// design gives 0. The next five entries read their values the same way.
int core_api::GamePlayer_GetShipValue_Durable(int dataId) {
    return Guard([&] { return Whole(ValuesOfDesign(dataId).hull); });
}

int core_api::GamePlayer_GetShipValue_Shield(int dataId) {
    return Guard([&] { return Whole(ValuesOfDesign(dataId).shield); });
}

// Sums the damage per second of the three weapons and rounds once, so 10.4 for each gives 31, not
// 30.
int core_api::GamePlayer_GetShipValue_Attack(int dataId) {
    return Guard([&] { return Whole(ValuesOfDesign(dataId).Attack()); });
}

// The mean of three percentages, not their sum: 30, 15 and 0 give 15. The ceiling of 80 isn't
// applied, as that happens in WithBonuses.
int core_api::GamePlayer_GetShipValue_Defense(int dataId) {
    return Guard([&] { return Whole(ValuesOfDesign(dataId).Defence()); });
}

// Comes from the hull row alone, since AddModule leaves speed as it is.
int core_api::GamePlayer_GetShipValue_Speed(int dataId) {
    return Guard([&] { return Whole(ValuesOfDesign(dataId).speed); });
}

// Returned unrounded. The hull row supplies no cargo, so a design whose built-in modules add none
// gives 0.
float core_api::GamePlayer_GetShipValue_ResourceLoading(int dataId) {
    return Guard([&] { return ValuesOfDesign(dataId).cargo; });
}

// Accepts whatever id Resolve can turn into a stack and values it under the given captains.
// Without a stack the id is read as a design, and the captains have no effect.
float core_api::GamePlayer_GetShipResourceLoading(int dataId, int captainsSize, const int* captains) {
    return Guard([&]() -> float {
        const ShipStack* stack = The<Hangar>().Resolve(dataId);
        return stack ? The<Troops>().ValuesUnder(stack->id, CopyIn(captainsSize, captains)).cargo
                     : ValuesOfDesign(dataId).cargo;
    });
}

// Rounding happens last, after modules and bonuses, so small fractions add up before they are
// dropped: 0.4 from each of three modules gives 1, not 0.
int core_api::GamePlayer_GetShipValue_Durable_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                  Bool withBuff, Bool editing, const int* edit) {
    return Guard([&] { return Whole(ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).hull); });
}

// withBuff doesn't change this figure, because WithBonuses leaves hull recovery alone; modules do.
int core_api::GamePlayer_GetShipValue_DurableRecovery_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                          Bool withBuff, Bool editing,
                                                                          const int* edit) {
    return Guard(
        [&] { return Whole(ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).hullRecovery); });
}

int core_api::GamePlayer_GetShipValue_Shield_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                 Bool withBuff, Bool editing, const int* edit) {
    return Guard([&] { return Whole(ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).shield); });
}

int core_api::GamePlayer_GetShipValue_ShieldCharge_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                       Bool withBuff, Bool editing, const int* edit) {
    return Guard(
        [&] { return Whole(ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).shieldCharge); });
}

// The bonus is added as points, not multiplied, so a base of 0 and a bonus of 5 give 5.
int core_api::GamePlayer_GetShipValue_Precise_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                  Bool withBuff, Bool editing, const int* edit) {
    return Guard(
        [&] { return Whole(ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).precision); });
}

// The hull row gives no dodge, so the figure is made of modules and, with withBuff, the added
// bonus points.
int core_api::GamePlayer_GetShipValue_Dodge_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                Bool withBuff, Bool editing, const int* edit) {
    return Guard([&] { return Whole(ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).dodge); });
}

// Adds up m_PT of the cannon modules, already whole, so no rounding is needed: 10 and 15 give 25.
// Quality and bonuses don't enter into it.
int core_api::GamePlayer_GetShipValue_CannonPT_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                   Bool withBuff, Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).special[kCannon]; });
}

// Counts modules whose m_Type is 2, and only if their m_AtkRate is above 0; the missile entry
// below does the same for m_Type 3.
int core_api::GamePlayer_GetShipValue_LaserSpread_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                      Bool withBuff, Bool editing, const int* edit) {
    return Guard([&] { return ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).special[kLaser]; });
}

int core_api::GamePlayer_GetShipValue_MissileCount_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                       Bool withBuff, Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).special[kMissile]; });
}

// A percentage with its fraction kept. The ceiling of 80 holds only with withBuff: a total of 90
// stays 90 without it and becomes 80 even under a factor of 1.
float core_api::GamePlayer_GetShipValue_CannonDef_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                      Bool withBuff, Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).defence[kCannon]; });
}

// Given in plain percent, whereas GamePlayer_GetModule_Value_ByType uses thousandths: the same
// defence is 12.5 here and 12500 there.
float core_api::GamePlayer_GetShipValue_LaserDef_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                     Bool withBuff, Bool editing, const int* edit) {
    return Guard([&] { return ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).defence[kLaser]; });
}

float core_api::GamePlayer_GetShipValue_MissileDef_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                       Bool withBuff, Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).defence[kMissile]; });
}

// Each cannon module adds its damage times 1000 over m_AtkRate, so 50 damage at a rate of 2000
// adds 25 a second at strength 1. With no cannon fitted or built in, the result is 0.
float core_api::GamePlayer_GetShip_CannonDPS_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                 Bool withBuff, Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).damagePerSecond[kCannon]; });
}

// One attack bonus covers the three weapons, so withBuff raises laser damage by the same factor as
// cannon damage.
float core_api::GamePlayer_GetShip_LaserDPS_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                Bool withBuff, Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).damagePerSecond[kLaser]; });
}

float core_api::GamePlayer_GetShip_MissileDPS_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                  Bool withBuff, Bool editing, const int* edit) {
    return Guard([&] {
        return ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).damagePerSecond[kMissile];
    });
}

int core_api::GamePlayer_GetShipValue_ResourceLoading_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                          Bool withBuff, Bool editing,
                                                                          const int* edit) {
    return Guard([&] { return Whole(ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).cargo); });
}

// Read straight from the design row, so only tableID matters; modules and bonuses leave tonnage
// alone.
int core_api::GamePlayer_GetShipValue_TroopCost_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                    Bool withBuff, Bool editing, const int* edit) {
    return Guard([&] { return ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).tonnage; });
}

// Modules add no speed, so withModule, editing and edit don't alter the result; withBuff applies
// the march speed bonus.
int core_api::GamePlayer_GetShipValue_Speed_WithModule_WithBuff(int instanceID, int tableID, Bool withModule,
                                                                Bool withBuff, Bool editing, const int* edit) {
    return Guard([&] { return Whole(ValuesAsked(instanceID, tableID, withModule, withBuff, editing, edit).speed); });
}

// The fixed kHomeBase id makes ValuesAsked use the base's stored modules, or kBaseModuleSlots ids
// from edit. The design still comes from tableID, not from Defence as in the DefCenter entries
// below.
int core_api::GamePlayer_GetHomeBaseValue_Durable_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                      Bool editing, const int* edit) {
    return Guard(
        [&] { return Whole(ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).hull); });
}

int core_api::GamePlayer_GetHomeBaseValue_DurableRecovery_WithModule_WithBuff(int tableID, Bool withModule,
                                                                              Bool withBuff, Bool editing,
                                                                              const int* edit) {
    return Guard([&] {
        return Whole(ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).hullRecovery);
    });
}

int core_api::GamePlayer_GetHomeBaseValue_Shield_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                     Bool editing, const int* edit) {
    return Guard(
        [&] { return Whole(ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).shield); });
}

// Unaffected by withBuff, like hull recovery.
int core_api::GamePlayer_GetHomeBaseValue_ShieldCharge_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                           Bool editing, const int* edit) {
    return Guard([&] {
        return Whole(ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).shieldCharge);
    });
}

int core_api::GamePlayer_GetHomeBaseValue_Precise_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                      Bool editing, const int* edit) {
    return Guard(
        [&] { return Whole(ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).precision); });
}

int core_api::GamePlayer_GetHomeBaseValue_Dodge_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                    Bool editing, const int* edit) {
    return Guard(
        [&] { return Whole(ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).dodge); });
}

int core_api::GamePlayer_GetHomeBaseValue_CannonPT_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                       Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).special[kCannon]; });
}

int core_api::GamePlayer_GetHomeBaseValue_LaserSpread_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                          Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).special[kLaser]; });
}

int core_api::GamePlayer_GetHomeBaseValue_MissileCount_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                           Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).special[kMissile]; });
}

// With withBuff the ceiling of 80 holds for the base as it does for a ship.
float core_api::GamePlayer_GetHomeBaseValue_CannonDef_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                          Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).defence[kCannon]; });
}

float core_api::GamePlayer_GetHomeBaseValue_LaserDef_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                         Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).defence[kLaser]; });
}

float core_api::GamePlayer_GetHomeBaseValue_MissileDef_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                           Bool editing, const int* edit) {
    return Guard(
        [&] { return ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).defence[kMissile]; });
}

float core_api::GamePlayer_GetHomeBaseValue_CannonDPS_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                          Bool editing, const int* edit) {
    return Guard([&] {
        return ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).damagePerSecond[kCannon];
    });
}

float core_api::GamePlayer_GetHomeBaseValue_LaserDPS_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                         Bool editing, const int* edit) {
    return Guard([&] {
        return ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).damagePerSecond[kLaser];
    });
}

float core_api::GamePlayer_GetHomeBaseValue_MissileDPS_WithModule_WithBuff(int tableID, Bool withModule, Bool withBuff,
                                                                           Bool editing, const int* edit) {
    return Guard([&] {
        return ValuesAsked(Hangar::kHomeBase, tableID, withModule, withBuff, editing, edit).damagePerSecond[kMissile];
    });
}

// Takes a counted module list, so unlike the entries above it isn't tied to the slot count. An
// empty list leaves just the built-in modules.
int core_api::GamePlayer_GetHomeBaseValue_GetDefCenterMaxHp(int modulesSize, const int* modules) {
    return Guard([&] { return Whole(BaseValuesWith(CopyIn(modulesSize, modules)).hull); });
}

int core_api::GamePlayer_GetHomeBaseValue_GetDefCenterMaxShield(int modulesSize, const int* modules) {
    return Guard([&] { return Whole(BaseValuesWith(CopyIn(modulesSize, modules)).shield); });
}

// The pairs are reduced to module ids first. Combat points come from modules alone, built-in or
// given, and no bonus raises them.
int core_api::GamePlayer_GetHomeBaseValue_GetDefCenterCombatPower(int pairsSize, const int* pairs) {
    return Guard([&] { return Whole(BaseValuesWith(ModulesOfPairs(CopyIn(pairsSize, pairs))).combatPoints); });
}

// values must have room for kModuleValueCount numbers, as the copy doesn't check.
void core_api::GamePlayer_GetModule_Value_ByType(int moduleId, int* count, int64_t* values) {
    Guard([&] {
        // A null values is treated like an unknown module, so nothing is copied and the count
        // becomes 0.
        const NewModuleData* module = values ? moduleTable.Find(moduleId) : nullptr;
        if (module) std::ranges::copy(ValuesOfModule(*module), values);
        // count tells the caller whether values was filled: 0 means it was left untouched.
        Store(count, module ? kModuleValueCount : 0);
    });
}

uint32_t core_api::GamePlayer_GetAllShipsCombatPoint() {
    // Clamped before the cast, which would otherwise wrap: 5,000,000,000 would come out as
    // 705,032,704 instead of 4,294,967,295.
    return Guard([&] { return static_cast<uint32_t>(std::min<int64_t>(The<Hangar>().CombatPower(), UINT32_MAX)); });
}

// Values a stack in the hangar, with no captains.
int core_api::GamePlayer_GetShipCombatPoint_A(uint16_t instanceID) {
    return Guard([&] { return Whole(The<Troops>().ValuesUnder(instanceID, {}).combatPoints); });
}

// Values a design with the given modules. Leaving out bonuses makes no difference, since they
// don't touch combat points, but module strength still depends on the player's blueprints.
int core_api::GamePlayer_GetShipCombatPoint_B(uint16_t dataId, int modulesSize, const int* modules) {
    return Guard([&] { return Whole(ValuesOfDesign(dataId, CopyIn(modulesSize, modules)).combatPoints); });
}

int core_api::GamePlayer_GetTroopCombatPointByShips(uint8_t troopId) {
    return Guard([&]() -> int {
        const Troop* troop = The<Troops>().Find(troopId);
        // A troop that isn't found counts for 0.
        return troop ? The<Troops>().CombatPower(*troop) : 0;
    });
}

int core_api::GamePlayer_GetShipQuality(int instanceID) {
    return Guard([&]() -> int {
        const ShipStack* stack = The<Hangar>().Find(instanceID);
        // An unknown instance is looked up as design 0, which yields 1 as long as the table has no
        // such row.
        return QualityOfDesign(stack ? stack->design : 0);
    });
}

// Works from the design row alone, so the player needn't hold the ship.
int core_api::GamePlayer_GetShipQualityByDataID(int dataId) {
    return QualityOfDesign(dataId);
}

// Asks the same source as ModuleStrength, so the quality given is the one the module's values are
// scaled by.
int core_api::GamePlayer_GetModuleQuality(int moduleId) {
    return Guard([&] { return The<Blueprints>().ModuleQuality(moduleId); });
}

int core_api::GamePlayer_GetModuleQualityByProduceID(int drawingId) {
    return Guard([&]() -> int {
        // drawingId is used as a blueprint group; with none held the answer is 1.
        const Blueprint* held = The<Blueprints>().OfGroup(drawingId);
        return held ? held->quality : 1;
    });
}

int core_api::GamePlayer_GetShipHighestQuality(int shipType) {
    return Guard([&] { return The<Hangar>().HighestQuality(shipType); });
}
