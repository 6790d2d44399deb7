/*
 * Gives the rest of the client its read access to the designer tables, which all live in the one
 * store behind Tables(). A getter by key passes its table to GetData and hands out a reference
 * into the table itself, while a list getter goes through GetDataList and hands out copies. A
 * table that is still deferred is read when its rows are first looked at, so the first call for a
 * table can cost a whole file read. SetLevelFlag is the one function here that changes a row.
 */
#include "client/content/tables/DataTableStore.h"

namespace {

// Looks the key up and falls back to a shared default row, so callers get a valid reference and
// never need a null check. A miss shows only in the row's contents, by its key of 0.
template <class Row>
const Row& GetData(const StoredTable<Row>& stored, uint32_t key) {
    // One object for each row type, kept until the program ends, so a reference to it outlives any
    // reload. Being const without an initialiser, it compiles only if Row has a default
    // constructor of its own or initialisers for its fields.
    static const Row kDefault;
    const DesignerTable<Row>& table = stored.Rows();
    const auto found = table.find(key);
    return found == table.end() ? kDefault : found->second;
}

// Copies the rows in the table's own order. The result stays valid when the table is loaded again,
// but does not follow the change, and editing it does not touch the table.
template <class Row>
std::vector<Row> GetDataList(const StoredTable<Row>& stored) {
    const DesignerTable<Row>& table = stored.Rows();
    std::vector<Row> rows;
    rows.reserve(table.size());
    for (const auto& [key, row] : table) rows.push_back(row);
    return rows;
}

}  // namespace

// Created on the first call and deliberately not deleted, so rows can still be looked up while
// other static objects are being destroyed at exit.
DataTableStore& Tables() {
    static auto* store = new DataTableStore;
    return *store;
}

bool DataTableManager::GetLevelFlagData(uint32_t ID) {
    return GetData(Tables()._LevelFlagDatas, ID).Open != 0;
}

void DataTableManager::SetLevelFlag(uint32_t ID, bool open) {
    // Indexing adds a row when the switch has none, which is why the ID is filled in below: a new
    // row would otherwise keep the default key of 0 and look like a miss.
    Designer_LevelFlagData& row = Tables()._LevelFlagDatas.Rows()[ID];
    row.ID = static_cast<int>(ID);
    row.Open = open ? 1 : 0;
    // The table is no longer its file's alone, so reading the file again must replace it.
    Instance().m_LoadedFrom[static_cast<size_t>(EnumDataTables::LevelFlagData)] = {};
}

// This getter and those that follow differ only in the table they name. The row type is deduced
// from that table, so naming a table of another row type does not compile.
const Designer_ActivityData& DataTableManager::GetActivityData(uint32_t ID) {
    return GetData(Tables()._ActivityDatas, ID);
}

const Designer_AreaData& DataTableManager::GetAreaData(uint32_t ID) {
    return GetData(Tables()._AreaDatas, ID);
}

const Designer_BuffData& DataTableManager::GetBuffData(uint32_t ID) {
    return GetData(Tables()._BuffDatas, ID);
}

const Designer_BuffItemData& DataTableManager::GetBuffItemData(uint32_t ID) {
    return GetData(Tables()._BuffItemDatas, ID);
}

const Designer_BuffStyleData& DataTableManager::GetBuffStyleData(uint32_t ID) {
    return GetData(Tables()._BuffStyleDatas, ID);
}

const Designer_BuildData& DataTableManager::GetBuildData(uint32_t ID) {
    return GetData(Tables()._BuildDatas, ID);
}

const Designer_CaptainDataLVData& DataTableManager::GetCaptainDataLVData(uint32_t ID) {
    return GetData(Tables()._CaptainDataLVDatas, ID);
}

const Designer_CaptainDataRankData& DataTableManager::GetCaptainDataRankData(uint32_t ID) {
    return GetData(Tables()._CaptainDataRankDatas, ID);
}

// Not the table of GetCaptainDataLVData: the two have their own row types and their own keys, so
// an id of one means nothing in the other.
const Designer_CaptainLVData& DataTableManager::GetCaptainLVData(uint32_t ID) {
    return GetData(Tables()._CaptainLVDatas, ID);
}

const Designer_CaptainTypeData& DataTableManager::GetCaptainTypeData(uint32_t ID) {
    return GetData(Tables()._CaptainTypeDatas, ID);
}

const Designer_CashData& DataTableManager::GetCashData(uint32_t ID) {
    return GetData(Tables()._CashDatas, ID);
}

const Designer_CommanderData& DataTableManager::GetCommanderData(uint32_t ID) {
    return GetData(Tables()._CommanderDatas, ID);
}

const Designer_ConditionTypeData& DataTableManager::GetConditionTypeData(uint32_t ID) {
    return GetData(Tables()._ConditionTypeDatas, ID);
}

// InitObjectArrayData takes the first corner of a star circle from here. A group that has no row
// gives the default row's coordinates, not an error.
const Designer_CoordinateGroupData& DataTableManager::GetCoordinateGroupData(uint32_t ID) {
    return GetData(Tables()._CoordinateGroupDatas, ID);
}

