/*
 * Serves the base war mails field by field through plain functions that take a handle. A mail id
 * becomes a handle of one of four report types, and each type has its own part of the mail: the
 * summary, one side's account, its troops or its players. Each reader resolves the handle afresh
 * through the helper for its part, then picks a field or a list entry, so no state is kept between
 * calls. Missing numbers mostly come back as 0, and functions with output pointers leave them
 * untouched when the entry is missing.
 */
#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/mail/Mailbox.h"

using namespace offline;
using core_api::ReportHandle;
using core_api::ReportType;

namespace {

// The number of plunder entries that SlotOf is told of when it looks up an index.
constexpr int kPlunderSlots = 4;

// The four helpers from here on tie a part of the mail to the report type that carries it. The
// type has to be the one that the matching GamePlayer_GetBaseWarBattleReport function puts into
// the handle, so change both together.
const WarSummary* SummaryOf(ReportHandle report) {
    return PartOf(report, ReportType::PLAYER_BASE_WAR_REPORT_REPORT, &Mail::summary);
}

const WarAccount* AccountOf(ReportHandle report) {
    return PartOf(report, ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL, &Mail::account);
}

const WarMembers* MembersOf(ReportHandle report) {
    return PartOf(report, ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL_MEMBER, &Mail::members);
}

const WarRoster* RosterOf(ReportHandle report) {
    return PartOf(report, ReportType::PLAYER_BASE_WAR_PLAYER_MAIL_LIST, &Mail::roster);
}

// Gives a pointer into the list, or null when the list is null or the index is outside it. The
// index is 64 bits wide so that both kinds of caller are checked correctly: an int of -1 stays
// negative, and a uint32_t of 4294967295 stays large instead of turning into -1. The pointer lasts
// only as long as the list keeps its elements in place.
template <class Item>
const Item* At(const std::vector<Item>* list, int64_t index) {
    return list && index >= 0 && index < static_cast<int64_t>(list->size()) ? &(*list)[index] : nullptr;
}

// Each output may be null when the caller has no use for it. Without a line nothing is written, so
// callers that need a defined value must set their variables first. The design is cut to 16 bits,
// so it has to stay below 65536 to come out whole.
void WriteLine(const WarLine* line, uint16_t* id, uint32_t* before, uint32_t* light, uint32_t* heavy, uint32_t* lost) {
    if (!line) return;
    if (id) *id = static_cast<uint16_t>(line->design);
    if (before) *before = static_cast<uint32_t>(line->before);
    if (light) *light = static_cast<uint32_t>(line->light);
    if (heavy) *heavy = static_cast<uint32_t>(line->heavy);
    if (lost) *lost = static_cast<uint32_t>(line->lost);
}

const WarTroop* TroopOf(ReportHandle report, int index) {
    const WarMembers* members = MembersOf(report);
    // The null goes into At in place of a list, which spares the callers a check of their own: a
    // wrong handle and a wrong index both end as a null troop.
    return At(members ? &members->troops : nullptr, index);
}

const WarPlayer* PlayerOf(ReportHandle report, uint32_t index) {
    const WarRoster* roster = RosterOf(report);
    return At(roster ? &roster->players : nullptr, index);
}

// Reads one number of a player, chosen by a pointer to member, so that the readers for level, map
// and the rest share one lookup. A result of 0 can mean a missing player as well as a stored 0. A
// negative value would wrap, as -1 becomes 4294967295.
template <class Value>
uint32_t PlayerField(ReportHandle report, uint32_t index, Value WarPlayer::* field) {
    const WarPlayer* player = PlayerOf(report, index);
    return player ? static_cast<uint32_t>(player->*field) : 0;
}

// Captains belong to the account, so this needs a player mail handle, while the captain ids of
// single troops are read through TroopOf.
const SeenCaptain* CaptainOf(ReportHandle report, int index) {
    const WarAccount* account = AccountOf(report);
    return At(account ? &account->captains : nullptr, index);
}

}  // namespace

