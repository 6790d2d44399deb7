#pragma once

#include <span>
#include <string>
#include <vector>

#include "client/startup/flow/TimeoutManager.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/ActivityRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

enum RankTargetType { PERSONAL = 0, GUILD = 1 };
enum class RankServerType { SINGLE = 0, FULL = 1 };
enum RankTargetDetail { ONLY_ME = 0, ONLY_ALL = 1, ME_AND_ALL = 2, ARRAY_ME_AND_ALL = 3 };
enum class RankSortType {
    ACTIVITY_1 = 0,
    ACTIVITY_2 = 1,
    ACTIVITY_3 = 2,
    ACTIVITY_4 = 3,
    ACTIVITY_5 = 4,
    MIGHT = 5,
    DESTROY_TROOP_COUNT = 6,
    PVP = 7,
    HUNTER = 8,
    NULL_ = 9
};

/// What one answer of the core said about a ranking, kept for a minute so that a screen opened again asks nothing.
struct CacheRankInfo {
    int mapId = 0;
    int sortType = 0;
    int rankTargetType = 0;
    int topCount = 0;
    int aroundCount = 0;
    double beforeRealtime = 0;  ///< Real seconds since start-up; 0 for an entry written in the first minute.
    int startIndex = 0;
    int nextIndex = -1;

    /// A further page lies at least one page past the start of the request that wrote the entry.
    bool HasNextRank() const;
    std::string ToString() const;
};

/// The top rows of one ranking.
struct ClassifyRankData {
    std::vector<RankingData> rankingDataList;
    int rankTargetType = 0;
    int mapId = 0;
    int sortType = -1;
    bool SameKey(const ClassifyRankData& other) const;
};

/// The player's own row in one ranking, or none when the player is not around.
struct ClassifyMyRankData {
    Maybe<RankingData> myRankingData;
    int myRankTargetType = 0;
    int mapId = 0;
    int sortType = -1;
    bool SameKey(const ClassifyMyRankData& other) const;
    std::string ToString() const;
};

/// One tile of the rankings window's overview.
struct RankInfoMainItemData {
    RankServerType serverType = RankServerType::SINGLE;
    int targetType = 0;
    int classifyType = 0;
    Maybe<RankingData> topRankingData;
    Maybe<RankingData> myRankingData;
};

/// The one store of ranking data. A ranking is keyed by map (0 for the whole server), sort type and target type
/// (players or guilds). Screens register their handlers in single slots, which other screens take in between, so a
/// screen registers again at every tab it opens. Only counts are cached; the rows are read back from the core.
class RankMgr {
public:
    static constexpr int DATA_PER_PAGE = 16;
    static constexpr float REFRESH_RANKING_TIME = 60;

    /// One decoded answer of the core: six integers in this order.
    struct ServerRespRankValue {
        int TopCount = 0;
        int AroundCount = 0;
        int UserOrGuild = 0;
        int MapID = 0;
        int SortType = 0;
        int NextIndex = 0;
        /// An answer of six numbers carries no code and counts as carried out.
        int Result = GameResult::BASIC_SUCCESS;
    };

    static RankMgr& Instance();

    void InitAllClassifyRankDataList();
    void InitMyClassifyRankDataList();
    /// The player's map when asked for and known, else 0.
    static int GetMapID(bool isSelf);

    /// A cache entry younger than a minute answers at once, inside this call.
    void GetRankDetail(int mapID, int sortType, int type, int target, int beginIndex);
    /// The top rows from `beginIndex` on; set `NextRankDetailCallback` first.
    void GetNextRankDetail(int mapID, int sortType, int type, int target, int beginIndex);
    bool IsLoadingData() const { return isLoadingData_; }
    /// How many answers to the own rank with the rows around it have come, refusals included.
    int DetailAnswers() const { return detailAnswers_; }

    void RegisterOnGenerateRankItems(Action<int, int> callback) { OnGenerateRankItems = std::move(callback); }
    void RegisterOnGenerateMyRankInfo(Action<int, int> callback) { OnGenerateMyRankInfo = std::move(callback); }
    void RegisterOnShowRankEmptyObject(Action<> callback) { OnShowRankEmptyObject_ = std::move(callback); }
    Action<> NextRankDetailCallback;
    /// The wait for the rows that a ranking page asked for, a tab's or a further page's: their answer, a refusal
    /// included, or a request that could not be sent ends it, and no other part's. It outlives the page for a late
    /// answer.
    TimeoutManager::Waits rowsAsked;

