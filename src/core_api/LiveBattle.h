#pragma once

#include "core_api/Entry.h"

// The reports of fights on the map, about one a second for each. A report is read through its handle while its notice
// is being handled; a stale handle or an index out of range reads as zero.

namespace core_api {

using LiveReportHandle = const void*;

/// Told the id of each new report.
CORE_ENTRY(void, GamePlayer_RegistResBattleReport, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(LiveReportHandle, GamePlayer_GetBaseWarBattleReportNew, uint32_t reportId);
/// A step of the tutorial's scripted fight, from 0.
CORE_ENTRY(LiveReportHandle, GamePlayer_GetTutorialBattleReport, uint32_t index);

CORE_ENTRY(uint32_t, Repo_NewReportID, LiveReportHandle report);
CORE_ENTRY(uint32_t, Repo_NewReportTime, LiveReportHandle report);
CORE_ENTRY(uint16_t, Repo_NewReportType, LiveReportHandle report);
CORE_ENTRY(uint64_t, Repo_NewBaseWarBattleReportTroopCnt, LiveReportHandle report);
CORE_ENTRY(int64_t, Repo_NewBaseWarBattleReportObjID, LiveReportHandle report, int troop);
CORE_ENTRY(int64_t, Repo_NewBaseWarBattleReportTargetObjID, LiveReportHandle report, int troop);
CORE_ENTRY(uint32_t, Repo_NewBaseWarBattleReportTroopNum, LiveReportHandle report, int troop);
CORE_ENTRY(uint16_t, Repo_NewBaseWarBattleReportFuryValue, LiveReportHandle report, int troop);
CORE_ENTRY(uint32_t, Repo_NewBaseWarBattleReportImmunitryValue, LiveReportHandle report, int troop);
CORE_ENTRY(uint64_t, Repo_NewBaseWarBattleReportShipCnt, LiveReportHandle report, int troop);
CORE_ENTRY(uint32_t, Repo_NewBaseWarBattleReportShipDataID, LiveReportHandle report, int troop, int ship);
CORE_ENTRY(uint32_t, Repo_NewBaseWarBattleReportShipNum, LiveReportHandle report, int troop, int ship);
CORE_ENTRY(uint64_t, Repo_NewBaseWarBattleReportTroopCaptainCnt, LiveReportHandle report, int troop);
CORE_ENTRY(uint32_t, Repo_NewBaseWarBattleReportTroopCaptainDataID, LiveReportHandle report, int troop, int captain);
CORE_ENTRY(uint8_t, Repo_NewBaseWarBattleReportBattleResult, LiveReportHandle report);
CORE_ENTRY(uint64_t, Repo_NewBaseWarBattleReportDamageDataCnt, LiveReportHandle report);
CORE_ENTRY(int64_t, Repo_NewBaseWarBattleReportDamageDataObjID, LiveReportHandle report, int damage);
CORE_ENTRY(int64_t, Repo_NewBaseWarBattleReportDamageDataTargetObjID, LiveReportHandle report, int damage);
CORE_ENTRY(uint8_t, Repo_NewBaseWarBattleReportDamageDataAtkType, LiveReportHandle report, int damage);
CORE_ENTRY(uint32_t, Repo_NewBaseWarBattleReportDamageDataSkillID, LiveReportHandle report, int damage);
CORE_ENTRY(uint32_t, Repo_NewBaseWarBattleReportDamageDataValue, LiveReportHandle report, int damage);
CORE_ENTRY(uint32_t, Repo_NewBaseWarBattleReportDamageDataParam, LiveReportHandle report, int damage);

}  // namespace core_api
