#include "offline_core/galaxy/marches/Victories.h"

#include <algorithm>

#include "offline_core/frame/Core.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"

namespace offline {

OFFLINE_DOMAIN(Victories, Stage::World);

namespace {

/// Nobody reads them in a game that is played without the driver.
constexpr std::size_t kWinsKept = 256;

/// Whether a troop of the player's fought on the winning side: the attacker, or one inside its rally.
bool PlayersFight(const March& attacker) {
    if (attacker.IsOwn()) return true;
    const std::vector<March*> inside = The<Marches>().Inside(attacker.id);
    return std::ranges::any_of(inside, [](const March* march) { return march->IsOwn(); });
}

}  // namespace

void Victories::Note(const Target& target) {
    m_Won.push_back({target.id, target.dataId});
    while (m_Won.size() > kWinsKept) m_Won.pop_front();
}

std::vector<Victory> Victories::Take() {
    std::vector<Victory> taken(m_Won.begin(), m_Won.end());
    m_Won.clear();
    return taken;
}

void Victories::Connect() {
    The<Battles>().OnEnded([](const BattleOutcome& outcome) {
        if (outcome.won && outcome.lastBlow && PlayersFight(outcome.attacker))
            The<Victories>().Note(outcome.attacker.target);
    });
}

}  // namespace offline
