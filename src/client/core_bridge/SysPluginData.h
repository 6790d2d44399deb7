#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/records/ActivityRecords.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/MailRecords.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/TechRecords.h"

struct Designer_NewShipData;

/// The designer rows and constants that many screens read. A row is a fresh copy, or none when there is no such row.
class SysPluginData : public SysPluginBase {
public:
    /// A designer constant as a number; 0 when there is none.
    static float GetModulusValue(int index);
    /// One of a constant's comma-separated integers, from 0; 0 when the constant is empty. Throws when it is shorter.
    static int GetModulusValue(int modulusIdx, int valueIdx);
    /// A constant's text; empty when there is none.
    static std::string GetModulusData(int index);
    static int CalScoutCostValue(ObjectType type, int diffLv);

    /// The amount that one such item gives.
    static int GetItemResourceValue(int itemId);
    static void GetItemListByResType(int resType, OnRespNotifyCallBack_Array callback);
    static void GetStoreTypeResItemList(int storeType, OnRespNotifyCallBack_Array callback);

    /// The contents of a drop group, in parallel lists.
    static void GetDropListArrayByDropGroupID(int group, std::vector<int>& itemIds, std::vector<int>& itemCounts,
                                              std::vector<int>& equipmentIds, std::vector<int>& equipmentCounts);
    static void GetDropRandomTimeByDropGroupID(int group, int& draws);
    /// The weights of the group's first `count` items.
    static void GetDropRandPro(int group, int count, std::vector<int>& weights);

    /// A ship's row, or else an NPC's.
    static Maybe<UnitData> GetUnitData(int id, bool isShip);
    /// The quality row of one of the player's ship instances: as it is now, or as its design has it.
    static Maybe<NewShipQuality> GetNewShipQuality(int shipId, bool fromTable);
    /// From the client's own table; a blank row for an id that it lacks.
    static Designer_NewShipData GetNewDesignerShipData(int id);

    static Maybe<ItemData> GetItemData(int id);
    static Maybe<ResTypeData> GetResourceTypeData(int id);
    static int GetSourceDataCount();
    static Maybe<SourceData> GetSourceDataByIndex(int index);

    static Maybe<ShipData> GetShipData(int id);
    static Maybe<ShipData> GetShipDataByIndex(int index);
    static Maybe<NewShipData> GetNewShipData(int id);
    static Maybe<NewShipQuality> GetNewShipQuality(int group, int quality);
    static Maybe<ShipTypeData> GetShipTypeData(int id);
    static Maybe<ModuleData> GetModuleData(int id);
    static Maybe<ModuleData> GetModuleDataByIndex(int index);
    static Maybe<NewModuleData> GetNewModuleData(int id);
    static Maybe<NewModuleQuality> GetNewModuleQuality(int group, int quality);
    static Maybe<ModuleTypeData> GetModuleTypeData(int id);
    static Maybe<ModuleSlot> GetModuleSlot(int slotType);
    static Maybe<DrawingData> GetDrawingData(int id);
    static Maybe<DrawingData> GetDrawingDataByIndex(int index);
    static Maybe<NewPolicyData> GetNewPolicyData(int id);
    static int GetNewPolicyDataCount();
    static Maybe<NewPolicyData> GetNewPolicyDataByIndex(int index);

    static Maybe<CaptainData> GetCaptainData(int id);
    static Maybe<CaptainData> GetCaptainDataByIndex(int index);
    static Maybe<CaptainTypeData> GetCaptainTypeData(int id);
    static int GetCaptainTypeCount();
    static Maybe<CaptainTypeData> GetCaptainTypeByIndex(int index);
    static Maybe<CaptainQuality> GetCaptainQuality(int quality);
    static int GetCaptainQualityCount();
    static Maybe<CaptainQuality> GetCaptainQualityByIndex(int index);
    static Maybe<SkillData> GetSkillData(int id);
    static Maybe<SkillData> GetSkillFirstLvData(int group);
    static Maybe<SkillData> GetSkillMaxLvData(int group);
    static Maybe<SkillData> GetSkillDataByGroupAndLv(int group, int level);
    static int GetGetSkillUpgradeCount();
    static Maybe<SkillUpgrade> GetSkillUpgradeByIndex(int index);

    static Maybe<LevelData> GetLevelData(int id);
    static int GetFleetDataCount();
    static Maybe<FleetData> GetFleetDataByIndex(int index);
    static int GetFleetDataGroupCount(int group);
    /// Within the group last counted.
    static Maybe<FleetData> GetFleetDataGroupByIndex(int index);
    static Maybe<NewEffect> GetNewEffect(int id);
    static Maybe<ModuleEffect> GetModuleEffectData(int id);
    static Maybe<ConditionType> GetConditionTypeData(int id);
    static Maybe<SystemMailData> GetSystemMailData(int id);
};
