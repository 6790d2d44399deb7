#pragma once

#include "core_api/Entry.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/MarchRecords.h"

namespace core_api {

// The monster event.
/// Told percent, status, group and gradation.
CORE_ENTRY(void, GamePlayer_RegistUSEInfoUpdate, OnRespNotifyCallBack_Int4 notify);
CORE_ENTRY(void, GamePlayer_RegistUSEMonsterList, OnRespNotifyCallBack_Int notify);
/// Told a monster and its ship count.
CORE_ENTRY(void, GamePlayer_RegistUSEMonsterUpdate, OnRespNotifyCallBack_2Int64 notify);
CORE_ENTRY(void, GamePlayer_GetUSEInfo, int* percent, int* group, int* gradation, int* status);
/// `count` becomes the number of monsters, also when that is more than `capacity`.
CORE_ENTRY(void, GamePlayer_GetUSEMonsterIDList, int capacity, int* count, int64_t* ids);
CORE_ENTRY(const USEMonsterInfo*, GamePlayer_GetUSEMonsterByID, int64_t id);
CORE_ENTRY(void, GamePlayer_RequestUSEInfo);

// The hunter event.
CORE_ENTRY(int16_t, GamePlayer_GetPlayerHunterMapId);
CORE_ENTRY(int16_t, GamePlayer_GetHunterSysMapId);
CORE_ENTRY(void, GamePlayer_RegistResHunterMapId, OnRespNotifyCallBack_Int3 notify);
CORE_ENTRY(void, GamePlayer_CheckPlayerHunterMapStatus);
CORE_ENTRY(Bool, GamePlayer_CancelHunter);
/// Told the seconds that the player's match has left and the seconds that it lasts; both 0 outside a match.
CORE_ENTRY(void, GamePlayer_GetHunterMatchTime, int* secondsLeft, int* seconds);
/// Told the player's score and gems of the latest match, and the hunters still in it and fallen; all 0 before the
/// first. True once that match has run to its end.
CORE_ENTRY(Bool, GamePlayer_GetHunterMatchTally, int* score, int* gems, int* alive, int* fallen);

// Early warning.
CORE_ENTRY(void, GamePlayer_RegistRespNotifyEarLyWarning, OnRespNotifyCallBack_Int2 notify);
CORE_ENTRY(int, GamePlayer_GetEarLyWarningCount);
CORE_ENTRY(const EarlyWarningInfo*, GamePlayer_GetEarLyWarningInfoByIndex, int index);

}  // namespace core_api
