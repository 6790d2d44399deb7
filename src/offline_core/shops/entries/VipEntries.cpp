/*
 * Answers the client's calls about VIP levels, points and daily gifts from the state that Vip
 * holds and the rows of vipTable and itemTable. Both requests that add points pass through
 * RequestPoints, which measures the standing before and after the work and reports the difference.
 * Listing, calculating with and using point items all rely on the one test in IsPointItem. A
 * refused request for points or for the gift reaches its callback as zeros, not as an error code.
 */
#include <algorithm>
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/Vip.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/ItemRecords.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Items.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/session/Notices.h"
#include "offline_core/shops/Mall.h"
#include "offline_core/shops/Vip.h"

using namespace offline;

namespace {

// The defaults double as the answer to a refused request: no points and no new level.
struct PointsAdded {
    int points = 0;
    bool levelled = false;
};

/// Sends a request that adds points, and answers with what it came to.
bool RequestPoints(std::function<Result()> work, std::function<void(PointsAdded)> answer,
                   std::source_location by = std::source_location::current()) {
    // The default for `by` is evaluated where RequestPoints is called, so handing it on names the
    // entry and not this helper.
    return RequestWith<PointsAdded>(
        [work](PointsAdded& added) {
            // Level and missing points have to be read before the work, which may change both.
            const int level = Vip::Level();
            const int missing = The<Vip>().PointsToTop();
            const Result result = work();
            // The gain is the drop in what is missing to the top: 500 missing before and 380 after
            // make 120 points. A rise of several levels still gives a single true.
            added = {missing - The<Vip>().PointsToTop(), Vip::Level() > level};
            return result;
        },
        [answer](Result result, PointsAdded& added) { answer(result == kSuccess ? added : PointsAdded{}); }, by);
}

bool IsPointItem(const ItemData* item) {
    // Accepts null, so the result of a failed Find can be passed in directly.
    return item && item->m_ResourceType == ResourceType::VIP_POINTS_COUPON;
}

// Walks the whole item table at each call and keeps its order.
std::vector<int> PointItems() {
    std::vector<int> ids;
    for (const ItemData& item : itemTable) {
        if (IsPointItem(&item)) ids.push_back(item.m_ID);
    }
    return ids;
}

}  // namespace

void core_api::GamePlayer_GetVIPInfo(uint16_t* level, uint32_t* maxExp, uint32_t* currExp, uint32_t* loginDays,
                                     uint32_t* freeLoginPoint, Bool* hasFreePoint, uint32_t* countDown) {
    const VipState& state = The<Vip>().State();
    Store(level, Vip::Level());
    // Without a row for the current level the maximum is given as 0.
    Store(maxExp, Vip::Row() ? Vip::Row()->m_EXP : 0);
    Store(currExp, state.points);
    Store(loginDays, state.loginDays);
    Store(freeLoginPoint, Vip::DailyPoints(state.loginDays));
    Store(hasFreePoint, !state.pointsTaken);
    // Once the day's end has passed the difference is negative, and in the unsigned output it
    // would become a huge number. An end at 1000 seen at 1060 gives 0, not -60.
    Store(countDown, std::max<Time>(state.dayEnds - Now(), 0));
}

int core_api::GamePlayer_GetVIPDataCount() {
    return vipTable.Count();
}

const core_api::VIPData* core_api::GamePlayer_GetVIPTableData(uint16_t level) {
    return vipTable.Find(level);
}

void core_api::GamePlayer_RegistVIP_LVUP(OnRespNotifyCallBack_Void notify) {
    The<Vip>().levelled.Register(notify);
}

core_api::Bool core_api::GamePlayer_GetVIPCashPackInfo(int level, int* cashPack, Bool* isLocked, Bool* isBought) {
    const VIPData* row = vipTable.Find(level);
    // For an unknown level the outputs are left untouched.
    if (!row) return false;
    Store(cashPack, row->m_CashPack);
    Store(isLocked, Vip::Level() < level);
    Store(isBought, The<Mall>().IsSoldOut(row->m_CashPack));
    return true;
}

int core_api::GamePlayer_GetVipFreePointCount(int loginDays) {
    return Vip::DailyPoints(loginDays);
}

core_api::Bool core_api::GamePlayer_VIPDailyExp(OnRespNotifyCallBack_Int2 answer) {
    return RequestPoints([] { return The<Vip>().TakeDailyPoints(); },
                         [answer](PointsAdded added) { Call(answer, added.points, added.levelled); });
}

uint32_t core_api::GamePlayer_GetVIPGoTopExp(int itemID, uint32_t* number) {
    return Guard([&] {
        const ItemData* item = itemTable.Find(itemID);
        // An unknown item, or one that gives no points, counts as 0, which the division below
        // checks for.
        const int each = IsPointItem(item) ? AmountOf(*item) : 0;
        const int missing = The<Vip>().PointsToTop();
        // `number` is both input and output: the client's amount is cut to what reaching the top
        // takes, rounded up. With 250 missing and 100 points each, (250 + 99) / 100 is 3, so 5
        // becomes 3 while 2 stays 2.
        if (number) *number = std::min<uint32_t>(*number, each > 0 ? (missing + each - 1) / each : 0);
        return static_cast<uint32_t>(missing);
    });
}

core_api::Bool core_api::GamePlayer_VIPAddExp(uint16_t itemID, int number, OnRespNotifyCallBack_Int3 answer) {
    return RequestPoints(
        [=] {
            // Items::Use needs somewhere to put goods, but they are not reported: the points show
            // in the difference that RequestPoints takes. Testing the item first keeps this call
            // from using up other kinds of item.
            Goods gained;
            return IsPointItem(itemTable.Find(itemID)) ? The<Items>().Use(itemID, number, 0, gained) : kInvalid;
        },
        [=](PointsAdded added) { Call(answer, added.points, added.levelled, itemID); });
}

void core_api::GamePlayer_GetVIPUseItemListCount(int* count) {
    Store(count, PointItems().size());
}

void core_api::GamePlayer_GetVIPUseItemList(int* size, int* itemIds) {
    // The size comes in as the room in `itemIds` and is overwritten with CopyOut's result, so a
    // null size copies nothing.
    if (size) *size = CopyOut(PointItems(), *size, itemIds);
}

core_api::Bool core_api::GamePlayer_CanVIPReward(int* rewardItemID, int* resetTime) {
    const VipState& state = The<Vip>().State();
    Store(rewardItemID, Vip::Row() ? Vip::Row()->m_DailyGift : 0);
    // This is the moment the day ends, whereas GamePlayer_GetVIPInfo gives the time left until
    // then.
    Store(resetTime, state.dayEnds);
    return Vip::Row() && !state.giftTaken;
}

core_api::Bool core_api::GamePlayer_VIPReward(OnRespNotifyCallBack_Int answer) {
    return RequestWith<int>(
        [](int& group) {
            // Read before the gift is taken, so the answer names the gift of the level held at
            // that point.
            group = Vip::Row() ? Vip::Row()->m_DailyGift : 0;
            return The<Vip>().TakeGift();
        },
        // The answer carries the gift's drop group alone, 0 when refused: the error notice says why.
        [answer](Result result, int& group) {
            if (result != kSuccess) ReportRefusal(result);
            Call(answer, result == kSuccess ? group : 0);
        });
}

void core_api::GamePlayer_RegistVIPRewardNotify(OnRespNotifyCallBack_2IntArray notify) {
    The<Vip>().gifted.Register(notify);
}
