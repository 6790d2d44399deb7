/*
 * Fetches rankings from the core and holds them for the screens. A request in GetRankDetail is
 * either sent to the core, whose answer returns through a static callback, or replayed from a
 * cached entry, and both routes run the same processing step. A step stores the counts, reads the
 * rows back through SysPluginActivity into the classified lists and then calls the registered
 * handlers, so that the lists are up to date by then. The begin index, the refusal flag and the
 * answer counters are shared by all requests, so they must be set before the step that reads them.
 */
#include "client/events/RankMgr.h"

#include <algorithm>
#include <set>
#include <utility>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/lord/LordInfoMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/base/Log.h"

namespace {

constexpr float kNextPageVeil = 10;

const char* TargetName(int target) {
    return target == GUILD ? "GUILD" : target == PERSONAL ? "PERSONAL" : "?";
}

// Without a TimeManager the time reads 0, so an age computed from it is zero or negative and no
// existing entry counts as stale.
double RealNow() {
    const Ref<TimeManager> clock = TimeManager::Instance();
    return clock ? clock->RealtimeSinceStartup : 0.0;
}

// Linear search on the full three-part key. It returns an iterator, so that callers can read,
// overwrite or erase the entry in place. ClassifyMyRankData can't be searched with it, because its
// target field is called myRankTargetType.
template <class List>
auto FindKey(List& list, int mapID, int sortType, int targetType) {
    return std::ranges::find_if(list, [&](const auto& entry) {
        return entry.mapId == mapID && entry.sortType == sortType && entry.rankTargetType == targetType;
    });
}

}  // namespace

bool CacheRankInfo::HasNextRank() const {
    // The answer must have moved on by at least DATA_PER_PAGE rows. With startIndex 16, a
    // nextIndex of 32 passes this line (32 - 16 = 16), while 20 ends here.
    if (nextIndex == startIndex || nextIndex == -1 || nextIndex - startIndex < RankMgr::DATA_PER_PAGE) return false;
    return nextIndex != 0 || startIndex == 0;
}

std::string CacheRankInfo::ToString() const {
    return "topCount:" + std::to_string(topCount) + ". aroundCount" + std::to_string(aroundCount) +
           ". mapId:" + std::to_string(mapId) + ". sortType:" + std::to_string(sortType) +
           ". rankTargetType:" + TargetName(rankTargetType) + ". startIndex:" + std::to_string(startIndex) +
           ". nextIndex:" + std::to_string(nextIndex);
}

bool ClassifyRankData::SameKey(const ClassifyRankData& other) const {
    return mapId == other.mapId && sortType == other.sortType && rankTargetType == other.rankTargetType;
}

bool ClassifyMyRankData::SameKey(const ClassifyMyRankData& other) const {
    return mapId == other.mapId && sortType == other.sortType && myRankTargetType == other.myRankTargetType;
}

std::string ClassifyMyRankData::ToString() const {
    // The own row may be missing, and the text below dereferences it.
    if (!myRankingData) return "RankingData is Null";
    return "sortType = " + std::to_string(sortType) + ". Type = " + TargetName(myRankTargetType) + ". " +
           myRankingData->ToString();
}

RankMgr& RankMgr::Instance() {
    static RankMgr manager;
    return manager;
}

// Forgets the top rows, and sets the last sort type to -1 so that the next array answer counts as
// a new one. The cached counts stay, so a request within the minute still replays and fills the
// list again from the core.
void RankMgr::InitAllClassifyRankDataList() {
    isLoadingData_ = false;
    classifyAllRankDataList.clear();
    tempOldSortType_ = -1;
}

void RankMgr::InitMyClassifyRankDataList() {
    classifyMyRankDataList.clear();
}

int RankMgr::GetMapID(bool isSelf) {
    if (!isSelf) return 0;
    const Maybe<UserMapInfo> map = SysPluginGalaxy::GetUserMapInfo();
    return map ? map->map_id : 0;
}

// Requests

