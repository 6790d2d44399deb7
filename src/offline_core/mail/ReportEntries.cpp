#include <algorithm>
#include <utility>
#include <vector>

#include "core_api/Entry.h"
#include "core_api/Mail.h"
#include "core_api/records/MailRecords.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/mail/Mailbox.h"

// The battles of the offline world are fought at bases and told as a report of the sides' accounts, the attacker's
// first and then by turns. A battle entry of such a report, or of one of its accounts, answers with that pair's
// ships, one entry a ship, their captains and the buffs that the account holds; no rally or supporter fights here.

namespace {

using namespace offline;
using core_api::ReportType;

/// The most ships of one side that a replay places.
constexpr int kMostShips = 45;
/// The fewest ships that a replay places for a side that had at least as many, so that a small fleet facing a large
/// rally still shows as a fleet, where its share alone would bring one ship.
constexpr int kFewestShips = 8;

struct Sides {
    const WarAccount* attacker = nullptr;
    const WarAccount* defender = nullptr;
};

const WarAccount* AccountAt(const std::vector<int>& accounts, std::size_t index) {
    if (index >= accounts.size()) return nullptr;
    const Mail* mail = The<Mailbox>().Find(accounts[index]);
    return mail && mail->kind == static_cast<int>(ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL) ? &mail->account
                                                                                                  : nullptr;
}

Sides SidesOf(uint32_t mailId) {
    const Mail* mail = The<Mailbox>().Find(mailId);
    if (!mail) return {};
    std::size_t pair = 0;
    if (mail->kind == static_cast<int>(ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL)) {
        const Mail* report = The<Mailbox>().Find(mail->parent);
        if (!report) return {};
        const std::vector<int>& accounts = report->summary.accounts;
        for (std::size_t i = 0; i < accounts.size(); ++i) {
            if (accounts[i] == mail->id) pair = i & ~std::size_t{1};
        }
        mail = report;
    }
    if (mail->kind != static_cast<int>(ReportType::PLAYER_BASE_WAR_REPORT_REPORT)) return {};
    return {AccountAt(mail->summary.accounts, pair), AccountAt(mail->summary.accounts, pair + 1)};
}

const WarAccount* SideOf(uint32_t mailId, bool attacker) {
    const Sides sides = SidesOf(mailId);
    return attacker ? sides.attacker : sides.defender;
}

int Launched(const WarAccount* side) {
    if (!side) return 0;
    int count = 0;
    for (const WarLine& line : side->ships) count += std::max(line.before, 0);
    return count;
}

/// A replay places at most `kMostShips` a side: the larger side brings that many and the other its share, so that
/// the two stand to each other as they fought, but never fewer than `kFewestShips` of its own.
int ShipCount(uint32_t mailId, bool attacker) {
    const Sides sides = SidesOf(mailId);
    const int atk = Launched(sides.attacker);
    const int def = Launched(sides.defender);
    const int own = attacker ? atk : def;
    const int most = std::max(atk, def);
    if (most <= kMostShips || own == 0) return own;
    return std::max(std::min(own, kFewestShips), static_cast<int>(static_cast<int64_t>(own) * kMostShips / most));
}

/// The design of a side's placed ship by its place: the placed ships are spread evenly over the side's ships, line
/// after line, so that they keep its mix of designs. Its modules are its design's own.
const BattleReport_ShipTypeInfo* ShipAt(uint32_t mailId, bool attacker, int index) {
    static BattleReport_ShipTypeInfo ship;
    const WarAccount* side = SideOf(mailId, attacker);
    const int placed = ShipCount(mailId, attacker);
    if (!side || index < 0 || index >= placed) return nullptr;
    int at = static_cast<int>(static_cast<int64_t>(index) * Launched(side) / placed);
    for (const WarLine& line : side->ships) {
        if (at < line.before) {
            ship = {};
            ship.DataID = static_cast<uint16_t>(line.design);
            ship.Quality = 1;
            return &ship;
        }
        at -= std::max(line.before, 0);
    }
    return nullptr;
}

/// A side's buffs as pairs of result type and value, leaving out those that add nothing.
std::vector<std::pair<int, int>> BuffsOf(const WarAccount* side) {
    std::vector<std::pair<int, int>> buffs;
    if (!side) return buffs;
    for (std::size_t i = 0; i < side->buffs.size(); ++i) {
        if (side->buffs[i] != 0) {
            buffs.emplace_back(static_cast<int>(Bonus::Attack + static_cast<int>(i)), side->buffs[i]);
        }
    }
    return buffs;
}

const StellarFight* StellarFightOf(uint32_t mailId) {
    const Mail* mail = The<Mailbox>().Find(static_cast<int>(mailId));
    return mail && mail->kind == static_cast<int>(ReportType::STELLAR_WAR) ? &mail->stellar : nullptr;
}

/// The name of a scorer, which the record keeps, and its value; null past the last.
const char* ScoreAt(const std::vector<StellarScore>& scores, int index, uint32_t* out_value) {
    if (index < 0 || index >= static_cast<int>(scores.size())) return nullptr;
    const StellarScore& score = scores[static_cast<std::size_t>(index)];
    if (out_value) *out_value = static_cast<uint32_t>(score.value);
    return score.name.c_str();
}

}  // namespace

int core_api::GamePlayer_GetBattleReportAtkShipCount(uint32_t mail_id) {
    return ShipCount(mail_id, true);
}

const BattleReport_ShipTypeInfo* core_api::GamePlayer_GetBattleReportAtkShipInfo(uint32_t mail_id, int index) {
    return ShipAt(mail_id, true, index);
}

