#include "offline_core/mail/WarReports.h"

#include <algorithm>
#include <cmath>

#include "core_api/enums/MailEnums.h"
#include "offline_core/audit/WorldAudit.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/guild/Guilds.h"
#include "offline_core/home/Defence.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/player/Player.h"

namespace offline {
namespace {

using core_api::ReportType;

constexpr int kBuffSlots = 12;
constexpr int kWholeRate = 10'000;
constexpr int kResourceKinds = 4;
constexpr int kFirstBaseDesign = 5001;
constexpr int kMostSampleTroops = 16;
/// The row of `ObjectData` that names a player's fleet.
constexpr int kFleetRow = 6008;
/// The row of the report of a guild mate's base that the player's fleet helped to defend.
constexpr uint32_t kGuildMateAttacked = 222;

/// One side of the battle: its leader, and the fleets that fought for it.
struct Side {
    PlayerId player = 0;
    int objectType = 0;
    int objectDataId = 0;
    Cell at{};
    bool won = false;
    std::vector<std::pair<PlayerId, Fleet>> troops;  ///< The leader's first.
};

/// Ships towed home for repair are badly hit; only the rest are lost. A fleet that fought before goes into this fight
/// with what that fight left it.
WarLine LineOf(const Squadron& squadron) {
    const int fallen = squadron.Fallen();
    const int towed = std::clamp(squadron.towed, 0, fallen);
    return {.design = squadron.design, .before = squadron.count + fallen, .heavy = towed, .lost = fallen - towed};
}

std::vector<WarLine> LinesOf(const Fleet& fleet) {
    std::vector<WarLine> lines;
    for (const Squadron& squadron : fleet.ships) {
        if (squadron.count + squadron.Fallen() > 0) lines.push_back(LineOf(squadron));
    }
    return lines;
}

/// The ships of every troop of a side, a line a design.
std::vector<WarLine> LinesOf(const Side& side) {
    std::vector<WarLine> lines;
    for (const auto& [player, fleet] : side.troops) {
        for (const WarLine& line : LinesOf(fleet)) {
            const auto same = std::ranges::find(lines, line.design, &WarLine::design);
            if (same == lines.end()) {
                lines.push_back(line);
            } else {
                same->before += line.before;
                same->heavy += line.heavy;
                same->lost += line.lost;
            }
        }
    }
    return lines;
}

int PowerLost(const Side& side) {
    float power = 0;
    for (const auto& [player, fleet] : side.troops) {
        for (const Squadron& squadron : fleet.ships) power += squadron.power * squadron.Fallen();
    }
    return static_cast<int>(std::lround(power));
}

/// The attack, defence, hull, shield, precision and dodge that the player's buffs add; nobody else's are known.
std::vector<int> BuffsOf(PlayerId player) {
    std::vector<int> buffs(kBuffSlots, 0);
    if (!IsSelf(player)) return buffs;
    const Bonuses bonuses = PlayerBonuses();
    for (int i = 0; i <= static_cast<int>(Bonus::Dodge) - static_cast<int>(Bonus::Attack); ++i) {
        buffs[i] = bonuses.Whole(Bonus::Attack + i);
    }
    return buffs;
}

/// Only players' fleets are told troop by troop; a pirate or a monster is one whole.
bool IsPlayers(const Side& side) {
    return side.objectType == ObjectType::TROOP || side.objectType == ObjectType::PLAYER_BASE;
}

std::vector<int> AttachMembers(int report, const Side& side) {
    if (!IsPlayers(side)) return {};
    WarMembers members{.leader = side.player};
    for (const auto& [player, fleet] : side.troops) {
        WarTroop troop{
            .player = player, .playerName = NameOf(player), .leader = player == side.player, .ships = LinesOf(fleet)};
        for (const Officer& officer : fleet.captains) troop.captains.push_back(officer.id);
        members.troops.push_back(std::move(troop));
    }
    return {The<Mailbox>().Attach(report, ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL_MEMBER, {.members = members})};
}

int AttachRoster(int report, const Side& side) {
    WarRoster roster;
    std::vector<PlayerId> listed;
    for (const auto& [player, fleet] : side.troops) {
        if (!IsPlayers(side)) break;
        if (std::ranges::find(listed, player) != listed.end()) continue;  // a player of several troops is one player
        listed.push_back(player);
        const Base base = The<Neighbours>().Find(player).value_or(Base{});
        const int vip = IsSelf(player) ? The<Player>().Profile().vipLevel : 0;
        roster.players.push_back({.name = base.name,
                                  .level = base.level,
                                  .vip = vip,
                                  .map = base.cell.map,
                                  .x = base.cell.x,
                                  .y = base.cell.y});
    }
    return The<Mailbox>().Attach(report, ReportType::PLAYER_BASE_WAR_PLAYER_MAIL_LIST, {.roster = roster});
}

/// A side's account tells the whole side: the ships and losses of every troop, and the leader's captains.
WarAccount AccountOf(const Side& side, const Side& foe, Cell battle, int key) {
    const Fleet& fleet = side.troops.front().second;
    const Base base = The<Neighbours>().Find(side.player).value_or(Base{});
    WarAccount account{.key = key,
                       .playerId = side.player,
                       .playerName = base.name,
                       .map = side.at.map,
                       .x = side.at.x,
                       .y = side.at.y,
                       .fightMap = battle.map,
                       .fightX = battle.x,
                       .fightY = battle.y,
                       .outcome = side.won ? 2 : 1,
                       .ships = LinesOf(side),
                       .captains = CaptainsSeenIn(fleet),
                       .buffs = BuffsOf(side.player),
                       .objectType = side.objectType,
                       .objectDataId = side.objectDataId,
                       .powerLost = PowerLost(side),
                       .damageRate = kWholeRate,
                       .portrait = base.portrait,
                       .guildId = static_cast<int>(base.guild)};
    int killed = 0;
    for (const auto& [player, troop] : foe.troops) killed += troop.Destroyed();
    account.kills = {killed};
    return account;
}

/// The player's base is built to their defence centre's level; a neighbour's is of the first design.
int BaseDesignOf(PlayerId player) {
    return IsSelf(player) ? The<Defence>().Design() : kFirstBaseDesign;
}

/// The attackers stand at their leader's base; the marches inside the leader's fight with it.
Side Attackers(const March& raider, bool won) {
    const Base base = The<Neighbours>().Find(raider.owner).value_or(Base{});
    Side side{.player = raider.owner, .objectType = ObjectType::TROOP, .at = base.cell, .won = won};
    side.troops.emplace_back(raider.owner, raider.fleet);
    for (March* helper : The<Marches>().Inside(raider.id)) side.troops.emplace_back(helper->owner, helper->fleet);
    return side;
}

/// The defenders stand where they were attacked: a base with its own ships and its helpers, a fleet, a pirate.
Side Defenders(const March& raider, const BattleOutcome& outcome) {
    const Target& target = raider.target;
    const bool player = target.type == ObjectType::PLAYER_BASE || target.type == ObjectType::TROOP;
    const Base base = player ? The<Neighbours>().Find(target.owner).value_or(Base{}) : Base{};
    Side side{.player = player ? target.owner : 0,
              .objectType = target.type,
              .objectDataId = target.type == ObjectType::PLAYER_BASE ? base.level
                              : target.type == ObjectType::TROOP     ? kFleetRow
                                                                     : target.dataId,
              .at = target.GetCell(),
              .won = !outcome.won};
    side.troops.emplace_back(side.player, outcome.held);
    for (March* helper : The<Marches>().Inside(target.id)) side.troops.emplace_back(helper->owner, helper->fleet);
    return side;
}

uint32_t MailOf(const Target& target, bool attacked) {
    using core_api::EMailID;
    if (!attacked)
        return IsSelf(target.owner) ? static_cast<uint32_t>(EMailID::REPORT_BE_ATTACKED) : kGuildMateAttacked;
    const bool player = target.type == ObjectType::PLAYER_BASE || target.type == ObjectType::TROOP;
    return static_cast<uint32_t>(player ? EMailID::REPORT_TROOP_FIGHT : EMailID::REPORT_ATTACK_NPC_OBJECT);
}

/// What the player's own troops brought away, or what was taken from the player; a fleet that helped a guild mate
/// to defend lost nothing of its own.
std::vector<int> PlunderSeenBy(const March& raider, const BattleOutcome& outcome, bool attacked) {
    std::vector<int> plunder(kResourceKinds, 0);
    const Goods& taken = outcome.lost.empty() ? outcome.gained : outcome.lost;
    const Goods& goods = attacked ? outcome.ownGained : IsSelf(raider.target.owner) ? taken : Goods{};
    for (const Stack& stack : goods) {
        if (stack.id >= 1 && stack.id <= kResourceKinds) plunder[stack.id - 1] += stack.amount;
    }
    return plunder;
}

}  // namespace

std::vector<SeenCaptain> CaptainsSeenIn(const Fleet& fleet) {
    std::vector<SeenCaptain> captains;
    for (const Officer& officer : fleet.captains) {
        SeenCaptain captain{.id = officer.id, .experience = officer.experience};
        if (officer.skill != 0) captain.skills.push_back(officer.skill);
        captains.push_back(std::move(captain));
    }
    return captains;
}

void FileBattleReport(const March& raider, const BattleOutcome& outcome) {
    // The player fought when they lead either side or have a troop in it, such as in a rally they joined.
    const auto helps = [](ObjectId host) {
        return std::ranges::any_of(The<Marches>().Inside(host), [](const March* helper) { return helper->IsOwn(); });
    };
    const bool attacked = IsSelf(raider.owner) || helps(raider.id);
    const bool defended =
        !attacked && ((IsSelf(raider.target.owner) &&
                       (raider.target.type == ObjectType::PLAYER_BASE || raider.target.type == ObjectType::TROOP)) ||
                      helps(raider.target.id));
    if (!attacked && !defended) return;
    const Side attackers = Attackers(raider, outcome.won);
    const Side defenders = Defenders(raider, outcome);
    const Side& own = attacked ? attackers : defenders;
    const Side& foe = attacked ? defenders : attackers;

    Mail report{.dataId = MailOf(raider.target, attacked)};
    report.summary = {
        .objectType = defenders.objectType,
        .objectDataId = defenders.objectDataId,
        .outcome = own.won ? 2 : 1,
        .attacked = attacked,
        .foe = NameOf(foe.player),
        .baseDesign = defenders.objectType == ObjectType::PLAYER_BASE ? BaseDesignOf(defenders.player) : 0,
        .baseHp = outcome.hullBefore,
        .baseHpAfter = outcome.hullAfter};
    const int id = The<Mailbox>().Deliver(core_api::MailType::BATTLE_REPORT, ReportType::PLAYER_BASE_WAR_REPORT_REPORT,
                                          std::move(report));
    const int attackList = AttachRoster(id, attackers);
    const int defenceList = AttachRoster(id, defenders);
    const std::vector<int> plunder = PlunderSeenBy(raider, outcome, attacked);
    // Both accounts tell the one fight, and so carry its one number.
    const int battle = The<Mailbox>().NextBattle();
    std::vector<int> accounts;
    for (const auto& [side, other] : {std::pair{&attackers, &defenders}, std::pair{&defenders, &attackers}}) {
        WarAccount account = AccountOf(*side, *other, raider.target.GetCell(), battle);
        account.troops = AttachMembers(id, *side);
        account.plunder = plunder;
        account.attackers = attackList;
        account.defenders = defenceList;
        accounts.push_back(
            The<Mailbox>().Attach(id, ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL, {.account = std::move(account)}));
    }
    The<Mailbox>().Find(id)->summary.accounts = std::move(accounts);
}

namespace {

/// A side of that many troops of one player, as a neighbour of that level would send them.
Side SampleSide(PlayerId player, bool won, int level, Cell at, int objectType, int troops) {
    Side side{.player = player, .objectType = objectType, .objectDataId = level, .at = at, .won = won};
    Fleet fleet = NeighbourFleet(level);
    for (Squadron& squadron : fleet.ships) {
        squadron.launched = squadron.count;
        squadron.count = won ? squadron.count * 3 / 4 : squadron.count / 4;
    }
    for (int i = 0; i < troops; ++i) side.troops.emplace_back(player, fleet);
    return side;
}

}  // namespace

/// WarReport accounts [rival] [baseHp] [troops]: files the report of a battle at the rival's base (neighbour 1 unless
/// given), told in that many accounts, the player's and the rival's by turns, as a long fight of several rounds is; the
/// base goes into it with that hull, in hundredths of a percent (whole unless given), and each side fights with that
/// many troops (one unless given).
OFFLINE_TEST_ENTRY(WarReport) {
    const int count = arguments.Int(0);
    Require(count >= 1 && count <= 80, "give 1 to 80 accounts");
    const PlayerId rival = kFirstNeighbour + (arguments.Count() > 1 ? arguments.Int(1) : 1);
    const int baseHp = arguments.Count() > 2 ? arguments.Int(2) : kWholeRate;
    Require(baseHp >= 0 && baseHp <= kWholeRate, "give the base's hull as 0 to 10000");
    const int troops = arguments.Count() > 3 ? arguments.Int(3) : 1;
    Require(troops >= 1 && troops <= kMostSampleTroops, "give 1 to 16 troops a side");
    const Base base = The<Neighbours>().Find(rival).value_or(Base{});
    const PlayerId self = The<Player>().Id();
    const Side attackers = SampleSide(self, true, 5, The<Neighbours>().Home(), ObjectType::TROOP, troops);
    const Side defenders = SampleSide(rival, false, base.level, base.cell, ObjectType::PLAYER_BASE, troops);
    Mail report{.dataId = static_cast<uint32_t>(core_api::EMailID::REPORT_TROOP_FIGHT)};
    report.summary = {.objectType = ObjectType::PLAYER_BASE,
                      .objectDataId = base.level,
                      .outcome = 2,
                      .attacked = true,
                      .foe = NameOf(rival),
                      .baseDesign = kFirstBaseDesign,
                      .baseHp = baseHp,
                      .baseHpAfter = baseHp};
    const int id = The<Mailbox>().Deliver(core_api::MailType::BATTLE_REPORT, ReportType::PLAYER_BASE_WAR_REPORT_REPORT,
                                          std::move(report));
    The<WorldAudit>().PassOver(id);
    const int attackList = AttachRoster(id, attackers);
    const int defenceList = AttachRoster(id, defenders);
    std::vector<int> accounts;
    for (int i = 0; i < count; ++i) {
        const Side& side = i % 2 == 0 ? attackers : defenders;
        const Side& other = i % 2 == 0 ? defenders : attackers;
        WarAccount account = AccountOf(side, other, base.cell, i / 2 + 1);
        account.troops = AttachMembers(id, side);
        account.plunder.assign(kResourceKinds, 0);
        account.attackers = attackList;
        account.defenders = defenceList;
        accounts.push_back(
            The<Mailbox>().Attach(id, ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL, {.account = std::move(account)}));
    }
    The<Mailbox>().Find(id)->summary.accounts = std::move(accounts);
}

}  // namespace offline
