#include "offline_core/shops/Lottery.h"

#include <algorithm>

#include "core_api/enums/ResourceType.h"
#include "offline_core/captains/Captains.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/economy/Items.h"
#include "offline_core/session/Calendar.h"
#include "offline_core/shops/Schedules.h"
#include "offline_core/tables/Constants.h"
#include "offline_core/tutorial/Tutorial.h"

namespace offline {
namespace {

constexpr int kDailyFreeDrawsConstant = 262;
constexpr int kTutorialDrawConstant = 2314;

/// The wallet's counters of one pool's free draws.
struct FreeDraws {
    int pool;
    int left;
    int due;
    int wait;
    bool daily;  ///< Refilled at the daily reset, rather than when its wait is over.
};

constexpr FreeDraws kSilver{1, ResourceType::MERITLOTTERY_FREE, ResourceType::MERITLOTTERY_FREE_CD, 5 * kMinute, true};
constexpr FreeDraws kGolden{2, ResourceType::MERITLOTTERY_GOLD_FREE, ResourceType::MERITLOTTERY_GOLD_FREE_RESET,
                            2 * kDay, false};

bool TakeFreeDraw(int pool) {
    Wallet& wallet = The<Wallet>();
    for (const FreeDraws& free : {kSilver, kGolden}) {
        if (free.pool != pool || wallet.Amount(free.left) == 0 || Now() < wallet.Amount(free.due)) continue;
        const int left = wallet.Amount(free.left) - 1;
        wallet.Set(free.left, left, Cause::kCounter);
        // The next free draw after the day's last is the one that the daily reset brings: the time kept is when a
        // draw is free again, which the windows count down to.
        const Time due = std::max(Now() + free.wait, left == 0 && free.daily ? NextDailyReset() : Time{0});
        wallet.Set(free.due, static_cast<int>(due), Cause::kCounter);
        return true;
    }
    return false;
}

}  // namespace

OFFLINE_DOMAIN(Lottery, Stage::Progress);

std::vector<int> Lottery::Pools() {
    std::vector<int> ids;
    for (const MeritLotteryData& pool : lotteryTable) {
        // The recruitment pools are paid with keys and have their own window; the store lists the merit pools.
        if (pool.m_CostResourceType == ResourceType::WAR_ACHIEVEMENT && IsScheduled(pool.m_ScheduleDataID))
            ids.push_back(pool.m_ID);
    }
    return ids;
}

Result Lottery::Play(int poolId, int draws, Goods& drawn) {
    const MeritLotteryData* pool = lotteryTable.Find(poolId);
    if (!pool || !IsScheduled(pool->m_ScheduleDataID) || draws < 1) return kInvalid;
    // The merit store's pools share the silver recruitment's free draw, which their free panel counts.
    const int freeFrom = pool->m_CostResourceType == ResourceType::WAR_ACHIEVEMENT ? kSilver.pool : poolId;
    // The opening tutorial's draw finds the captain that its story promises. It spends none of the day's free draws,
    // so that a tutorial resumed at its recruitment, which shows the same step again, finds its draw still free.
    const int tutorialGroup = draws == 1 && freeFrom == kSilver.pool && The<Tutorial>().CurrentGroup() != 0
                                  ? WholeConstant(kTutorialDrawConstant)
                                  : 0;
    const bool free = draws == 1 && (tutorialGroup != 0 || TakeFreeDraw(freeFrom));
    if (!free && !The<Wallet>().Charge({{pool->m_CostResourceType, pool->m_Cost * draws}}, Cause::kPrice))
        return kNotEnoughResources;
    const int group = tutorialGroup != 0 ? tutorialGroup : pool->m_DropGroupID;
    for (int draw = 0; draw < draws; ++draw) {
        for (const Stack& prize : Draw(group)) {
            if (prize.id == ResourceType::HERO_DROP_TYPE) {
                The<Captains>().Recruit(prize.amount);
            } else {
                The<Wallet>().Grant({prize}, Cause::kReward);
            }
            drawn.push_back(prize);
        }
    }
    return kSuccess;
}

void Lottery::Tick() {
    // The golden pool's one free draw comes back when its wait is over, which outlasts a day: refilled at the daily
    // reset, its count offered a draw that its countdown still held back.
    Wallet& wallet = The<Wallet>();
    if (wallet.Amount(kGolden.left) == 0 && Now() >= wallet.Amount(kGolden.due))
        wallet.Set(kGolden.left, 1, Cause::kCounter);
    if (Now() < m_State.refills) return;
    m_State.refills = NextDailyReset();
    wallet.Set(kSilver.left, WholeConstant(kDailyFreeDrawsConstant) + PlayerBonuses().Whole(Bonus::FreeDraws),
               Cause::kCounter);
}

}  // namespace offline