// This handle is for the functions that go through SummaryOf. The three getters after it serve
// AccountOf, MembersOf and RosterOf in that order, and they differ only in the report type.
ReportHandle core_api::GamePlayer_GetBaseWarBattleReportReport(uint32_t mail_id) {
    return HandleOf(mail_id, ReportType::PLAYER_BASE_WAR_REPORT_REPORT);
}

ReportHandle core_api::GamePlayer_GetBaseWarBattleReportPlayerMail(uint32_t mail_id) {
    return HandleOf(mail_id, ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL);
}

ReportHandle core_api::GamePlayer_GetBaseWarBattleReportPlayerMailMember(uint32_t mail_id) {
    return HandleOf(mail_id, ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL_MEMBER);
}

ReportHandle core_api::GamePlayer_GetBaseWarBattleReportPlayerList(uint32_t mail_id) {
    return HandleOf(mail_id, ReportType::PLAYER_BASE_WAR_PLAYER_MAIL_LIST);
}

// The report of a battle

uint32_t core_api::Repo_BaseWarRReportReportIdCnt(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(SummaryOf(report), &WarSummary::accounts).size());
}

uint32_t core_api::Repo_BaseWarRReportReportId(ReportHandle report, uint32_t Idx) {
    const WarSummary* summary = SummaryOf(report);
    const int* id = At(summary ? &summary->accounts : nullptr, Idx);
    // An index past the end gives 0 and no error, so callers should go by the count and not read
    // until something fails.
    return id ? static_cast<uint32_t>(*id) : 0;
}

uint32_t core_api::Repo_BaseWarRReportNextMailId(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(SummaryOf(report), &WarSummary::next));
}

uint32_t core_api::Repo_BaseWarRReportMailType(ReportHandle report) {
    // The box is a field of the mail itself and not of its summary. SummaryOf serves only as a
    // check that the handle is for a battle report before the mail is fetched without naming a
    // type.
    const Mail* mail = SummaryOf(report) ? MailOf(report) : nullptr;
    return mail ? static_cast<uint32_t>(mail->box) : 0;
}

uint8_t core_api::Repo_BaseWarRReportObjType(ReportHandle report) {
    return static_cast<uint8_t>(FieldOf(SummaryOf(report), &WarSummary::objectType));
}

// The outcome leaves as 8 bits, so its values have to fit into 0 to 255.
uint8_t core_api::Repo_BaseWarRReportWinOrLose(ReportHandle report) {
    return static_cast<uint8_t>(FieldOf(SummaryOf(report), &WarSummary::outcome));
}

core_api::Bool core_api::Repo_BaseWarRReportIsAttack(ReportHandle report) {
    return FieldOf(SummaryOf(report), &WarSummary::attacked);
}

uint32_t core_api::Repo_BaseWarRReportObjDataId(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(SummaryOf(report), &WarSummary::objectDataId));
}

// The name is handed out as a pointer and not copied here, so a caller that wants to keep it
// should make its own copy.
const char* core_api::Repo_BaseWarRReportTargetName(ReportHandle report) {
    return TextOf(SummaryOf(report), &WarSummary::foe);
}

// A side's account

uint8_t core_api::Repo_BaseWarPlayerMailBattleKey(ReportHandle report) {
    return static_cast<uint8_t>(FieldOf(AccountOf(report), &WarAccount::key));
}

uint32_t core_api::Repo_BaseWarPlayerMailPlayeId(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(AccountOf(report), &WarAccount::playerId));
}

const char* core_api::Repo_BaseWarPlayerMailPlayeName(ReportHandle report) {
    return TextOf(AccountOf(report), &WarAccount::playerName);
}

// Writes the account's own cell, while the function after it writes the cell of the fight. Without
// an account neither touches its outputs, so a caller can't tell a missing mail from the values it
// passed in.
void core_api::Repo_BaseWarPlayerMailMap(ReportHandle report, int16_t* map_id, int16_t* map_x, int16_t* map_y) {
    if (const WarAccount* account = AccountOf(report)) {
        WriteCell(account->map, account->x, account->y, map_id, map_x, map_y);
    }
}