const Designer_DailyCheckInData& DataTableManager::GetDailyCheckInData(uint32_t ID) {
    return GetData(Tables()._DailyCheckInDatas, ID);
}

const Designer_DrawingData& DataTableManager::GetDrawingData(uint32_t ID) {
    return GetData(Tables()._DrawingDatas, ID);
}

const Designer_FleetData& DataTableManager::GetFleetData(uint32_t ID) {
    return GetData(Tables()._FleetDatas, ID);
}

// The key is unsigned, so a negative id wraps round: -1 becomes 4294967295, which misses like any
// other unknown key and gives the default row.
const Designer_ItemData& DataTableManager::GetItemData(uint32_t ID) {
    return GetData(Tables()._ItemDatas, ID);
}

const Designer_LevelData& DataTableManager::GetLevelData(uint32_t ID) {
    return GetData(Tables()._LevelDatas, ID);
}

const Designer_MapSettingData& DataTableManager::GetMapSettingData(uint32_t ID) {
    return GetData(Tables()._MapSettingDatas, ID);
}

const Designer_MeritLotteryData& DataTableManager::GetMeritLotteryData(uint32_t ID) {
    return GetData(Tables()._MeritLotteryDatas, ID);
}

const Designer_NewEffectData& DataTableManager::GetNewEffectData(uint32_t ID) {
    return GetData(Tables()._NewEffectDatas, ID);
}

const Designer_NewGroundSetData& DataTableManager::GetNewGroundSetData(uint32_t ID) {
    return GetData(Tables()._NewGroundSetDatas, ID);
}

const Designer_NewModuleData& DataTableManager::GetNewModuleData(uint32_t ID) {
    return GetData(Tables()._NewModuleDatas, ID);
}

const Designer_NewModuleQualityData& DataTableManager::GetNewModuleQualityData(uint32_t ID) {
    return GetData(Tables()._NewModuleQualityDatas, ID);
}

// InitObjectArrayData probes ids 1 to 499 through this getter and depends on gaps giving a default
// row.
const Designer_NewObjectArrayData& DataTableManager::GetNewObjectArrayData(uint32_t ID) {
    return GetData(Tables()._NewObjectArrayDatas, ID);
}

const Designer_NewShipData& DataTableManager::GetNewShipData(uint32_t ID) {
    return GetData(Tables()._NewShipDatas, ID);
}

// The ids that InitPushData gathers by type in m_NotificationType are keys for this lookup.
const Designer_NotificationData& DataTableManager::GetNotificationData(uint32_t ID) {
    return GetData(Tables()._NotificationDatas, ID);
}

const Designer_NewShipQualityData& DataTableManager::GetNewShipQualityData(uint32_t ID) {
    return GetData(Tables()._NewShipQualityDatas, ID);
}

const Designer_ObjectData& DataTableManager::GetObjectData(uint32_t ID) {
    return GetData(Tables()._ObjectDatas, ID);
}

const Designer_ObjectTypeData& DataTableManager::GetObjectTypeData(uint32_t ID) {
    return GetData(Tables()._ObjectTypeDatas, ID);
}

// Loading one table leaves the rows of the others in place, so a reference from here is ended only
// by a new load of the quest table.
const Designer_QuestData& DataTableManager::GetQuestData(uint32_t ID) {
    return GetData(Tables()._QuestDatas, ID);
}

const Designer_RankingRewardData& DataTableManager::GetRankingRewardData(uint32_t ID) {
    return GetData(Tables()._RankingRewardDatas, ID);
}

const Designer_ReactorData& DataTableManager::GetReactorData(uint32_t ID) {
    return GetData(Tables()._ReactorDatas, ID);
}

const Designer_ResourceTypeData& DataTableManager::GetResourceTypeData(uint32_t ID) {
    return GetData(Tables()._ResourceTypeDatas, ID);
}

const Designer_ScoresData& DataTableManager::GetScoresData(uint32_t ID) {
    return GetData(Tables()._ScoresDatas, ID);
}

const Designer_ShipTypeData& DataTableManager::GetShipTypeData(uint32_t ID) {
    return GetData(Tables()._ShipTypeDatas, ID);
}

const Designer_SkillData& DataTableManager::GetSkillData(uint32_t ID) {
    return GetData(Tables()._SkillDatas, ID);
}

const Designer_SkillUpgradeData& DataTableManager::GetSkillUpgradeData(uint32_t ID) {
    return GetData(Tables()._SkillUpgradeDatas, ID);
}

const Designer_SourceData& DataTableManager::GetSourceData(uint32_t ID) {
    return GetData(Tables()._SourceDatas, ID);
}

const Designer_StarExperienceData& DataTableManager::GetStarExperienceData(uint32_t ID) {
    return GetData(Tables()._StarExperienceDatas, ID);
}