void RankMgr::GetRankDetail(int mapID, int sortType, int type, int target, int beginIndex) {
    // Overwritten by every request, so these three describe the ranking asked for last, which need
    // not be the one whose answer arrives next.
    mapID_ = mapID;
    sortType_ = sortType;
    userOrGuild_ = type;
    // The own rank is the default, for ONLY_ME and for any target not listed below. Callback and
    // step are chosen as a pair, so that a cached entry goes through the same processing as a live
    // answer.
    OnRespNotifyCallBack_IntArray answer = CoreCallback<&RankMgr::OnRespGetReqRankingMe>;
    Step replay = &RankMgr::ProcessRespGetReqRankingMe_;
    switch (target) {
        case ONLY_ALL:
            answer = CoreCallback<&RankMgr::OnRespGetReqRankingAll>;
            replay = &RankMgr::ProcessRespGetReqRankingAll_;
            break;
        case ME_AND_ALL:
            answer = CoreCallback<&RankMgr::OnRespGetReqRankingMeAndAll>;
            replay = &RankMgr::ProcessRespGetReqRankingMeAndAll_;
            break;
        case ARRAY_ME_AND_ALL:
            answer = CoreCallback<&RankMgr::OnRespGetReqArrayRankingMeAndAll>;
            replay = &RankMgr::ProcessRespGetReqArrayRankingMeAndAll_;
            // Raised before anything is sent, because a cached replay runs inside this call and
            // lowers it again. Two requests for different sort types bring it to 2; their answers
            // take it to 1 and then 0, and at 0 the tiles are built.
            ++overRespCount_;
            break;
        default: break;
    }
    const CacheRankInfo* cached = GetCacheRankInfo(mapID, sortType, type);
    isLoadingData_ = true;
    engine::Log::Debug("-- isLoadingData_ = {}", isLoadingData_);
    // Must be set before the request or the replay, since AddOrUpdateCacheRankInfo stores it as
    // the startIndex of the entry.
    beginIndex_ = beginIndex;
    if (!cached || NeedRefreshRanking(mapID, sortType, type)) {
        // No answer follows a request that could not be sent, so the loading flag and the wait are
        // ended here.
        if (!SentOrTold(SysPluginActivity::ReqRanking(mapID, sortType, type, beginIndex, answer))) {
            isLoadingData_ = false;
            rowsAsked.End();
        }
        return;
    }
    // A copy, because the step writes to cacheRankInfoList and the handlers it calls may change
    // the list too, which could leave the pointer dangling.
    const CacheRankInfo entry = *cached;
    (this->*replay)(entry.mapId, entry.sortType, entry.rankTargetType, entry.topCount, entry.aroundCount,
                    entry.nextIndex);
    isLoadingData_ = false;
}

// Goes to the core without looking at the cache. The answer takes the same callback as ONLY_ALL,
// and waitingNextPage_ lets FinishNextPage recognise it.
void RankMgr::GetNextRankDetail(int mapID, int sortType, int type, int, int beginIndex) {
    mapID_ = mapID;
    sortType_ = sortType;
    userOrGuild_ = type;
    rowsAsked.Start(kNextPageVeil, true);
    waitingNextPage_ = true;
    beginIndex_ = beginIndex;
    isLoadingData_ = true;
    if (!SentOrTold(SysPluginActivity::ReqRanking(mapID, sortType, type, beginIndex,
                                                  CoreCallback<&RankMgr::OnRespGetReqRankingAll>))) {
        rowsAsked.End();
        waitingNextPage_ = false;
        isLoadingData_ = false;
    }
}

// Decodes an answer by position. Fewer than six numbers give the default value, and a seventh
// replaces the result code. For example {16, 0, 1, 0, 5, 16} reads as 16 top rows, none around,
// for guilds on map 0 sorted by MIGHT, with next index 16.
RankMgr::ServerRespRankValue RankMgr::ProcessReqRankingArray(std::span<const int> answer) {
    if (answer.size() < 6) return {};
    ServerRespRankValue value{answer[0], answer[1], answer[2], answer[3], answer[4], answer[5]};
    if (answer.size() > 6) value.Result = answer[6];
    return value;
}

