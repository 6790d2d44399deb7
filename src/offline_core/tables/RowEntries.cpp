// The entries that hand out a table's rows as they are.

#include "core_api/Data.h"
#include "offline_core/Rows.h"
#include "offline_core/tables/SharedRows.h"

using namespace offline;

const ItemData* core_api::GameData_GetItemData(int id) {
    // Hands on what Find gives, which is null for an unknown id, so the caller has to check the
    // pointer. The same holds for the other lookups by id here.
    return itemTable.Find(id);
}

const ResTypeData* core_api::GameData_GetResourceData(int id) {
    return resourceTypeTable.Find(id);
}

int core_api::GameData_GetSourceDataCount() {
    // Together with the entry by index, this lets a caller walk the table without knowing any ids.
    return sourceTable.Count();
}

const SourceData* core_api::GameData_GetSourceDataByIndex(int index) {
    // The index is a place in the table, not an id, and the two need not agree.
    return sourceTable.At(index);
}

const ShipData* core_api::GameData_GetShipData(int id) {
    // Searches hullTable, whereas GameData_GetNewShipData searches designTable, so an id meant for
    // one should not be passed to the other.
    return hullTable.Find(id);
}

const ShipData* core_api::GameData_GetShipDataByIndex(int index) {
    return hullTable.At(index);
}

const NpcData* core_api::GameData_GetNpcData(int id) {
    return npcTable.Find(id);
}

const NewShipData* core_api::GameData_GetNewShipData(int id) {
    return designTable.Find(id);
}

const ShipTypeData* core_api::GameData_GetShipTypeData(int id) {
    return shipTypeTable.Find(id);
}

const NewModuleData* core_api::GameData_GetNewModuleData(int id) {
    // GameData_GetModuleData starts from the same row but rebuilds it as a ModuleData.
    return moduleTable.Find(id);
}

const ModuleTypeData* core_api::GameData_GetModuleTypeData(int id) {
    return moduleTypeTable.Find(id);
}

const ModuleSlot* core_api::GameData_GetModuleSlot(int slotType) {
    // The slot type doubles as the row's id.
    return moduleSlotTable.Find(slotType);
}

const DrawingData* core_api::GameData_GetDrawingData(int id) {
    return drawingTable.Find(id);
}

const DrawingData* core_api::GameData_GetDrawingDataByIndex(int index) {
    return drawingTable.At(index);
}

const NewPolicyData* core_api::GameData_GetNewPolicyData(int id) {
    return policyTable.Find(id);
}

int core_api::GameData_GetNewPolicyDataCount() {
    return policyTable.Count();
}

const NewPolicyData* core_api::GameData_GetNewPolicyDataByIndex(int index) {
    return policyTable.At(index);
}

const CaptainTypeData* core_api::GameData_GetCaptainTypeData(int id) {
    // Shows the type alone, whatever the player owns; GameData_GetCaptainData starts from this row
    // and adds the player's progress.
    return captainTable.Find(id);
}

int core_api::GameData_GetCaptainTypeCount() {
    return captainTable.Count();
}

const CaptainTypeData* core_api::GameData_GetCaptainTypeByIndex(int index) {
    return captainTable.At(index);
}

const CaptainQuality* core_api::GameData_GetCaptainQuality(int quality) {
    return captainQualityTable.Find(quality);
}

int core_api::GameData_GetCaptainQualityCount() {
    return captainQualityTable.Count();
}

const CaptainQuality* core_api::GameData_GetCaptainQualityByIndex(int index) {
    return captainQualityTable.At(index);
}

const SkillData* core_api::GameData_GetSkillData(int id) {
    // Each level of a skill is a row with its own id, so this finds one level. To go from a group
    // and a level to the row, use GameData_GetSkillDataByGroupAndLv.
    return skillTable.Find(id);
}

int core_api::GameData_GetSkillUpgradeCount() {
    return skillUpgradeTable.Count();
}

const SkillUpgrade* core_api::GameData_GetSkillUpgradeByIndex(int index) {
    return skillUpgradeTable.At(index);
}

const LevelData* core_api::GameData_GetLevelData(int id) {
    return levelTable.Find(id);
}

int core_api::GameData_GetFleetDataCount() {
    return fleetTable.Count();
}

const FleetData* core_api::GameData_GetFleetDataByIndex(int index) {
    // Runs over the whole table, not over the group counted last, so its indexes don't mix with
    // those of GameData_GetFleetDataGroupByIndex.
    return fleetTable.At(index);
}

const NewEffect* core_api::GameData_GetNewEffect(int id) {
    return effectTable.Find(id);
}

const ModuleEffect* core_api::GameData_GetModuleEffectData(int id) {
    return moduleEffectTable.Find(id);
}

const ConditionType* core_api::GameData_GetConditionTypeData(int id) {
    return conditionTable.Find(id);
}

const SystemMailData* core_api::GameData_GetSystemMailData(int id) {
    return systemMailTable.Find(id);
}
