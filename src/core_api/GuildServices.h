#pragma once

#include "core_api/Entry.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/HomeRecords.h"
#include "core_api/records/MapRecords.h"

// What a guild does for its members: help, gifts, technology, its stock, its store, its log and its bookmarks.

namespace core_api {

// Help with queues
CORE_ENTRY(Bool, GamePlayer_CanAddHelp, uint8_t seqType, uint16_t seqID);
CORE_ENTRY(Bool, GamePlayer_AddHelp, uint8_t seqType, uint16_t seqID, OnRespNotifyCallBack_2Int64 callback);
CORE_ENTRY(void, GamePlayer_RegistAddHelp, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RegistHelpDelete, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(int, GamePlayer_GetHelpCount);
/// `size` is the capacity going in and the count coming out, here and in the other lists.
CORE_ENTRY(void, GamePlayer_GetHelpList, int* size, int64_t* userIDs, int* helpIDs);
CORE_ENTRY(const HelpInfo*, GamePlayer_GetHelpInfo, int64_t UserID, int HelpID);
CORE_ENTRY(Bool, GamePlayer_HelpOne, int64_t UserID, uint8_t seqType, uint16_t seqID);
CORE_ENTRY(void, GamePlayer_RegistHelpOne, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(Bool, GamePlayer_HelpAll, OnRespNotifyCallBack_Int2 callback);
/// Who helped, whom, and with which type of queue.
CORE_ENTRY(void, GamePlayer_RegistAHelpB, OnRespNotifyCallBack_3Int64 notify);
CORE_ENTRY(void, GamePlayer_GetHelpCreditUIInfo, int* currCredit, int* maxCredit, int* resetTime,
           uint32_t* countDownSecs);

// The reactor and its gift boxes, called cores
CORE_ENTRY(int, GamePlayer_GetGuildReactorLV, uint32_t exp);
CORE_ENTRY(Bool, GamePlayer_GetGuildReactorInfo, int* lv, int* currEXP, int* maxEXP, int* guildEnergy,
           int* guildEnergyMax, int* giftDropID);
CORE_ENTRY(Bool, GamePlayer_GetMyReactorInfo, int* currCoreQty, int* maxCoreQty, int* myEnergy, int* myEnergyMax,
           int* canFillTimes, int* fillEnergyOneTime);
CORE_ENTRY(int, GamePlayer_GetCoreListCount);
CORE_ENTRY(void, GamePlayer_GetCoreList, int* size, int16_t* coreIDs);
CORE_ENTRY(const SequenceData*, GamePlayer_GetCoreData, uint16_t coreID, int* energy, int* exp);
CORE_ENTRY(Bool, GamePlayer_UseCore, uint16_t coreID, Bool bUseAll, OnRespNotifyCallBack_Int2 callback);
/// What opened cores gave, as pairs of item and count.
CORE_ENTRY(void, GamePlayer_RegistFillEnergyNotify, OnRespNotifyCallBack_Array notify);
CORE_ENTRY(Bool, GamePlayer_FillEnergy, int16_t fillTimes, OnRespNotifyCallBack_Int64_2Int callback);
CORE_ENTRY(void, GamePlayer_RegistFillEnergyFullNotify, OnRespNotifyCallBack_Int64_2Int notify);
/// The player, the old level and the new.
CORE_ENTRY(void, GamePlayer_RegistReactorLVUP, OnRespNotifyCallBack_Int64_2Int notify);
CORE_ENTRY(void, GamePlayer_RegistAddCoreNotify, OnRespNotifyCallBack_Int2 notify);
/// The member, the kind of deed and the core's item.
CORE_ENTRY(void, GamePlayer_RegistGiveGift, OnRespNotifyCallBack_Int64_2Int notify);
CORE_ENTRY(Bool, GamePlayer_GetGuildTreasure, OnRespNotifyCallBack_Int2 callback);
CORE_ENTRY(void, GamePlayer_RegistGetGuildTreasureNotify, OnRespNotifyCallBack_IntArray notify);
CORE_ENTRY(int, GamePlayer_GetGuildTreasureCount);
CORE_ENTRY(uint32_t, GamePlayer_GetGuildTreasureEndTime);
CORE_ENTRY(int, GamePlayer_GetGuildTreasureLevel);

// Technology
CORE_ENTRY(void, GamePlayer_GetGuildTechGatherRange, int* gatherIDMin, int* gatherIDMax);
CORE_ENTRY(int, GamePlayer_GetGuildTechGroupCount, int gatherID);
CORE_ENTRY(void, GamePlayer_GetGuildTechList, int gatherID, int* size, uint16_t* techIDs);
CORE_ENTRY(void, GamePlayer_GetGuildTechGroupList, int gatherID, int capacity, int* count, int* groups);
CORE_ENTRY(float, GamePlayer_GetGuildTechPercentage, int16_t gatherID);
CORE_ENTRY(uint32_t, GamePlayer_GetGuildCredit);
CORE_ENTRY(uint32_t, GamePlayer_GetGuildDonate);
CORE_ENTRY(Bool, GamePlayer_GetGuildTechUIData, uint16_t techID, int* currLV, int* maxLV, int* currExp, int* maxExp,
           int* techExp, int* credit, int* donateValue);
CORE_ENTRY(Bool, GamePlayer_GetDonateUI_Gem, uint16_t techID, int* needStar, int* needCredit, int* resetTime,
           uint32_t* countDownSecs);
CORE_ENTRY(Bool, GamePlayer_GetDonateUI_Res, uint16_t techID, int* needResType, int* needAmount, int* canUseTimes,
           int* maxUseTimes, uint32_t* countdownTime);
CORE_ENTRY(Bool, GamePlayer_Donate, uint8_t type, uint16_t techID, OnRespNotifyCallBack_Int64_IntArray callback);
/// The donor, then: 1 for a new level, the result code, the technology.
CORE_ENTRY(void, GamePlayer_RegistDonate, OnRespNotifyCallBack_Int64_IntArray notify);
CORE_ENTRY(void, GamePlayer_GetGuildDonateTimes);

// The log and the badges
CORE_ENTRY(Bool, GamePlayer_GetGuildLeagueLog, int16_t dataID, OnRespNotifyCallBack_Int3 callback);
CORE_ENTRY(void, GamePlayer_RegistLeagueLog, OnRespNotifyCallBack_Int3 notify);
CORE_ENTRY(const LeagueLogData*, GamePlayer_GetLeagueLogData, int dataID);
CORE_ENTRY(const BadgeData*, GameData_GetBadgeDataByIndex, int index);
CORE_ENTRY(const BadgeData*, GameData_GetBadgeData, int data_id);
CORE_ENTRY(int, GameData_GetBadgeDataCount);

// The depository and the store
CORE_ENTRY(Bool, GamePlayer_QueryGuildResource, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(Bool, GamePlayer_GetGuildDepository, int size, int64_t* amounts);
CORE_ENTRY(Bool, GamePlayer_GetGuildDepositoryResAddRate, int size, int* rates);
/// 1 for the whole list or 0 after a purchase, the discount, the reset time, then pairs of goods and times
/// bought.
CORE_ENTRY(Bool, GamePlayer_GuildStoreRegist, OnRespNotifyCallBack_4IntArray notify);
CORE_ENTRY(Bool, GamePlayer_GuildStoreGet);
CORE_ENTRY(Bool, GamePlayer_GuildStoreBuy, int goodsID, int count);
/// 1 when the store is open.
CORE_ENTRY(Bool, GamePlayer_GuildStoreOpenCloseRegist, OnRespNotifyCallBack_Int2 notify);

// Bookmarks
CORE_ENTRY(Bool, GamePlayer_AddGuildBookmark, uint8_t nPage, int16_t nMapID, int16_t nMapX, int16_t nMapY,
           uint8_t nType, const char* pDesc);
CORE_ENTRY(Bool, GamePlayer_DeleteGuildBookmark, int16_t nMapID, int16_t nMapX, int16_t nMapY);
CORE_ENTRY(Bool, GamePlayer_ClearGuildBookmark);
CORE_ENTRY(void, GamePlayer_RegistGuildBookmarkList, OnRespNotifyCallBack_Int notify);
/// The type, the map, x and y.
CORE_ENTRY(void, GamePlayer_RegistGuildBookmarkUpdate, OnRespNotifyCallBack_Int4 notify);
CORE_ENTRY(int, GamePlayer_GetGuildbookmarkCount);
CORE_ENTRY(const BookMarkInfo*, GamePlayer_GetGuildBookmark, int index);

}  // namespace core_api