void RankMgr::Process(Step step, std::span<const int> answer) {
    const ServerRespRankValue value = ProcessReqRankingArray(answer);
    // The flag holds only while the step runs; the storing methods read it and return early. The
    // former value is put back afterwards, so that a nested call leaves the outer answer's flag as
    // it was.
    const bool before = std::exchange(refused_, value.Result != GameResult::BASIC_SUCCESS);
    (this->*step)(value.MapID, value.SortType, value.UserOrGuild, value.TopCount, value.AroundCount, value.NextIndex);
    refused_ = before;
}

void RankMgr::OnRespGetReqRankingMe(std::span<const int> answer) {
    Instance().Process(&RankMgr::ProcessRespGetReqRankingMe_, answer);
}

void RankMgr::OnRespGetReqRankingAll(std::span<const int> answer) {
    // The step runs before FinishNextPage, so the new rows are already stored when
    // NextRankDetailCallback is called.
    RankMgr& self = Instance();
    self.Process(&RankMgr::ProcessRespGetReqRankingAll_, answer);
    self.FinishNextPage(ProcessReqRankingArray(answer));
}

// The veil of a next page comes down with its answer even when the screen that asked has gone meanwhile; otherwise
// it would block touch until its countdown ran out and then report a timeout for an answer that did come.
void RankMgr::FinishNextPage(const ServerRespRankValue& answer) {
    // An answer with rows around the player, or with a nonzero next index equal to its top count,
    // does not end the wait. TopCount 16 with NextIndex 16 returns here; TopCount 16 with
    // NextIndex 32 goes on, and so does an answer of zeros.
    if (answer.AroundCount != 0 || (answer.NextIndex != 0 && answer.NextIndex == answer.TopCount)) return;
    const bool asked = std::exchange(waitingNextPage_, false);
    // With neither a callback set nor a next page asked for, the answer belongs to another
    // request, and the loading flag is left alone.
    if (!NextRankDetailCallback && !asked) return;
    if (NextRankDetailCallback) NextRankDetailCallback.CallOnce();
    rowsAsked.End();
    isLoadingData_ = false;
}

void RankMgr::OnRespGetReqRankingMeAndAll(std::span<const int> answer) {
    Instance().Process(&RankMgr::ProcessRespGetReqRankingMeAndAll_, answer);
}

void RankMgr::OnRespGetReqArrayRankingMeAndAll(std::span<const int> answer) {
    RankMgr& self = Instance();
    // Counted before the step, so that handlers called from it already see this answer in
    // DetailAnswers.
    ++self.detailAnswers_;
    self.Process(&RankMgr::ProcessRespGetReqArrayRankingMeAndAll_, answer);
    const int sortType = ProcessReqRankingArray(answer).SortType;
    ++tmpRespCount;
    // tmpRespCount is shared with ProcessRespGetReqRankingMeAndAll_ and rises with answers of
    // every sort type, but only these two sort types can end the loading here. Starting from 0,
    // one answer for MIGHT and one for DESTROY_TROOP_COUNT make 2 and clear the flag.
    const bool counted = sortType == static_cast<int>(RankSortType::MIGHT) ||
                         sortType == static_cast<int>(RankSortType::DESTROY_TROOP_COUNT);
    if (counted && tmpRespCount % 2 == 0) {
        self.isLoadingData_ = false;
        tmpRespCount = 0;
    }
}

// Processing, alike for answers and cache replays

void RankMgr::ProcessRespGetReqRankingMe_(int mapID, int sortType, int userOrGuild, int top, int around, int next) {
    AddOrUpdateCacheRankInfo(mapID, sortType, userOrGuild, top, around, next);
    MyRankCallBack_(mapID, sortType, userOrGuild);
    AfterMyRankCallback_(sortType, userOrGuild);
    // Nothing raises the veil for the own rank alone, which the events ask for in the background: its answer leaves
    // the waits of others standing.
    isLoadingData_ = false;
}

