/*
 * Lets guild members station ships at each other's bases and at the guild's holdings, and makes
 * those that reach a finished planet mine it. Only a team's host and chosen leader are saved; its
 * members are worked out from the marches each time, so those still on the way count too. Connect
 * hands Marches the rules for support marches, which check the target, start the stay or the
 * mining, and settle the harvest on leaving. Tick sends home those left without ships or welcome.
 */
#include "offline_core/guild/Teams.h"

#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/events/Stellars.h"
#include "offline_core/galaxy/marches/Gathering.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/guild/Territories.h"

namespace offline {

OFFLINE_DOMAIN(Teams, Stage::Progress);

namespace {

constexpr int kShipsPerBase = 500;
constexpr int kShipsPerBaseLevel = 250;
constexpr int kShipsPerObject = 10'000;

std::int64_t HostOf(const Target& target) {
    return target.type == ObjectType::PLAYER_BASE ? target.owner : target.id;
}

GuildId HolderOf(std::int64_t host) {
    if (!IsCellKey(host)) return The<Neighbours>().GuildOf(host);
    if (const Outpost* outpost = The<Territories>().Find(host)) return outpost->guild;
    const std::optional<StellarInfo> stellar = The<Stellars>().Describe(Cell::FromKey(host));
    return stellar ? stellar->OccupyId : 0;
}

bool IsWelcome(const March& march, const Target& target) {
    const GuildId guild = The<Neighbours>().GuildOf(march.owner);
    const bool fixed = IsCellKey(target.id);
    // A guild of 0 has to be ruled out, or a player without a guild would be welcome wherever
    // HolderOf finds no holder, since that gives 0 too.
    return fixed && guild != 0 && HolderOf(HostOf(target)) == guild && HostOf(target) != march.owner;
}

/// Null unless it is a planet that can be mined.
const Outpost* MineAt(ObjectId key) {
    const Outpost* outpost = The<Territories>().Find(key);
    return outpost && outpost->type == ObjectType::LEAGUE_PLANET && outpost->IsFinished() ? outpost : nullptr;
}

Result Check(const March& march, const Target& target) {
    if (!IsWelcome(march, target)) return kNotAMember;
    if (march.fleet.Ships() == 0) return kFleetHasNoShips;
    if (MineAt(target.id) && march.LoadWeight() >= march.fleet.cargo) return kHoldIsFull;
    const Team team{HostOf(target)};
    // Marches on the way are counted, so they hold their room: with a capacity of 3000 and 2600 in
    // the team, 500 more are refused. The march itself is skipped because it may already be in the
    // list.
    int ships = march.fleet.Ships();
    for (const March* member : Teams::MembersOf(team)) {
        if (member->id == march.id) continue;
        if (member->owner == march.owner) return kAlreadyThere;
        ships += member->fleet.Ships();
    }
    return ships <= Teams::CapacityOf(team) ? kSuccess : kNoRoomForShips;
}

void StartMining(March& march, const Outpost& planet) {
    int unclaimed = planet.reserves;
    // Reserves fall only when a miner leaves, so what the others plan to take is set aside first:
    // of 1000 left with 700 claimed, a hold with room for 500 gets 300.
    for (const March* miner : The<Marches>().Inside(planet.Key())) unclaimed -= miner->count;
    march.count = std::clamp(march.fleet.cargo - march.LoadWeight(), 0, std::max(unclaimed, 0));
    const int seconds = GatherSeconds(objectTable.Get(planet.dataId), march.count, march.IsOwn());
    // At least a second, since 0 is the length Connect gives to a garrison's stay, which has no
    // work to finish.
    The<Marches>().Stay(march, FreeGoState::IN_MINING, std::max(seconds, 1), planet.Key());
    if (march.IsOwn()) guildNews.minerChanged.Post();
}

void StopMining(March& march) {
    const Harvest harvest = HarvestOf(march);
    if (harvest.gathered > 0) Add(march.load, {harvest.resource, harvest.gathered});
    The<Territories>().Deplete(march.inside, harvest.gathered);
    if (march.IsOwn()) guildNews.minerChanged.Post();
}

}  // namespace

Cell Team::GetCell() const {
    return IsCellKey(host) ? Cell::FromKey(host) : The<Neighbours>().HomeOf(host);
}

int Teams::IdOf(std::int64_t host) {
    if (IsCellKey(host) ? !The<MapObjects>().Find(host) : !The<Neighbours>().Find(host)) return 0;
    // Teams are only appended, because an id is a place in the list and must keep meaning the same
    // host. Appending may move the list, so a Team pointer from before the call must not be used
    // after it.
    if (!FindBy(m_State.teams, &Team::host, host)) m_State.teams.push_back({host});
    return static_cast<int>(FindBy(m_State.teams, &Team::host, host) - m_State.teams.data()) + 1;
}

Team* Teams::Find(std::int64_t id) {
    return id >= 1 && id <= std::ssize(m_State.teams) ? &m_State.teams[id - 1] : nullptr;
}

std::vector<March*> Teams::MembersOf(const Team& team) {
    return The<Marches>().Where([key = team.GetCell().Key()](const March& march) {
        return march.order.state == FreeGoState::GO_SUPPORT && march.target.id == key;
    });
}

ObjectId Teams::LeaderOf(const Team& team) {
    const std::vector<March*> members = MembersOf(team);
    // The chosen march may have gone since, so it leads only while it is still a member.
    if (FindBy(members, &March::id, team.leader)) return team.leader;
    return members.empty() ? 0 : members.front()->id;
}

int Teams::ShipsIn(const Team& team) {
    int ships = 0;
    for (const March* member : MembersOf(team)) ships += member->fleet.Ships();
    return ships;
}

int Teams::CapacityOf(const Team& team) {
    const std::optional<Base> base = The<Neighbours>().Find(team.host);
    // A cell key finds no base and gets the flat figure. A base of level 10 holds 500 + 250 * 10 =
    // 3000 ships.
    return base ? kShipsPerBase + kShipsPerBaseLevel * base->level : kShipsPerObject;
}

Result Teams::CheckCommand(std::int64_t id, ObjectId march) {
    const Team* team = Find(id);
    if (!team) return kInvalid;
    if (const auto members = MembersOf(*team); !FindBy(members, &March::id, march)) return kTargetGone;
    if (IsSelf(team->host)) return kSuccess;
    const bool ours = IsCellKey(team->host) && HolderOf(team->host) == OwnGuild();
    return ours ? The<Guilds>().Permit(Authority::Garrison) : kNoAuthority;
}

Result Teams::SetLeader(std::int64_t id, ObjectId march) {
    if (const Result may = CheckCommand(id, march); may != kSuccess) return may;
    Find(id)->leader = march;
    guildNews.teamChanged.Post(id);
    return kSuccess;
}

Result Teams::SendBack(std::int64_t id, ObjectId march) {
    const Result may = CheckCommand(id, march);
    // Players may call back their own ships without authority. CheckCommand looks for the march
    // before it looks at rights, so kNoAuthority means that the march is in the team and Find has
    // something to return.
    if (may != kSuccess && !(may == kNoAuthority && The<Marches>().Find(march)->IsOwn())) return may;
    The<Marches>().SendHome(*The<Marches>().Find(march));
    return kSuccess;
}

void Teams::Tell(const Notification<OnRespNotifyCallBack_Int>& news, const March& march) {
    if (const int id = IsFellow(march.owner) ? IdOf(HostOf(march.target)) : 0) news.Post(id);
}

void Teams::Connect() {
    MarchRules rules;
    rules.check = Check;
    rules.depart = [this](March& march) {
        Tell(guildNews.teamJoined, march);
        Tell(guildNews.teamChanged, march);
    };
    rules.arrive = [this](March& march) {
        // The holder can change while the march is under way, so the answer Check gave may be out
        // of date.
        if (!IsWelcome(march, march.target)) return The<Marches>().SendHome(march);
        if (const Outpost* planet = MineAt(march.target.id))
            StartMining(march, *planet);
        else
            The<Marches>().Stay(march, FreeGoState::IN_SUPPORT, 0, march.target.id);
        Tell(guildNews.teamChanged, march);
    };
    rules.leave = [this](March& march) {
        if (march.state == FreeGoState::IN_MINING) StopMining(march);
        Tell(guildNews.teamLeft, march);
        Tell(guildNews.teamChanged, march);
    };
    The<Marches>().SetRules(FreeGoState::GO_SUPPORT, std::move(rules));
}

void Teams::Tick() {
    const auto isStranded = [](const March& march) {
        // Tests a settled march against its target as it is now, so it goes home when the object
        // changes hands or its owner leaves the guild. Moving marches are left to the arrive rule.
        return march.order.state == FreeGoState::GO_SUPPORT && !march.moving &&
               (march.fleet.Ships() == 0 || !IsWelcome(march, The<Marches>().Resolve(march.order)));
    };
    for (March* march : The<Marches>().Where(isStranded)) The<Marches>().SendHome(*march);
}

}  // namespace offline