void core_api::Repo_BaseWarPlayerMailEvtMap(ReportHandle report, int16_t* map_id, int16_t* map_x, int16_t* map_y) {
    if (const WarAccount* account = AccountOf(report)) {
        WriteCell(account->fightMap, account->fightX, account->fightY, map_id, map_x, map_y);
    }
}

uint8_t core_api::Repo_BaseWarPlayerMailWinOrLose(ReportHandle report) {
    return static_cast<uint8_t>(FieldOf(AccountOf(report), &WarAccount::outcome));
}

// Counts the ship lines and not the ships: a line holds one design with its numbers, so 500 ships
// of a single design in one line count as 1.
uint32_t core_api::Repo_BaseWarPlayerMailNumShip(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(AccountOf(report), &WarAccount::ships).size());
}

void core_api::Repo_BaseWarPlayerMailShipInfo(ReportHandle report, int index, uint16_t* shipId, uint32_t* shipOri,
                                              uint32_t* shipDamage, uint32_t* shipBroken, uint32_t* shipCrash) {
    const WarAccount* account = AccountOf(report);
    // A bad handle and a bad index both reach WriteLine as null, which leaves the five outputs as
    // they were.
    WriteLine(At(account ? &account->ships : nullptr, index), shipId, shipOri, shipDamage, shipBroken, shipCrash);
}

void core_api::Repo_BaseWarPlayerMailGetCaptainInfo(ReportHandle report, int index, uint16_t* captainId,
                                                    uint32_t* captainExp, uint32_t* captainStar) {
    const SeenCaptain* captain = CaptainOf(report, index);
    // Leaves the outputs untouched when the captain is missing; with a captain, each output that
    // is not null is written.
    if (!captain) return;
    if (captainId) *captainId = static_cast<uint16_t>(captain->id);
    if (captainExp) *captainExp = static_cast<uint32_t>(captain->experience);
    if (captainStar) *captainStar = static_cast<uint32_t>(captain->stars);
}

// A captain without skills and a captain who does not exist both give 0, so a loop over the skills
// simply does not run in either case.
int core_api::Repo_BaseWarPlayerMailGetCaptainSkillCounts(ReportHandle report, int captain_index) {
    const SeenCaptain* captain = CaptainOf(report, captain_index);
    return captain ? static_cast<int>(captain->skills.size()) : 0;
}

// Goes down three levels, from account to captain to skill, and a miss at any of them ends as 0.
// For captain 1 with two skills, index 1 gives the second skill and index 2 gives 0.
uint16_t core_api::Repo_baseWarPlayerMailGetCaptainSkillID(ReportHandle report, int captain_index, int skill_index) {
    const SeenCaptain* captain = CaptainOf(report, captain_index);
    const int* skill = At(captain ? &captain->skills : nullptr, skill_index);
    return skill ? static_cast<uint16_t>(*skill) : 0;
}

// The index is a place in the account's list of buffs, not the id of a buff. The value leaves as
// 16 unsigned bits.
uint16_t core_api::Repo_BaseWarPlayerMailGetBuffValue(ReportHandle report, int buff_index) {
    const WarAccount* account = AccountOf(report);
    const int* value = At(account ? &account->buffs : nullptr, buff_index);
    return value ? static_cast<uint16_t>(*value) : 0;
}

uint16_t core_api::Repo_BaseWarPlayerMailObjType(ReportHandle report) {
    return static_cast<uint16_t>(FieldOf(AccountOf(report), &WarAccount::objectType));
}

// Only 16 bits are returned here, while the function for the battle report returns its object's
// data id in 32, so ids must stay below 65536 to match.
uint16_t core_api::Repo_BaseWarPlayerMailObjDataId(ReportHandle report) {
    return static_cast<uint16_t>(FieldOf(AccountOf(report), &WarAccount::objectDataId));
}

uint32_t core_api::Repo_BaseWarPlayerMailPowerDamage(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(AccountOf(report), &WarAccount::powerLost));
}

