#include "offline_core/mail/StellarWarReports.h"

#include <algorithm>

#include "core_api/enums/MailEnums.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/guild/Guilds.h"

namespace offline {
namespace {

using core_api::ReportType;

/// The most ships of a side that a report keeps: 512 groups of eight, more than the largest rally brings.
constexpr int kMostShips = 4096;
/// How many neighbours a sample war brings on each side.
constexpr int kSampleScorers = 6;

int Deliver(StellarFight war) {
    Mail mail{.dataId = static_cast<uint32_t>(core_api::EMailID::REPORT_TROOP_FIGHT)};
    mail.stellar = std::move(war);
    return The<Mailbox>().Deliver(core_api::MailType::BATTLE_REPORT, ReportType::STELLAR_WAR, std::move(mail));
}

}  // namespace

std::vector<StellarShip> StellarShipsOf(const Fleet& fleet) {
    std::vector<StellarShip> ships;
    for (const Squadron& squadron : fleet.ships) {
        const int count = std::max(squadron.launched, squadron.count);
        for (int i = 0; i < count && static_cast<int>(ships.size()) < kMostShips; ++i) {
            ships.push_back({.design = squadron.design, .power = std::max(1, static_cast<int>(squadron.power))});
        }
    }
    return ships;
}

void FileStellarWarReport(const March& attacker, const Fleet& defenders, int objectId, const std::string& guards) {
    StellarFight war{.objectId = objectId};
    // A rally fights as one: the members who joined its leader bring their ships, and lose them, with the leader's.
    Fleet attackers = attacker.fleet;
    for (const March* member : The<Marches>().Inside(attacker.id)) {
        attackers.ships.insert(attackers.ships.end(), member->fleet.ships.begin(), member->fleet.ships.end());
    }
    war.attackShips = StellarShipsOf(attackers);
    war.defenceShips = StellarShipsOf(defenders);
    // The attacker scores the power of the defenders' ships that fell, and counts them.
    float felled = 0;
    for (const Squadron& squadron : defenders.ships) felled += squadron.power * squadron.Fallen();
    war.attackScores = {{.name = NameOf(attacker.owner), .value = static_cast<int>(felled + 0.5f)}};
    war.attackKills = {{.name = NameOf(attacker.owner), .value = defenders.Fallen()}};
    war.defenceKills = {{.name = guards, .value = attackers.Fallen()}};
    Deliver(std::move(war));
}

/// StellarWarReport groups [level]: files the report of a fight over a star circle with that many groups of eight
/// ships a side (ships of a neighbour of that level, 5 unless given), and six scorers a side from the neighbours.
OFFLINE_TEST_ENTRY(StellarWarReport) {
    const int groups = arguments.Int(0);
    Require(groups >= 0 && groups <= kMostShips / 8, "give 0 to 512 groups");
    const int level = arguments.Count() > 1 ? arguments.Int(1) : 5;
    const std::vector<StellarShip> pool = StellarShipsOf(NeighbourFleet(level));
    Require(!pool.empty() || groups == 0, "a neighbour of that level has no ships");
    StellarFight war{.round = 0, .wave = 0};
    for (int i = 0; i < groups * 8; ++i) {
        war.attackShips.push_back(pool[static_cast<std::size_t>(i) % pool.size()]);
        war.defenceShips.push_back(pool[static_cast<std::size_t>(i * 7 + 3) % pool.size()]);
    }
    for (int i = 0; i < kSampleScorers; ++i) {
        const int score = (kSampleScorers - i) * 1000;
        war.attackScores.push_back({.name = NameOf(kFirstNeighbour + 2 * i), .value = score});
        war.defenceScores.push_back({.name = NameOf(kFirstNeighbour + 2 * i + 1), .value = score});
    }
    Deliver(std::move(war));
}

}  // namespace offline
