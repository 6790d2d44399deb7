#pragma once

#include "core_api/Entry.h"

// The core's life: starting it, feeding it, signing in and pumping it.

namespace core_api {

/// The tables that the client counts by number.
enum TableId { kDrawingTable = 9, kShipTable = 20, kModuleTable = 22, kGuildAuthorityTable = 40 };

/// `calendarTime` is the device's, in seconds since 1970 UTC. What the core stores goes below `dataFolder`.
CORE_ENTRY(void, GameCenter_Init, const char* dataFolder, int64_t calendarTime);
/// Seconds since the client started.
CORE_ENTRY(void, GameCenter_SetRealTime, double seconds);
/// Every answer and notification runs inside this call.
CORE_ENTRY(void, GameCenter_Update, float deltaTime);
CORE_ENTRY(void, GameCenter_Exit);
CORE_ENTRY(void, GameCenter_SetLanguage, const char* code);
CORE_ENTRY(const char*, GameCneter_GetLanguage);
CORE_ENTRY(void, GameCenter_RegistLog, OnRespNotifyCallBack_String log);
/// News that the player must not miss, as a result code.
CORE_ENTRY(void, GameCenter_RegistShowMessage, OnRespNotifyCallBack_Int show);
/// Where the words that the galaxy's other commanders say and write, in chat, mail and their guilds, are put into the
/// player's language.
CORE_ENTRY(void, GameCenter_RegistWordings, WordingSource source);

/// Takes a `GameStateType`. `LOGIN` signs in, which ends in `RESP_DATA_END` or in an error; `EXIT` signs out.
CORE_ENTRY(void, GameState_ChangeState, int state);
CORE_ENTRY(void, GameState_RegistChangeNotify, OnRespNotifyCallBack_Int changed);

CORE_ENTRY(void, GameNet_SetLoginServer, const char* address);
CORE_ENTRY(void, GameNet_SetAccessKey, const char* key);
CORE_ENTRY(void, GameNet_SetLoginInfo, int64_t userId, int platform, const char* deviceAddress);
/// A result code, and a second one that gives the reason, or 0.
CORE_ENTRY(void, GameNet_RegistErrorNotify, OnRespNotifyCallBack_Int2 error);
CORE_ENTRY(void, GameNet_RegistDisconnectNotify, OnRespNotifyCallBack_Void lost);

/// These two give null, or else what is wrong with the text.
CORE_ENTRY(const char*, GameData_LoadTable, const char* name, const char* xml);
CORE_ENTRY(const char*, GameConfig_Load, const char* xml);
CORE_ENTRY(int, GameData_GetTableDataSize, int tableId);

CORE_ENTRY(const char*, GameConfig_GetLoginSrvIP);
CORE_ENTRY(const char*, GameConfig_GetAvatarDownloadUrl);
CORE_ENTRY(const char*, GameConfig_GetAvatarUploadUrl);

CORE_ENTRY(uint32_t, GamePlayer_GetServerTime);
CORE_ENTRY(Bool, GamePlayer_ReqServerUTCTime, OnRespNotifyCallBack_UInt answer);
CORE_ENTRY(uint32_t, GamePlayer_ServerToClientTime, uint32_t serverTime);
/// The date, a space and the time of day.
CORE_ENTRY(const char*, GamePlayer_GetServerTimeString, uint32_t serverTime);
/// The next daily reset.
CORE_ENTRY(uint32_t, GamePlayer_GetResetTime);
CORE_ENTRY(void, GamePlayer_GetResetTimeUI, int* hour, int* minute);

}  // namespace core_api
