#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/content/tables/DesignerTable.h"
#include "client/content/tables/EnumDataTables.h"
#include "client/content/tables/rows/BaseRows.h"
#include "client/content/tables/rows/CaptainRows.h"
#include "client/content/tables/rows/EconomyRows.h"
#include "client/content/tables/rows/EventRows.h"
#include "client/content/tables/rows/MapRows.h"
#include "client/content/tables/rows/ShipRows.h"
#include "client/content/tables/rows/TextRows.h"
#include "platform/base/Hash.h"
#include "platform/base/Math.h"

/// `Deferred`: to be read when its rows are first looked at.
enum class ReadDataState { Unload, Loading, ReadError, HaveLoad, Deferred };

/// The feature switches: rows of the level-flag table.
enum class LevelFlagENUM {
    NewMeritLottery = 1,
    USECommerce = 2,
    GuildBookmark = 3,
    M7_VIPStore = 4,
    DailyReward = 5,
    M7_ChangeName = 6,
    UNIVERSE_SCOUT = 7,
    GuildTreasureLvUp = 8,
    USEMonster = 9,
    GUILD_MEMBER_MODIFY_LV = 10,
    GUILD_MEMBER_CLICK_LEADER = 11,
    GUILD_MEMBER_MAIL_CONFIRM = 12,
    USEGUildMember_OutFire = 13,
    M7_HomeBuff = 15,
    M7_Hunter = 16,
    TeleportItemUpgarde = 17,
    OPEN_BUILD_QUEUE = 18,
    M8_RALLY_BIGMAP = 22,
};

/// The client's own copy of the designer tables, read from JSON. These are not the core's rows.
///
/// A getter gives a default row, whose key is 0, for a key that is missing. Rows last until their table is loaded
/// again.
class DataTableManager {
public:
    static DataTableManager& Instance();

    // Loading

    /// Replaces a table. Throws, leaving it empty, when the text cannot be converted.
    void LoadIntoTable(EnumDataTables tableKind, std::string_view content);
    /// True, with the table counted as read, where its rows are already those of `content`: last loaded from the
    /// same bytes and not changed since. The texts are read once before the content is checked and again after it,
    /// mostly from the same file.
    bool KeepIfLoadedFrom(EnumDataTables tableKind, std::string_view content);
    /// Adds the rows of a JSON text; the first row of a key wins. Defined in TableLoading.h.
    template <DataIDInterFace Row>
    static void LoadData(DesignerTable<Row>& dictnary, std::string_view jsonString);
    /// The same, keyed by the field of that name. Nothing for an empty text, and no rows when there is no such field.
    template <class Key, class Row>
    static Maybe<OrderedMap<Key, Row>> LoadData(std::string_view keyFieldName, std::string_view jsonString);
    template <class Row>
    static std::vector<Row> DeserializeJsonString(std::string_view jsonString);
    /// Reads every table from the built-in resources, where it has them.
    void LoadTableFromResources();
    /// Nothing is left to do here: DataTableLoader has each table read on first use.
    void LoadAllTable() {}
    /// From now on every table is read by `read` when its rows are first looked at, whatever was loaded into it
    /// before; `read` fills it with `LoadIntoTable` (or keeps it, `KeepIfLoadedFrom`) or leaves it failed, and a
    /// failed table is not read again.
    void ReadOnFirstUse(std::function<void(EnumDataTables)> read);
    /// Reads the table now if it waits to be read. Harmless for `None`.
    static void ReadIfDeferred(EnumDataTables table) {
        DataTableManager& tables = Instance();
        if (tables.DataState[static_cast<size_t>(table)] == ReadDataState::Deferred) tables.ReadDeferred(table);
    }
    /// Builds the two derived structures below, once the tables are in.
    void InitDataTable();

    int RestUnloadTable() const;
    bool AllLoaded() const { return RestUnloadTable() == 0; }
    float GetLoadingProgress() const;
    std::string ToString() const { return "DataTableManager:\nEnd Of DataTableManager\n"; }

    /// Indexed by `EnumDataTables`.
    std::array<ReadDataState, kDataTableCount + 1> DataState{};
    /// The ids of the notification rows of each type.
    OrderedMap<int, std::vector<uint32_t>> m_NotificationType;
    /// The first corner of each star circle, by its object set's id.
    OrderedMap<int, Vec2> StarCicleGroup01;

    // Rows by key