    const CacheRankInfo* GetCacheRankInfo(int mapID, int sortType, int targetType) const;
    int GetCacheRankInfoIndex(int mapID, int sortType, int targetType) const;
    bool NeedRefreshRanking(int mapID, int sortType, int targetType) const;
    void CleanCacheRankInfo(int mapID, int sortType, int targetType);
    void AddOrUpdateCacheRankInfo(int mapID, int sortType, int userOrGuild, int topCount, int aroundCount,
                                  int nextIndex);
    /// The guild rankings that change when the player joins, leaves or dismisses a guild.
    void CleanGuildCacheRankInfo();

    const ClassifyRankData* GetClassifyRankData(int mapID, int sortType, int targetType) const;
    /// Whatever the map.
    const ClassifyRankData* GetClassifyRankData(int sortType, int userOrGuild) const;
    const ClassifyMyRankData* GetClassifyMyRankData(int sortType, int userOrGuild) const;
    bool IsEmptyClassifyRankData(int mapID, int sortType, int targetType) const;
    void AddClassifyRankData(ClassifyRankData entry);
    void AddClassifyMyRankData(ClassifyMyRankData entry);

    /// The player's name without the guild tag, or the own guild's name; empty otherwise.
    static std::string GetPlayerOrGuildName(int userOrGuild);
    static ServerRespRankValue ProcessReqRankingArray(std::span<const int> answer);

    const std::vector<RankInfoMainItemData>& MainItems() const { return mainItemDataList; }
    const std::vector<CacheRankInfo>& CacheEntries() const { return cacheRankInfoList; }

    int mapID_ = 0;
    int sortType_ = 0;
    /// Also read by the ranking row for the kind of the list it shows.
    int userOrGuild_ = 0;

private:
    using Step = void (RankMgr::*)(int, int, int, int, int, int);

    static void OnRespGetReqRankingMe(std::span<const int> answer);
    static void OnRespGetReqRankingAll(std::span<const int> answer);
    static void OnRespGetReqRankingMeAndAll(std::span<const int> answer);
    static void OnRespGetReqArrayRankingMeAndAll(std::span<const int> answer);
    /// Hands an answer to its step. A refused one keeps the rows, the counts and the own line already held: its zeros
    /// tell nothing of the ranking.
    void Process(Step step, std::span<const int> answer);

    void ProcessRespGetReqRankingMe_(int mapID, int sortType, int userOrGuild, int top, int around, int next);
    void ProcessRespGetReqRankingAll_(int mapID, int sortType, int userOrGuild, int top, int around, int next);
    void ProcessRespGetReqRankingMeAndAll_(int mapID, int sortType, int userOrGuild, int top, int around, int next);
    void ProcessRespGetReqArrayRankingMeAndAll_(int mapID, int sortType, int userOrGuild, int top, int around,
                                                int next);
    void MyRankCallBack_(int mapID, int sortType, int userOrGuild);
    void AllRankCallBack_(int mapID, int sortType, int userOrGuild, int topCount, int aroundCount);
    void AfterMyRankCallback_(int sortType, int userOrGuild);
    void AfterAllRankCallback_(bool isEmpty, int sortType, int userOrGuild);
    void GenerateRankInfoMainItemData_();
    void FinishNextPage(const ServerRespRankValue& answer);

    std::vector<CacheRankInfo> cacheRankInfoList;
    std::vector<ClassifyMyRankData> classifyMyRankDataList;
    std::vector<ClassifyRankData> classifyAllRankDataList;
    std::vector<RankInfoMainItemData> mainItemDataList;
    int overRespCount_ = 0;
    int tempOldSortType_ = -1;
    bool isLoadingData_ = false;
    int detailAnswers_ = 0;
    /// A next page has been asked for and its answer not yet come.
    bool waitingNextPage_ = false;
    /// The answer being handled was refused.
    bool refused_ = false;
    int beginIndex_ = 0;
    Action<int, int> OnGenerateRankItems;
    Action<int, int> OnGenerateMyRankInfo;
    Action<> OnShowRankEmptyObject_;
    static inline int tmpRespCount = 0;
};
