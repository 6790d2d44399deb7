/*
 * Runs joint attacks from opening to their end. Start stores a rally and stations its leader at
 * home; others join by marching to that base, wait inside the leader's march, and SetOut sends
 * them off together when the wait is over. The rules and listeners set in Connect tie this to
 * Marches, Battles and Guilds, so much of the code runs as a reaction to what marches do. A march
 * belongs to a rally through its rally id, and Close is the one place that ends a rally: it clears
 * that id before any march is sent on, so that the reactions find nothing more to end.
 */
#include "offline_core/guild/Rallies.h"

#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/NeighbourLife.h"
#include "offline_core/galaxy/marches/Routes.h"
#include "offline_core/player/Player.h"

namespace offline {

OFFLINE_DOMAIN(Rallies, Stage::Progress);

namespace {

/// A rally holds as much as this many of its leader's troops.
constexpr int kTroopsPerRally = 5;

// An object type that is not listed here cannot be rallied against: AttackOn leaves its state at
// 0, and Start refuses that.
constexpr std::pair<int, int> kAttackByType[] = {
    {ObjectType::PLAYER_BASE, FreeGoState::GO_PLAYERHOME},
    {ObjectType::TROOP, FreeGoState::GO_PLAYER},
    {ObjectType::BARBARIAN, FreeGoState::GO_BARBARIAN},
    {ObjectType::USE_MONSTER, FreeGoState::GO_BARBARIAN},
    {ObjectType::BARBARIAN_BASE, FreeGoState::GO_BAR_BASE},
    {ObjectType::STAR_CICLE, FreeGoState::GO_STAR},
    {ObjectType::LEAGUE_GATE, FreeGoState::GO_GATE},
    {ObjectType::LEAGUE_BASE, FreeGoState::GO_LEAGUE_BASE},
    {ObjectType::LEAGUE_SATELLITE, FreeGoState::GO_LEAGUE_SATEL},
};

Goods EntryFee(const Target& target) {
    const LevelData* level = LevelOfObject(target.dataId);
    // Missing level data or a cost of 0 gives an empty price, so the attack is free.
    return level && level->m_ActivePowerCost > 0 ? Goods{{kActionPoints, level->m_ActivePowerCost}} : Goods{};
}

bool IsHostile(const Rally& rally) {
    return IsFellow(rally.target.owner) && !IsFellow(rally.creator);
}

void WarnOf(const Rally& rally) {
    // The leader's march is used unchecked, so a rally must have its leader in place before this
    // is called.
    if (IsHostile(rally)) guildNews.threatChanged.Post(rally.creator, The<Marches>().Find(rally.leader)->troop);
}

}  // namespace

Order Rallies::AttackOn(ObjectId target) {
    Order order = IsCellKey(target) ? Order::To(0, Cell::FromKey(target)) : Order::Against(0, target);
    const int type = The<Marches>().Resolve(order).type;
    for (const auto& [attacked, state] : kAttackByType) {
        if (attacked == type) order.state = state;
    }
    return order;
}

int Rallies::CapacityUnder(const std::vector<int>& captains) {
    // Captains with a capacity of 2000 can lead a rally of 10000 ships.
    return The<Troops>().Capacity(captains) * kTroopsPerRally;
}

std::vector<March*> Rallies::MembersOf(const Rally& rally) {
    std::vector<March*> members = The<Marches>().Where([&](const March& march) { return march.rally == rally.id; });
    // The others keep their order behind the leader. Disband depends on the leader being first, as
    // it walks the list backwards to send it home last.
    std::ranges::stable_partition(members, [&](const March* march) { return march->id == rally.leader; });
    return members;
}

int Rallies::ShipsIn(const Rally& rally) {
    int ships = 0;
    // Fleets still on their way count too, because they get their rally id at departure. Their
    // room is thus already taken.
    for (const March* member : MembersOf(rally)) ships += member->fleet.Ships();
    return ships;
}

std::vector<Rally> Rallies::Friendly() const {
    std::vector<Rally> found = All();
    std::erase_if(found, [](const Rally& rally) { return !IsFellow(rally.creator); });
    return found;
}

std::vector<Rally> Rallies::Hostile() const {
    std::vector<Rally> found = All();
    std::erase_if(found, std::not_fn(IsHostile));
    return found;
}

Result Rallies::Open(const TroopOrder& troop, const Order& attack, int wait) {
    March leader;
    leader.owner = The<Player>().Id();
    // The fee is checked before the troop is formed, so a player who cannot pay has nothing to
    // undo.
    if (!The<Wallet>().CanPay(EntryFee(The<Marches>().Resolve(attack)))) return kNotEnoughResources;
    if (const Result formed = The<Troops>().Form(troop, leader.troop); formed != kSuccess) return formed;
    const Troop& formed = *The<Troops>().Find(leader.troop);
    leader.fleet = FleetOf(formed);
    const Result result = Start(leader, attack, wait, CapacityUnder(formed.captains));
    // The troop was formed only for this rally and is broken up again when Start refuses.
    if (result != kSuccess) The<Troops>().Disband(leader.troop);
    return result;
}

Result Rallies::OpenAsNeighbour(PlayerId neighbour, const Order& attack, int wait) {
    const std::optional<March> leader = NeighbourMarch(neighbour);
    if (!leader) return kFail;
    // A fleet of 100 ships still opens a rally for 1000; one of 300 opens it for 1500.
    const Result started = Start(*leader, attack, wait, std::max(leader->fleet.Ships() * kTroopsPerRally, 1000));
    if (started != kSuccess) The<Battles>().Rejoin(*leader);
    return started;
}

// Common to the player and the neighbours. Nothing is stored until all checks have passed, so a
// refusal leaves no trace here, and the callers only have to take back the fleet.
Result Rallies::Start(March leader, const Order& attack, int wait, int capacity) {
    const GuildId guild = The<Neighbours>().GuildOf(leader.owner);
    if (guild == 0) return kNotInGuild;
    if (attack.state == 0) return kTargetGone;
    Rally rally{.creator = leader.owner,
                .attack = attack,
                .target = The<Marches>().Resolve(attack),
                .opened = Now(),
                .wait = wait,
                .capacity = capacity};
    for (const Rally& other : All()) {
        const bool rivalled =
            other.target.id == rally.target.id && The<Neighbours>().AreAllies(other.creator, rally.creator);
        // One rally for each creator is a rule that GatheringAt needs, as it finds a rally by its
        // creator alone. Allies also may not rally twice against the same target.
        if (rivalled || other.creator == rally.creator) return kAlreadyRallying;
    }
    const Cell home = The<Neighbours>().HomeOf(leader.owner);
    leader.map = home.map;
    leader.path = {home.ToSpot()};
    // The leader has to stand at its home before this, as the route starts there. The preview also
    // fills in the travel time of the rally.
    if (const Result way = The<Marches>().Preview(leader, attack, rally.marchSeconds); way != kSuccess) return way;

    leader.rally = rally.id = ++m_State.lastId;
    // Stored before the leader is stationed, because Arrive looks the rally up by its id and sends
    // the march home if there is none.
    m_State.rallies.push_back(rally);
    The<Marches>().Station(std::move(leader), JoinOrder(rally));
    if (IsSelf(rally.creator) && rally.target.owner != 0) ProvokeWar();
    if (IsFellow(rally.creator)) guildNews.rallyOpened.Post(rally.id);
    // The stored rally is read, not the local copy, whose leader is still 0: Arrive enters the
    // leader in the stored one.
    WarnOf(All().back());
    The<Guilds>().Log(guild, LogEntry::RallyOpened, NameOf(rally.creator));
    return kSuccess;
}

Order Rallies::JoinOrder(const Rally& rally) {
    return Order::To(FreeGoState::GO_RALLY_JOIN, The<Neighbours>().HomeOf(rally.creator));
}

// With a capacity of 1000 and 400 ships in the rally, the neighbour gets at most 300.
Result Rallies::JoinAsNeighbour(PlayerId neighbour, const Rally& rally) {
    // A neighbour takes at most half of the room that is left, so that there is always some for the player.
    const std::optional<March> march = NeighbourMarch(neighbour, (rally.capacity - ShipsIn(rally)) / 2);
    if (!march) return kFail;
    const Result launched = The<Marches>().Launch(*march, JoinOrder(rally));
    if (launched != kSuccess) The<Battles>().Rejoin(*march);
    return launched;
}

Rally* Rallies::GatheringAt(const Target& target) {
    // Joining marches head for the creator's base, so the owner of their target names the rally.
    return FindBy(m_State.rallies, &Rally::creator, target.owner);
}

Result Rallies::CheckJoin(const March& march, const Target& target) {
    const Rally* rally = GatheringAt(target);
    if (!rally || !The<Neighbours>().AreAllies(march.owner, rally->creator)) return kRallyGone;
    if (march.fleet.Ships() == 0) return kFleetHasNoShips;
    const auto isOwners = [&](const March* member) { return member->owner == march.owner; };
    // Each owner has at most one march in a rally, counting those still on the way. This also
    // keeps the creator from joining its own.
    if (std::ranges::any_of(MembersOf(*rally), isOwners)) return kAlreadyThere;
    if (ShipsIn(*rally) + march.fleet.Ships() > rally->capacity) return kNoRoomForShips;
    const std::optional<Path> path = PlanRoute(march.map, The<Marches>().PositionOf(march), target.spot,
                                               {The<Neighbours>().GuildOf(march.owner)}, StandOff(target.type, 0));
    if (!path) return kNoWayThere;
    const int bonus = march.IsOwn() ? SpeedBonusFor(FreeGoState::GO_RALLY_JOIN) : 0;
    // Arriving in the very second of departure is still in time: opened at 1000 with a wait of
    // 300, a trip of 300 begun at once is accepted, one of 301 is not.
    return !rally->marching && Now() + TravelSeconds(*path, march.fleet.pace, bonus) <= rally->Departure()
               ? kSuccess
               : kRallyTooLate;
}

void Rallies::Arrive(March& march) {
    Rally* rally = Find(march.rally);
    if (!rally) return The<Marches>().SendHome(march);
    const bool leads = march.owner == rally->creator;
    if (leads) rally->leader = march.id;
    // Only the leader gets a waiting time, and its end wakes the march and calls SetOut. The
    // others are placed inside the leader's march.
    The<Marches>().Stay(march, FreeGoState::IN_RALLY_JOIN, leads ? rally->wait : 0, leads ? 0 : rally->leader);
    if (!leads && IsFellow(rally->creator)) guildNews.rallyChanged.Post(rally->id, kSuccess);
}

void Rallies::Leave(March& march) {
    const Rally* rally = Find(march.rally);
    // What the leader does next shows whether the rally is setting out or has been given up.
    if (!rally || march.id == rally->leader) return;
    // Clearing the id frees the ships' room, and lets the owner join again.
    march.rally = 0;
    if (IsFellow(rally->creator)) guildNews.rallyLeft.Post(rally->id, march.owner);
}

void Rallies::SetOut(Rally& rally) {
    March& leader = *The<Marches>().Find(rally.leader);
    for (March* member : MembersOf(rally)) {
        // One who is due this very second has not been asked yet.
        if (member->moving && member->until <= rally.Departure()) Arrive(*member);
        // Whoever is not inside the leader by now has missed the departure and turns back. The
        // leader takes on the largest pace value among those that travel along.
        if (member != &leader && member->inside != leader.id)
            The<Marches>().SendHome(*member);
        else
            leader.fleet.pace = std::max(leader.fleet.pace, member->fleet.pace);
    }
    // Must be set before the order is given: the listener in Connect expects the attack only from
    // a marching rally, and would otherwise take the new order for giving up.
    rally.marching = true;
    if (The<Marches>().Give(leader, rally.attack) != kSuccess) return Disband(rally.id, kOver);
    // The time from the preview is replaced by that of the real march, whose pace may have changed
    // with its members.
    rally.marchSeconds = static_cast<int>(leader.until - leader.since);
    if (IsFellow(rally.creator)) guildNews.rallySetOut.Post(rally.id, rally.marchSeconds);
    WarnOf(rally);
}

std::vector<March*> Rallies::Close(int id, Ending ending) {
    // A copy, because the stored rally is erased below while the news still needs its creator and
    // target. The id must belong to a rally.
    const Rally rally = *Find(id);
    const std::vector<March*> members = MembersOf(rally);
    EraseBy(m_State.rallies, &Rally::id, id);
    for (March* member : members) member->rally = 0;
    if (IsFellow(rally.creator)) guildNews.rallyEnded.Post(id, ending);
    // A troop of 0 takes back the warning that WarnOf gave.
    if (IsHostile(rally)) guildNews.threatChanged.Post(rally.creator, 0);
    return members;
}

void Rallies::Disband(int id, Ending ending) {
    const std::vector<March*> members = Close(id, ending);
    // The leader goes last, because the others start from where it is.
    for (auto member = members.rbegin(); member != members.rend(); ++member) The<Marches>().SendHome(**member);
}

Result Rallies::CallOff(int id) {
    const Rally* rally = Find(id);
    if (!rally) return kRallyGone;
    if (!IsSelf(rally->creator)) return kNoAuthority;
    Disband(id, kCalledOff);
    return kSuccess;
}

Result Rallies::Kick(int id, PlayerId player) {
    const Rally* rally = Find(id);
    if (!rally) return kRallyGone;
    // The creator may send anybody away, and others only themselves.
    if (!IsSelf(rally->creator) && !IsSelf(player)) return kNoAuthority;
    if (rally->marching) return kRallyTooLate;
    for (March* member : MembersOf(*rally)) {
        // The leader cannot go this way, as that would end the rally; CallOff is for that. One
        // match is enough, since CheckJoin admits one march for each owner.
        if (member->owner != player || member->id == rally->leader) continue;
        The<Marches>().SendHome(*member);
        return kSuccess;
    }
    return kInvalid;
}

void Rallies::FollowTarget(Rally& rally) {
    const bool isBase = rally.target.type == ObjectType::PLAYER_BASE;
    // A base may move while the rally gathers, so the attack is aimed anew at where its owner
    // lives now.
    if (isBase) rally.attack = Order::To(rally.attack.state, The<Neighbours>().HomeOf(rally.target.owner));
    const Target target = The<Marches>().Resolve(rally.attack);
    // Something else, or nothing, is there now. Disband erases the rally, so the reference must
    // not be used after it.
    if (target.type != rally.target.type) return Disband(rally.id, kOver);
    // The stored target is renewed each time, but news goes out only when its cell has changed.
    if (std::exchange(rally.target, target).GetCell() == target.GetCell()) return;
    if (IsFellow(rally.creator)) guildNews.rallyTargetMoved.Post(rally.id);
    WarnOf(rally);
}

void Rallies::Connect() {
    MarchRules rules;
    rules.check = [this](const March& march, const Target& target) { return CheckJoin(march, target); };
    // Those who join pay the fee of the rally's target, not of the base they march to.
    rules.cost = [this](const March&, const Target& target) { return EntryFee(GatheringAt(target)->target); };
    rules.depart = [this](March& march) {
        const Rally& rally = *GatheringAt(march.target);
        march.rally = rally.id;
        The<Marches>().Announce(march);
        if (march.IsOwn() && rally.target.owner != 0) ProvokeWar();
        if (IsFellow(rally.creator)) guildNews.rallyJoined.Post(rally.id);
    };
    rules.arrive = [this](March& march) { Arrive(march); };
    rules.wake = [this](March& leader) { SetOut(*Find(leader.rally)); };
    rules.leave = [this](March& march) { Leave(march); };
    The<Marches>().SetRules(FreeGoState::GO_RALLY_JOIN, std::move(rules));

    The<Marches>().OnChanged([this](const March& march) {
        const Rally* rally = march.rally != 0 ? Find(march.rally) : nullptr;
        if (!rally || march.id != rally->leader) return;
        // A gathering leader should hold the order to join, and a marching one the attack. Any
        // other order means that the leader has turned to something else, which ends the rally.
        const Order& expected = rally->marching ? rally->attack : JoinOrder(*rally);
        if (march.order.state == expected.state && march.order.spot == expected.spot &&
            march.order.march == expected.march)
            return;
        for (March* member : Close(rally->id, kOver)) {
            // The leader keeps the order that it has just been given; only the others are sent
            // home.
            if (member != &march) The<Marches>().SendHome(*member);
        }
    });
    The<Marches>().OnRemoved([this](const March& march) {
        if (const Rally* rally = FindBy(m_State.rallies, &Rally::leader, march.id)) Disband(rally->id, kOver);
    });
    The<Battles>().OnEnded([this](const BattleOutcome& outcome) {
        // Rally ids start at 1, so an attacker without a rally finds none here. The returned
        // marches are not sent anywhere by this listener.
        if (Find(outcome.attacker.rally)) Close(outcome.attacker.rally, kOver);
    });
    The<Guilds>().OnLeft([this](PlayerId player) {
        for (March* march :
             The<Marches>().Where([&](const March& it) { return it.owner == player && it.rally != 0; })) {
            // Now that its creator is a stranger, the guild would not hear of the end.
            if (Find(march->rally)->leader == march->id) guildNews.rallyEnded.Post(march->rally, kOver);
            // When this march leads, the order home makes the listener above close the rally and
            // send the others back as well.
            The<Marches>().SendHome(*march);
        }
    });
}

void Rallies::Greet() {
    for (const Rally& rally : Friendly()) guildNews.rallyOpened.Post(rally.id);
    for (const Rally& rally : Hostile()) WarnOf(rally);
}

void Rallies::Tick() {
    // Runs over a copy, because FollowTarget may disband a rally and so erase it from the list.
    // Once a rally is marching, its target is no longer followed here.
    for (const Rally& rally : std::vector(All())) {
        if (!rally.marching) FollowTarget(*Find(rally.id));
    }
}

}  // namespace offline
