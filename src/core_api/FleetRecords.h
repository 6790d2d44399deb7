#pragma once

#include "core_api/Entry.h"

// Records that stay in the core and are read field by field. A handle is good until the next pump; a stale handle or
// an index out of range reads as zero.

namespace core_api {

/// One march, with its captains and ships.
using MoveObjHandle = const struct MoveObjRecord*;
/// One member's share of a rally.
using RallyMemberHandle = const struct RallyMemberRecord*;

CORE_ENTRY(int64_t, Repo_MoveObjInfoMovObjId, MoveObjHandle moveObjInfo);
CORE_ENTRY(uint16_t, Repo_MoveObjInfoMoveTime, MoveObjHandle moveObjInfo);
CORE_ENTRY(uint8_t, Repo_MoveObjInfoMoveState, MoveObjHandle moveObjInfo);
CORE_ENTRY(uint8_t, Repo_MoveObjInfoTroopId, MoveObjHandle moveObjInfo);
CORE_ENTRY(int, Repo_MoveObjInfoCaptainDataIDSize, MoveObjHandle moveObjInfo);
CORE_ENTRY(uint16_t, Repo_MoveObjInfoCaptainDataID, MoveObjHandle moveObjInfo, int captainIndex);
CORE_ENTRY(uint8_t, Repo_MoveObjInfoCaptainLv, MoveObjHandle moveObjInfo, int captainIndex);
CORE_ENTRY(int, Repo_MoveObjInfoShipDataIDSize, MoveObjHandle moveObjInfo);
CORE_ENTRY(uint16_t, Repo_MoveObjInfoShipDataID, MoveObjHandle moveObjInfo, int shipDataIDIndex);
CORE_ENTRY(int, Repo_MoveObjInfoShipNumSize, MoveObjHandle moveObjInfo);
CORE_ENTRY(int, Repo_MoveObjInfoShipNum, MoveObjHandle moveObjInfo, int shipNumIndex);
CORE_ENTRY(int, Repo_MoveObjInfoOriTotalShipNum, MoveObjHandle moveObjInfo);

CORE_ENTRY(int64_t, Repo_PlayerID, RallyMemberHandle rallyMemberInfoBase);
CORE_ENTRY(uint32_t, Repo_CreateTime, RallyMemberHandle rallyMemberInfoBase);
CORE_ENTRY(uint16_t, Repo_MoveTime, RallyMemberHandle rallyMemberInfoBase);
CORE_ENTRY(uint64_t, Repo_RallyMemeberShipInfoCnt, RallyMemberHandle rallyMemberInfoBase);
CORE_ENTRY(uint16_t, Repo_RallyMemberShipInfoShipDataID, RallyMemberHandle rallyMemberInfoBase, int shipIndex);
CORE_ENTRY(uint32_t, Repo_RallyMemberShipInfoShipCount, RallyMemberHandle rallyMemberInfoBase, int shipIndex);
CORE_ENTRY(uint16_t, Repo_RallyMemberShipInfoModuleDataIDCnt);
CORE_ENTRY(uint16_t, Repo_RallyMemberShipInfoModuleDataID, RallyMemberHandle rallyMemberInfoBase, int shipIndex,
           int moduleIndex);
CORE_ENTRY(uint16_t, Repo_RallyMemberShipInfoModuleQualityCnt);
CORE_ENTRY(uint16_t, Repo_RallyMemberShipInfoModuleQuality, RallyMemberHandle rallyMemberInfoBase, int shipIndex,
           int moduleIndex);
CORE_ENTRY(uint16_t, Repo_CaptainCnt, RallyMemberHandle rallyMemberInfoBase);
CORE_ENTRY(uint16_t, Repo_CaptainID, RallyMemberHandle rallyMemberInfoBase, int captainIndex);
CORE_ENTRY(uint32_t, Repo_CaptainExp, RallyMemberHandle rallyMemberInfoBase, int captainIndex);

}  // namespace core_api
