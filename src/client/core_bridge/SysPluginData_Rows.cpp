/*
 * Looks up designer rows in the core by id, by position or by a pair of keys, and returns each as
 * a copy that the caller owns. The lookups check no argument themselves and leave an unknown key
 * to the core and `CopyRecord`. They are independent of each other, except that reading a fleet
 * group by position depends on the group counted before.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginData.h"
#include "core_api/Data.h"

Maybe<ItemData> SysPluginData::GetItemData(int id) {
    return CopyRecord(core_api::GameData_GetItemData(id));
}

Maybe<ResTypeData> SysPluginData::GetResourceTypeData(int id) {
    return CopyRecord(core_api::GameData_GetResourceData(id));
}

// The upper bound for `GetSourceDataByIndex`: with a count of 3, the positions are 0 to 2.
int SysPluginData::GetSourceDataCount() {
    return core_api::GameData_GetSourceDataCount();
}

Maybe<SourceData> SysPluginData::GetSourceDataByIndex(int index) {
    return CopyRecord(core_api::GameData_GetSourceDataByIndex(index));
}

// Reads the same core row as `GetUnitData` does for a ship, but keeps the full ship type instead
// of the one shared with NPCs.
Maybe<ShipData> SysPluginData::GetShipData(int id) {
    return CopyRecord(core_api::GameData_GetShipData(id));
}

// The index is a position in the table, not a ship id. The class offers no ship count, so a walk
// over the table has to watch for an empty result.
Maybe<ShipData> SysPluginData::GetShipDataByIndex(int index) {
    return CopyRecord(core_api::GameData_GetShipDataByIndex(index));
}

Maybe<NewShipData> SysPluginData::GetNewShipData(int id) {
    return CopyRecord(core_api::GameData_GetNewShipData(id));
}

// The second argument's type picks the overload: `GetNewShipQuality(5, 1)` reads quality 1 of
// group 5 here, while `GetNewShipQuality(5, true)` asks about the player's ship 5. Pass a real
// bool or a real int, since a changed type silently switches the lookup.
Maybe<NewShipQuality> SysPluginData::GetNewShipQuality(int group, int quality) {
    return CopyRecord(core_api::GameData_GetNewShipQuality(group, quality));
}

Maybe<ShipTypeData> SysPluginData::GetShipTypeData(int id) {
    return CopyRecord(core_api::GameData_GetShipTypeData(id));
}

Maybe<ModuleData> SysPluginData::GetModuleData(int id) {
    return CopyRecord(core_api::GameData_GetModuleData(id));
}

// A position, as with ships, and likewise without a matching count in this class.
Maybe<ModuleData> SysPluginData::GetModuleDataByIndex(int index) {
    return CopyRecord(core_api::GameData_GetModuleDataByIndex(index));
}

Maybe<NewModuleData> SysPluginData::GetNewModuleData(int id) {
    return CopyRecord(core_api::GameData_GetNewModuleData(id));
}

// Both keys are needed: a group has one row for each quality, so neither number identifies a row
// alone.
Maybe<NewModuleQuality> SysPluginData::GetNewModuleQuality(int group, int quality) {
    return CopyRecord(core_api::GameData_GetNewModuleQuality(group, quality));
}

Maybe<ModuleTypeData> SysPluginData::GetModuleTypeData(int id) {
    return CopyRecord(core_api::GameData_GetModuleTypeData(id));
}

// Keyed by the type of slot, not by the id of a module that sits in it.
Maybe<ModuleSlot> SysPluginData::GetModuleSlot(int slotType) {
    return CopyRecord(core_api::GameData_GetModuleSlot(slotType));
}

Maybe<DrawingData> SysPluginData::GetDrawingData(int id) {
    return CopyRecord(core_api::GameData_GetDrawingData(id));
}

Maybe<DrawingData> SysPluginData::GetDrawingDataByIndex(int index) {
    return CopyRecord(core_api::GameData_GetDrawingDataByIndex(index));
}

Maybe<NewPolicyData> SysPluginData::GetNewPolicyData(int id) {
    return CopyRecord(core_api::GameData_GetNewPolicyData(id));
}

int SysPluginData::GetNewPolicyDataCount() {
    return core_api::GameData_GetNewPolicyDataCount();
}

// Positions run below `GetNewPolicyDataCount`. To find a policy from a stored id, use
// `GetNewPolicyData` instead.
Maybe<NewPolicyData> SysPluginData::GetNewPolicyDataByIndex(int index) {
    return CopyRecord(core_api::GameData_GetNewPolicyDataByIndex(index));
}

Maybe<CaptainData> SysPluginData::GetCaptainData(int id) {
    return CopyRecord(core_api::GameData_GetCaptainData(id));
}

Maybe<CaptainData> SysPluginData::GetCaptainDataByIndex(int index) {
    return CopyRecord(core_api::GameData_GetCaptainDataByIndex(index));
}

Maybe<CaptainTypeData> SysPluginData::GetCaptainTypeData(int id) {
    return CopyRecord(core_api::GameData_GetCaptainTypeData(id));
}

int SysPluginData::GetCaptainTypeCount() {
    return core_api::GameData_GetCaptainTypeCount();
}

Maybe<CaptainTypeData> SysPluginData::GetCaptainTypeByIndex(int index) {
    return CopyRecord(core_api::GameData_GetCaptainTypeByIndex(index));
}

// Takes the quality value itself, whereas `GetCaptainQualityByIndex` takes a place in the table.
// The two numbers need not agree, so don't swap one call for the other.
Maybe<CaptainQuality> SysPluginData::GetCaptainQuality(int quality) {
    return CopyRecord(core_api::GameData_GetCaptainQuality(quality));
}

int SysPluginData::GetCaptainQualityCount() {
    return core_api::GameData_GetCaptainQualityCount();
}

Maybe<CaptainQuality> SysPluginData::GetCaptainQualityByIndex(int index) {
    return CopyRecord(core_api::GameData_GetCaptainQualityByIndex(index));
}

Maybe<SkillData> SysPluginData::GetSkillData(int id) {
    return CopyRecord(core_api::GameData_GetSkillData(id));
}

// Takes a skill group, not a skill id. This and the next two find a row among the levels of one
// skill, so the caller need not know the ids of the single levels.
Maybe<SkillData> SysPluginData::GetSkillFirstLvData(int group) {
    return CopyRecord(core_api::GameData_GetSkillFirstLvData(group));
}

Maybe<SkillData> SysPluginData::GetSkillMaxLvData(int group) {
    return CopyRecord(core_api::GameData_GetSkillMaxLvData(group));
}

// A level outside the group has no row and gives an empty result; it is not moved to the nearest
// level here.
Maybe<SkillData> SysPluginData::GetSkillDataByGroupAndLv(int group, int level) {
    return CopyRecord(core_api::GameData_GetSkillDataByGroupAndLv(group, level));
}

// The doubled "Get" belongs to the declared name, so callers must spell it that way. It bounds
// `GetSkillUpgradeByIndex`.
int SysPluginData::GetGetSkillUpgradeCount() {
    return core_api::GameData_GetSkillUpgradeCount();
}

Maybe<SkillUpgrade> SysPluginData::GetSkillUpgradeByIndex(int index) {
    return CopyRecord(core_api::GameData_GetSkillUpgradeByIndex(index));
}

Maybe<LevelData> SysPluginData::GetLevelData(int id) {
    return CopyRecord(core_api::GameData_GetLevelData(id));
}

int SysPluginData::GetFleetDataCount() {
    return core_api::GameData_GetFleetDataCount();
}

Maybe<FleetData> SysPluginData::GetFleetDataByIndex(int index) {
    return CopyRecord(core_api::GameData_GetFleetDataByIndex(index));
}

// Besides counting, this chooses the group that `GetFleetDataGroupByIndex` reads from, so it must
// be called even when the count is already known.
int SysPluginData::GetFleetDataGroupCount(int group) {
    return core_api::GameData_GetFleetDataGroupCount(group);
}

// The group is not passed, as the core remembers it. After counting group 7 and then group 9,
// index 0 is the first row of group 9. Finish walking one group before counting another.
Maybe<FleetData> SysPluginData::GetFleetDataGroupByIndex(int index) {
    return CopyRecord(core_api::GameData_GetFleetDataGroupByIndex(index));
}

Maybe<NewEffect> SysPluginData::GetNewEffect(int id) {
    return CopyRecord(core_api::GameData_GetNewEffect(id));
}

Maybe<ModuleEffect> SysPluginData::GetModuleEffectData(int id) {
    return CopyRecord(core_api::GameData_GetModuleEffectData(id));
}

Maybe<ConditionType> SysPluginData::GetConditionTypeData(int id) {
    return CopyRecord(core_api::GameData_GetConditionTypeData(id));
}

Maybe<SystemMailData> SysPluginData::GetSystemMailData(int id) {
    return CopyRecord(core_api::GameData_GetSystemMailData(id));
}