uint32_t core_api::Repo_BaseWarPlayerMailDamageRate(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(AccountOf(report), &WarAccount::damageRate));
}

// What goes out as the lord's id is the account's portrait; the player's own id comes from
// Repo_BaseWarPlayerMailPlayeId.
uint32_t core_api::Repo_BaseWarPlayerMailLordId(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(AccountOf(report), &WarAccount::portrait));
}

uint32_t core_api::Repo_BaseWarPlayerMailGuildId(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(AccountOf(report), &WarAccount::guildId));
}

uint32_t core_api::Repo_BaseWarPlayerMailAddCaptinExp(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(AccountOf(report), &WarAccount::captainExperience));
}

int core_api::Repo_BaseWarPlayerMailTroopNum(ReportHandle report) {
    return static_cast<int>(FieldOf(AccountOf(report), &WarAccount::troops).size());
}

// These are the ids listed in the account itself. The troops with their ships and captains are in
// the members part, which needs a different handle.
uint32_t core_api::Repo_BaseWarPlayerMailTroopID(ReportHandle report, int index) {
    const WarAccount* account = AccountOf(report);
    const int* id = At(account ? &account->troops : nullptr, index);
    return id ? static_cast<uint32_t>(*id) : 0;
}

uint32_t core_api::Repo_BaseWarPlayerMailPlunderRes(ReportHandle report, int Idx) {
    const WarAccount* account = AccountOf(report);
    // The index is passed on with the number of slots instead of going through At, so the bound
    // used here is kPlunderSlots and not a size read from the data.
    return account ? static_cast<uint32_t>(SlotOf(account->plunder, Idx, kPlunderSlots)) : 0;
}

// The index picks an entry of the account's kills, and one outside the list gives 0, the same as
// an entry without kills.
uint32_t core_api::Repo_BaseWarPlayerMailKillShips(ReportHandle report, int Idx) {
    const WarAccount* account = AccountOf(report);
    const int* kills = At(account ? &account->kills : nullptr, Idx);
    return kills ? static_cast<uint32_t>(*kills) : 0;
}

uint32_t core_api::Repo_BaseWarPlayerMailRReportId(ReportHandle report) {
    // The parent is kept on the mail, so AccountOf first checks that the handle is for a player
    // mail, and the mail is then fetched for its parent.
    const Mail* mail = AccountOf(report) ? MailOf(report) : nullptr;
    return mail ? static_cast<uint32_t>(mail->parent) : 0;
}

// An account holds one list id for the attackers and one for the defenders, whichever side it
// describes itself, so the caller can ask for either from the same mail.
uint32_t core_api::Repo_BaseWarPlayerMailPlayerListId(ReportHandle report, Bool IsAtk) {
    const WarAccount* account = AccountOf(report);
    return account ? static_cast<uint32_t>(IsAtk ? account->attackers : account->defenders) : 0;
}

// The troops of a side

int64_t core_api::Repo_BaseWarPlayerMailMemberLeaderID(ReportHandle report) {
    return FieldOf(MembersOf(report), &WarMembers::leader);
}

// The upper bound for TroopIndex in the functions that follow, which all find their troop through
// TroopOf.
int core_api::Repo_BaseWarPlayerMailMemberTroopNum(ReportHandle report) {
    return static_cast<int>(FieldOf(MembersOf(report), &WarMembers::troops).size());
}

const char* core_api::Repo_BaseWarPlayerMailMemberTroopPlayerName(ReportHandle report, int TroopIndex) {
    return TextOf(TroopOf(report, TroopIndex), &WarTroop::playerName);
}

core_api::Bool core_api::Repo_BaseWarPlayerMailMemberIsLeader(ReportHandle report, int TroopIndex) {
    return FieldOf(TroopOf(report, TroopIndex), &WarTroop::leader);
}

int core_api::Repo_BaseWarPlayerMailMemberTroopShipNum(ReportHandle report, int TroopIndex) {
    return static_cast<int>(FieldOf(TroopOf(report, TroopIndex), &WarTroop::ships).size());
}

