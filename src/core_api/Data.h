/*
 * Looks up designer rows in the core by id, by index, or by a pair such as group and quality, and
 * reads some numbers and lists beside them. Rows come back as pointers to const records, to be
 * tested for null before a field is read. A C++ exception inside the core also comes back as null
 * or zero, because `Entry` catches it, so a null does not prove that the row is missing. An entry
 * that the core lacks throws `NotSupported` at the call instead, outside that catch.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/ActivityRecords.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/MailRecords.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/TechRecords.h"

// The designer rows that many domains read. A row that does not exist is null.

namespace core_api {

CORE_ENTRY(const ItemData*, GameData_GetItemData, int id);
CORE_ENTRY(const ResTypeData*, GameData_GetResourceData, int id);
// Goes with `GameData_GetSourceDataByIndex` and bounds a walk over its rows. A fault also gives
// zero here, which looks the same as an empty table.
CORE_ENTRY(int, GameData_GetSourceDataCount);
CORE_ENTRY(const SourceData*, GameData_GetSourceDataByIndex, int index);

CORE_ENTRY(const ShipData*, GameData_GetShipData, int id);
CORE_ENTRY(const ShipData*, GameData_GetShipDataByIndex, int index);
CORE_ENTRY(const NewShipData*, GameData_GetNewShipData, int id);
// Both keys are plain ints, so swapped arguments would compile; the group comes first, here and in
// `GameData_GetNewModuleQuality`.
CORE_ENTRY(const NewShipQuality*, GameData_GetNewShipQuality, int group, int quality);
CORE_ENTRY(const ShipTypeData*, GameData_GetShipTypeData, int id);
CORE_ENTRY(const ModuleData*, GameData_GetModuleData, int id);
CORE_ENTRY(const ModuleData*, GameData_GetModuleDataByIndex, int index);
CORE_ENTRY(const NewModuleData*, GameData_GetNewModuleData, int id);
CORE_ENTRY(const NewModuleQuality*, GameData_GetNewModuleQuality, int group, int quality);
CORE_ENTRY(const ModuleTypeData*, GameData_GetModuleTypeData, int id);
CORE_ENTRY(const ModuleSlot*, GameData_GetModuleSlot, int slotType);
CORE_ENTRY(const DrawingData*, GameData_GetDrawingData, int id);
CORE_ENTRY(const DrawingData*, GameData_GetDrawingDataByIndex, int index);
CORE_ENTRY(const NewPolicyData*, GameData_GetNewPolicyData, int id);
CORE_ENTRY(int, GameData_GetNewPolicyDataCount);
CORE_ENTRY(const NewPolicyData*, GameData_GetNewPolicyDataByIndex, int index);

CORE_ENTRY(const CaptainData*, GameData_GetCaptainData, int id);
CORE_ENTRY(const CaptainData*, GameData_GetCaptainDataByIndex, int index);
CORE_ENTRY(const CaptainTypeData*, GameData_GetCaptainTypeData, int id);
CORE_ENTRY(int, GameData_GetCaptainTypeCount);
CORE_ENTRY(const CaptainTypeData*, GameData_GetCaptainTypeByIndex, int index);
CORE_ENTRY(const CaptainQuality*, GameData_GetCaptainQuality, int quality);
CORE_ENTRY(int, GameData_GetCaptainQualityCount);
CORE_ENTRY(const CaptainQuality*, GameData_GetCaptainQualityByIndex, int index);
CORE_ENTRY(const SkillData*, GameData_GetSkillData, int id);
// A skill group can be entered without a row id: at its first level, at its highest, or at the
// level given to `GameData_GetSkillDataByGroupAndLv`.
CORE_ENTRY(const SkillData*, GameData_GetSkillFirstLvData, int group);
CORE_ENTRY(const SkillData*, GameData_GetSkillMaxLvData, int group);
CORE_ENTRY(const SkillData*, GameData_GetSkillDataByGroupAndLv, int group, int level);
CORE_ENTRY(int, GameData_GetSkillUpgradeCount);
CORE_ENTRY(const SkillUpgrade*, GameData_GetSkillUpgradeByIndex, int index);

CORE_ENTRY(const LevelData*, GameData_GetLevelData, int id);
CORE_ENTRY(int, GameData_GetFleetDataCount);
CORE_ENTRY(const FleetData*, GameData_GetFleetDataByIndex, int index);
// Counting also selects the group that `GameData_GetFleetDataGroupByIndex` reads, so finish one
// group before counting the next. After counting group 3 and then group 7, an index reads from
// group 7.
CORE_ENTRY(int, GameData_GetFleetDataGroupCount, int group);
/// Within the group last counted.
CORE_ENTRY(const FleetData*, GameData_GetFleetDataGroupByIndex, int index);
CORE_ENTRY(const NewEffect*, GameData_GetNewEffect, int id);
CORE_ENTRY(const ModuleEffect*, GameData_GetModuleEffectData, int id);
CORE_ENTRY(const ConditionType*, GameData_GetConditionTypeData, int id);
CORE_ENTRY(const SystemMailData*, GameData_GetSystemMailData, int id);
CORE_ENTRY(const NpcData*, GameData_GetNpcData, int id);
/// The quality row of one of the player's ship instances.
CORE_ENTRY(const NewShipQuality*, GamePlayer_GetNewShipQuality, int shipId, Bool fromTable);

// A fault gives 0.0 here, and null in the text form below, so check the value before dividing by
// it.
CORE_ENTRY(float, GameData_GetModulusValue, int id);
CORE_ENTRY(const char*, GameData_GetModulusData, int id);

CORE_ENTRY(int, GamePlayer_ResourceItemGetNum, int itemId);
CORE_ENTRY(void, GameData_GetItemListByResType, int resType, OnRespNotifyCallBack_Array list);
CORE_ENTRY(void, GameData_GetStoreTypeResItemList, int storeType, OnRespNotifyCallBack_Array list);

// Call this first: its two lengths size the buffers of `GameData_GetDropListArrayByDropGroupID`.
// For 3 items and 2 pieces of equipment, that call needs two int buffers of 3 and two of 2, with 3
// and 2 passed as the capacities.
CORE_ENTRY(void, GameData_GetDropListLengthByDropGroupID, int group, int* items, int* equipment);
/// Each pair of buffers has the capacity given before it.
CORE_ENTRY(void, GameData_GetDropListArrayByDropGroupID, int group, int items, int* itemIds, int* itemCounts,
           int equipment, int* equipmentIds, int* equipmentCounts);
CORE_ENTRY(int, GameData_GetDropRandomTimeByDropGroupID, int group);
// `capacity` is the number of ints that `weights` has room for, not a number of bytes.
CORE_ENTRY(void, GameData_GetDropRandPro, int group, int capacity, int* weights);

}  // namespace core_api
