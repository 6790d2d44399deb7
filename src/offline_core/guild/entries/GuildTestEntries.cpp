#include "core_api/enums/SequenceType.h"
#include "offline_core/frame/Dice.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/NeighbourLife.h"
#include "offline_core/guild/Help.h"
#include "offline_core/guild/Rallies.h"
#include "offline_core/guild/Reactor.h"
#include "offline_core/guild/Territories.h"
#include "offline_core/guild/entries/Entries.h"
#include "offline_core/home/Buildings.h"
#include "offline_core/player/Queues.h"

using namespace offline;

// Places are given in tiles from the player's base, and neighbours by their number from 0; -1 is the player.

namespace {

constexpr int kLastBuildingPosition = 40;

PlayerId PlayerAt(const TestArguments& arguments, std::size_t index) {
    const PlayerId player = arguments.Int(index) < 0 ? The<Player>().Id() : kFirstNeighbour + arguments.Int(index);
    Require(The<Neighbours>().Find(player).has_value(), "there is no such neighbour");
    return player;
}

PlayerId FellowAt(const TestArguments& arguments, std::size_t index) {
    Require(IsFellow(PlayerAt(arguments, index)), "that is no member of the player's guild");
    return PlayerAt(arguments, index);
}

Guild& GuildAt(const TestArguments& arguments, std::size_t index) {
    Guild* guild = The<Guilds>().Find(arguments.Int(index));
    Require(guild != nullptr, "there is no such guild");
    return *guild;
}

}  // namespace

/// GuildJob player job: gives a member of the player's guild that `eGuildJob`.
OFFLINE_TEST_ENTRY(GuildJob) {
    const PlayerId member = FellowAt(arguments, 0);
    const int job = arguments.Int(1);
    const bool ranked = job >= eGuildJob::R1 && job <= eGuildJob::R4;
    const bool post = job >= eGuildJob::Consultant_0 && job <= eGuildJob::Consultant_3;
    Require(job == eGuildJob::R5 || ranked || post, "there is no such job");
    Require(member != OwnOrBlank().Leader(), "name another leader first");
    The<Guilds>().Appoint(*The<Guilds>().Own(), member, job);
}

/// LeaveGuild player: takes a member out of the player's guild.
OFFLINE_TEST_ENTRY(LeaveGuild) {
    Require(FellowAt(arguments, 0) != OwnOrBlank().Leader(), "name another leader first");
    The<Guilds>().Remove(FellowAt(arguments, 0), LogEntry::Left);
}

/// Applicant [note]: the next neighbour without a guild applies to the player's, which from then on takes applications.
OFFLINE_TEST_ENTRY(Applicant) {
    Guild* guild = The<Guilds>().Own();
    Require(guild != nullptr, "the player has no guild");
    guild->needsApplication = true;
    const std::string note(arguments.Count() > 0 ? arguments.Text(0) : "May I join?");
    const auto applies = [&](const Base& base) { return The<Guilds>().Apply(base.id, guild->id, note) == kSuccess; };
    Require(std::ranges::any_of(The<Neighbours>().All(), applies), "nobody can apply");
}

/// Invitation guild: that guild invites the player.
OFFLINE_TEST_ENTRY(Invitation) {
    The<Guilds>().InvitePlayer(GuildAt(arguments, 0));
}

/// HelpRequest neighbour [queue type]
OFFLINE_TEST_ENTRY(HelpRequest) {
    The<Help>().AskAsNeighbour(FellowAt(arguments, 0), arguments.IntOr(1, 1));
}

/// GuildGift neighbour [item]: that member's deed gives the player a core.
OFFLINE_TEST_ENTRY(GuildGift) {
    The<Reactor>().GiveCore(FellowAt(arguments, 0), Reactor::kPiratesBeaten, arguments.IntOr(1, Reactor::kCommonCore));
}

/// GuildBuilding guild row dx dy: puts up a finished building.
OFFLINE_TEST_ENTRY(GuildBuilding) {
    const Cell cell = The<Neighbours>().Home().PlusTiles(arguments.Int(2), arguments.Int(3));
    Require(!The<Territories>().Find(cell.Key()), "a building stands there");
    The<Territories>().Grant(GuildAt(arguments, 0).id, arguments.Int(1), cell);
}

namespace {

bool HasShipsAtHome(PlayerId neighbour) {
    return The<Battles>().AtHome(neighbour).Ships() > 0;
}

/// Two fights over bases: a rival raids the first member's base, and that member raids the rival's. Each is the first
/// of its side with ships at home, and sends half of them, so that each raid meets the half that stays.
void StageRaids(const Guild& guild) {
    const Member* fellow = FindBy(
        guild.members, [](const Member& member) { return !IsSelf(member.id) && HasShipsAtHome(member.id); }, true);
    const auto isRival = [&](const Base& base) {
        return base.guild != 0 && base.guild != guild.id && HasShipsAtHome(base.id);
    };
    const std::vector<Base> bases = The<Neighbours>().All();
    const auto rival = std::ranges::find_if(bases, isRival);
    Require(fellow != nullptr && rival != bases.end(), "there is nobody to fight");
    for (const auto& [raider, victim] : {std::pair{rival->id, fellow->id}, std::pair{fellow->id, rival->id}}) {
        std::optional<March> fleet = NeighbourMarch(raider, (The<Battles>().AtHome(raider).Ships() + 1) / 2);
        Require(fleet.has_value(), "the raider has no fleet to spare");
        const Cell target = The<Neighbours>().HomeOf(victim);
        March& out = The<Marches>().Station(std::move(*fleet), Order::To(FreeGoState::IN_CAMP, target.PlusTiles(2, 2)));
        RequireSuccess(The<Marches>().Give(out, Order::To(FreeGoState::GO_PLAYERHOME, target)));
    }
}

}  // namespace

