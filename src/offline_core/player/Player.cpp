#include "offline_core/player/Player.h"

#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/tables/Constants.h"
#include "offline_core/tables/SharedRows.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace offline {

OFFLINE_DOMAIN(Player, Stage::Basics);

namespace {

constexpr int kMostAdventurePointsConstant = 481;

/// Grants the points that the time since `counted` has earned, up to `most`, and moves `counted` on by what they
/// took; a full pool counts from now, so that time spent full earns nothing later.
void Refill(int resource, int most, Time secondsPerPoint, Time& counted) {
    Wallet& wallet = The<Wallet>();
    const int missing = most - wallet.Amount(resource);
    if (missing <= 0) {
        counted = Now();
        return;
    }
    const Time earned = (Now() - counted) / secondsPerPoint;
    counted += earned * secondsPerPoint;
    wallet.Grant({{resource, static_cast<int>(std::min<Time>(earned, missing))}}, Cause::kYield);
}

}  // namespace

std::int64_t Player::Id() const {
    return Core::Instance().UserId();
}

int Player::MaxActionPoints() const {
    const LordLvData* row = lordLevelTable.Find(m_State.level);
    return row && row->m_ActivePowerLimit > 0 ? row->m_ActivePowerLimit : kMaxActionPoints;
}

int Player::MaxAdventurePoints() const {
    const LordLvData* row = lordLevelTable.Find(m_State.level);
    return row && row->m_AdventurePoint > 0 ? row->m_AdventurePoint : WholeConstant(kMostAdventurePointsConstant);
}

void Player::SetLevel(int level) {
    if (std::exchange(m_State.level, level) < level) Announce({DeedKind::PlayerLevelled, 0, level});
}

void Player::AddPowerSource(Power kind, std::function<std::int64_t()> source) {
    m_PowerSources.emplace_back(kind, std::move(source));
}

std::int64_t Player::CombatPower(Power kind) const {
    std::int64_t power = 0;
    for (const auto& [sourceKind, source] : m_PowerSources) power += sourceKind == kind ? source() : 0;
    return power;
}

std::int64_t Player::CombatPower() const {
    std::int64_t power = 0;
    for (const auto& [kind, source] : m_PowerSources) power += source();
    return power;
}

// The lord's level stands for the combat power of its row, which the level-up tells the player is gained.
void Player::Connect() {
    AddPowerSource(Power::Lord, [this]() -> std::int64_t {
        const LordLvData* row = lordLevelTable.Find(m_State.level);
        return row ? row->m_CombatPoint : 0;
    });
}

void Player::StartNewPlayer() {
    m_State.name = "Commander" + std::to_string(1000 + std::abs(Id() % 9000));
    m_State.created = Now();
    m_State.actionPointsCounted = Now();
    m_State.adventurePointsCounted = Now();
    The<Wallet>().Set(kActionPoints, MaxActionPoints(), Cause::kCounter);
    The<Wallet>().Set(kAdventurePoints, MaxAdventurePoints(), Cause::kCounter);
}

void Player::Tick() {
    Refill(kActionPoints, MaxActionPoints(), kSecondsPerActionPoint, m_State.actionPointsCounted);
    Refill(kAdventurePoints, MaxAdventurePoints(), kSecondsPerAdventurePoint, m_State.adventurePointsCounted);
}

}  // namespace offline
