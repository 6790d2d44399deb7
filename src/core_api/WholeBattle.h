/*
 * Declares a battle simulator that is driven in steps over one shared battle. Battle_Init opens
 * it, the add and set entries fill in units, weapons, captains and buffs, Battle_UpdateWholeBattle
 * runs it, and the getters then read records and statistics. No entry takes a battle handle, so
 * starting another battle replaces the one whose results are being read.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/SimulatorRecords.h"

// The whole-battle simulator. "Our" side is the attacking one. Unit ids count from 1 in the order of adding, indices
// from 0, and the results last until the next `Battle_Init`.

namespace core_api {

// Comes first, since units, captains and buffs are added to the battle that it sets up.
CORE_ENTRY(void, Battle_Init, Bool genReport, int battleType, int seconds);
/// These three give the new unit's id, or 0 when it is refused.
CORE_ENTRY(int, Battle_AddUnit, Bool isOur, const ShipData* data, Bool isShip, int zone, int serverId, int hpShare,
           int shieldShare);
CORE_ENTRY(int, Battle_AddUnitByID, Bool isOur, int design, Bool isShip, int zone, int serverId, int hpShare,
           int shieldShare);
CORE_ENTRY(int, Battle_AddUnitByIDWithDefaultModule, Bool isOur, int design, Bool isShip, int zone, int serverId,
           int hpShare);
// Here unit is an id returned by one of the add entries, so check that result for 0 before using
// it. The first unit added has id 1, not 0.
CORE_ENTRY(int, Battle_AddWeaponByID, int unit, int module, int slot);
CORE_ENTRY(void, Battle_SetUnitPlayerID, int unit, int64_t player);
CORE_ENTRY(void, Battle_AddCaptain, Bool isOur, int captain, int64_t player);
CORE_ENTRY(void, Battle_AddCaptainByDetail, Bool isOur, int type, int level, int rank, int64_t player);
CORE_ENTRY(void, Battle_SetBuff, int64_t player, Bool isOur, int buffType, int value);
CORE_ENTRY(void, Battle_SetBuffByUsingType, int64_t player, Bool isOur, int usingType, int value);
CORE_ENTRY(void, Battle_AddBaseTrapBuff, int buff);
// Returns nothing, so the outcome has to be fetched with the getters below.
CORE_ENTRY(void, Battle_UpdateWholeBattle);

CORE_ENTRY(int, Battle_GetRecordCount);
CORE_ENTRY(const SingleBattleRecord*, Battle_GetRecord, int index);
CORE_ENTRY(const AtkRecord*, Battle_GetAtkRecord, int index);
CORE_ENTRY(int, Battle_GetAtkRecordHPUpdateCnt, int attack);
// Here attack and index are both positions from 0: with a count of 3 from
// Battle_GetAtkRecordHPUpdateCnt, valid indices are 0 to 2.
CORE_ENTRY(int, Battle_GetAtkRecordHPUpdateRecIdx, int attack, int index);
// The caller's units array must have room for count ids.
CORE_ENTRY(void, Battle_GetAtkIDs, int start, int count, int* units);
CORE_ENTRY(const HPUpdateRecord*, Battle_GetHPUpdateRecord, int index);
CORE_ENTRY(Bool, Battle_GetInitiativeSkillRecord, int record, int* skill, int* updateCount);
CORE_ENTRY(Bool, Battle_GetInitiativeSkillRecordHPUpdateIdx, int record, int index, int* update);
CORE_ENTRY(int, Battle_GetInitiativeSkillRecordSkillRecIdx, int record);
CORE_ENTRY(int, Battle_GetSkillEffectID, int effect);
CORE_ENTRY(int, Battle_GetSkillEffectTargetCnt, int effect);
CORE_ENTRY(int, Battle_GetSkillEffectTargetID, int effect, int index);

CORE_ENTRY(const UnitStatistics*, Battle_GetUnitStatistics, int unit);
CORE_ENTRY(Bool, Battle_GetUnitHP, int unit, int* current, int* maximum);
CORE_ENTRY(const UnitData*, Battle_GetUnitDataByUnitID, int unit);
CORE_ENTRY(int, Battle_GetUnitPower, int unit);
CORE_ENTRY(int, Battle_GetTotalAward);
CORE_ENTRY(int64_t, Battle_GetUnitPlayerID, int unit);
CORE_ENTRY(void, Battle_GetZoneUnitCnt, Bool isAttack, int zone, int* count);
// Pass the count from Battle_GetZoneUnitCnt and give both arrays that much room; units[i] and
// players[i] describe the same unit.
CORE_ENTRY(Bool, Battle_GetZoneUnitID, Bool isAttack, int zone, int count, int* units, int64_t* players);
CORE_ENTRY(int, Battle_GetBattleState);

CORE_ENTRY(void, Battle_SetLogStartCallback, OnRespNotifyCallBack_Void handler);
CORE_ENTRY(void, Battle_SetLogSendCallback, OnLogSendCallBack handler);
CORE_ENTRY(void, Battle_SetLogEndCallback, OnRespNotifyCallBack_Void handler);

}  // namespace core_api
