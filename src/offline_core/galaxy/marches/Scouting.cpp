#include "offline_core/galaxy/marches/Scouting.h"

#include <algorithm>

#include "offline_core/economy/Buffs.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/Constants.h"
#include "platform/base/Format.h"

namespace offline {

OFFLINE_DOMAIN(Scouting, Stage::World);

namespace {

constexpr int kPlayerPrice = 2602;
constexpr int kLandmarkPrice = 2603;
constexpr int kLookSeconds = 2;

Result Check(const March& scout, const Target& target) {
    if (target.id == 0) return kTargetGone;
    if (target.owner != 0 && The<Neighbours>().AreAllies(scout.owner, target.owner)) return kTargetIsFriendly;
    if (IsSelf(target.owner) && The<Buffs>().WithResult(Bonus::AntiScout)) return kTargetProtected;
    const bool shielded = target.type == ObjectType::PLAYER_BASE && The<Neighbours>().Find(target.owner)->IsShielded();
    return shielded ? kTargetProtected : kSuccess;
}

/// The constant holds a price, and a discount for each level that the player is above the other.
Goods Cost(const March&, const Target& target) {
    const bool player = target.type == ObjectType::PLAYER_BASE || target.type == ObjectType::TROOP;
    if (!player) return {{kHelium, WholeConstant(kLandmarkPrice)}};
    const std::string& prices = ConstantText(kPlayerPrice);
    const int discount = engine::TryParse<int>(prices.substr(prices.find(',') + 1)).value_or(0);
    const int lead = The<Player>().Profile().level - The<Neighbours>().Find(target.owner).value().level;
    return {{kHelium, std::max(WholeConstant(kPlayerPrice) - lead * discount, 0)}};
}

void Depart(March& scout) {
    if (scout.IsOwn() && scout.target.owner != 0) ProvokeWar();
}

void Arrive(March& scout) {
    if (Check(scout, scout.target) != kSuccess) return The<Marches>().SendHome(scout);
    The<Marches>().Stay(scout, FreeGoState::IN_SCOUT, kLookSeconds);
}

}  // namespace

void Scouting::Report(March& scout) const {
    const Target& target = scout.target;
    const bool base = target.type == ObjectType::PLAYER_BASE;
    const ScoutReport report{scout, The<Battles>().DefendersOf(target),
                             base ? The<Neighbours>().Plunderable(target.owner) : Goods{}};
    if (scout.IsOwn()) Announce({DeedKind::Scouted, target.type});
    for (const auto& listener : m_Listeners) listener(report);
    The<Marches>().SendHome(scout);
}

void Scouting::Connect() {
    The<Marches>().SetRules(FreeGoState::GO_SCOUT,
                            {Check, Cost, Depart, Arrive, [this](March& scout) { Report(scout); }});
}

}  // namespace offline
