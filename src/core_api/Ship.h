/*
 * Declares the entries for the player's ships: owned instances, building and upgrading, modules,
 * troops, repair, and the values computed from them. Two kinds of number run through it, the id of
 * an owned instance and the id of a design, and both are mostly plain `int`, so the compiler does
 * not catch a mix-up. Input lists come as a size and a pointer; output lists go into buffers that
 * the caller owns. Requests that change something take a callback, which runs later inside
 * `GameCenter_Update`, so anything it needs must still exist by then.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/ShipRecords.h"

namespace core_api {

/// The most values that `GamePlayer_GetModule_Value_ByType`, which is told no capacity, writes.
inline constexpr int kModuleValueCount = 15;
// Matches the six values that `GamePlayer_GetBaseModule` writes and the six entries of a home base
// edit list. A ship's edit list has seven, so an array of this size is one short for a ship.
inline constexpr int kBaseModuleSlots = 6;

// Ship instances
CORE_ENTRY(void, GamePlayer_GetShipInstance, int id, ShipInstancePluginStruct* ship);
// `index` is a position in the list that `GamePlayer_GetShipInstanceCount` measures, not an
// instance id, so do not keep it as a lasting name for a ship.
CORE_ENTRY(void, GamePlayer_GetShipInstanceByIndex, int index, ShipInstancePluginStruct* ship);
CORE_ENTRY(int, GamePlayer_GetShipInstanceCount);
// Counts by design, while the two entries below take an instance id. Passing one for the other
// compiles and asks about a different ship.
CORE_ENTRY(int, GamePlayer_GetShipInstanceAllCount, int shipId);
CORE_ENTRY(int, GamePlayer_GetShipInstanceFactoryCount, int instanceID);
CORE_ENTRY(int, GamePlayer_GetShipInstanceTroopCount, int instanceID);
CORE_ENTRY(int, GamePlayer_GetIdleShipCount, int shipId);
CORE_ENTRY(void, GamePlayer_GetShipBuffData);

// Building and upgrading
CORE_ENTRY(Bool, GamePlayer_BuildShip, uint16_t shipId, int number, Bool isCredit, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_CancelBuildShip, int id, int number, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_EvolveShip, int shipId, int number, Bool isCredit, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(int, GamePlayer_GetBuildShipTime, int shipId, int number);
CORE_ENTRY(int, GamePlayer_GetShipResCount, int shipId, int number);
// The cost is spread over two parallel lists: `types[i]` belongs to `amounts[i]`. Both need room
// for `capacity` entries, and `GamePlayer_GetShipResCount` with the same ship and number gives
// that size.
CORE_ENTRY(Bool, GamePlayer_GetShipRes, int shipId, int number, int capacity, int* count, int* types, int* amounts);
CORE_ENTRY(int, GamePlayer_GetBuildShipSpeedDoneCost, int shipId, int number);
CORE_ENTRY(int, GamePlayer_GetEvolveShipTime, int shipId, int number);
CORE_ENTRY(int, GamePlayer_GetShipEvolutionResCount, int shipId, int number);
// Works like `GamePlayer_GetShipRes`, for the upgrade; take the size from
// `GamePlayer_GetShipEvolutionResCount`, since the cost of building may have another length.
CORE_ENTRY(Bool, GamePlayer_GetShipEvolutionRes, int shipId, int number, int capacity, int* count, int* types,
           int* amounts);
CORE_ENTRY(int, GamePlayer_GetShipEvolutionSpeedDoneCost, int shipId, int number);

// Modules: a module for each slot, 0 for an empty one.
CORE_ENTRY(void, GamePlayer_MountShip, int instanceID, Bool isCredit, int modulesSize, const int* modules,
           OnRespNotifyCallBack_Int callback);
/// Writes six values.
CORE_ENTRY(void, GamePlayer_GetBaseModule, int* modules);
// Needs no instance id, as it is for the home base; `modulesSize` should be `kBaseModuleSlots`,
// with 0 for each empty slot.
CORE_ENTRY(Bool, GamePlayer_MountBase, Bool isCredit, int modulesSize, const int* modules,
           OnRespNotifyCallBack_Int callback);
// Takes pairs, not the plain slot list that the mounting entries take. The cost comes back in two
// parts, resources in `types` and `amounts`, and `credits` by itself. Here `count` stands before
// `capacity`, the reverse of `GamePlayer_GetShipRes`.
CORE_ENTRY(Bool, GamePlayer_GetMountBaseCostRes, int instanceID, int pairsSize, const int* pairs, int* count,
           int capacity, int* types, int* amounts, int* credits);

// Troops
CORE_ENTRY(int, GamePlayer_GetTroopCount, int troopType);
// The index counts within one `troopType`, so its bound is `GamePlayer_GetTroopCount` for that
// same type.
CORE_ENTRY(void, GamePlayer_GetTroopByIndex, int troopType, int index, TroopInfoPlugin* troop);
CORE_ENTRY(void, GamePlayer_GetTroop, int troopId, TroopInfoPlugin* troop);
CORE_ENTRY(Bool, GamePlayer_TroopRemoveShip, int instanceID, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_SetTroopName, int troopId, const char* name, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(void, GamePlayer_GetDefTroop, OnRespNotifyCallBack_Array callback);
CORE_ENTRY(Bool, GamePlayer_IsDefTroop, uint8_t troopId);
// A flat list of bytes, two for each entry, so entry `i` starts at `pairs[2 * i]`. An `int` array
// cannot be passed in its place.
CORE_ENTRY(Bool, GamePlayer_SettingDefTroop, int size, const uint8_t* pairs, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_SetDefTroopPolicy, int policy, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(int, GamePlayer_GetTroopType, uint8_t troopId);
// Whether the troop was made on the troop page and stays together at home; a march's troop disbands as it returns.
CORE_ENTRY(Bool, GamePlayer_IsSavedTroop, uint8_t troopId);
// Gives the two parts of a one-byte troop id. Callers should ask here and not take the byte apart
// themselves, since this header does not promise how it is packed.
CORE_ENTRY(void, GamePlayer_GetTroopId, uint8_t troopId, int* type, int* serial);
CORE_ENTRY(int, GamePlayer_GetDeployTime, uint8_t troopId);
// Takes the ships and captains themselves, not a troop id, so it can be asked about a choice that
// is not a troop yet. `size` covers both `instances` and `counts`; the captains have their own
// size.
CORE_ENTRY(int, GamePlayer_GetDeployTime_WithShipData, int size, const int* instances, const int* counts,
           int captainsSize, const int* captains);

// Repair
CORE_ENTRY(Bool, GamePlayer_HasShipWaitForFix);
CORE_ENTRY(void, GamePlayer_GetShipToFix, int capacity, int* count, int* instances, int* counts);
// Has the same shape as `GamePlayer_GetShipToFix` but covers ships already under repair, so the
// two results should not be mixed in one buffer.
CORE_ENTRY(Bool, GamePlayer_GetShipFixing, int capacity, int* count, int* instances, int* counts);
// Entry `i` means `counts[i]` ships of `instances[i]`: with size 2, {12, 15} and {3, 1} stand for
// three of 12 and one of 15. Both lists must hold `size` entries, as nothing else tells their
// length.
CORE_ENTRY(Bool, GamePlayer_FixShip, int size, const int* instances, const int* counts, Bool isCredit,
           OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_DelBrokenShip, int size, const int* instances, const int* counts,
           OnRespNotifyCallBack_Int callback);
// Names no ships, so a caller cannot pick one ship out of a repair to cancel.
CORE_ENTRY(Bool, GamePlayer_CancelFixShip, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(int, GamePlayer_GetShipFixTime, int size, const int* instances, const int* counts);
// `size` bounds the two lists that are read and `capacity` the two that are written; they are
// unrelated numbers.
CORE_ENTRY(Bool, GamePlayer_GetShipFixRes, int size, const int* instances, const int* counts, int capacity, int* count,
           int* types, int* amounts);
// Gives the resources, the time and the credits for one selection in a single call, so the figures
// belong to the same set of ships.
CORE_ENTRY(Bool, GamePlayer_GetFixShipResource, int size, const int* instances, const int* counts, int capacity,
           int* count, int* types, int* amounts, int* seconds, int* credits);
CORE_ENTRY(int, GamePlayer_GetMaxFixShipTon);
CORE_ENTRY(void, GamePlayer_GetShipTonFixing, int* tonnage);
CORE_ENTRY(void, GamePlayer_GetShipTonBroken, int* tonnage);
CORE_ENTRY(Bool, GamePlayer_TestFixAllShips);

// Values of a bare design
CORE_ENTRY(int, GamePlayer_GetShipValue_Durable, int dataId);
CORE_ENTRY(int, GamePlayer_GetShipValue_Shield, int dataId);
CORE_ENTRY(int, GamePlayer_GetShipValue_Attack, int dataId);
CORE_ENTRY(int, GamePlayer_GetShipValue_Defense, int dataId);
CORE_ENTRY(int, GamePlayer_GetShipValue_Speed, int dataId);
CORE_ENTRY(float, GamePlayer_GetShipValue_ResourceLoading, int dataId);
// Differs from the entry above in taking captains, passed as a list and not through a troop.
CORE_ENTRY(float, GamePlayer_GetShipResourceLoading, int dataId, int captainsSize, const int* captains);

// Values with modules and bonuses. An edit list has seven entries for a ship and six for the home base.
CORE_ENTRY(int, GamePlayer_GetShipValue_Durable_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetShipValue_DurableRecovery_WithModule_WithBuff, int instanceID, int tableID,
           Bool withModule, Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetShipValue_Shield_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetShipValue_ShieldCharge_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetShipValue_Precise_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetShipValue_Dodge_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetShipValue_CannonPT_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetShipValue_LaserSpread_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetShipValue_MissileCount_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
// From here to the damage figures the result is a `float`; storing it in an `int` would drop the
// fraction, turning 0.35 into 0.
CORE_ENTRY(float, GamePlayer_GetShipValue_CannonDef_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetShipValue_LaserDef_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetShipValue_MissileDef_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetShip_CannonDPS_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetShip_LaserDPS_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetShip_MissileDPS_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
// A whole number, while `GamePlayer_GetShipValue_ResourceLoading` gives a `float` for the bare
// design; allow for the fraction when comparing them.
CORE_ENTRY(int, GamePlayer_GetShipValue_ResourceLoading_WithModule_WithBuff, int instanceID, int tableID,
           Bool withModule, Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetShipValue_TroopCost_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetShipValue_Speed_WithModule_WithBuff, int instanceID, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
// The home base entries have no `instanceID`, so `tableID` comes first and a call copied from the
// ship group must drop an argument. The edit list has six entries here, not seven.
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_Durable_WithModule_WithBuff, int tableID, Bool withModule, Bool withBuff,
           Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_DurableRecovery_WithModule_WithBuff, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_Shield_WithModule_WithBuff, int tableID, Bool withModule, Bool withBuff,
           Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_ShieldCharge_WithModule_WithBuff, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_Precise_WithModule_WithBuff, int tableID, Bool withModule, Bool withBuff,
           Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_Dodge_WithModule_WithBuff, int tableID, Bool withModule, Bool withBuff,
           Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_CannonPT_WithModule_WithBuff, int tableID, Bool withModule, Bool withBuff,
           Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_LaserSpread_WithModule_WithBuff, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_MissileCount_WithModule_WithBuff, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetHomeBaseValue_CannonDef_WithModule_WithBuff, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetHomeBaseValue_LaserDef_WithModule_WithBuff, int tableID, Bool withModule, Bool withBuff,
           Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetHomeBaseValue_MissileDef_WithModule_WithBuff, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetHomeBaseValue_CannonDPS_WithModule_WithBuff, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetHomeBaseValue_LaserDPS_WithModule_WithBuff, int tableID, Bool withModule, Bool withBuff,
           Bool editing, const int* edit);
CORE_ENTRY(float, GamePlayer_GetHomeBaseValue_MissileDPS_WithModule_WithBuff, int tableID, Bool withModule,
           Bool withBuff, Bool editing, const int* edit);
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_GetDefCenterMaxHp, int modulesSize, const int* modules);
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_GetDefCenterMaxShield, int modulesSize, const int* modules);
// Takes pairs, while the two entries above take a plain module list. All three are a size and a
// `const int*`, so the compiler accepts the wrong kind.
CORE_ENTRY(int, GamePlayer_GetHomeBaseValue_GetDefCenterCombatPower, int pairsSize, const int* pairs);
// `values` needs room for `kModuleValueCount` entries of `int64_t`, which is 15 * 8 = 120 bytes,
// whatever the module. Read only the first `count` of them.
CORE_ENTRY(void, GamePlayer_GetModule_Value_ByType, int moduleId, int* count, int64_t* values);

// Combat points and quality
CORE_ENTRY(uint32_t, GamePlayer_GetAllShipsCombatPoint);
// The id is narrowed to 16 bits, unlike in most entries here: 70000 would arrive as 70000 - 65536
// = 4464.
CORE_ENTRY(int, GamePlayer_GetShipCombatPoint_A, uint16_t instanceID);
// Works from a design and a module list, so a combination can be rated without an owned ship that
// carries it.
CORE_ENTRY(int, GamePlayer_GetShipCombatPoint_B, uint16_t dataId, int modulesSize, const int* modules);
CORE_ENTRY(int, GamePlayer_GetTroopCombatPointByShips, uint8_t troopId);
CORE_ENTRY(int, GamePlayer_GetShipQuality, int instanceID);
CORE_ENTRY(int, GamePlayer_GetShipQualityByDataID, int dataId);
CORE_ENTRY(int, GamePlayer_GetModuleQuality, int moduleId);
// Takes the id of a drawing, where the entry above takes that of a module.
CORE_ENTRY(int, GamePlayer_GetModuleQualityByProduceID, int drawingId);
CORE_ENTRY(int, GamePlayer_GetShipHighestQuality, int shipType);

}  // namespace core_api
