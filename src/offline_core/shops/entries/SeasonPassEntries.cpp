/*
 * The client's entry points to the season pass: they read its state, pass on claims and quest
 * times, and register for its notices. Times and counts are copied into the caller's outputs, and
 * a claim is answered through the `rewarded` notification instead of a callback of its own.
 */
#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/SeasonPass.h"
#include "core_api/enums/QuestType.h"
#include "offline_core/Rows.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/frame/Pump.h"
#include "offline_core/quests/Quests.h"
#include "offline_core/shops/SeasonPass.h"

using namespace offline;

namespace {

const SeasonState& Season() {
    return The<SeasonPass>().State();
}

}  // namespace

int core_api::GamePlayer_GetRazeruReraCurrentPeriod() {
    return Season().period;
}

void core_api::GamePlayer_GetRazeruReraTimeInfo(uint32_t* begin, uint32_t* end) {
    Store(begin, Season().begins);
    Store(end, Season().ends);
}

core_api::Bool core_api::GamePlayer_GetRazeruReraLevelInfo(uint32_t* points, uint32_t* level) {
    // Both outputs are filled even when the return value is false, which means that no season has
    // begun yet.
    Store(points, The<Wallet>().Amount(SeasonPass::kPoints));
    Store(level, The<SeasonPass>().Level());
    return Season().period > 0;
}

core_api::Bool core_api::GamePlayer_GetRazeruReraValidInfo(uint32_t* expiry) {
    // The paid track lasts as long as the season, so its expiry is the season's end, or 0 while it
    // is not bought.
    Store(expiry, Season().paid ? Season().ends : 0);
    return Season().paid;
}

void core_api::GamePlayer_RegistRazeruReraUpdateNotify(OnRespNotifyCallBack_Int notify) {
    The<SeasonPass>().updated.Register(notify);
}

core_api::Bool core_api::GamePlayer_IsRazeruReraReward(uint8_t level, Bool paid, uint8_t kind) {
    // Tells only whether the reward was collected; false does not mean that it can be. For the big
    // prize, level and track make no difference.
    return The<SeasonPass>().IsCollected({level, paid != 0, kind});
}

core_api::Bool core_api::GamePlayer_RequestRewardRazeruRera(uint8_t level, Bool paid, uint8_t kind) {
    const SeasonReward reward{level, paid != 0, kind};
    // The notice repeats the level and track as requested, not the normalised ones, so a big prize
    // asked for with level 5 is answered with level 5.
    return Request([=] { return The<SeasonPass>().Collect(reward); },
                   [=](Result result) { The<SeasonPass>().rewarded.CallNow(result, level, reward.paid, kind); });
}

int core_api::GamePlayer_GetRazeruReraRewardCount() {
    return The<SeasonPass>().RewardsWaiting();
}

void core_api::GamePlayer_GetGP_RewardInfo(int dropGroup, int* kind, int* item, int* count) {
    constexpr int kItemDrop = 1;
    const DropGroup* group = dropTable.Find(dropGroup);
    const Goods goods = group ? GoodsOf(group->m_ItemID, group->m_ItemCount) : Goods{};
    // Only the first stack of the group is described. An unknown or empty group gives kind 0.
    const Stack first = goods.empty() ? Stack{} : goods.front();
    Store(kind, goods.empty() ? 0 : kItemDrop);
    Store(item, first.id);
    Store(count, first.amount);
}

void core_api::GamePlayer_RegistRazeruReraRewardNotify(OnRespNotifyCallBack_Int4 notify) {
    The<SeasonPass>().rewarded.Register(notify);
}

void core_api::GamePlayer_GetRazeruReraUnopenQuests(int capacity, int* count, int* ids) {
    Guard([=] {
        std::vector<int> later;
        for (const QuestData& row : questTable) {
            // Tests the opening time itself, because `IsQuestOpen` is also false once the season
            // has ended. Exactly one day into a season, quests of level 3 are listed and those of
            // level 2 are not.
            if (IsPassQuest(row.m_Type) && Now() < The<SeasonPass>().QuestOpens(row) && Season().period > 0)
                later.push_back(row.m_ID);
        }
        CopyOutCounting(later, capacity, count, ids);
    });
}

void core_api::GamePlayer_GetRazeruReraQuestSchedule(int quest, uint32_t* begin, uint32_t* end) {
    const QuestData* row = questTable.Find(quest);
    // An unknown quest, or one that is not of the pass, gets 0 for both times.
    Store(begin, row && IsPassQuest(row->m_Type) ? The<SeasonPass>().QuestOpens(*row) : 0);
    Store(end, row && IsPassQuest(row->m_Type) ? Season().ends : 0);
}

int core_api::GamePlayer_GetRazeruReraBankTotalCount(int resource) {
    return The<SeasonPass>().Banked(resource);
}

int core_api::GamePlayer_GetRazeruReraBankRewardCount(int resource) {
    // Gives the most the bank can hold of a resource, not what it holds now, which
    // `GamePlayer_GetRazeruReraBankTotalCount` tells. The range test relies on the ids between
    // `kHelium` and `kDarkMatter` all being resources of the bank.
    return resource >= kHelium && resource <= kDarkMatter ? SeasonPass::kBankLimit : 0;
}
