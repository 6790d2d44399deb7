/*
 * Makes, edits and removes the player's troops, reads the limits that bound them, and registers
 * listeners for ship changes. Array lengths come just before their arrays, and a troop's id from
 * the making answer is what the later requests take.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/Ship.h"

namespace core_api {

// Requests. Those that make a troop answer with its id, then the result.
CORE_ENTRY(Bool, GamePlayer_MakeTroop, uint8_t troopType, int size, const int* instances, const int* counts,
           int captainsSize, const int* captains, uint8_t policy, OnRespNotifyCallBack_Int2 callback);
// Takes positions where `GamePlayer_MakeTroop` takes ship instances with their counts; the
// captains, policy and answer are the same.
CORE_ENTRY(Bool, GamePlayer_CreateTroop, uint8_t troopType, int positionsSize, const int* positions, int captainsSize,
           const int* captains, uint8_t policy, OnRespNotifyCallBack_Int2 callback);
// The id is 8 bits wide here but an int in `GamePlayer_RemoveTroop`. A larger number is cut
// without an error: 260 would edit troop 4.
CORE_ENTRY(Bool, GamePlayer_EditTroop, uint8_t troopId, int positionsSize, const int* positions, int captainsSize,
           const int* captains, uint8_t policy, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_RemoveTroop, int troopId, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_SetAutoReload, int troopId, int autoReload, OnRespNotifyCallBack_Int callback);

// Limits
CORE_ENTRY(int, GamePlayer_GetAtkTroopMaxCount);
CORE_ENTRY(int, GamePlayer_GetScoutTroopMaxCount);
CORE_ENTRY(int, GamePlayer_GetMaxTroopCaptain);
CORE_ENTRY(Bool, GamePlayer_IsRemoveTroopCaptainValid, int troopId, int captainsSize, const int* captains);

// Listeners
CORE_ENTRY(void, GamePlayer_RegistReloadShip, OnRespNotifyCallBack_Int2 callback);
CORE_ENTRY(void, GamePlayer_RegistShipUpdate, OnRespNotifyCallBack_Int callback);

}  // namespace core_api
