/*
 * Answers the game's calls about events, check-ins, scores and rankings by passing them to
 * Activities and the data tables. Plain questions are answered straight away, claims go through
 * RequestWith, which hands the result and the drop to a callback, and a ranking is asked for
 * through Read. A ranking request also notes in Answered how many top rows may be lent, so a page
 * has to be requested before its rows can be fetched by index. Rows and counts worked out on the
 * spot are passed through Lend, as the values themselves are temporary.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include "core_api/Activity.h"
#include "core_api/enums/ActivityType.h"
#include "offline_core/events/Activities.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/quests/Quests.h"

using namespace offline;

namespace {

// Counted on each side of the player: at rank 10 the rows 8 to 12 are shown, at rank 1 only 1 to
// 3.
constexpr int kPlacesAround = 2;
/// What the special event pages take for a box that opened.
constexpr int kBoxOpened = 0;

void ListIds(const auto& table, int capacity, int* count, int* buffer) {
    std::vector<int> ids;
    for (const auto& row : table) ids.push_back(row.m_ID);
    Store(count, CopyOut(ids, capacity, buffer));
}

// Takes the whole table, whether or not an event is running; its state has to be asked for
// separately.
std::vector<int> ListedActivities() {
    std::vector<int> ids;
    for (const Activity& activity : activityTable) ids.push_back(activity.m_ID);
    return ids;
}

// Builds the ranking anew on each call, so counts and rows fetched one after another follow the
// world as it is at that moment. Any guilds value but 0 ranks guilds.
std::vector<RankingData> Top(int map, int sortType, int guilds) {
    return Guard([=] { return The<Activities>().Ranking(sortType, guilds, map); });
}

std::vector<RankingData> Around(int map, int sortType, int guilds) {
    std::vector<RankingData> rows = Top(map, sortType, guilds);
    // Looks the own place up in the rows already at hand, which saves a second ranking and keeps
    // the place in step with them.
    const int own = Guard([&] { return The<Activities>().OwnRankIn(rows, guilds); });
    // An unranked player has place 0, and then every row goes; without that test the rows ranked 1
    // and 2 would pass as neighbours of place 0.
    std::erase_if(rows, [own](const RankingData& row) { return own == 0 || std::abs(row.rank - own) > kPlacesAround; });
    return rows;
}

int SizeOf(const auto& list) {
    return static_cast<int>(list.size());
}

const RankingData* RowAt(const std::vector<RankingData>& rows, int index) {
    // The callers pass lists that are gone once the call ends, so the row is handed to Lend
    // instead of returning a pointer into the list.
    return index >= 0 && index < SizeOf(rows) ? Lend(rows[index]) : nullptr;
}

/// How many top rows of each ranking (map, sort type, players or guilds) have been answered: a first page starts
/// over, a later page adds its rows to those before it.
std::map<std::tuple<int, int, int>, int>& Answered() {
    // Lives as long as the program and is shared by ReqRanking, which fills it, and the lookup of
    // top rows, which reads it.
    static std::map<std::tuple<int, int, int>, int> answered;
    return answered;
}

int AnsweredCount(int map, int sortType, int userOrGuild) {
    // Uses find so that merely asking adds no entry. A ranking not requested yet counts 0 rows,
    // and so none of its top rows is lent.
    const auto found = Answered().find({map, sortType, userOrGuild});
    return found == Answered().end() ? 0 : found->second;
}

}  // namespace

// The list is always at hand, so there is nothing to fetch: the ask only reads the world, however often the HUD makes
// it.
core_api::Bool core_api::GamePlayer_GetActivity(OnRespNotifyCallBack_Int answer) {
    return Read(answer, [] { return kSuccess; });
}

int core_api::GamePlayer_GetActivityCount() {
    return SizeOf(ListedActivities());
}

void core_api::GamePlayer_GetActivityList(int capacity, int* count, int* ids) {
    Store(count, CopyOut(ListedActivities(), capacity, ids));
}

const core_api::ActivityData* core_api::GamePlayer_GetActivityData(int id) {
    return activityTable.Find(id);
}

core_api::Bool core_api::GamePlayer_IsActivityStart(int id) {
    return The<Activities>().IsRunning(id);
}

core_api::Bool core_api::GamePlayer_IsActivityRunning(int id) {
    return The<Activities>().IsRunning(id);
}

int core_api::GamePlayer_GetActivityRunningStatus(int id) {
    // Gives the numbers of the Status enum: -1 unknown, 0 announced, 1 running, 2 collecting
    // results.
    return The<Activities>().StatusOf(id);
}

void core_api::GamePlayer_RegistActivityRedPoint(OnRespNotifyCallBack_Int notify) {
    The<Activities>().rewardsChanged.Register(notify);
}

void core_api::GamePlayer_RegistActivityDrop(OnRespNotifyCallBack_Int2 notify) {
    The<Activities>().itemDropped.Register(notify);
}

core_api::Bool core_api::GamePlayer_GetActivityCheckinStatus(int id, int* days, int* lastDay) {
    const Activity* activity = activityTable.Find(id);
    // An event takes check-ins if its group has a row for day 1; for others the call fails and
    // leaves both outputs untouched.
    if (!activity || !CheckInDay(*activity, 1)) return false;
    // The number of days is the number of table rows that share the event's check-in group.
    Store(days, std::ranges::count(checkInTable, activity->m_CheckInGroup, &DailyCheckInData::m_CheckInGroup));
    Store(lastDay, The<Activities>().PartIn(id).lastDay);
    return true;
}

core_api::Bool core_api::GamePlayer_GetActivityCheckinDayStatus(int id, int day, int* dropId, int* vipLevel) {
    const Activity* activity = activityTable.Find(id);
    const DailyCheckInData* row = activity ? CheckInDay(*activity, day) : nullptr;
    // False here means there is no such day and nothing was stored. Below, false only means that
    // the day cannot be taken now, while drop and level are already filled in.
    if (!row) return false;
    Store(dropId, row->m_DropGroupData);
    Store(vipLevel, row->m_VipLv);
    return The<Activities>().CanCheckIn(*activity, day);
}

const DailyCheckInData* core_api::GameData_GetDailyCheckInData(int id) {
    return checkInTable.Find(id);
}

int core_api::GameData_GetDailyCheckInDataCount() {
    return checkInTable.Count();
}

const DailyCheckInData* core_api::GameData_GetDailyCheckInDataByIndex(int index) {
    return checkInTable.At(index);
}

core_api::Bool core_api::GamePlayer_GetActivityScoreStatus(int id, int* score, int* takenSteps) {
    const Activity* activity = activityTable.Find(id);
    if (!activity) return false;
    // This is the player's own score. For an event of the whole galaxy the steps open by the
    // guild's sum instead, so a step may be ready although this number is below its threshold.
    Store(score, The<Activities>().Score(*activity));
    // A bit for each step, not a count: 5 means that steps 0 and 2 are taken.
    Store(takenSteps, The<Activities>().PartIn(id).takenSteps);
    return true;
}

core_api::Bool core_api::GamePlayer_RewardActivity(int id, int position, OnRespNotifyCallBack_Int2 answer) {
    // The first function fills drop while claiming, and the second passes the same value on with
    // the result.
    return RequestWith<int>([=](int& drop) { return The<Activities>().Claim(id, position, drop); },
                            [=](Result result, int& drop) { Call(answer, result, drop); });
}

const ScoresData* core_api::GamePlayer_GetScoreData(int id) {
    return scoreTable.Find(id);
}

int core_api::GamePlayer_GetScoreDataCount() {
    return scoreTable.Count();
}

void core_api::GamePlayer_GetScoreDataList(int capacity, int* count, int* ids) {
    ListIds(scoreTable, capacity, count, ids);
}

const ScoresData* core_api::GamePlayer_GetScoreDataByIndex(int index) {
    return scoreTable.At(index);
}

int core_api::GamePlayer_GetScoreActivitySortType(int id) {
    // Event 7 gives sort type 1007, which the ranking calls take as their sortType and Ranking
    // turns back into the event's id.
    return Activities::kScoreSorts + id;
}

// A ranking covers the map asked for, or every map for map 0, and all of it is at hand; its rows are lent a page at a
// time. The answer counts the whole ranking and names the first row of the page after the one asked for, or 0 when that
// was the last; rows of later pages are not lent before their page is asked for. A page after the first comes without
// the rows around the player. Asking for a page only reads the world. The code comes last: a refused answer counts
// nothing and lends no row beyond those lent already.
core_api::Bool core_api::GamePlayer_ReqRanking(int map, int sortType, int userOrGuild, int begin,
                                               OnRespNotifyCallBack_IntArray answer) {
    return Read(
        [] { return kSuccess; },
        [=](Result result) {
            const int total = result == kSuccess ? SizeOf(Top(map, sortType, userOrGuild)) : 0;
            // Only worked out for the first page; later pages report 0 rows around the player.
            const int around = result == kSuccess && begin <= 0 ? SizeOf(Around(map, sortType, userOrGuild)) : 0;
            // A negative begin counts as 0. A begin of 0 gives 16, and a begin of 16 gives 32.
            const int after = std::max(begin, 0) + Activities::kRankingPage;
            // With 40 rows in all, begin 32 gives 48, which is cut to 40, and the next page is
            // then named as 0. Asking for the first page again lowers the count to 16, so later
            // rows must be requested anew.
            if (result == kSuccess) Answered()[{map, sortType, userOrGuild}] = std::min(total, after);
            CallWithList(answer, {total, around, userOrGuild, map, sortType, after < total ? after : 0, result});
        });
}

int core_api::GamePlayer_QueryRanking(int sortType, int userOrGuild, int map) {
    // The map comes last here, while the other ranking calls take it first; both are plain
    // integers, so a mix-up would compile.
    return Guard([=] { return The<Activities>().OwnRank(sortType, userOrGuild, map); });
}

int core_api::GamePlayer_GetTopRankingCount(int map, int sortType, int userOrGuild) {
    // Counts the whole ranking, including rows whose page has not been asked for, so it can exceed
    // what the index call below will lend.
    return SizeOf(Top(map, sortType, userOrGuild));
}

const RankingData* core_api::GamePlayer_GetTopRankingByIndex(int map, int sortType, int userOrGuild, int index) {
    // The answered count is the upper limit; RowAt then turns away negative indexes and those past
    // the end of a ranking that has shrunk since.
    return index < AnsweredCount(map, sortType, userOrGuild) ? RowAt(Top(map, sortType, userOrGuild), index) : nullptr;
}

// The last parameter is ignored; the count is the size of the window around the player, at most
// five rows.
int core_api::GamePlayer_GetAroundRankingCount(int map, int sortType, int userOrGuild, int) {
    return SizeOf(Around(map, sortType, userOrGuild));
}

const RankingData* core_api::GamePlayer_GetAroundRankingByIndex(int map, int sortType, int userOrGuild, int index) {
    // The index counts within the window, not the ranking: for a player at rank 10, index 0 is the
    // row of rank 8. These rows do not depend on the pages answered.
    return RowAt(Around(map, sortType, userOrGuild), index);
}

core_api::Bool core_api::GamePlayer_RewardRankingScore(int id, int userOrGuild, OnRespNotifyCallBack_Int3 answer) {
    // Any userOrGuild but 0 claims the guild's prize. The answer carries the event's id between
    // the result and the drop.
    return RequestWith<int>([=](int& drop) { return The<Activities>().ClaimPrize(id, userOrGuild, drop); },
                            [=](Result result, int& drop) { Call(answer, result, id, drop); });
}

core_api::Bool core_api::GamePlayer_HadRewardRankingScore(int id, int userOrGuild) {
    return The<Activities>().HasTakenPrize(id, userOrGuild);
}

core_api::Bool core_api::GamePlayer_CanRewardRankingScore(int id, int userOrGuild) {
    return The<Activities>().CanTakePrize(id, userOrGuild);
}

const RankingReward* core_api::GameData_GetRankingReward(int id) {
    return prizeTable.Find(id);
}

int core_api::GameData_GetRankingRewardCount() {
    return prizeTable.Count();
}

const RankingReward* core_api::GameData_GetRankingRewardByIndex(int index) {
    return prizeTable.At(index);
}

// A group counts its quests; a designate event counts its own.
int core_api::GamePlayer_GetGroupActivityCompleteCount(int id) {
    const Activity* activity = activityTable.Find(id);
    if (!activity) return 0;
    if (activity->m_ActivityType == ActivityType::KIND_11) return The<Activities>().GroupComplete(*activity);
    // For a designate event the score is its number of claimed quests. Events of other kinds have
    // no quests of their own and give 0, even if they have points.
    return !QuestsOf(*activity).empty() ? The<Activities>().Score(*activity) : 0;
}

int core_api::GamePlayer_GetGroupActivityTotalCount(int id) {
    const Activity* activity = activityTable.Find(id);
    if (!activity) return 0;
    // Uses the same list as GroupComplete, so the completed count cannot exceed this total.
    if (activity->m_ActivityType == ActivityType::KIND_11) return SizeOf(Activities::GroupQuests(*activity));
    return SizeOf(QuestsOf(*activity));
}

const GroupActivityRewardRedPoint* core_api::GamePlayer_GetGroupActivityRedPoint(int id) {
    const Activity* activity = activityTable.Find(id);
    // Only events made of groups have these counts; for any other the caller gets null and must
    // expect it.
    if (!activity || activity->m_ActivityType != ActivityType::KIND_11) return nullptr;
    return Lend(The<Activities>().GroupWaiting(*activity));
}

void core_api::GamePlayer_RegistGetKillTheMonsterReward(OnRespNotifyCallBack_Int3 notify) {
    The<Activities>().huntRewarded.Register(notify);
}

void core_api::GamePlayer_GetKillTheMonsterReward(int id, int index) {
    // Claims like any other step, but the outcome goes to whoever registered with huntRewarded, as
    // this call takes no callback.
    RequestWith<int>([=](int& drop) { return The<Activities>().Claim(id, index, drop); },
                     [=](Result result, int&) {
                         // Success is translated to the value the pages expect for an opened box,
                         // while a refusal keeps its own code. The order is event, outcome, box.
                         The<Activities>().huntRewarded.CallNow(id, result == kSuccess ? kBoxOpened : result, index);
                     });
}

core_api::Bool core_api::GamePlayer_IsKillTheMonsterRewardGot(int id, int index) {
    // A blank event supplies the number of steps, so no table lookup is needed. The index is
    // checked first because shifting by a negative or too large number is undefined.
    return index >= 0 && index < SizeOf(Activity{}.m_Integral) &&
           (The<Activities>().PartIn(id).takenSteps & (1 << index)) != 0;
}
