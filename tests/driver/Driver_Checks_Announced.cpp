#include <algorithm>

#include "client/lord/levelup/UI_LevelUpInfoItem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "core_api/Player.h"
#include "core_api/Ship.h"

#include "client/core_bridge/CoreLibrary.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"

namespace {

constexpr int kLooksToCome = 2;

/// The number that a row of a level-up window shows ("+1,300"), or 0.
std::int64_t ShownGain(const Ref<Node>& row) {
    for (const Ref<Node>& part : row->Children()) {
        std::string digits;
        for (const char c : TextOf(part)) {
            if (c >= '0' && c <= '9') digits += c;
        }
        if (!digits.empty()) return std::stoll(digits);
    }
    return 0;
}

/// The player's power less the ships': no level brings ships, and the fleet's fights and repairs move their power at
/// any moment, as its reports and the repair docks show, so a fight that damages ships as a level comes would hide
/// part of the level's gain.
std::int64_t PowerBesidesShips() {
    const std::int64_t ships =
        CoreLibrary::HasEntry("GamePlayer_GetAllShipsCombatPoint") ? core_api::GamePlayer_GetAllShipsCombatPoint() : 0;
    return std::int64_t{core_api::GamePlayer_GetCombatPoint()} - ships;
}

}  // namespace

void Driver::ExpectAnnouncedTrue() {
    if (!CoreLibrary::HasEntry("GamePlayer_GetCombatPoint")) return;
    Announced& state = m_Announced;
    const double now = Time::Real();
    const double lookBack = state.lookBack;
    const std::int64_t power = PowerBesidesShips();
    state.power.emplace_back(now, power);
    // The opening tutorial holds every level-up's window until it ends, however long it is played.
    if (TutorialFlowMgr::Instance().IsInStartTutorial()) {
        if (state.openingTo < state.openingFrom) state.openingFrom = now;
        state.openingTo = now;
    }
    const bool opened = state.openingTo >= state.openingFrom;
    const double kept = opened ? std::min(now - 2 * lookBack, state.openingFrom) : now - 2 * lookBack;
    while (state.power.size() > 1 && state.power.front().first < kept) state.power.pop_front();
    // A row seen for the first time makes a claim; one that stays makes none again.
    std::set<const void*> shown;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (!node->GetComponent<UI_CombatPowerLevelUpInfoItem>() || !IsShown(node)) continue;
        shown.insert(node.Get());
        if (std::ranges::any_of(state.claims, [&](const Announced::Claim& c) { return c.row == node.Get(); })) continue;
        if (const std::int64_t amount = ShownGain(node); amount > 0) state.claims.push_back({node.Get(), amount, now});
    }
    for (Announced::Claim& claim : state.claims) {
        if (claim.held) continue;
        // The power before the deeds, whichever came first, against all that the windows of those moments told. A
        // fall of the power before the row showed, as a scene set for a test lowers the command centre again, took
        // away what came before it: a window shown before the fall does not count against the rise after it.
        double since = claim.at - lookBack;
        if (opened && claim.at - state.openingTo <= lookBack) since = std::min(since, state.openingFrom);
        for (std::size_t i = 1; i < state.power.size(); ++i) {
            const auto& [at, seen] = state.power[i];
            if (at > since && at <= claim.at && seen < state.power[i - 1].second) since = at;
        }
        std::int64_t least = power;
        for (const auto& [at, seen] : state.power) {
            if (at >= since && at <= claim.at) least = std::min(least, seen);
        }
        std::int64_t told = 0;
        for (const Announced::Claim& other : state.claims) {
            if (other.at >= since && other.at <= claim.at) told += other.amount;
        }
        if (power - least >= told) {
            claim.held = true;
        } else if (++claim.looks > kLooksToCome) {
            const std::int64_t rose = power - least;
            state.claims.clear();
            Fail(
                fmt::format("a window announced a gain of {} combat power, and the player's power rose by {} "
                            "(to {}, the ships' left out)",
                            told, rose, power));
        }
    }
    // A claim is kept while its row shows and for as long as a later one may count it among its moments.
    std::erase_if(state.claims,
                  [&](const Announced::Claim& c) { return c.held && !shown.contains(c.row) && c.at < now - lookBack; });
}
