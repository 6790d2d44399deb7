#include "offline_core/player/Player.h"

#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/tables/SharedRows.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace offline {

OFFLINE_DOMAIN(Player, Stage::Basics);

std::int64_t Player::Id() const {
    return Core::Instance().UserId();
}

int Player::MaxActionPoints() const {
    const LordLvData* row = lordLevelTable.Find(m_State.level);
    return row && row->m_ActivePowerLimit > 0 ? row->m_ActivePowerLimit : kMaxActionPoints;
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

void Player::StartNewPlayer() {
    m_State.name = "Commander" + std::to_string(1000 + std::abs(Id() % 9000));
    m_State.nickName = m_State.name;
    m_State.created = Now();
    m_State.actionPointsCounted = Now();
    The<Wallet>().Set(kActionPoints, MaxActionPoints());
}

void Player::Tick() {
    Wallet& wallet = The<Wallet>();
    const int missing = MaxActionPoints() - wallet.Amount(kActionPoints);
    if (missing <= 0) {
        m_State.actionPointsCounted = Now();
        return;
    }
    const Time earned = (Now() - m_State.actionPointsCounted) / kSecondsPerActionPoint;
    m_State.actionPointsCounted += earned * kSecondsPerActionPoint;
    wallet.Grant({{kActionPoints, static_cast<int>(std::min<Time>(earned, missing))}});
}

}  // namespace offline