void RankMgr::ProcessRespGetReqRankingAll_(int mapID, int sortType, int userOrGuild, int top, int around, int next) {
    AddOrUpdateCacheRankInfo(mapID, sortType, userOrGuild, top, around, next);
    AllRankCallBack_(mapID, sortType, userOrGuild, top, around);
    // Emptiness is judged by the stored list and not by the count in the answer, so after a
    // refusal the rows already held under this key still go to OnGenerateRankItems.
    AfterAllRankCallback_(IsEmptyClassifyRankData(mapID, sortType, userOrGuild), sortType, userOrGuild);
}

void RankMgr::ProcessRespGetReqRankingMeAndAll_(int mapID, int sortType, int userOrGuild, int top, int around,
                                                int next) {
    ++tmpRespCount;
    AddOrUpdateCacheRankInfo(mapID, sortType, userOrGuild, top, around, next);
    // Both lists are filled before either handler is called, so that each handler can read the own
    // row and the top rows together.
    MyRankCallBack_(mapID, sortType, userOrGuild);
    AllRankCallBack_(mapID, sortType, userOrGuild, top, around);
    AfterMyRankCallback_(sortType, userOrGuild);
    AfterAllRankCallback_(IsEmptyClassifyRankData(mapID, sortType, userOrGuild), sortType, userOrGuild);
    if (tmpRespCount % 2 == 0) {
        isLoadingData_ = false;
        tmpRespCount = 0;
    }
}

void RankMgr::ProcessRespGetReqArrayRankingMeAndAll_(int mapID, int sortType, int userOrGuild, int top, int around,
                                                     int next) {
    AddOrUpdateCacheRankInfo(mapID, sortType, userOrGuild, top, around, next);
    MyRankCallBack_(mapID, sortType, userOrGuild);
    AllRankCallBack_(mapID, sortType, userOrGuild, top, around);
    // The number of open requests falls only when the sort type differs from that of the array
    // answer before it.
    if (sortType != tempOldSortType_) {
        tempOldSortType_ = sortType;
        --overRespCount_;
    }
    // While requests are still open the rows are only stored and no handler hears of them. The
    // reset below keeps a negative count from carrying over into the next round.
    if (overRespCount_ >= 1) return;
    overRespCount_ = 0;
    GenerateRankInfoMainItemData_();
    AfterMyRankCallback_(sortType, userOrGuild);
    // Passing false rules out the empty-list handler, so OnGenerateRankItems is called even if
    // this ranking has no rows.
    AfterAllRankCallback_(false, sortType, userOrGuild);
}

void RankMgr::MyRankCallBack_(int mapID, int sortType, int userOrGuild) {
    if (refused_) return;
    // The own row is looked for by name among the rows around the player, and the first match is
    // taken. If there is no name or no match, the entry is stored all the same without a row,
    // which replaces an older one, so that a rank no longer held does not linger.
    ClassifyMyRankData entry{.myRankTargetType = userOrGuild, .mapId = mapID, .sortType = sortType};
    const std::string name = GetPlayerOrGuildName(userOrGuild);
    if (!name.empty()) {
        const int count = SysPluginActivity::GetAroundRankingCount(mapID, sortType, userOrGuild);
        for (int index = 0; index < count; ++index) {
            const Maybe<RankingData> row =
                SysPluginActivity::GetAroundRankingByIndex(mapID, sortType, userOrGuild, index);
            if (row && std::string(row->name) == name) {
                entry.myRankingData = row;
                break;
            }
        }
    }
    AddClassifyMyRankData(std::move(entry));
}

