/*
 * Declares the calls that read a player's captains and the level tables and limits behind them,
 * and the requests that change a captain. Queries answer at once; a request returns a Bool and
 * reports its outcome through the callback given with it. The ids, levels and counts are plain
 * int, so the order of arguments needs care: the compiler does not notice a swap.
 */
#pragma once

#include "core_api/Data.h"
#include "core_api/Entry.h"
#include "core_api/records/CaptainRecords.h"

namespace core_api {
CORE_ENTRY(void, GamePlayer_RegistCaptainRankUp, OnRespNotifyCallBack_Int3 callback);

// Instances
CORE_ENTRY(int, GamePlayer_GetCaptainInstanceCount);
CORE_ENTRY(const CaptainInstance*, GamePlayer_GetCaptainInstance, int captainID);
CORE_ENTRY(const CaptainInstance*, GamePlayer_GetCaptainInstanceByIndex, int index);
CORE_ENTRY(Bool, GamePlayer_IsCaptainLock, int captainID);
CORE_ENTRY(int, GamePlayer_GetIdleCaptainCount);
CORE_ENTRY(void, GamePlayer_GetIdleCaptains, int capacity, int* count, int* ids);
CORE_ENTRY(int, GamePlayer_GetCaptainState, int troopType, int captainID, int* troopId);

// Tables and limits
CORE_ENTRY(int, GameData_GetStarExperienceCount);
CORE_ENTRY(const StarExperienceLV*, GameData_GetStarExperience, int stars);
CORE_ENTRY(const StarExperienceLV*, GameData_GetStarExperienceByIndex, int index);
// Each of the three colours has its own row type, so a level has to be looked up with the call for
// the captain's colour.
CORE_ENTRY(const CaptainBlueLV*, GameData_GetCaptainBlueLV, int lv);
CORE_ENTRY(const CaptainPurpleLV*, GameData_GetCaptainPurpleLV, int lv);
CORE_ENTRY(const CaptainOrangeLV*, GameData_GetCaptainOrangeLV, int lv);
CORE_ENTRY(int, GamePlayer_GetCaptainMaxLV, int captainID);
CORE_ENTRY(int, GamePlayer_GetCaptainTableMaxLV, int captainID);
CORE_ENTRY(int, GamePlayer_GetCaptainCombatPoint, int captainID);
CORE_ENTRY(int, GamePlayer_GetCaptainMaxShipCount, int captainsSize, const int* captains);
CORE_ENTRY(int, GamePlayer_GetCaptainDataID, int captainType, int lv, int rank);
// Use `captainID` only when this returns true.
CORE_ENTRY(Bool, GamePlayer_GetCaptainIdByRankItem, int itemID, int* captainID);
CORE_ENTRY(Bool, GamePlayer_GetSkill_SLG, int captainID, int skillType, int capacity, int* count, int* ids);

// Experience and levels
CORE_ENTRY(Bool, GamePlayer_GetGaptainExpRange, int captainID, int* level, int* from, int* to, int* showExp);
CORE_ENTRY(int, GamePlayer_GetGaptainGoTopExp, int captainID, int itemID, int* number);

// Requests: an answer begins with the result and the captain.
CORE_ENTRY(Bool, GamePlayer_CaptainUnlock, int captainID, int itemID, int number, OnRespNotifyCallBack_Int3 callback);
CORE_ENTRY(Bool, GamePlayer_CaptainAddExp, int captainID, int itemID, int number, OnRespNotifyCallBack_Int3 callback);
CORE_ENTRY(Bool, GamePlayer_CaptainSkillLvUp, int captainID, int itemID, int number,
           OnRespNotifyCallBack_Int3 callback);
// The two-number callback has room for the result and the captain alone.
CORE_ENTRY(Bool, GamePlayer_CaptainSkillWakeUp, int captainID, OnRespNotifyCallBack_Int2 callback);
CORE_ENTRY(Bool, GamePlayer_CaptainItemTrade, int captainID, int itemID, int number,
           OnRespNotifyCallBack_Int2 callback);
// Takes `itemsSize` ints from `items` in place of one item and a number.
CORE_ENTRY(Bool, GamePlayer_CaptainRankUp, int captainID, int itemsSize, const int* items,
           OnRespNotifyCallBack_Int3 callback);
CORE_ENTRY(Bool, GamePlayer_IsCaptainSkillWakeUp, int captainID);
// Takes the same three values as CaptainItemTrade but no callback, so it can be asked without
// making the request.
CORE_ENTRY(Bool, GamePlayer_IsCaptainItemTrade, int captainID, int itemID, int number);

}  // namespace core_api
