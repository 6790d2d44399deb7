/*
 * Moves fleets over the map by playing timed steps from an agenda sorted by due time. An order is
 * resolved to a target, checked, routed and paid for before the march changes; then the rules
 * registered for its order state take over at departure, arrival, waking and leaving. Tick sets
 * the played moment to the due time of the step it takes, so journeys begun while catching up are
 * timed from when they fell due. The agenda is keyed by a march's `until` and id, so the two must
 * change together, as they do in Repeat. Rules for a state must be registered before an order of
 * that state is followed.
 */
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/session/Notices.h"

#include "offline_core/frame/Feed.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Routes.h"
#include "offline_core/galaxy/marches/Victories.h"
#include "offline_core/player/Player.h"
#include "offline_core/tutorial/Tutorial.h"
#include "platform/base/RecordJson.h"

#include <algorithm>
#include <cmath>

namespace offline {

OFFLINE_DOMAIN(Marches, Stage::World);

namespace {

/// The tutorial's scripted fleets have small ids of their own.
constexpr ObjectId kIdsReserved = 1000;
/// The opening's pirates, whose reports name them of level 1.
constexpr int kScriptedPirateLevel = 1;
// Counts the first journey too: the eighth arrival out of reach sends the fleet home.
constexpr int kMaxChaseLegs = 8;
/// A target may have moved this far since the route was planned and still be in reach.
constexpr float kReachSlack = 6;
/// The client draws a fleet by its own clock, so it may see it this far from where the core does.
constexpr float kCampSlack = 15;

// The agenda is left out because Load rebuilds it from each march's `until`. The last id is kept
// so that ids of removed marches are not given out again after a load.
struct SavedMarches {
    ObjectId lastId = 0;
    std::vector<March> marches;
    FIELDS(lastId, marches);
};

}  // namespace

bool March::IsOwn() const {
    return IsTroop() && IsSelf(owner);
}

// The part of the route flown by `at`, in proportion to the time gone. With `since` 100, `until`
// 200 and `at` 150, a route of length 80 gives its first 40. A journey of no seconds has `until` 0
// and takes the early return, so it does not reach the division.
Path March::Travelled(Time at) const {
    if (!moving || at >= until) return path;
    return FirstPartOf(path, Length(path) * static_cast<float>(at - since) / static_cast<float>(until - since));
}

int March::LoadWeight() const {
    int weight = 0;
    for (const Stack& stack : load) weight += stack.amount;
    return weight;
}

March* Marches::Find(ObjectId id) {
    const auto found = m_Marches.find(id);
    return found == m_Marches.end() ? nullptr : &found->second;
}

March* Marches::FindTroop(PlayerId owner, int troop) {
    for (auto& [id, march] : m_Marches) {
        if (march.IsTroop() && march.owner == owner && march.troop == troop) return &march;
    }
    return nullptr;
}

// The visitor must not remove the march it is given, as the loop still stands on that entry. Where
// gathers pointers first and suits that need.
void Marches::ForEach(const Listener& visit) const {
    for (const auto& [id, march] : m_Marches) visit(march);
}

std::vector<March*> Marches::Where(const std::function<bool(const March&)>& wanted) {
    std::vector<March*> found;
    for (auto& [id, march] : m_Marches) {
        if (wanted(march)) found.push_back(&march);
    }
    return found;
}

std::vector<March*> Marches::Inside(ObjectId host) {
    return Where([&](const March& march) { return march.inside == host; });
}

// A fleet inside another is wherever its host is; if the host is gone, its own path counts. The
// end of the path is read without a test, so a march must have at least one point in it.
Spot Marches::PositionOf(const March& march) {
    const March* host = Find(march.inside);
    const March& carrier = host ? *host : march;
    return carrier.moving ? carrier.Travelled(Moment()).back() : carrier.path.back();
}

// A named march comes first, then a base, then a map object, then the bare spot. Map 0 in the
// answer means there is nothing to aim at, while id 0 with a map means empty space. For a fleet
// that is not a troop, `owner` holds its data row, so it goes into `dataId` and the target has no
// owner.
Target Marches::Resolve(const Order& order) {
    if (order.march != 0) {
        const March* march = Find(order.march);
        if (!march) return {};
        const bool troop = march->IsTroop();
        return {march->id,  march->type,       troop ? 0 : static_cast<int>(march->owner), troop ? march->owner : 0,
                march->map, PositionOf(*march)};
    }
    const Chart* chart = The<Charts>().Find(order.map);
    if (!chart || !chart->bounds.Contains(order.spot)) return {};
    const Cell cell = Cell::At(order.map, order.spot);
    if (const PlayerId owner = The<Neighbours>().OwnerAt(cell)) {
        return {cell.Key(), ObjectType::PLAYER_BASE, 0, owner, cell.map, cell.ToSpot()};
    }
    if (const MapObject* object = The<MapObjects>().Find(cell)) {
        return {cell.Key(), object->type, object->dataId, object->owner, cell.map, cell.ToSpot()};
    }
    return {.map = order.map, .spot = order.spot};
}

Result Marches::OrderTroop(int troopId, const Order& order, Goods load) {
    March* march = FindTroop(The<Player>().Id(), troopId);
    const Troop* troop = The<Troops>().Find(troopId);
    if (!march && !troop) return kInvalid;
    // The tutorial's fights against its scripted pirates are played out by its own reports; the troop stays as it
    // is. Each is won once: its spoils are paid and its report filed as for any pirate beaten, and the quests and the
    // lord's record count it.
    if (order.march != 0 && The<Tutorial>().IsScriptedFoe(order.march)) {
        // When Beat says no, the order still succeeds but pays and reports nothing.
        if (The<Tutorial>().Beat(order.march)) {
            const Cell home = The<Neighbours>().Home();
            const Target pirate{.id = order.march,
                                .type = ObjectType::BARBARIAN,
                                .dataId = Tutorial::ScriptedFoeRow(order.march),
                                .map = home.map,
                                .spot = home.ToSpot()};
            The<Victories>().Note(pirate);
            WinScriptedFight(troop ? FleetOf(*troop) : march->fleet, pirate);
            offline::Announce(Deed{DeedKind::PirateBeaten, kScriptedPirateLevel});
        }
        return kSuccess;
    }
    if (march) return Give(*march, order);
    // The troop cannot be null here: one of the two was found, and it was not the march. Going
    // home is refused because a troop without a march has no journey to break off.
    if (troop->state != FreeGoState::IN_HOME || order.state == FreeGoState::GO_HOME) return kFail;
    March departing;
    departing.owner = The<Player>().Id();
    departing.troop = troopId;
    departing.fleet = FleetOf(*troop);
    departing.load = std::move(load);
    return Launch(std::move(departing), order);
}

Result Marches::FormAndOrder(const TroopOrder& troop, const Order& order, Goods load, int& troopId) {
    if (const Result formed = The<Troops>().Form(troop, troopId); formed != kSuccess) return formed;
    const Result sent = OrderTroop(troopId, order, std::move(load));
    // The exchange hands Disband the new id and leaves the caller with 0, so no id of a disbanded
    // troop gets out.
    if (sent != kSuccess) The<Troops>().Disband(std::exchange(troopId, 0));
    return sent;
}

// Works on its own copy until the order is planned and paid for, so a refusal leaves nothing on
// the map. The one-point path at home gives MakePlan a place to start the route from.
Result Marches::Launch(March march, const Order& order, ObjectId* id) {
    const Cell home = The<Neighbours>().HomeOf(march.owner);
    march.map = home.map;
    march.path = {home.ToSpot()};
    Plan plan;
    if (const Result planned = MakePlan(march, order, plan); planned != kSuccess) return planned;
    if (const Result paid = Charge(march, order, plan.target); paid != kSuccess) return paid;
    March& added = Add(std::move(march));
    // Handed out before Follow runs the rules, so the id is already in place when `depart` is
    // called.
    Store(id, added.id);
    Follow(added, order, std::move(plan));
    return kSuccess;
}

// Skips planning, `check` and cost, so it also serves states whose `check` refuses all orders,
// such as the pirates' patrol.
March& Marches::Station(March march, const Order& order) {
    march.map = order.map;
    march.path = {order.spot};
    march.order = order;
    march.target = {.map = order.map, .spot = order.spot};
    March& added = Add(std::move(march));
    m_Rules.at(order.state).arrive(added);
    return added;
}

// Stops short of the price, so an order that passes here can still be refused for lack of
// resources. `seconds` is left alone on a refusal.
Result Marches::Preview(const March& march, const Order& order, int& seconds) {
    Plan plan;
    if (const Result planned = MakePlan(march, order, plan); planned != kSuccess) return planned;
    seconds = TravelSeconds(plan.path, march.fleet.pace, march.IsOwn() ? SpeedBonusFor(order.state) : 0);
    return kSuccess;
}

Result Marches::Give(March& march, const Order& order) {
    if (order.state == FreeGoState::GO_HOME) {
        SendHome(march);
        return kSuccess;
    }
    Plan plan;
    if (const Result planned = MakePlan(march, order, plan); planned != kSuccess) return planned;
    if (const Result paid = Charge(march, order, plan.target); paid != kSuccess) return paid;
    // Leave looks up the rules of the old order, so it must come before Follow replaces that
    // order. It comes after the last refusal, so a refused fleet goes on with what it was doing.
    Leave(march);
    Follow(march, order, std::move(plan));
    return kSuccess;
}

// Plans the same order afresh from where the fleet is now. The order does not end, so `leave` is
// not called, but `depart` runs again through Follow.
void Marches::CarryOn(March& march) {
    Plan plan;
    if (march.order.state == FreeGoState::GO_HOME || MakePlan(march, march.order, plan) != kSuccess) {
        return SendHome(march);
    }
    Follow(march, march.order, std::move(plan));
}

void Marches::SendHome(March& march) {
    const Cell home = The<Neighbours>().HomeOf(march.owner);
    const Passage passage{The<Neighbours>().GuildOf(march.owner), true};
    std::optional<Path> path;
    if (home.map == march.map) path = PlanRoute(home.map, PositionOf(march), home.ToSpot(), passage);
    // Remove calls Leave itself, so this return has to come before the call below, or `leave`
    // would run twice.
    if (!path) return Remove(march);
    Leave(march);
    const Order order = Order::To(FreeGoState::GO_HOME, home);
    Follow(march, order, {Resolve(order), std::move(*path)});
}

void Marches::TurnBack(March& march, Result why) {
    if (march.IsOwn()) Post([why] { ReportRefusal(why); });
    SendHome(march);
}

// Writes to nothing but `plan`, which lets Preview share it with real orders. The target must be
// known before `check` runs, since the rules judge it.
Result Marches::MakePlan(const March& march, const Order& order, Plan& plan) {
    const auto rules = m_Rules.find(order.state);
    if (rules == m_Rules.end()) return kInvalid;
    plan.target = Resolve(order);
    if (plan.target.map == 0) return order.march != 0 ? kTargetGone : kBadPosition;
    if (plan.target.map != march.map) return kNoWayThere;
    if (rules->second.check) {
        if (const Result result = rules->second.check(march, plan.target); result != kSuccess) return result;
    }
    // A camp is pitched on the spot itself; other orders stop at the stand-off distance of their
    // target.
    const bool camps = order.state == FreeGoState::IN_CAMP;
    const std::optional<Path> path =
        PlanRoute(march.map, PositionOf(march), plan.target.spot, {The<Neighbours>().GuildOf(march.owner)},
                  camps ? 0 : StandOff(plan.target.type, plan.target.dataId));
    if (!path) return kNoWayThere;
    plan.path = *path;
    return kSuccess;
}

// Fleets that are not the player's and orders without a price pass without touching the wallet.
// MakePlan has already found the rules, so the lookup succeeds.
Result Marches::Charge(const March& march, const Order& order, const Target& target) {
    const MarchRules& rules = m_Rules.at(order.state);
    return !march.IsOwn() || !rules.cost || The<Wallet>().Charge(rules.cost(march, target), Cause::kPrice)
               ? kSuccess
               : kNotEnoughResources;
}

void Marches::Follow(March& march, const Order& order, Plan plan) {
    march.order = order;
    march.target = plan.target;
    // Clears what the last order left behind. Arrive depends on this and writes its own count back
    // afterwards.
    march.count = 0;
    march.foe = 0;
    march.battle = 0;
    const MarchRules& rules = m_Rules.at(order.state);
    if (order.state != FreeGoState::IN_CAMP) {
        Travel(march, order.state, std::move(plan.path));
        if (rules.depart) rules.depart(march);
    } else if (Length(plan.path) > kCampSlack) {
        // The state shown is GO_FOG while the order stays IN_CAMP, so the arrival runs the camp's
        // rules. A camp ordered 40 away is flown to like this; one 10 away is made at once below.
        Travel(march, FreeGoState::GO_FOG, std::move(plan.path));
    } else {
        march.path = {march.path.front(), order.spot};
        // Must be cleared before `arrive`: Stay would otherwise cut the new path by the times of
        // the old journey, and the fleet would not stand on the ordered spot.
        march.moving = false;
        march.inside = 0;
        rules.arrive(march);
    }
}

void Marches::Travel(March& march, int state, Path path) {
    const int seconds = TravelSeconds(path, march.fleet.pace, march.IsOwn() ? SpeedBonusFor(state) : 0);
    march.path = std::move(path);
    march.moving = true;
    march.inside = 0;
    Schedule(march, state, seconds);
}

void Marches::Stay(March& march, int state, int seconds, ObjectId inside) {
    // Cuts the route to the part flown, so that its end is where the fleet stops. This needs
    // `moving`, `since` and `until` as they were during the journey, hence it comes first.
    march.path = march.Travelled(Moment());
    march.moving = false;
    march.inside = inside;
    Schedule(march, state, seconds);
}

void Marches::Repeat(March& march, int seconds) {
    // The entry is found by the old `until`, so it goes before that changes. When Tick has just
    // taken it out, erasing does nothing. An `until` of 0 afterwards means that no step is
    // planned.
    m_Agenda.erase({march.until, march.id});
    march.until = seconds > 0 ? Moment() + seconds : 0;
    if (march.until != 0) m_Agenda.emplace(march.until, march.id);
}

void Marches::Schedule(March& march, int state, int seconds) {
    march.state = state;
    // Counted from the played moment: a fleet due at 1000 that is sent on for 200 seconds is due
    // at 1200, even if the clock already shows 1300, and the same tick plays that step too.
    march.since = Moment();
    Repeat(march, seconds);
    if (march.IsOwn()) The<Troops>().SetState(march.troop, state);
    Announce(march);
}

void Marches::Remove(March& march) {
    // A second removal of the same march does nothing, so its load is not delivered twice.
    if (!Find(march.id)) return;
    Leave(march);
    m_Agenda.erase({march.until, march.id});
    // The node is kept rather than destroyed, so `march` stays valid for the lines below and for
    // callers up the stack until the next Tick clears the list.
    m_Removed.push_back(m_Marches.extract(march.id));
    if (march.IsOwn()) The<Troops>().ReturnHome(march.troop, march.load);
    for (const Listener& listener : m_RemovalListeners) listener(march);
}

void Marches::Announce(const March& march) {
    for (const Listener& listener : m_ChangeListeners) listener(march);
}

March& Marches::Add(March march) {
    // The first id given out is 1001. The number keeps rising, so an id is not used again until
    // Reset.
    m_LastId = std::max(m_LastId, kIdsReserved) + 1;
    march.id = m_LastId;
    return m_Marches.emplace(m_LastId, std::move(march)).first->second;
}

void Marches::Leave(March& march) {
    const auto rules = m_Rules.find(march.order.state);
    if (rules != m_Rules.end() && rules->second.leave) rules->second.leave(march);
}

// A fleet whose order has no rules, which a loaded world may hold, goes home instead of being
// stuck. Otherwise a due step means arrival for a moving fleet and the end of a wait for a
// standing one.
void Marches::Advance(March& march) {
    const auto rules = m_Rules.find(march.order.state);
    if (rules == m_Rules.end()) return SendHome(march);
    if (march.moving) return Arrive(march);
    rules->second.wake ? rules->second.wake(march) : SendHome(march);
}

void Marches::Arrive(March& march) {
    march.moving = false;
    // Resolved again because the target may have moved or gone since the route was planned. One
    // that has gone has id 0, skips the chase and is left to `arrive`.
    const Target target = Resolve(march.order);
    const float reach = StandOff(target.type, target.dataId) + kReachSlack;
    if (march.order.march != 0 && target.id != 0 && Distance(march.path.back(), target.spot) > reach) {
        const int legs = march.count + 1;
        legs < kMaxChaseLegs ? CarryOn(march) : SendHome(march);
        // Written last because Follow has just set the count to 0. The march may have been removed
        // by now, but its node is still held.
        march.count = legs;
        return;
    }
    march.target = target;
    m_Rules.at(march.order.state).arrive(march);
}

void Marches::Connect() {
    SetRules(FreeGoState::GO_HOME, {.arrive = [this](March& march) { Remove(march); }});
    // Without `wake` and with no seconds given to Stay, a camp lasts until another order comes.
    SetRules(FreeGoState::IN_CAMP, {.arrive = [this](March& march) {
                 march.target = {.map = march.map, .spot = march.path.back()};
                 Stay(march, FreeGoState::IN_CAMP);
             }});
}

void Marches::Tick() {
    // Ends the life of marches removed since the last tick; pointers to them must not be kept
    // beyond this.
    m_Removed.clear();
    m_Moment = 0;
    while (!m_Agenda.empty() && m_Agenda.begin()->first <= Now()) {
        // Taken out before it is played, so the step cannot run twice. Steps due at the same time
        // go by lowest id.
        const auto [due, id] = m_Agenda.extract(m_Agenda.begin()).value();
        m_Moment = due;
        Advance(m_Marches.at(id));
    }
    m_Moment = 0;
}

// Rules and listeners stay, since Connect registers them and a new world needs them too.
void Marches::Reset() {
    m_Marches.clear();
    m_Agenda.clear();
    m_LastId = 0;
    m_Moment = 0;
}

engine::Json Marches::Save() const {
    SavedMarches saved{m_LastId, {}};
    ForEach([&](const March& march) { saved.marches.push_back(march); });
    return engine::ToJson(saved);
}

void Marches::Load(const engine::Json& json) {
    SavedMarches saved;
    engine::FromJson(json, saved);
    m_LastId = saved.lastId;
    for (March& march : saved.marches) {
        if (march.path.empty()) throw engine::ParseError("a saved march has no path");
        // Every step that was due had been taken when the world was saved, which is now.
        if (march.until != 0 && march.until < Now()) throw engine::ParseError("a saved march was due before the save");
        // Marches without a due time stay out of the agenda and wait for an order. One due exactly
        // now is accepted and played by the next tick.
        if (march.until != 0) m_Agenda.emplace(march.until, march.id);
        m_Marches[march.id] = std::move(march);
    }
}

}  // namespace offline
