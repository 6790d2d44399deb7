#include "offline_core/galaxy/events/Hunter.h"

#include "offline_core/galaxy/GalaxyResults.h"

#include <algorithm>

#include "offline_core/economy/Wallet.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/Geometry.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/player/Player.h"

namespace offline {

OFFLINE_DOMAIN(Hunter, Stage::World);

namespace {

constexpr int kMatchMap = kHunterSystemMap + 1;
constexpr int kMatchingSeconds = 5;

}  // namespace

Result Hunter::SignUp(const TroopOrder& order, int& troopId) {
    // The troop of a match that the player has left the screen of is still in it, until it ends or is withdrawn.
    if (m_State.troop != 0) return kStillHunting;
    if (const Result formed = The<Troops>().Form(order, troopId); formed != kSuccess) return formed;
    The<Troops>().SetState(troopId, FreeGoState::GO_HUNTER);
    m_State = {troopId, Now() + kMatchingSeconds, 0, m_State.points, m_State.tally};
    return kSuccess;
}

Result Hunter::Cancel() {
    if (m_State.troop == 0) return kFail;
    March* march = Fleet();
    march ? The<Marches>().Remove(*march) : The<Troops>().ReturnHome(m_State.troop, {});
    m_State = {.points = m_State.points, .tally = m_State.tally};
    return kSuccess;
}

int Hunter::HuntersLeft() const {
    const HunterTally& tally = m_State.tally;
    if (m_State.ends == 0 && !tally.over) return 0;
    return kHunters - tally.fallen;
}

int Hunter::MatchMap() const {
    return m_State.ends != 0 ? kMatchMap : 0;
}

int Hunter::SecondsLeft() const {
    return m_State.ends != 0 ? static_cast<int>(std::max<Time>(m_State.ends - Now(), 0)) : 0;
}

March* Hunter::Fleet() const {
    return m_State.ends != 0 ? The<Marches>().FindTroop(The<Player>().Id(), m_State.troop) : nullptr;
}

void Hunter::PostPosition() const {
    const March* march = Fleet();
    const Cell cell = march ? Cell::At(march->map, The<Marches>().PositionOf(*march)) : Cell{};
    placed.Post(cell.map, cell.x, cell.y);
}

void Hunter::StartMatch() {
    const Troop* troop = The<Troops>().Find(m_State.troop);
    if (!troop) return Reset();
    const Box& bounds = The<Charts>().Find(kMatchMap)->bounds;
    const Cell centre{kMatchMap, bounds.right / 2, bounds.top / 2};
    March march;
    march.owner = The<Player>().Id();
    march.troop = troop->id;
    march.fleet = FleetOf(*troop);
    const Cell start = The<MapObjects>().FreeCellNear(centre, 0, Sector::kCells, 1, Roll()).value_or(centre);
    The<Marches>().Station(std::move(march), Order::To(FreeGoState::IN_CAMP, start));
    m_State.ends = Now() + kMatchSeconds;
    m_State.tally = {.clashed = Now()};
    PostPosition();
}

void Hunter::Collect(const March& fleet) {
    if (fleet.moving || fleet.order.state != FreeGoState::IN_CAMP || fleet.order.march != 0) return;
    const Cell cell = Cell::At(fleet.order.map, fleet.order.spot);
    const MapObject* chest = The<MapObjects>().Find(cell);
    if (!chest || chest->type != ObjectType::TREASURE_CHEST) return;
    const ObjectData& row = objectTable.Get(chest->dataId);
    const auto variable = [&](size_t index) { return index < row.m_Variable.size() ? row.m_Variable[index] : 0; };
    m_State.tally.score += Roll().Between(variable(kHuntPointsVariable), variable(kHuntPointsMostVariable));
    The<MapObjects>().Remove(cell);
}

void Hunter::Hunt() {
    HunterTally& tally = m_State.tally;
    const Time began = m_State.ends - kMatchSeconds;
    tally.fallen = std::min(static_cast<int>((Now() - began) / kFallSeconds), kHunters - 2);
    March* fleet = Fleet();
    if (fleet) Collect(*fleet);
    if (!fleet || Now() - tally.clashed < kClashSeconds) return;
    tally.clashed = Now();
    Marches& marches = The<Marches>();
    const Spot here = marches.PositionOf(*fleet);
    const int power = fleet->fleet.Power();
    March* prey = nullptr;
    float nearest = 0;
    for (March* pirate : marches.Where([&](const March& march) {
             return march.map == kMatchMap && march.type == ObjectType::BARBARIAN && march.fleet.Ships() > 0 &&
                    march.fleet.Power() <= power;
         })) {
        const float distance = Distance(here, marches.PositionOf(*pirate));
        if (prey && distance >= nearest) continue;
        prey = pirate;
        nearest = distance;
    }
    if (!prey) return;
    const ObjectData& row = objectTable.Get(prey->owner);
    tally.score += row.m_Variable[kHuntPointsVariable];
    // The board counts the gems as won, so they are the player's from the moment the pirate falls.
    tally.gems += row.m_LV;
    The<Wallet>().Grant({{kCredits, row.m_LV}}, Cause::kReward);
    marches.Remove(*prey);
}

void Hunter::EndMatch() {
    HunterTally& tally = m_State.tally;
    tally.fallen = kHunters - 2;
    tally.score += kSurvivalPoints;
    tally.over = true;
    m_State.points += tally.score;
    Cancel();
}

void Hunter::Connect() {
    The<Marches>().OnRemoved([this](const March& march) {
        if (march.IsOwn() && march.troop == m_State.troop) m_State = {.points = m_State.points, .tally = m_State.tally};
    });
}

void Hunter::Tick() {
    if (m_State.troop == 0) return;
    if (m_State.ends == 0 && Now() >= m_State.starts) StartMatch();
    if (m_State.ends == 0) return;
    if (Now() < m_State.ends) return Hunt();
    EndMatch();
}

}  // namespace offline
