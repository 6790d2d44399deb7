/*
 * Gives marches in GO_SCOUT their rules and turns what a scout finds into a mail. Connect hands
 * Marches the callbacks: Check and Cost judge and price an order, Depart and Arrive act on the
 * march, and Report ends the visit. Arrive holds the scout at its target for a short look; Report
 * then gathers the defenders and goods, files the player's mail, tells the listeners and sends the
 * scout home.
 */
#include "offline_core/galaxy/marches/Scouting.h"

#include <algorithm>

#include "offline_core/Rows.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/mail/WarReports.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/Constants.h"
#include "platform/base/Format.h"

namespace offline {

OFFLINE_DOMAIN(Scouting, Stage::World);

namespace {

// These are ids of constants, not amounts. The text of the first holds the price and, after a
// comma, the discount for each level.
constexpr int kPlayerPrice = 2602;
constexpr int kLandmarkPrice = 2603;
constexpr int kLookSeconds = 2;
/// The player's scouting skills: how much of a troop, and of those in a rally or supporting it, a scout makes out.
constexpr int kScoutSkills = 2604;
constexpr int kHighestDefenceLevel = 25;
constexpr int kDefenceCentreRows = 102 * 50;

bool IsGuildBuilding(int type) {
    return type == ObjectType::STAR_CICLE || type == ObjectType::LEAGUE_GATE || type == ObjectType::LEAGUE_BASE ||
           type == ObjectType::LEAGUE_SATELLITE;
}

// Squadrons that have no ships left are skipped, so a report has no lines with a count of zero.
std::vector<ShipLine> LinesOf(const Fleet& fleet) {
    std::vector<ShipLine> lines;
    for (const Squadron& squadron : fleet.ships) {
        if (squadron.count > 0) lines.push_back({squadron.design, squadron.count});
    }
    return lines;
}

/// The hit points of a full defence centre of that level.
int DefencePoints(int level) {
    // Rows are numbered from 5100 by level, so level 25 is row 5125. The sum starts from an empty
    // Bonuses, which keeps the player's own bonuses out of it; a level without a row gives only
    // what an empty Bonuses holds.
    const BuildData* row = buildTable.Find(kDefenceCentreRows + level);
    Bonuses bonuses;
    if (row) bonuses.Add(row->m_BuildBuffType[0]);
    return bonuses.Whole(Bonus::BaseDefence);
}

void SetOwner(Sighting& sighting, const Base& base) {
    sighting.playerId = base.id;
    sighting.playerName = base.name;
    sighting.portrait = base.portrait;
    sighting.guildId = static_cast<int>(base.guild);
    // Without a banner for the guild, the tag and badge keep their defaults while the guild id is
    // still filled in.
    if (const Banner* banner = The<Neighbours>().FindBanner(base.guild)) {
        sighting.guildTag = banner->tag;
        sighting.guildBadge.assign(banner->badge.begin(), banner->badge.end());
    }
}

/// The player hears what their scout saw.
void FileReport(const ScoutReport& report) {
    const Target& target = report.scout.target;
    const Cell cell = target.GetCell();
    Sighting sighting{.objectType = target.type, .map = cell.map, .x = cell.x, .y = cell.y};
    const std::string& skills = ConstantText(kScoutSkills);
    sighting.commonSkill = WholeConstant(kScoutSkills);
    // The advanced skill follows the first comma. Without a comma, find returns npos, adding 1
    // wraps it to 0, and the whole text is parsed instead.
    sighting.advancedSkill = engine::TryParse<int>(skills.substr(skills.find(',') + 1)).value_or(0);
    if (const std::optional<Base> owner = The<Neighbours>().Find(target.owner)) {
        SetOwner(sighting, *owner);
    } else {
        // A target whose owner is not among the Neighbours is identified by its data row in the
        // player's field.
        sighting.playerId = target.dataId;
    }
    if (IsGuildBuilding(target.type)) sighting.forceFieldHp = target.dataId;
    if (target.type == ObjectType::PLAYER_BASE) {
        // A base must have an owner that Neighbours can find, since value() throws on an empty
        // result.
        const Base owner = The<Neighbours>().Find(target.owner).value();
        sighting.defenceLevel = std::clamp(owner.level, 1, kHighestDefenceLevel);
        // The product is formed in 64 bits and divided last, so it does not overflow an int on the
        // way and the fraction of the hull is not rounded away early. With half the hull left,
        // half the points are reported.
        sighting.defenceHp =
            static_cast<int>(std::int64_t{DefencePoints(sighting.defenceLevel)} * owner.HullLeft() / kWholeHull);
    }
    sighting.ships = LinesOf(report.defenders);
    sighting.captains = CaptainsSeenIn(report.defenders);
    // Goods are gathered for bases alone, so for other targets the lists below stay empty and are
    // not marked as seen.
    sighting.resourcesSeen = sighting.commonSkill > 0 && target.type == ObjectType::PLAYER_BASE;
    for (const Stack& stack : report.plunderable) {
        sighting.types.push_back(stack.id);
        sighting.amounts.push_back(stack.amount);
    }
    Mail mail{.sighting = std::move(sighting)};
    The<Mailbox>().Deliver(core_api::MailType::BATTLE_REPORT, core_api::ReportType::DETECT, std::move(mail));
}

// The order of the tests decides which refusal is given: a missing target first, then an ally,
// then protection. The AntiScout buff is the player's own and therefore counts only when the
// player is the one being scouted, while a shield protects any base.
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
    // With a price of 1000 and a discount of 50, a target 4 levels below the player costs 800 and
    // one 4 levels above costs 1200, as the lead turns negative. The floor of 0 keeps a large lead
    // from making the price negative.
    const int lead = The<Player>().Profile().level - The<Neighbours>().Find(target.owner).value().level;
    return {{kHelium, std::max(WholeConstant(kPlayerPrice) - lead * discount, 0)}};
}

void Depart(March& scout) {
    if (scout.IsOwn() && scout.target.owner != 0) ProvokeWar();
}

void Arrive(March& scout) {
    // The target may have gone, become an ally or raised a shield during the journey, so it is
    // judged again. A scout that is refused here goes home without a report.
    if (Check(scout, scout.target) != kSuccess) return The<Marches>().SendHome(scout);
    The<Marches>().Stay(scout, FreeGoState::IN_SCOUT, kLookSeconds);
}

}  // namespace

// Listeners hear of every scout that finishes its look, the mail and the deed are for the player's
// own alone. The report refers to the march itself, so a listener that keeps it must copy what it
// needs, and SendHome comes last because it acts on that same march.
void Scouting::Report(March& scout) const {
    const Target& target = scout.target;
    const bool base = target.type == ObjectType::PLAYER_BASE;
    const ScoutReport report{scout, The<Battles>().DefendersOf(target),
                             base ? The<Neighbours>().Plunderable(target.owner) : Goods{}};
    if (scout.IsOwn()) {
        Announce({DeedKind::Scouted, target.type});
        FileReport(report);
    }
    for (const auto& listener : m_Listeners) listener(report);
    The<Marches>().SendHome(scout);
}

void Scouting::Connect() {
    The<Marches>().SetRules(FreeGoState::GO_SCOUT,
                            {Check, Cost, Depart, Arrive, [this](March& scout) { Report(scout); }});
}

}  // namespace offline
