#include "offline_core/galaxy/events/Hunter.h"

#include <algorithm>

#include "offline_core/galaxy/map/Charts.h"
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
    if (m_State.troop != 0) return kFail;
    if (const Result formed = The<Troops>().Form(order, troopId); formed != kSuccess) return formed;
    The<Troops>().SetState(troopId, FreeGoState::GO_HUNTER);
    m_State = {troopId, Now() + kMatchingSeconds, 0, m_State.points};
    return kSuccess;
}

Result Hunter::Cancel() {
    if (m_State.troop == 0) return kFail;
    March* march = Fleet();
    march ? The<Marches>().Remove(*march) : The<Troops>().ReturnHome(m_State.troop, {});
    m_State = {.points = m_State.points};
    return kSuccess;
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
    PostPosition();
}

void Hunter::Connect() {
    The<Marches>().OnRemoved([this](const March& march) {
        if (march.IsOwn() && march.troop == m_State.troop) m_State = {.points = m_State.points};
    });
}

void Hunter::Tick() {
    if (m_State.troop == 0) return;
    if (m_State.ends == 0 && Now() >= m_State.starts) StartMatch();
    if (m_State.ends == 0 || Now() < m_State.ends) return;
    m_State.points += kSurvivalPoints;
    Cancel();
}

}  // namespace offline
