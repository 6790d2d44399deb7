/*
 * Declares the controls of a battle that the caller moves forward in steps. `BattleNew_Init` comes
 * first, then the units, then what refers to them, such as weapons and policies. Handlers should
 * be set before the first `BattleNew_UpdateBattle`, which is called with the seconds to advance
 * until `BattleNew_IsEnd` is true. Unit ids and server ids are both `int`, so check which one an
 * entry takes.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/SimulatorRecords.h"

// The stepped battle simulator. Its events are delivered inside `BattleNew_UpdateBattle`. "Our" side is the attacking
// one. A `unit` is an id that the simulator gave out, and a `serverId` the unit's id in its report.

namespace core_api {

CORE_ENTRY(void, BattleNew_Init, Bool genReport, int battleType, int seconds);
CORE_ENTRY(void, BattleNew_Continue);
CORE_ENTRY(void, BattleNew_ProcessBattleBefore);
CORE_ENTRY(void, BattleNew_ProcessBattleRecallFleet, int fleet);
CORE_ENTRY(void, BattleNew_SetTroopDeadStop, Bool stop);
CORE_ENTRY(void, BattleNew_SetTroopDeadStopKeyFleetId, int fleet);
CORE_ENTRY(void, BattleNew_SetTroopTotalDamage, int fleet, uint32_t damage);

/// These two give the new unit's id, or 0 when it is refused.
CORE_ENTRY(int, BattleNew_AddUnit, Bool isOur, UnitSetting setting);
CORE_ENTRY(int, BattleNew_AddUnitByIDWithDefaultModule, Bool isOur, UnitSetting setting);
// `unit` must be an id that adding a unit returned; test that for 0 first, since a refused unit
// has nothing to carry the weapon.
CORE_ENTRY(int, BattleNew_AddWeaponByID, int unit, int module, int quality, int slot);
CORE_ENTRY(void, BattleNew_SetUnitPlayerID, int unit, int64_t player);
CORE_ENTRY(void, BattleNew_SetUnitPolicy, int unit, int policy);

CORE_ENTRY(void, BattleNew_AddCaptain, Bool isOur, int captain, int64_t player, int fleet);
CORE_ENTRY(void, BattleNew_AddCaptainByDetail, Bool isOur, int type, int level, int rank, int64_t player, int fleet);
CORE_ENTRY(void, BattleNew_SetBuff, int64_t player, Bool isOur, int buffType, int value);
CORE_ENTRY(void, BattleNew_SetBuffByUsingType, int64_t player, Bool isOur, int usingGroup, int value);
CORE_ENTRY(void, BattleNew_ResetPlayerBuff);
// This entry and the three below it that take a ship use the `serverId`, not the id returned when
// the unit was added.
CORE_ENTRY(void, BattleNew_SetShipBuff, int serverId, int buff, int seconds, int interval, int stacks);
CORE_ENTRY(void, BattleNew_SetShipSkill, int serverId, int skill, int uses, int interval, int source);
CORE_ENTRY(void, BattleNew_ClearShipBuff, int serverId);
CORE_ENTRY(void, BattleNew_ClearShipSkill, int serverId);
CORE_ENTRY(void, BattleNew_ClearAllShipBuff);
CORE_ENTRY(void, BattleNew_ClearAllShipSkill);
CORE_ENTRY(void, BattleNew_AddBaseTrapBuff, int buff);

// Handlers run before this call returns, so they work on the caller's stack and delay the step.
CORE_ENTRY(void, BattleNew_UpdateBattle, float seconds);
CORE_ENTRY(void, BattleNew_UpdateBattleEnd);
CORE_ENTRY(Bool, BattleNew_IsEnd);
CORE_ENTRY(int, BattleNew_GetRound);
CORE_ENTRY(int, BattleNew_GetBattleState);
CORE_ENTRY(void, Battle_SetOnMoveCallback, OnRespMoveCallback handler);
CORE_ENTRY(void, Battle_SetOnAtkCallback, OnRespAtkCallback handler);
CORE_ENTRY(void, Battle_SetOnBuffCallback, OnRespBuffCallback handler);
CORE_ENTRY(void, Battle_SetOnSkillCallback, OnRespSkillCallback handler);
CORE_ENTRY(void, Battle_SetOnHpUpdateCallback, OnRespHpUpdateCallback handler);

CORE_ENTRY(void, Battle_GetDefCenterPos, int* x, int* y);
// `count` is an input: `xs` and `ys` must each hold that many entries, and `xs[i]` with `ys[i]` is
// one position.
CORE_ENTRY(void, GamePlayer_GetPveBattleShipBornPos, Bool isAttack, int section, int battleType, int count, int* xs,
           int* ys);
CORE_ENTRY(const UnitData*, BattleNew_GetUnitDataByUnitID, int unit);
CORE_ENTRY(int, BattleNew_GetUnitPower, int unit);
CORE_ENTRY(int, BattleNew_GetUnitModuleCnt, int unit);
/// Both lists must have room for the unit's module count.
CORE_ENTRY(void, BattleNew_GetUnitModuleVec, int unit, int* modules, int* qualities);
CORE_ENTRY(void, BattleNew_GetUnitQuality, int unit, int* quality);
CORE_ENTRY(void, BattleNew_GetUnitHPShield, int unit, int* hp, int* shield);
CORE_ENTRY(void, BattleNew_GetUnitInitHPShield, int unit, int* hp, int* shield);
CORE_ENTRY(int, BattleNew_GetTotalAward);
CORE_ENTRY(int64_t, BattleNew_GetUnitPlayerID, int unit);
CORE_ENTRY(void, BattleNew_GetZoneUnitCnt, Bool isAttack, int zone, int* count);
// Ask `BattleNew_GetZoneUnitCnt` first, then pass two buffers of that length and the same `count`.
// `units` holds `int` and `players` `int64_t`, so for 5 units they take 20 and 40 bytes.
CORE_ENTRY(Bool, BattleNew_GetZoneUnitID, Bool isAttack, int zone, int count, int* units, int64_t* players);

CORE_ENTRY(void, BattleNew_SetLogStartCallback, OnRespNotifyCallBack_Void handler);
CORE_ENTRY(void, BattleNew_SetLogSendCallback, OnLogSendCallBack handler);
CORE_ENTRY(void, BattleNew_SetLogEndCallback, OnRespNotifyCallBack_Void handler);

}  // namespace core_api