void RankMgr::AllRankCallBack_(int mapID, int sortType, int userOrGuild, int topCount, int aroundCount) {
    if (refused_) return;
    ClassifyRankData entry{.rankTargetType = userOrGuild, .mapId = mapID, .sortType = sortType};
    // A count of zero stores an entry without rows, which clears the rows held under the same key.
    if (topCount < 1) {
        engine::Log::Debug("topCoutn = 0");
        AddClassifyRankData(std::move(entry));
        return;
    }
    std::set<uint64_t> seen;
    for (int index = 0; index < topCount; ++index) {
        const Maybe<RankingData> row = SysPluginActivity::GetTopRankingByIndex(mapID, sortType, userOrGuild, index);
        if (!row) continue;
        // insert reports false for an id already seen. The earlier row is then removed and the
        // later one appended, so the ids 7, 8, 7 end up as 8, 7.
        if (!seen.insert(row->id).second) {
            engine::Log::Error("tmpMap.ContainsKey : {}", row->id);
            engine::Log::Error("_topCount({}), _aroundCount({})", topCount, aroundCount);
            const auto earlier = std::ranges::find(entry.rankingDataList, row->id, &RankingData::id);
            if (earlier != entry.rankingDataList.end()) entry.rankingDataList.erase(earlier);
        }
        entry.rankingDataList.push_back(*row);
    }
    // If rows were announced but none could be read, the list already held stays, unlike with a
    // count of zero.
    if (!entry.rankingDataList.empty()) AddClassifyRankData(std::move(entry));
}

void RankMgr::AfterMyRankCallback_(int sortType, int userOrGuild) {
    OnGenerateMyRankInfo(sortType, userOrGuild);
}

void RankMgr::AfterAllRankCallback_(bool isEmpty, int sortType, int userOrGuild) {
    // Only one of the two handlers runs. An empty list still goes to OnGenerateRankItems when no
    // handler for emptiness is registered.
    if (isEmpty && OnShowRankEmptyObject_) {
        OnShowRankEmptyObject_();
        return;
    }
    OnGenerateRankItems(sortType, userOrGuild);
}

void RankMgr::GenerateRankInfoMainItemData_() {
    // Built anew by joining each own entry with the top list of the same key, in the order of the
    // own entries. An own entry whose top list is not stored gets no tile, and either row of a
    // tile may be unset.
    mainItemDataList.clear();
    for (const ClassifyMyRankData& own : classifyMyRankDataList) {
        const ClassifyRankData* top = GetClassifyRankData(own.mapId, own.sortType, own.myRankTargetType);
        if (!top) continue;
        RankInfoMainItemData item{.serverType = own.mapId == 0 ? RankServerType::FULL : RankServerType::SINGLE,
                                  .targetType = own.myRankTargetType,
                                  .classifyType = own.sortType,
                                  .myRankingData = own.myRankingData};
        if (!top->rankingDataList.empty()) item.topRankingData = top->rankingDataList.front();
        mainItemDataList.push_back(std::move(item));
    }
}

// The cache

const CacheRankInfo* RankMgr::GetCacheRankInfo(int mapID, int sortType, int targetType) const {
    // The pointer leads into the vector, so it must not be kept across a call that adds or erases
    // entries.
    const auto found = FindKey(cacheRankInfoList, mapID, sortType, targetType);
    return found == cacheRankInfoList.end() ? nullptr : &*found;
}

int RankMgr::GetCacheRankInfoIndex(int mapID, int sortType, int targetType) const {
    const auto found = FindKey(cacheRankInfoList, mapID, sortType, targetType);
    return found == cacheRankInfoList.end() ? -1 : static_cast<int>(found - cacheRankInfoList.begin());
}

bool RankMgr::NeedRefreshRanking(int mapID, int sortType, int targetType) const {
    // A missing entry counts as due, and so does one exactly REFRESH_RANKING_TIME old: stamped at
    // second 100, it is still used at 159 and asked for again from 160 on.
    const CacheRankInfo* entry = GetCacheRankInfo(mapID, sortType, targetType);
    return !entry || RealNow() - entry->beforeRealtime >= REFRESH_RANKING_TIME;
}

void RankMgr::CleanCacheRankInfo(int mapID, int sortType, int targetType) {
    const auto found = FindKey(cacheRankInfoList, mapID, sortType, targetType);
    if (found != cacheRankInfoList.end()) cacheRankInfoList.erase(found);
}

