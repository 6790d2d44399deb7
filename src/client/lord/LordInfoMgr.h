#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/lord/MyLordDetailInfo.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/LordInfoChangeItem.h"
#include "core_api/records/LordRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"

namespace engine {
class Node;
}  // namespace engine
using engine::Node;
class UI_LordInfo_SimplePage;
class UI_LordInfo_FullPage;
class UI_LordInfo_InformationWindow;
class UI_LordInfo_RenameWindow;
class UI_LordInfo_SettingNameWindow;
class UI_LordInfo_CastPage;
class UI_SpineRender;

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
/// other screens share about lord names. It also wires the pages of the two older profile scenes to one another: the
/// full page of the own lord and the simple page of another player.
class LordInfoMgr {
public:
    static constexpr int FULL_LORDINFO_SCENE = 1071;
    static constexpr int SIMPLE_LORDINFO_SCENE = 1072;

    static LordInfoMgr& Instance();

    /// Opens the player's profile (LordInfoNewMgr's scene), the player's own for the player's id; the depth is the
    /// older callers' and goes unused, as the flow stacks the profile over them.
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
    /// Copies the answer and shows the registered simple page.
    static void OnRespQueryLoadDetail();

    // The older profile pages
    /// Loads the own lord's full page with its cast page, rename window, name window and statistics.
    static void OpenFullPage();
    /// Loads the simple page and asks the core for the player's details, which fill it once they arrive.
    static void OpenSimplePage(int64_t userId);
    /// Forgets every page but the cast page.
    static void InitializePageAndWindow();
    static void LoadLordInfoSimplePage_(Ref<Node> root);
    static void LoadLordInfoFullPage_(Ref<Node> root);
    static void LoadLordInfoCastPage_(Ref<Node> root);
    static void LoadLordInfoInformationWindow_(Ref<Node> root);
    static void LoadLordInfoRenameWindow_(Ref<Node> root);
    static void LoadLordInfoSettingNameWindow_(Ref<Node> root);
    static void RefreshRenameWindow_();
    static void RefreshFullPage_();
    static void RefreshCastPage_();
    static void RefreshSettingNameWindow_(LordInfoChangeItem item);
    static Ref<UI_LordInfo_SimplePage> SimplePage() { return simplePage_; }
    static Ref<UI_LordInfo_FullPage> FullPage() { return fullPage_; }
    static Ref<UI_LordInfo_InformationWindow> InformationWindow() { return informationWindow_; }
    static Ref<UI_LordInfo_CastPage> CastPage() { return castPage_; }
    /// The lord figure that the loaders hand to the full page and the cast page.
    Ref<UI_SpineRender> lordSpineRender_;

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
    /// The waits for a player's details under the simple page and for the statistics, which their answers end, a
    /// refusal or a late one included, and no other part's.
    TimeoutManager::Waits detailAsked_;
    TimeoutManager::Waits statisticsAsked_;

    static inline Ref<UI_LordInfo_SimplePage> simplePage_;
    static inline Ref<UI_LordInfo_FullPage> fullPage_;
    static inline Ref<UI_LordInfo_InformationWindow> informationWindow_;
    static inline Ref<UI_LordInfo_RenameWindow> renameWindow_;
    static inline Ref<UI_LordInfo_SettingNameWindow> settingNameWindow_;
    static inline Ref<UI_LordInfo_CastPage> castPage_;
};
