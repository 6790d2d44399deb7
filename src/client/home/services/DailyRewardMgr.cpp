/*
 * Mirrors the core's daily reward and claims it. A claim runs from RewardDaily to
 * OnGetDailyRewardBack, which shows the items and then refreshes the state, and every refresh ends
 * by raising onDailyRewardChanged.
 */
#include "client/home/services/DailyRewardMgr.h"

#include <algorithm>
#include <vector>

#include "client/content/tables/DataTableManager.h"
#include "client/content/tables/rows/EventRows.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/facades/home/SysPluginDailyReward.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"

namespace {

constexpr int kDirectReward = 0;
constexpr int kCountedReward = 2;

}  // namespace

DailyRewardMgr& DailyRewardMgr::Instance() {
    static DailyRewardMgr mInstance;
    return mInstance;
}

bool DailyRewardMgr::isOpen() {
    return DataTableManager::GetLevelFlagData(LevelFlagENUM::DailyReward);
}

void DailyRewardMgr::RefreshDailyReward() {
    // This call also sets mIsEndOfReward, which the test below relies on.
    seconds = static_cast<int>(SysPluginDailyReward::GetDailyRewardCountdownsec(mIsEndOfReward));
    // Reset first, so that both read 0 once the rewards are used up and the core is not asked for
    // them.
    order = status = 0;
    if (!mIsEndOfReward) {
        int vip = 0;
        int force = 0;
        SysPluginDailyReward::GetDailyRewardInfo(order, status, vip, force, nullptr);
    }
    onDailyRewardChanged();
}

void DailyRewardMgr::RewardDaily() {
    const bool sent = SysPluginDailyReward::RewardDaily(kDirectReward, CoreCallback<&OnGetDailyRewardBack>);
    if (!sent) Debuger::LogError("领取奖励返回false");
}

void DailyRewardMgr::OnGetDailyRewardBack(int result, int, int) {
    if (result != kResultSuccess) return SysPlugin::ShowResultCode(result);
    int times = 0;
    // Looks the rows up by the order just claimed, so the refresh, which overwrites it, has to
    // wait until the end.
    const std::vector<Designer_DailyRewardData> rows = DataTableManager::GetDailyRewardList(Instance().order, times);
    std::vector<int> items;
    std::vector<int> counts;
    // The rows are repeated for each time: 2 rows and 3 times give 6 entries. A value of 0 still
    // gives one round.
    for (int round = 0; round < std::max(1, times); ++round) {
        for (const Designer_DailyRewardData& row : rows) {
            items.push_back(row.Value1);
            // Only a counted reward carries its amount in Value2; other types show one piece.
            counts.push_back(row.RewardType == kCountedReward ? row.Value2 : 1);
        }
    }
    PopWindowManager::instance->ui_GetReward->GetReWard(items, counts, false);
    Instance().RefreshDailyReward();
}
