/*
 * Declares the calls that tell of buffs coming and going, list the active ones, look up designer
 * rows and read the bonuses. The listeners pass only a buff id, so the details of an added buff
 * are fetched with GetBuff.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/BuffRecords.h"

namespace core_api {

// Listeners
CORE_ENTRY(void, GamePlayer_RegistAddBuffNotify, OnBuffAddCallBack callback);
CORE_ENTRY(void, GamePlayer_RegistRemoveBuffNotify, OnBuffRemoveCallBack callback);

// Active buffs
CORE_ENTRY(int, GamePlayer_GetAllBuffCount);
// Writes the buff's id through `id`, as the index is only its place in the list.
CORE_ENTRY(const BuffInfo_Base*, GamePlayer_GetBuffByIndex, int index, int* id);
CORE_ENTRY(const BuffInfo_Base*, GamePlayer_GetBuff, int id);
CORE_ENTRY(Bool, GamePlayer_HasBuffByBuffUG, int resultType);

// Designer rows
CORE_ENTRY(const BuffData*, GameData_GetBuffData, int id);
CORE_ENTRY(const BuffItemData*, GameData_GetBuffItemData, int id);
CORE_ENTRY(const BuffItemData*, GameData_GetBuffItemDataByIndex, int index);
CORE_ENTRY(int, GameData_GetBuffItemDataCount);
CORE_ENTRY(const BuffStyleData*, GameData_GetBuffStyleData, int id);

// Bonuses
CORE_ENTRY(float, GamePlayer_GetBuffTotalValue, int type);
CORE_ENTRY(int, GamePlayer_GetResourceGatherAddPro);
CORE_ENTRY(int, GamePlayer_GetShipBuildSingleLimit, int shipType);
CORE_ENTRY(int, GamePlayer_GetTransportMoveSpeedPro);
CORE_ENTRY(int, GamePlayer_GetDetectMoveSpeedPro);
CORE_ENTRY(int, GamePlayer_GetTroopMoveSpeedPro);
// These ids are 16 bits wide, so the int array that GetCaptainMaxShipCount takes does not fit
// here.
CORE_ENTRY(int, GamePlayer_GetTroopShipLimit, int size, const int16_t* captains);
CORE_ENTRY(int, GamePlayer_GetCaptainResourceLoadingPro, int heroID);
CORE_ENTRY(float, GamePlayer_GetBuildingResourceDec);
CORE_ENTRY(void, GamePlayer_UpdateSummaryPlayerBuff);
// One `capacity` covers both arrays, so `styles` and `values` each need that much room.
CORE_ENTRY(void, GamePlayer_GetSummaryPlayerBuffValue, int type, int capacity, int* count, int* styles, float* values);

}  // namespace core_api
