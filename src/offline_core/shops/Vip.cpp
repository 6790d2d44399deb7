/*
 * Gathers points from daily claims and coupons and turns them into levels. The level itself lives
 * in the player's profile, while the saved state holds the points towards the next one, the login
 * streak and the day's two claims. `CountLogin` begins a new day by rebuilding that state, which
 * opens both claims again.
 */
#include "offline_core/shops/Vip.h"

#include <algorithm>
#include <utility>

#include "core_api/enums/ResourceType.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/economy/Items.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/player/Player.h"
#include "offline_core/session/Calendar.h"

namespace offline {

OFFLINE_DOMAIN(Vip, Stage::Progress);

int Vip::Level() {
    return The<Player>().Profile().vipLevel;
}

int Vip::DailyPoints(int loginDays) {
    constexpr int kBase = 20;
    constexpr int kPerDay = 20;
    constexpr int kLongestStreak = 9;
    // The first day gives 40, the third 80, and the ninth and later ones 200.
    return kBase + kPerDay * std::clamp(loginDays, 1, kLongestStreak);
}

int Vip::PointsToTop() const {
    int points = -m_State.points;
    // A level's row holds the cost of leaving it. If the last two steps cost 100 and 200 and 30
    // points are in hand, 270 are missing.
    for (int level = Level(); vipTable.Find(level + 1); ++level) points += vipTable.Get(level).m_EXP;
    return points;
}

void Vip::AddPoints(int points) {
    // Capped at what the top level still needs, so no points pile up there; a negative number adds
    // nothing.
    m_State.points += std::clamp(points, 0, std::max(PointsToTop(), 0));
    int& level = The<Player>().Profile().vipLevel;
    const int before = level;
    // `level` refers to the profile's own field, so after each step `Row()` gives the cost of the
    // new level. One large gain can climb several levels, with a single notice at the end.
    while (vipTable.Find(level + 1) && m_State.points >= Row()->m_EXP) {
        m_State.points -= Row()->m_EXP;
        ++level;
    }
    if (level > before) levelled.Post();
}

Result Vip::TakeDailyPoints() {
    if (std::exchange(m_State.pointsTaken, true)) return kFail;
    AddPoints(DailyPoints(m_State.loginDays));
    return kSuccess;
}

Result Vip::TakeGift() {
    // The row is tested first, so that without one the gift is not marked as taken.
    if (!Row() || std::exchange(m_State.giftTaken, true)) return kFail;
    const int group = Row()->m_DailyGift;
    const Goods gift = Draw(group);
    The<Wallet>().Grant(gift, Cause::kReward);
    // The closure owns `pairs`, which keeps the array alive until the call has been made.
    Post([this, group, pairs = PairsOf(gift)] { gifted.CallNow(group, static_cast<int>(pairs.size()), pairs.data()); });
    return kSuccess;
}

void Vip::Connect() {
    The<Items>().SetEffect(ResourceType::VIP_POINTS_COUPON, [this](ItemUse& use) {
        if (PointsToTop() <= 0) return kFail;
        // The product is formed in 64 bits and capped before it is narrowed, so a large stack of
        // coupons cannot overflow.
        AddPoints(
            static_cast<int>(std::min<std::int64_t>(std::int64_t{AmountOf(use.item)} * use.count, PointsToTop())));
        return kSuccess;
    });
    The<Buffs>().AddSource([](Bonuses& bonuses) {
        if (!Row()) return;
        for (const int buff : Row()->m_BuffDataID) bonuses.Add(buff);
    });
}

void Vip::Tick() {
    // The days that are replayed for a player who was away do not count.
    if (Core::Instance().IsConnected()) CountLogin();
}

void Vip::CountLogin() {
    if (Now() < m_State.dayEnds) return;
    // The streak survives if the player is back within a day of `dayEnds`; after that it restarts
    // at 1.
    const bool unbroken = Now() < m_State.dayEnds + kDay;
    // The fields not named here return to false, which opens the daily points and the gift again.
    m_State = {
        .points = m_State.points, .loginDays = unbroken ? m_State.loginDays + 1 : 1, .dayEnds = NextDailyReset()};
    Core::Instance().MarkChanged();
}

/// AddVipPoints points
OFFLINE_TEST_ENTRY(AddVipPoints) {
    The<Vip>().AddPoints(arguments.Int(0));
}

}  // namespace offline