void RankMgr::AddOrUpdateCacheRankInfo(int mapID, int sortType, int userOrGuild, int topCount, int aroundCount,
                                       int nextIndex) {
    if (refused_) return;
    // During the first minute the stamp is 0 and not the real time. An answer at second 40
    // therefore falls due at second 60, while one at second 70 is stamped 70 and falls due at 130.
    const double now = RealNow();
    const CacheRankInfo entry{.mapId = mapID,
                              .sortType = sortType,
                              .rankTargetType = userOrGuild,
                              .topCount = topCount,
                              .aroundCount = aroundCount,
                              .beforeRealtime = now >= REFRESH_RANKING_TIME ? now : 0.0,
                              .startIndex = beginIndex_,
                              .nextIndex = nextIndex};
    const auto found = FindKey(cacheRankInfoList, mapID, sortType, userOrGuild);
    if (found != cacheRankInfoList.end()) {
        *found = entry;
    } else {
        cacheRankInfoList.push_back(entry);
    }
}

// Drops only the cached counts, so that the next request for these rankings goes to the core; the
// rows in the classified lists stay until then. It covers the player's map, or map 1 when that is
// unknown.
void RankMgr::CleanGuildCacheRankInfo() {
    engine::Log::Debug("清除公會排行版暫存資料");
    const Maybe<UserMapInfo> map = SysPluginGalaxy::GetUserMapInfo();
    const int mapID = map ? map->map_id : 1;
    CleanCacheRankInfo(mapID, static_cast<int>(RankSortType::MIGHT), GUILD);
    CleanCacheRankInfo(mapID, static_cast<int>(RankSortType::DESTROY_TROOP_COUNT), GUILD);
}

// The classified lists

const ClassifyRankData* RankMgr::GetClassifyRankData(int mapID, int sortType, int targetType) const {
    const auto found = FindKey(classifyAllRankDataList, mapID, sortType, targetType);
    return found == classifyAllRankDataList.end() ? nullptr : &*found;
}

// If several maps are held for one sort type and target type, the entry stored first is returned.
const ClassifyRankData* RankMgr::GetClassifyRankData(int sortType, int userOrGuild) const {
    const auto found = std::ranges::find_if(classifyAllRankDataList, [&](const ClassifyRankData& entry) {
        return entry.sortType == sortType && entry.rankTargetType == userOrGuild;
    });
    return found == classifyAllRankDataList.end() ? nullptr : &*found;
}

const ClassifyMyRankData* RankMgr::GetClassifyMyRankData(int sortType, int userOrGuild) const {
    const auto found = std::ranges::find_if(classifyMyRankDataList, [&](const ClassifyMyRankData& entry) {
        return entry.sortType == sortType && entry.myRankTargetType == userOrGuild;
    });
    return found == classifyMyRankDataList.end() ? nullptr : &*found;
}

// A ranking never stored and one stored without rows give the same result.
bool RankMgr::IsEmptyClassifyRankData(int mapID, int sortType, int targetType) const {
    const ClassifyRankData* entry = GetClassifyRankData(mapID, sortType, targetType);
    return !entry || entry->rankingDataList.empty();
}

// A known key keeps its place and only its rows are replaced, while a new key is appended, which
// may move the vector and invalidate pointers handed out by GetClassifyRankData.
void RankMgr::AddClassifyRankData(ClassifyRankData entry) {
    const auto found = std::ranges::find_if(classifyAllRankDataList, [&](const auto& it) { return it.SameKey(entry); });
    if (found != classifyAllRankDataList.end()) {
        found->rankingDataList = std::move(entry.rankingDataList);
    } else {
        classifyAllRankDataList.push_back(std::move(entry));
    }
}

void RankMgr::AddClassifyMyRankData(ClassifyMyRankData entry) {
    const auto found = std::ranges::find_if(classifyMyRankDataList, [&](const auto& it) { return it.SameKey(entry); });
    if (found != classifyMyRankDataList.end()) {
        *found = std::move(entry);
    } else {
        classifyMyRankDataList.push_back(std::move(entry));
    }
}

// An empty result, given for an unknown target type or when there is no guild data, makes
// MyRankCallBack_ skip its search.
std::string RankMgr::GetPlayerOrGuildName(int userOrGuild) {
    if (userOrGuild == PERSONAL) return LordInfoMgr::GetMyNameWithoutGuild();
    if (userOrGuild != GUILD) return {};
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    return guild ? std::string(guild->name) : std::string();
}
