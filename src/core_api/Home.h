/*
 * Serves the player's home base: static building data, the state of each slot, the requests that
 * change them, and the defences. `GameData_` entries look up designer rows by id, type, position
 * or area, while `GamePlayer_` entries concern the player's own state. A new building is chosen by
 * its data id, and one that stands is addressed by area and slot. Lists of ints are handed to an
 * `OnResultCallBack_Intpoint`, whereas the outcome of a request comes through an
 * `OnRespNotifyCallBack` type.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/HomeRecords.h"

namespace core_api {

// Designer rows
CORE_ENTRY(const BuildData*, GameData_GetBuildData, int id);
// Starts from a building type and gives its first level; the next entry does the same from a
// position. Id, type and position are all ints, so the compiler won't notice the wrong kind.
CORE_ENTRY(const BuildData*, GameData_GetBuildFirstLvData, int type);
CORE_ENTRY(const BuildData*, GameData_GetBuildFirstLvDataByPOS, int position);
CORE_ENTRY(const BuildEffectData*, GameData_GetBuildEffectData, int id);
CORE_ENTRY(const BuildData*, GameData_GetBuildDataByIndex, int index);
CORE_ENTRY(int, GameData_GetBuildMaxLv, int type);
CORE_ENTRY(const BuildAreaData*, GameData_GetBuildAreaData, int area);
CORE_ENTRY(const BuildTypeData*, GameData_GetBuildTypeData, int type);
CORE_ENTRY(void, GameData_GetAreaBuildTypeList, int area, OnResultCallBack_Intpoint callback);

// The player's buildings
CORE_ENTRY(int, GamePlayer_GetBuildingLV, int type);
// A slot number has meaning only together with its area, so keep the two as a pair.
CORE_ENTRY(const BuildSlotInfo*, GamePlayer_GetBuildSlotInfo, int area, int slot);
CORE_ENTRY(void, GamePlayer_GetAllBuildDataID, OnResultCallBack_Intpoint callback);
// Requirements on other buildings and on technology are tested apart. Ask both entries before
// offering a building, since a pass from one says nothing about the other.
CORE_ENTRY(Bool, GamePlayer_IsCanBuildByBuild, int dataId, OnResultCallBack_Intpoint callback);
CORE_ENTRY(Bool, GamePlayer_IsCanBuildByTech, int dataId, OnResultCallBack_Intpoint callback);
CORE_ENTRY(int, GamePlayer_Home_GetBuildTime, int dataId);
CORE_ENTRY(int, GamePlayer_Home_GetUpgradeTime, int area, int slot);
CORE_ENTRY(int, GamePlayer_GetBuildOrUpgradeResCount, int area, int slot);
// Size both arrays by the count above. They run in parallel: with a count of 3, `types[2]` and
// `amounts[2]` describe the third resource.
CORE_ENTRY(void, GamePlayer_GetBuildOrUpgradeRes, int area, int slot, int capacity, int* count, int* types,
           int* amounts);
CORE_ENTRY(int, GamePlayer_Home_GetUpgradeSpeedDoneCost, int area, int slot);
CORE_ENTRY(int, GamePlayer_Home_GetBuildFreeTime);
CORE_ENTRY(Bool, GamePlayer_Home_IsBuildFree, int dataId);
CORE_ENTRY(Bool, GamePlayer_Home_IsUpgradeFree, int area, int slot);

// Requests: each returns whether it was sent.
CORE_ENTRY(Bool, GamePlayer_Home_Build, int area, int slot, int dataId, Bool creditfinish,
           OnRespNotifyCallBack_Int callback);
// Takes no data id, unlike `Home_Build`; the area and slot already determine what is being
// upgraded. A true return means that the request left, so wait for the callback before showing a
// result.
CORE_ENTRY(Bool, GamePlayer_Home_Upgrade, int area, int slot, Bool creditfinish, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_Home_Cancel, int area, int slot, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_Home_Remove, int area, int slot, Bool isFree, OnRespNotifyCallBack_Int callback);

// Defence centre and force field
CORE_ENTRY(void, GamePlayer_RespPlayerDefenseStateUpdate, OnRespNotifyCallBack_Int64 callback);
CORE_ENTRY(void, GamePlayer_RespPlayerForceFieldPutOutFire, OnRespNotifyCallBack_Int64 callback);
CORE_ENTRY(Bool, GamePlayer_FixDefenseCenter, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_FixAllDefCenter, OnRespNotifyCallBack_Int callback);
// The callback carries no result code, unlike that of `Forcefield_Outfire`, so its handler can't
// tell one outcome from another by its arguments.
CORE_ENTRY(Bool, GamePlayer_PutOutDefenseCenterFire, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(int, GamePlayer_GetDefenseValue);
CORE_ENTRY(int, GamePlayer_GetDefenseMaxValue);
CORE_ENTRY(int, GamePlayer_GetDefenseDamage);
CORE_ENTRY(int, GamePlayer_Forcefield_GetValue);
CORE_ENTRY(int, GamePlayer_GetForcefield_BurnTime);
CORE_ENTRY(Bool, GamePlayer_Forcefield_Fix, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(int, GamePlayer_Forcefield_FixCoolTime);
CORE_ENTRY(Bool, GamePlayer_Forcefield_Outfire, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_Forcefield_GetHero, int* mainHeroID, int* subHeroID);
// Takes an array with a length, while `Forcefield_GetHero` writes two separate ints. Heroes that
// were read must be packed into an array before they are sent back.
CORE_ENTRY(Bool, GamePlayer_Forcefield_SetHero, int heroesSize, const int* heroes, OnRespNotifyCallBack_Int callback);

// Second build queue
CORE_ENTRY(void, GamePlayer_SecondBuildQueuePrize, OnRespNotifyCallBack_Int2 callback);
CORE_ENTRY(Bool, GamePlayer_IsSecondBuildQueueAlive);
// The end of the queue's own life, not of the job in it; the next entry gives the latter.
CORE_ENTRY(int, GamePlayer_GetSecondBuildQueueAliveEndTime);
CORE_ENTRY(int, GamePlayer_GetSecondBuildQueueWorkingEndTime);

}  // namespace core_api