int core_api::GamePlayer_GetBattleReportDefShipCount(uint32_t mail_id) {
    return ShipCount(mail_id, false);
}

const BattleReport_ShipTypeInfo* core_api::GamePlayer_GetBattleReportDefShipInfo(uint32_t mail_id, int index) {
    return ShipAt(mail_id, false, index);
}

int core_api::GamePlayer_GetBattleReportSupportDefShipCount(uint32_t) {
    return 0;
}

const BattleReport_ShipTypeInfo* core_api::GamePlayer_GetBattleReportSupportDefShipInfo(uint32_t, int) {
    return nullptr;
}

int core_api::GamePlayer_GetBattleReportRallyMemberCount(uint32_t) {
    return 0;
}

const BattleReport_ShipTypeInfo* core_api::GamePlayer_GetBattleReportRallyMemberShipInfo(uint32_t, int) {
    return nullptr;
}

int core_api::GamePlayer_GetBattleReportBuffInfoCount(Bool is_atk, uint32_t mail_id) {
    return static_cast<int>(BuffsOf(SideOf(mail_id, is_atk)).size());
}

core_api::Bool core_api::GamePlayer_GetBattleReportGetBuffInfo(Bool is_atk, uint32_t mail_id, int index,
                                                               int* out_buff_type, int* out_buff_value) {
    const std::vector<std::pair<int, int>> buffs = BuffsOf(SideOf(mail_id, is_atk));
    if (index < 0 || index >= static_cast<int>(buffs.size())) return false;
    if (out_buff_type) *out_buff_type = buffs[static_cast<std::size_t>(index)].first;
    if (out_buff_value) *out_buff_value = buffs[static_cast<std::size_t>(index)].second;
    return true;
}

int core_api::GamePlayer_GetBattleReportCaptainCount(Bool is_atk, uint32_t mail_id) {
    const WarAccount* side = SideOf(mail_id, is_atk);
    return side ? static_cast<int>(side->captains.size()) : 0;
}

int core_api::GamePlayer_GetBattleReportCaptain(Bool is_atk, uint32_t mail_id, int index) {
    const WarAccount* side = SideOf(mail_id, is_atk);
    if (!side || index < 0 || index >= static_cast<int>(side->captains.size())) return 0;
    return side->captains[static_cast<std::size_t>(index)].id;
}

// A stellar-war report tells each side's ships one entry a ship, and its scorers and their kills by name.

core_api::ReportHandle core_api::GamePlayer_GetStellarWarReport(uint32_t mail_id) {
    return HandleOf(mail_id, ReportType::STELLAR_WAR);
}

uint32_t core_api::Repo_WarObjID(ReportHandle report) {
    return static_cast<uint32_t>(
        FieldOf(PartOf(report, ReportType::STELLAR_WAR, &Mail::stellar), &StellarFight::objectId));
}

uint16_t core_api::Repo_WarRound(ReportHandle report) {
    return static_cast<uint16_t>(
        FieldOf(PartOf(report, ReportType::STELLAR_WAR, &Mail::stellar), &StellarFight::round));
}

uint16_t core_api::Repo_WarWave(ReportHandle report) {
    return static_cast<uint16_t>(FieldOf(PartOf(report, ReportType::STELLAR_WAR, &Mail::stellar), &StellarFight::wave));
}

int core_api::GamePlayer_GetStellarWarShipInfoCount(Bool is_atk, uint32_t mail_id) {
    const StellarFight* war = StellarFightOf(mail_id);
    return war ? static_cast<int>((is_atk ? war->attackShips : war->defenceShips).size()) : 0;
}

core_api::Bool core_api::GamePlayer_GetStellarWarShipInfo(Bool is_atk, uint32_t mail_id, int index,
                                                          uint16_t* out_ship_data_id, uint32_t* out_ship_power) {
    const StellarFight* war = StellarFightOf(mail_id);
    if (!war) return false;
    const std::vector<StellarShip>& ships = is_atk ? war->attackShips : war->defenceShips;
    if (index < 0 || index >= static_cast<int>(ships.size())) return false;
    const StellarShip& ship = ships[static_cast<std::size_t>(index)];
    if (out_ship_data_id) *out_ship_data_id = static_cast<uint16_t>(ship.design);
    if (out_ship_power) *out_ship_power = static_cast<uint32_t>(ship.power);
    return true;
}

int core_api::GamePlayer_GetStellarWarScoreInfoCount(Bool is_atk, uint32_t mail_id) {
    const StellarFight* war = StellarFightOf(mail_id);
    return war ? static_cast<int>((is_atk ? war->attackScores : war->defenceScores).size()) : 0;
}

const char* core_api::GamePlayer_GetStellarWarScoreInfo(Bool is_atk, uint32_t mail_id, int index, uint32_t* out_score) {
    const StellarFight* war = StellarFightOf(mail_id);
    return war ? ScoreAt(is_atk ? war->attackScores : war->defenceScores, index, out_score) : nullptr;
}

int core_api::GamePlayer_GetStellarWarKillInfoCount(Bool is_atk, uint32_t mail_id) {
    const StellarFight* war = StellarFightOf(mail_id);
    return war ? static_cast<int>((is_atk ? war->attackKills : war->defenceKills).size()) : 0;
}

const char* core_api::GamePlayer_GetStellarWarKillInfo(Bool is_atk, uint32_t mail_id, int index,
                                                       uint32_t* out_kill_num) {
    const StellarFight* war = StellarFightOf(mail_id);
    return war ? ScoreAt(is_atk ? war->attackKills : war->defenceKills, index, out_kill_num) : nullptr;
}
