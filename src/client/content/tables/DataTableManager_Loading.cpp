/*
 * Ties each table number to its file name and to the code that fills it, and replaces table
 * contents from JSON text. FileOf is the single place that maps the enumeration to a table; the
 * loading functions go through it and do nothing for a number it does not know. Beside the rows, a
 * load keeps a digest of its text and the table's state, and KeepIfLoadedFrom uses the digest to
 * spare a second conversion of the same bytes.
 */
#include "client/content/tables/DataTableStore.h"
#include "client/content/tables/TableLoading.h"
#include "platform/assets/Resources.h"

namespace {

// What is needed to load one table: its descriptor, and a plain function that replaces its rows.
struct TableFile {
    EnumClassValue descriptor;
    void (*load)(std::string_view json) = nullptr;
};

// The table is a template argument, not a parameter, so the lambda captures nothing and can turn
// into the plain function pointer that TableFile holds.
template <auto Table>
TableFile File(std::string_view name) {
    using Row = typename std::remove_reference_t<decltype(Tables().*Table)>::RowType;
    return {EnumClassValue(typeid(Row), name), [](std::string_view json) {
                DesignerTable<Row>& rows = (Tables().*Table).Filled();
                // LoadData only adds, and the first row of a key wins, so without this the old
                // rows would survive a reload and hide the new ones.
                rows.clear();
                DataTableManager::LoadData(rows, json);
            }};
}

/// Null for `None` and for what is no table.
const TableFile* FileOf(EnumDataTables table) {
    using Store = DataTableStore;
    // In the order of the enumeration.
    static const TableFile kFiles[kDataTableCount] = {
        File<&Store::_TextDatas>("TextData"),
        File<&Store::_ActivityDatas>("ActivityData"),
        File<&Store::_AreaDatas>("AreaData"),
        File<&Store::_BuffDatas>("BuffData"),
        File<&Store::_BuffItemDatas>("BuffItemData"),
        File<&Store::_BuffStyleDatas>("BuffStyle"),
        File<&Store::_BuffViewData>("BuffView"),
        File<&Store::_BuildDatas>("BuildData"),
        File<&Store::_CaptainLVDatas>("CaptainLV"),
        File<&Store::_CaptainTypeDatas>("CaptainType"),
        File<&Store::_CashDatas>("CashData"),
        File<&Store::_CommanderDatas>("CommanderData"),
        File<&Store::_ConditionTypeDatas>("ConditionType"),
        File<&Store::_CoordinateGroupDatas>("CoordinateGroup"),
        File<&Store::_DailyCheckInDatas>("DailyCheckInData"),
        File<&Store::_DrawingDatas>("DrawingData"),
        File<&Store::_ItemDatas>("ItemData"),
        File<&Store::_LevelDatas>("LevelData"),
        File<&Store::_LevelFlagDatas>("LevelFlag"),
        File<&Store::_MapSettingDatas>("MapSetting"),
        File<&Store::_MeritLotteryDatas>("MeritLotteryData"),
        File<&Store::_NewEffectDatas>("NewEffect"),
        File<&Store::_NewGroundSetDatas>("NewGroundSet"),
        File<&Store::_NewModuleDatas>("NewModuleData"),
        File<&Store::_NewModuleQualityDatas>("NewModuleQuality"),
        File<&Store::_NewObjectArrayDatas>("NewObjectArray"),
        File<&Store::_NewShipDatas>("NewShipData"),
        File<&Store::_NotificationDatas>("NotificationData"),
        File<&Store::_ObjectDatas>("ObjectData"),
        File<&Store::_ObjectTypeDatas>("ObjectType"),
        File<&Store::_QuestDatas>("QuestData"),
        File<&Store::_RankingRewardDatas>("RankingReward"),
        File<&Store::_ReactorDatas>("ReactorData"),
        File<&Store::_ResourceTypeDatas>("ResourceType"),
        File<&Store::_ScoresDatas>("ScoresData"),
        File<&Store::_ShipTypeDatas>("ShipType"),
        File<&Store::_SkillDatas>("SkillData"),
        File<&Store::_SkillUpgradeDatas>("SkillUpgrade"),
        File<&Store::_SourceDatas>("SourceData"),
        File<&Store::_StarExperienceDatas>("StarExperience"),
        File<&Store::_StoreDatas>("StoreData"),
        File<&Store::_StoreTypeDatas>("StoreType"),
        File<&Store::_TechnologyDatas>("TechnologyData"),
        File<&Store::_TechnologyTypeDatas>("TechnologyType"),
        File<&Store::_TriggeredBoxDatas>("TriggeredBox"),
        File<&Store::_TutorDatas>("TutorData"),
        File<&Store::_TutorialFlowDatas>("TutorialFlow"),
        File<&Store::_TutorialTextDatas>("TutorialText"),
        File<&Store::_VIPDatas>("VIPData"),
        File<&Store::_RazeruReraDatas>("RazeruReraData"),
        File<&Store::_USEDatas>("USEData"),
        File<&Store::_CycleDatas>("CycleData"),
        File<&Store::_EarlyWarningData>("EarlyWarning"),
        File<&Store::_DailyRewardData>("DailyRewardData"),
        File<&Store::_SoundDatas>("SoundData"),
    };
    // The enumeration starts its tables at 1 and the array at 0: TextData, 1, is at index 0, and
    // `None`, 0, becomes -1 and is refused below.
    const int index = static_cast<int>(table) - 1;
    return index >= 0 && index < kDataTableCount ? &kFiles[index] : nullptr;
}

}  // namespace

Maybe<EnumClassValue> EnumClassValue::Retrieve(EnumDataTables table) {
    const TableFile* file = FileOf(table);
    return file ? Maybe(file->descriptor) : std::nullopt;
}

void DataTableManager::LoadIntoTable(EnumDataTables tableKind, std::string_view content) {
    const TableFile* file = FileOf(tableKind);
    if (!file) return;
    const auto index = static_cast<size_t>(tableKind);
    // Cleared before the load, so that if the conversion throws, the old digest cannot make
    // KeepIfLoadedFrom accept rows that are gone. The new digest and HaveLoad are set only after
    // success.
    m_LoadedFrom[index] = {};
    file->load(content);
    m_LoadedFrom[index] = engine::Hash128::Of(content);
    DataState[index] = ReadDataState::HaveLoad;
}

bool DataTableManager::KeepIfLoadedFrom(EnumDataTables tableKind, std::string_view content) {
    const auto index = static_cast<size_t>(tableKind);
    // FileOf is asked first, as it also rejects numbers outside the two arrays. The zero digest is
    // ruled out next, before the cost of hashing the content.
    if (!FileOf(tableKind) || m_LoadedFrom[index] == engine::Hash128{} ||
        m_LoadedFrom[index] != engine::Hash128::Of(content)) {
        return false;
    }
    // Needed although the rows are untouched: ReadOnFirstUse may have put the table back to
    // Deferred, and ReadDeferred would record a read error if the state were still Loading on
    // return.
    DataState[index] = ReadDataState::HaveLoad;
    return true;
}

void DataTableManager::LoadTableFromResources() {
    // Starts at 1 to leave out `None`. A table without a resource keeps its rows and state, while
    // a text that cannot be converted throws out of the loop and leaves the later tables unread.
    for (int number = 1; number <= kDataTableCount; ++number) {
        const auto table = static_cast<EnumDataTables>(number);
        const auto text =
            engine::ReadAssetFile(fmt::format("TestData/json/{}.json", EnumClassValue::GetFileName(table)));
        if (text) LoadIntoTable(table, *text);
    }
}