/// GuildFeatures: what the guild's windows show at their fullest. The guild's bases burn, a satellite is being built
/// and a helium planet is held near the player's base; two members ask for help, and so does the player.
OFFLINE_TEST_ENTRY(GuildFeatures) {
    const Guild* guild = The<Guilds>().Own();
    Require(guild != nullptr, "the player has no guild");
    Territories& territories = The<Territories>();
    for (const Outpost& base : territories.Of(guild->id, ObjectType::LEAGUE_BASE)) {
        if (Outpost* burning = territories.Find(base.Key())) territories.SetOnFire(*burning);
    }
    Dice dice(guild->id);
    const Cell home = The<Neighbours>().Home();
    constexpr int kSatellite = 20301, kHeliumPlanet = 20101;
    for (const auto& [dataId, dx, dy] : {std::tuple{kSatellite, -8, 6}, std::tuple{kHeliumPlanet, 10, 8}}) {
        const auto cell =
            The<MapObjects>().FreeCellNear(home.PlusTiles(dx, dy), 0, 4 * kCellsPerTile, SizeOfObject(dataId), dice);
        Require(cell.has_value(), "no room near the player's base");
        territories.Grant(guild->id, dataId, *cell);
        if (dataId != kSatellite) continue;
        Outpost* building = territories.Find(cell->Key());
        building->flags |= GuildBuildingFlag::FLAG_CONSTRUCTING;
        building->started = Now();
    }
    int asked = 0;
    for (const Member& member : guild->members) {
        if (IsSelf(member.id) || asked == 2) continue;
        The<Help>().AskAsNeighbour(member.id, asked++ == 0 ? SequenceType::BUILD : SequenceType::TECH);
    }
    StageRaids(*guild);

    // The player's own request needs a job of theirs: the first building that can be raised is.
    const Job* own = The<Queues>().First(SequenceType::BUILD);
    for (int position = 1; !own && position <= kLastBuildingPosition; ++position) {
        if (The<Buildings>().Upgrade(position, false) == kSuccess) own = The<Queues>().First(SequenceType::BUILD);
    }
    Require(own != nullptr, "no building can be raised");
    RequireSuccess(The<Help>().Ask(own->type, own->id));
}

/// GuildRaids: the guild's two fights over bases, staged again; each lasts until its battle ends.
OFFLINE_TEST_ENTRY(GuildRaids) {
    const Guild* guild = The<Guilds>().Own();
    Require(guild != nullptr, "the player has no guild");
    StageRaids(*guild);
}

/// NeighbourRally neighbour dx dy seconds: opens a rally against what stands there. The rival 1 against (-6, -5)
/// is an enemy's rally on a member of the player's guild.
OFFLINE_TEST_ENTRY(NeighbourRally) {
    const Cell cell = The<Neighbours>().Home().PlusTiles(arguments.Int(1), arguments.Int(2));
    RequireSuccess(
        The<Rallies>().OpenAsNeighbour(PlayerAt(arguments, 0), Rallies::AttackOn(cell.Key()), arguments.Int(3)));
}

/// RallyCrowd count: neighbours open rallies until the player's guild has that many rallies and attacks on its
/// members in all: its members against strangers' bases, then strangers against its members.
OFFLINE_TEST_ENTRY(RallyCrowd) {
    const int wanted = arguments.Int(0);
    const auto count = [] { return std::ssize(The<Rallies>().Friendly()) + std::ssize(The<Rallies>().Hostile()); };
    const std::vector<Base> bases = The<Neighbours>().All();
    const auto open = [&](bool byMember) {
        for (const Base& leader : bases) {
            if (IsSelf(leader.id) || IsFellow(leader.id) != byMember) continue;
            for (const Base& target : bases) {
                if (count() >= wanted) return;
                if (target.id == leader.id || IsFellow(target.id) == byMember || IsSelf(target.id)) continue;
                if (The<Rallies>().OpenAsNeighbour(leader.id, Rallies::AttackOn(target.cell.Key()), 3600) == kSuccess)
                    break;
            }
        }
    };
    open(true);
    open(false);
    Require(count() >= wanted, "the neighbours cannot open that many rallies");
}

/// JoinRally neighbour: joins the latest rally of the neighbour's guild.
OFFLINE_TEST_ENTRY(JoinRally) {
    const PlayerId neighbour = PlayerAt(arguments, 0);
    std::optional<Rally> latest;
    for (const Rally& rally : The<Rallies>().All()) {
        if (The<Neighbours>().AreAllies(rally.creator, neighbour)) latest = rally;
    }
    Require(latest.has_value(), "that guild has no rally");
    RequireSuccess(The<Rallies>().JoinAsNeighbour(neighbour, *latest));
}

/// NeighbourFreight neighbour resource amount: ships it to the player.
OFFLINE_TEST_ENTRY(NeighbourFreight) {
    std::optional<March> march = NeighbourMarch(FellowAt(arguments, 0), 0);
    Require(march.has_value(), "that neighbour has no troop left");
    march->load = {{arguments.Int(1), arguments.Int(2)}};
    RequireSuccess(The<Marches>().Launch(*march, Order::To(FreeGoState::GO_TRANSPORT, The<Neighbours>().Home())));
}

/// Guildless: the player leaves their guild, as a new player who has none would start.
OFFLINE_TEST_ENTRY(Guildless) {
    Require(OwnGuild() != 0, "the player has no guild");
    Require(!IsSelf(OwnOrBlank().Leader()), "name another leader first");
    The<Guilds>().Remove(The<Player>().Id(), LogEntry::Left);
}
