/*
 * Lists the entries through which a client reads the player's identity, levels, action points and
 * home defence, and changes the language, the push switches and a few stored marks. Each
 * `CORE_ENTRY` gives the result type, the name and then the parameters. Push switches go through a
 * draft: `GamePlayer_ReqPushList` asks for the list, `GamePlayer_EditPushList` changes one switch,
 * and `GamePlayer_ReqUpdatePushList` stores the result. Answers run inside `GameCenter_Update`, so
 * a client that stops pumping gets none.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/LordRecords.h"

// Who the player is, and the player's settings.

namespace core_api {

// The id is 64 bits wide, as in `GameNet_SetLoginInfo`; keeping it in an `int` could cut it.
CORE_ENTRY(int64_t, GamePlayer_GetUserID);
CORE_ENTRY(const char*, GamePlayer_GetUserName);
CORE_ENTRY(const char*, GamePlayer_GetUserNickName);
CORE_ENTRY(const char*, GamePlayer_GetAvatarHashKey);
CORE_ENTRY(int, GamePlayer_GetLv);
CORE_ENTRY(int, GamePlayer_GetVip);
CORE_ENTRY(uint32_t, GamePlayer_GetCombatPoint);
CORE_ENTRY(int, GamePlayer_GetKillCounter);
CORE_ENTRY(int, GamePlayer_GetActionPoint);
CORE_ENTRY(int, GamePlayer_GetMaxActionPoint);
CORE_ENTRY(int, GamePlayer_GetPVEActionPoint);
CORE_ENTRY(int, GamePlayer_GetMaxPVEActionPoint);
CORE_ENTRY(int, GamePlayer_GetShieldTime);
CORE_ENTRY(const LordLvData*, GameData_GetLordLvData, int level);

CORE_ENTRY(int, GamePlayer_GetDefCenterHp);
CORE_ENTRY(int, GamePlayer_GetDefCenterMaxHp);
CORE_ENTRY(int, GamePlayer_GetDefCenterMaxShield);
CORE_ENTRY(int, GamePlayer_GetDefCenterFireDefeatCount);
CORE_ENTRY(int, GamePlayer_GetDefCenterFireTimeOut);
CORE_ENTRY(int, GamePlayer_GetDefCenterFixTimeout);
CORE_ENTRY(int, GamePlayer_GetDefCenterHpTime);
CORE_ENTRY(int, GamePlayer_GetBaseWarInBattle);
CORE_ENTRY(uint8_t, GamePlayer_GetTroopSectionInfo, uint8_t troopId, int mapId, int x, int y);

CORE_ENTRY(Bool, GamePlayer_IsCommanderHeadUnLock, int portraitId);
CORE_ENTRY(Bool, GamePlayer_IsNewCommanderHead, int portraitId);
CORE_ENTRY(Bool, GamePlayer_ReqHaveSawNewCommanderHead);
CORE_ENTRY(void, GamePlayer_RegistCommanderHeadUnlockNotify, OnRespNotifyCallBack_Int notify);

CORE_ENTRY(int, GamePlayer_GetLanguageCount);
// The caller owns `ids` and states its room in `capacity`; `GamePlayer_GetLanguageCount` gives the
// size to allocate.
CORE_ENTRY(void, GamePlayer_GetAllLanguages, int capacity, int* count, int* ids);
CORE_ENTRY(const LanguageData*, GameData_GetLanguageData, int id);
// Only 0 to 255 fit the parameter; an `int` of 256 would arrive as 0.
CORE_ENTRY(void, GamePlayer_SetLanguage, uint8_t language);

CORE_ENTRY(void, GamePlayer_ReqPushList, OnRespNotifyCallBack_PushList answer);
/// Changes a switch in the draft, which `GamePlayer_ReqUpdatePushList` stores.
CORE_ENTRY(void, GamePlayer_EditPushList, uint32_t index, Bool value);
CORE_ENTRY(void, GamePlayer_ReqUpdatePushList, OnRespNotifyCallBack_UpdatePushList answer);

CORE_ENTRY(Bool, GamePlayer_AlreadyStarRating, int platform);
CORE_ENTRY(Bool, GamePlayer_SaveStarRating, int platform);
CORE_ENTRY(Bool, GamePlayer_SaveReadContractVersion, int contractId, int version);
CORE_ENTRY(int, GamePlayer_GetReadContractVersion, int contractId);

/// Player, item, amount used.
CORE_ENTRY(void, GamePlayer_RegistEffectItemNotify, OnRespNotifyCallBack_Int64_2Int used);

}  // namespace core_api
