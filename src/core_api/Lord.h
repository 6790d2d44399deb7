/*
 * Declares the entries that read lord and commander rows, read and change the player's own lord,
 * and look up any player's lord. A request takes its answer callback with the call, while the two
 * Regist entries take a notify callback apart from any request.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/records/LordRecords.h"

namespace core_api {

// Designer rows
CORE_ENTRY(const LordData*, GameData_GetLordData, int id);
CORE_ENTRY(int, GameData_GetLordDataCount);
CORE_ENTRY(int, GamePlayer_GetCommanderDataCount);
CORE_ENTRY(const CommanderData*, GamePlayer_GetCommanderDataByIndex, int index);
CORE_ENTRY(const CommanderData*, GamePlayer_GetCommanderDataByID, int id);

// The player
CORE_ENTRY(void, GamePlayer_GetLordInfo, int16_t* level, int* maxExp, int* currExp);
CORE_ENTRY(int, GamePlayer_GetLordExpFrom, int16_t level);
CORE_ENTRY(int, GamePlayer_GetLordID);
CORE_ENTRY(Bool, GamePlayer_SetLord, int lordId, OnRespNotifyCallBack_Int2 answer);
CORE_ENTRY(Bool, GamePlayer_IsLordUnlock, int lordId);
CORE_ENTRY(Bool, GamePlayer_LordUnlock, int lordId, OnRespNotifyCallBack_Int2 answer);
CORE_ENTRY(Bool, GamePlayer_SetLordName, uint8_t nameType, Bool isCredit, const char* name,
           OnRespNotifyCallBack_Int answer);
CORE_ENTRY(Bool, GamePlayer_CheckNewName, const char* name, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(void, GamePlayer_RegistLordAddExp, OnRespNotifyCallBack_Int2 notify);
CORE_ENTRY(void, GamePlayer_RegistCombatPointChange, OnRespNotifyCallBack_Int notify);

// Any player
CORE_ENTRY(Bool, GamePlayer_QueryLordDetail, int64_t userId, OnRespNotifyCallBack_Void answer);
// Takes no user id, so the caller has to remember whose detail it last asked
// `GamePlayer_QueryLordDetail` for.
CORE_ENTRY(const QueryLordDetailInfo*, GamePlayer_GetQueryLordDetailInfo);
CORE_ENTRY(Bool, GamePlayer_QueryLordStatistics, int64_t userId, OnRespNotifyCallBack_Void answer);
CORE_ENTRY(const QueryLordStatistics*, GamePlayer_GetQueryLordStatistics);

// A field change that alters a record's size stops the build here; swapping two fields of equal
// size still passes.
static_assert(sizeof(LordData) == 540 && sizeof(CommanderData) == 120);
static_assert(sizeof(QueryLordDetailInfo) == 56 && sizeof(QueryLordStatistics) == 52);

}  // namespace core_api
