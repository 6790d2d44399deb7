#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/lord/LordInfoChangeItem.h"
#include "client/lord/MyLordDetailInfo.h"
#include "core_api/records/LordRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

/// One row of a player's career statistics.
struct LordStatistics {
    int ID = 0;
    std::string itemText;
    std::string valueText = "--";
    /// 1 to 5.
    int Group = 0;
};

struct LordStatisticsGroup {
    int groupIndex = 0;
    std::string groupTitle;
    std::vector<LordStatistics> loadStatisticsList;
};

/// The statistics that carry a value, each a counter of the core's statistics record.
enum class LordStatisticsItems {
    KILL = 501,
    SHIPTROOPPOW,
    CAPTAINPOW,
    BUILDINGPOW,
    MYTECHPOW,
    HISTORYTOPPOW,
    WIN,
    LOSE,
    MYCRASH,
    SCOUT,
    TOTALTRANSRES,
    TOTALGATHERRES,
    HELP,
};

/// The text ids of the five statistics groups' titles.
enum class LordExpandItemTitle { ITEM1 = 222172, ITEM2, ITEM3, ITEM4, ITEM5 };

/// The player's own lord details, the last lord details and statistics that the core answered, and the rules that
/// other screens share about lord names.
class LordInfoMgr {
public:
    static constexpr int FULL_LORDINFO_SCENE = 1071;
    static constexpr int SIMPLE_LORDINFO_SCENE = 1072;

    static LordInfoMgr& Instance();

    /// Opens nothing: the profile is opened through LordInfoNewMgr. Older callers rely on this doing nothing.
    void LoadLordInfoMainScene(int64_t userId, int depth = 1000);
    /// Without the tag in square brackets or parentheses before it; a name with other brackets stays whole.
    static std::string GetMyNameWithoutGuild();
    /// The same rule, for any name.
    static std::string WithoutGuild(const std::string& name);
    /// Kept, never run.
    void RegisterOnRecvPlayerNameChanged(Action<> action) { OnRecvPlayerNameChanged_ = std::move(action); }

    /// Builds the player's own details anew.
    void GetMyLordInfoData();
    const Maybe<MyLordDetailInfo>& MyLord() const { return myLordDetailInfo; }
    /// The experience that the player's level spans; `currExp` gets what was gained within it.
    int GetLvMaxExp(int& currExp) const;
    /// The queried player's name without a tag in parentheses.
    std::string GetOtherName() const;
    const QueryLordDetailInfo& QueriedLord() const { return queryLordDetailInfo; }

    /// Announces the player's lord level-ups from now on.
    void SetUp();
    static void OnRespQueryLoadDetail();

    // Statistics
    void InitStatisticsItemsContent();
    void LoadLordStatistics(int64_t userId);
    static void OnRespQueryLordStatistics();
    void SetStatisticsValue();
    std::string GetStatisticsItemValue(int id) const;
    std::string MatchValueOfLordStatisticsItems(LordStatisticsItems item) const;
    void RecvStatisticsGroup();
    const std::vector<LordStatistics>& Statistics() const { return statisticsData; }
    const std::map<int, LordStatisticsGroup>& Groups() const { return LoadStatisticsGroupMap; }

private:
    void OnLordLevelUp_(int expAdded, int levelUpStatus);
    static int GetLvMaxExp_(int& maxExp, int& currExp, int levelStartExp, int level);

    Maybe<MyLordDetailInfo> myLordDetailInfo;
    QueryLordDetailInfo queryLordDetailInfo;
    Maybe<QueryLordStatistics> queryLordStatistics;
    std::vector<LordStatistics> statisticsData;
    std::map<int, LordStatisticsGroup> LoadStatisticsGroupMap;
    std::vector<int> ExpandItemTitleCodeList;
    Action<> OnRecvPlayerNameChanged_;
};