const Designer_StoreData& DataTableManager::GetStoreData(uint32_t ID) {
    return GetData(Tables()._StoreDatas, ID);
}

const Designer_StoreTypeData& DataTableManager::GetStoreTypeData(uint32_t ID) {
    return GetData(Tables()._StoreTypeDatas, ID);
}

const Designer_TechnologyData& DataTableManager::GetTechnologyData(uint32_t ID) {
    return GetData(Tables()._TechnologyDatas, ID);
}

const Designer_TechnologyTypeData& DataTableManager::GetTechnologyTypeData(uint32_t ID) {
    return GetData(Tables()._TechnologyTypeDatas, ID);
}

// Where the texts are read a second time from the same bytes, KeepIfLoadedFrom leaves the rows
// alone and references from here stay good. Different bytes replace the rows, and older references
// dangle.
const Designer_TextData& DataTableManager::GetTextData(uint32_t ID) {
    return GetData(Tables()._TextDatas, ID);
}

const Designer_TriggeredBoxData& DataTableManager::GetTriggeredBoxData(uint32_t ID) {
    return GetData(Tables()._TriggeredBoxDatas, ID);
}

const Designer_TutorData& DataTableManager::GetTutorData(uint32_t ID) {
    return GetData(Tables()._TutorDatas, ID);
}

const Designer_TutorialFlowData& DataTableManager::GetTutorialFlowData(uint32_t ID) {
    return GetData(Tables()._TutorialFlowDatas, ID);
}

const Designer_TutorialShipData& DataTableManager::GetTutorialShipData(uint32_t ID) {
    return GetData(Tables()._TutorialShipDatas, ID);
}

const Designer_TutorialTextData& DataTableManager::GetTutorialTextData(uint32_t ID) {
    return GetData(Tables()._TutorialTextDatas, ID);
}

const Designer_VIPData& DataTableManager::GetVIPData(uint32_t ID) {
    return GetData(Tables()._VIPDatas, ID);
}

const Designer_RazeruReraData& DataTableManager::GetRazeruReraData(uint32_t ID) {
    return GetData(Tables()._RazeruReraDatas, ID);
}

const Designer_USEData& DataTableManager::GetUSEData(uint32_t ID) {
    return GetData(Tables()._USEDatas, ID);
}

// Looks up by row id, unlike the overload with two arguments, which searches by group and
// gradation and returns a copy or nothing. The ids from GetCycleDataNextGradation and
// GetCycleDataNextGroup belong here.
const Designer_CycleData& DataTableManager::GetCycleData(uint32_t ID) {
    return GetData(Tables()._CycleDatas, ID);
}

const Designer_EarlyWarningData& DataTableManager::GetEarlyWarningData(uint32_t ID) {
    return GetData(Tables()._EarlyWarningData, ID);
}

const Designer_SoundData& DataTableManager::GetSoundData(uint32_t ID) {
    return GetData(Tables()._SoundDatas, ID);
}

// Positions in the list are not keys: rows with keys 5 and 9 come out at 0 and 1. To find a row by
// id, use GetAreaData.
std::vector<Designer_AreaData> DataTableManager::GetAreaDataList() {
    return GetDataList(Tables()._AreaDatas);
}

std::vector<Designer_NewGroundSetData> DataTableManager::GetNewGroundSetDataList() {
    return GetDataList(Tables()._NewGroundSetDatas);
}

// Returns the rows themselves in spite of its name; the count is the size of the result.
std::vector<Designer_NewObjectArrayData> DataTableManager::GetNewObjectArrayCount() {
    return GetDataList(Tables()._NewObjectArrayDatas);
}

std::vector<Designer_RazeruReraData> DataTableManager::GetRazeruReraDataList() {
    return GetDataList(Tables()._RazeruReraDatas);
}

std::vector<Designer_ReactorData> DataTableManager::GetReactorDataList() {
    return GetDataList(Tables()._ReactorDatas);
}

std::vector<Designer_USEData> DataTableManager::GetUSEDataList() {
    return GetDataList(Tables()._USEDatas);
}

// The rows come in the order that GetCycleDataNextGroup walks, so the row after the last one of a
// cycle starts the next cycle.
std::vector<Designer_CycleData> DataTableManager::GetCycleList() {
    return GetDataList(Tables()._CycleDatas);
}

std::vector<Designer_ActivityData> DataTableManager::GetActivityDataList() {
    return GetDataList(Tables()._ActivityDatas);
}

// This class has no getter by key for this table, so a caller after a single row has to search the
// list.
std::vector<Designer_BuffViewData> DataTableManager::GetBuffViewDataList() {
    return GetDataList(Tables()._BuffViewData);
}

std::vector<Designer_BuffData> DataTableManager::GetBuffDataList() {
    return GetDataList(Tables()._BuffDatas);
}

// Copies the whole table on every call. Code that needs one row is better served by GetScoresData,
// which copies nothing.
std::vector<Designer_ScoresData> DataTableManager::GetScoresDataList() {
    return GetDataList(Tables()._ScoresDatas);
}
