/*
 * Builds the lists that the core does not hand over whole. Id lists are written by the core into a
 * buffer sized by a count asked just before, while the rows of a group are picked out of a full
 * table by index.
 */
#include "client/core_bridge/facades/economy/SysPluginActivity.h"

#include "client/core_bridge/CoreCalls.h"

REGISTER_FACADE(SysPluginActivity, Activity);

namespace {

// The list is taken without regard to `written`, so callers go by `out_size` for the number of ids
// that the core reported.
std::vector<int> ListOf(int count, int& written, auto& entry) {
    OutList ids(count);
    entry(ids.Capacity(), &written, ids.Data());
    return ids.TakeAll();
}

// Walks the whole table, skips indexes without a row and keeps table order. A group that no row
// carries gives an empty list.
template <class Row>
std::vector<Row> RowsOfGroup(int count, Maybe<Row> (*rowAt)(int), int Row::* field, int group) {
    std::vector<Row> rows;
    for (int index = 0; index < count; ++index) {
        const Maybe<Row> row = rowAt(index);
        if (row && (*row).*field == group) rows.push_back(*row);
    }
    return rows;
}

}  // namespace

void SysPluginActivity::GetActivityList(int& out_size, std::vector<int>& OutIdArray) {
    OutIdArray = ListOf(GetActivityCount(), out_size, core_api::GamePlayer_GetActivityList);
}

void SysPluginActivity::GetScoreDataList(int& out_size, std::vector<int>& OutIdArray) {
    OutIdArray = ListOf(GetScoreDataCount(), out_size, core_api::GamePlayer_GetScoreDataList);
}

std::vector<DailyCheckInData> SysPluginActivity::GetDailyCheckInDataArrayByGroupID(int groupID) {
    return RowsOfGroup(GetDailyCheckInDataCount(), &GetDailyCheckInDataByIndex, &DailyCheckInData::m_CheckInGroup,
                       groupID);
}

std::vector<ScoresData> SysPluginActivity::GetScoresDataArrayByGroupID(int groupID) {
    return RowsOfGroup(GetScoreDataCount(), &GetScoreDataByIndex, &ScoresData::m_GroupID, groupID);
}

std::vector<RankingReward> SysPluginActivity::GetRankingRewardArrayByRankGroup(int rankGroup) {
    return RowsOfGroup(GetRankingRewardCount(), &GetRankingRewardByIndex, &RankingReward::m_RankGroup, rankGroup);
}