    static const Designer_ActivityData& GetActivityData(uint32_t ID);
    static const Designer_AreaData& GetAreaData(uint32_t ID);
    static const Designer_BuffData& GetBuffData(uint32_t ID);
    static const Designer_BuffItemData& GetBuffItemData(uint32_t ID);
    static const Designer_BuffStyleData& GetBuffStyleData(uint32_t ID);
    static const Designer_BuildData& GetBuildData(uint32_t ID);
    static const Designer_CaptainDataLVData& GetCaptainDataLVData(uint32_t ID);
    static const Designer_CaptainDataRankData& GetCaptainDataRankData(uint32_t ID);
    static const Designer_CaptainLVData& GetCaptainLVData(uint32_t ID);
    static const Designer_CaptainTypeData& GetCaptainTypeData(uint32_t ID);
    static const Designer_CashData& GetCashData(uint32_t ID);
    static const Designer_CommanderData& GetCommanderData(uint32_t ID);
    static const Designer_ConditionTypeData& GetConditionTypeData(uint32_t ID);
    static const Designer_CoordinateGroupData& GetCoordinateGroupData(uint32_t ID);
    static const Designer_DailyCheckInData& GetDailyCheckInData(uint32_t ID);
    static const Designer_DrawingData& GetDrawingData(uint32_t ID);
    static const Designer_FleetData& GetFleetData(uint32_t ID);
    static const Designer_ItemData& GetItemData(uint32_t ID);
    static const Designer_LevelData& GetLevelData(uint32_t ID);
    static const Designer_MapSettingData& GetMapSettingData(uint32_t ID);
    static const Designer_MeritLotteryData& GetMeritLotteryData(uint32_t ID);
    static const Designer_NewEffectData& GetNewEffectData(uint32_t ID);
    static const Designer_NewGroundSetData& GetNewGroundSetData(uint32_t ID);
    static const Designer_NewModuleData& GetNewModuleData(uint32_t ID);
    static const Designer_NewModuleQualityData& GetNewModuleQualityData(uint32_t ID);
    static const Designer_NewObjectArrayData& GetNewObjectArrayData(uint32_t ID);
    static const Designer_NewShipData& GetNewShipData(uint32_t ID);
    static const Designer_NotificationData& GetNotificationData(uint32_t ID);
    static const Designer_NewShipQualityData& GetNewShipQualityData(uint32_t ID);
    static const Designer_ObjectData& GetObjectData(uint32_t ID);
    static const Designer_ObjectTypeData& GetObjectTypeData(uint32_t ID);
    static const Designer_QuestData& GetQuestData(uint32_t ID);
    static const Designer_RankingRewardData& GetRankingRewardData(uint32_t ID);
    static const Designer_ReactorData& GetReactorData(uint32_t ID);
    static const Designer_ResourceTypeData& GetResourceTypeData(uint32_t ID);
    static const Designer_ScoresData& GetScoresData(uint32_t ID);
    static const Designer_ShipTypeData& GetShipTypeData(uint32_t ID);
    static const Designer_SkillData& GetSkillData(uint32_t ID);
    static const Designer_SkillUpgradeData& GetSkillUpgradeData(uint32_t ID);
    static const Designer_SourceData& GetSourceData(uint32_t ID);
    static const Designer_StarExperienceData& GetStarExperienceData(uint32_t ID);
    static const Designer_StoreData& GetStoreData(uint32_t ID);
    static const Designer_StoreTypeData& GetStoreTypeData(uint32_t ID);
    static const Designer_TechnologyData& GetTechnologyData(uint32_t ID);
    static const Designer_TechnologyTypeData& GetTechnologyTypeData(uint32_t ID);
    static const Designer_TextData& GetTextData(uint32_t ID);
    static const Designer_TriggeredBoxData& GetTriggeredBoxData(uint32_t ID);
    static const Designer_TutorData& GetTutorData(uint32_t ID);
    static const Designer_TutorialFlowData& GetTutorialFlowData(uint32_t ID);
    static const Designer_TutorialShipData& GetTutorialShipData(uint32_t ID);
    static const Designer_TutorialTextData& GetTutorialTextData(uint32_t ID);
    static const Designer_VIPData& GetVIPData(uint32_t ID);
    static const Designer_RazeruReraData& GetRazeruReraData(uint32_t ID);
    static const Designer_USEData& GetUSEData(uint32_t ID);
    static const Designer_CycleData& GetCycleData(uint32_t ID);
    static const Designer_EarlyWarningData& GetEarlyWarningData(uint32_t ID);
    static const Designer_SoundData& GetSoundData(uint32_t ID);

    /// A switch with no row is off.
    static bool GetLevelFlagData(uint32_t ID);
    static bool GetLevelFlagData(LevelFlagENUM flag) { return GetLevelFlagData(static_cast<uint32_t>(flag)); }
    /// Opens or shuts a switch until the tables are loaded again: how testers try a feature that ships shut.
    static void SetLevelFlag(uint32_t ID, bool open);

    // Whole tables, in file order

    static std::vector<Designer_AreaData> GetAreaDataList();
    static std::vector<Designer_NewGroundSetData> GetNewGroundSetDataList();
    static std::vector<Designer_NewObjectArrayData> GetNewObjectArrayCount();
    static std::vector<Designer_RazeruReraData> GetRazeruReraDataList();
    static std::vector<Designer_ReactorData> GetReactorDataList();
    static std::vector<Designer_USEData> GetUSEDataList();
    static std::vector<Designer_CycleData> GetCycleList();
    static std::vector<Designer_ActivityData> GetActivityDataList();
    static std::vector<Designer_BuffViewData> GetBuffViewDataList();
    static std::vector<Designer_BuffData> GetBuffDataList();
    static std::vector<Designer_ScoresData> GetScoresDataList();

    // The cycles of the map-monster event

    static Maybe<Designer_CycleData> GetCycleData(int cycleGroup, int cycleGradation);
    /// The id of the row after that stage, wrapping round; 1 when there is no such stage.
    static int GetCycleDataNextGradation(int cycleGroup, int cycleGradation);
    /// The id of the first row of the following cycle, wrapping round.
    static int GetCycleDataNextGroup(int cycleGroup);
    static int GetCycleDataDayCount(int cycleGroup);

    // Daily rewards

    /// `times` becomes the multiple of the last row found, and stays as it is when there is none.
    static std::vector<Designer_DailyRewardData> GetDailyRewardList(int order, int& times);
    /// The first reward after that order that is multiplied.
    static Maybe<Designer_DailyRewardData> GetNextMultipleDailyRewardData(int order);

private:
    void ReadDeferred(EnumDataTables table);
    void InitPushData();
    void InitObjectArrayData();

    std::function<void(EnumDataTables)> m_ReadLater;
    /// Indexed by `EnumDataTables`: the digest of the bytes that each table's rows were loaded from, zero for rows
    /// that are not just those of a file.
    std::array<engine::Hash128, kDataTableCount + 1> m_LoadedFrom{};
};