// Troops keep just the ids of their captains, so this returns an int directly. A troop with two
// captains answers indices 0 and 1 and gives 0 for the rest.
int core_api::Repo_BaseWarPlayerMailMemberTroopCaptainID(ReportHandle report, int TroopIndex, int CaptainIndex) {
    const WarTroop* troop = TroopOf(report, TroopIndex);
    const int* captain = At(troop ? &troop->captains : nullptr, CaptainIndex);
    return captain ? *captain : 0;
}

void core_api::Repo_BaseWarPlayerMailMemberTroopShipInfo(ReportHandle report, int TroopIndex, int ShipIndex,
                                                         uint16_t* ship_id, uint32_t* ship_ori, uint32_t* ship_damage,
                                                         uint32_t* ship_broken, uint32_t* ship_crash) {
    const WarTroop* troop = TroopOf(report, TroopIndex);
    WriteLine(At(troop ? &troop->ships : nullptr, ShipIndex), ship_id, ship_ori, ship_damage, ship_broken, ship_crash);
}

// Adds up the ship lines of one troop on each call. Lines with 100 and 50 ships before the battle
// and 10 and 5 lost give 150 for ship_ori and 15 for ship_crash.
void core_api::Repo_BaseWarPlayerMailMemberTroopTotalShipInfo(ReportHandle report, int TroopIndex, uint32_t* ship_ori,
                                                              uint32_t* ship_damage, uint32_t* ship_broken,
                                                              uint32_t* ship_crash) {
    const WarTroop* troop = TroopOf(report, TroopIndex);
    // A missing troop leaves the outputs untouched, whereas a troop without ships goes on and
    // writes its empty total.
    if (!troop) return;
    // The sums build on the values that a new WarLine starts with, so its counts need to default
    // to zero.
    WarLine total;
    for (const WarLine& line : troop->ships) {
        total.before += line.before;
        total.light += line.light;
        total.heavy += line.heavy;
        total.lost += line.lost;
    }
    // The total can span several designs, so no id is asked for; WriteLine skips the null.
    WriteLine(&total, nullptr, ship_ori, ship_damage, ship_broken, ship_crash);
}

// The players of a side

uint32_t core_api::Repo_BaseWarReportPlayerListNextMailId(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(RosterOf(report), &WarRoster::next));
}

// Counts the players held in this one roster, which is the bound for Idx in the functions below.
// Players in a mail that the roster's next id leads to are not included.
uint32_t core_api::Repo_BaseWarReportPlayerListCnt(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(RosterOf(report), &WarRoster::players).size());
}

uint32_t core_api::Repo_BaseWarReportPlayerListInfoLv(ReportHandle report, uint32_t Idx) {
    return PlayerField(report, Idx, &WarPlayer::level);
}

uint32_t core_api::Repo_BaseWarReportPlayerListInfoVipLv(ReportHandle report, uint32_t Idx) {
    return PlayerField(report, Idx, &WarPlayer::vip);
}

// The map and both coordinates are read by separate calls, each with its own lookup, so pass the
// same handle and index to all three to get one player's cell.
uint32_t core_api::Repo_BaseWarReportPlayerListInfoMapId(ReportHandle report, uint32_t Idx) {
    return PlayerField(report, Idx, &WarPlayer::map);
}

uint32_t core_api::Repo_BaseWarReportPlayerListInfoMapX(ReportHandle report, uint32_t Idx) {
    return PlayerField(report, Idx, &WarPlayer::x);
}

uint32_t core_api::Repo_BaseWarReportPlayerListInfoMapY(ReportHandle report, uint32_t Idx) {
    return PlayerField(report, Idx, &WarPlayer::y);
}

// Text can't go through PlayerField, which casts to a number, so the name takes the player from
// PlayerOf and leaves the rest to TextOf.
const char* core_api::Repo_BaseWarReportPlayerListInfoName(ReportHandle report, uint32_t Idx) {
    return TextOf(PlayerOf(report, Idx), &WarPlayer::name);
}
