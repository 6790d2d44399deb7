/*
 * Answers the client's questions about a scouting report from the Sighting stored in its mail.
 * Each entry finds the sighting afresh from the handle and then reads one field, one slot or one
 * list of it. The target's own, rallied and supporting ships share one set of helpers, and its own
 * and rallied captains share another; a pointer to a member of Sighting tells a helper which list
 * to read. The test entry at the end builds such a sighting and delivers it, so that these entries
 * have something to read.
 */
#include <numeric>

#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/player/Player.h"

using namespace offline;
using core_api::ReportHandle;

namespace {

// The resource amounts and the resource types are both read with this many slots, so one index
// names the same resource in both.
constexpr int kResourceSlots = 4;
// The size of the badge buffer and the number of slots read into it; the two have to stay equal.
constexpr int kBadgeParts = 5;

// Every reader goes through here, which ties the handle to the kind DETECT. The result may be
// null, and the helpers that follow it themselves test for that.
const Sighting* SightingOf(ReportHandle report) {
    return PartOf(report, core_api::ReportType::DETECT, &Mail::sighting);
}

// Picks one of the ship lists by a pointer to member. The result points into the stored sighting
// and is null without one, which is not the same as an empty list.
const std::vector<ShipLine>* LinesOf(ReportHandle report, std::vector<ShipLine> Sighting::* lines) {
    const Sighting* sighting = SightingOf(report);
    return sighting ? &(sighting->*lines) : nullptr;
}

// Counts lines, that is entries of a design with its number, and not ships: lines of 10 and 5
// ships answer 2 here and 15 in ShipTotal.
uint8_t LineCount(ReportHandle report, std::vector<ShipLine> Sighting::* lines) {
    const std::vector<ShipLine>* list = LinesOf(report, lines);
    return list ? static_cast<uint8_t>(list->size()) : 0;
}

uint32_t ShipTotal(ReportHandle report, std::vector<ShipLine> Sighting::* lines) {
    const std::vector<ShipLine>* list = LinesOf(report, lines);
    if (!list) return 0;
    // The sum starts from an int 0 and is kept as an int, and is made unsigned only at the end.
    return static_cast<uint32_t>(
        std::accumulate(list->begin(), list->end(), 0, [](int sum, const ShipLine& line) { return sum + line.count; }));
}

void WriteLine(ReportHandle report, std::vector<ShipLine> Sighting::* lines, int index, uint16_t* id, uint32_t* num) {
    const std::vector<ShipLine>* list = LinesOf(report, lines);
    // For a bad index or a missing report the caller's variables stay as they were; nothing is set
    // to zero and nothing tells the caller.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return;
    // Either output may be null, for a caller that wants only the design or only the number.
    if (id) *id = static_cast<uint16_t>((*list)[index].design);
    if (num) *num = static_cast<uint32_t>((*list)[index].count);
}

// The one bounds check for captains: WriteCaptain, SkillCount and SkillOf all rely on it and need
// only test for null. The pointer leads into the stored sighting.
const SeenCaptain* CaptainOf(ReportHandle report, std::vector<SeenCaptain> Sighting::* list, int index) {
    const Sighting* sighting = SightingOf(report);
    if (!sighting || index < 0 || index >= static_cast<int>((sighting->*list).size())) return nullptr;
    return &(sighting->*list)[index];
}

int CaptainCount(ReportHandle report, std::vector<SeenCaptain> Sighting::* list) {
    const Sighting* sighting = SightingOf(report);
    return sighting ? static_cast<int>((sighting->*list).size()) : 0;
}

void WriteCaptain(ReportHandle report, std::vector<SeenCaptain> Sighting::* list, int index, uint16_t* id,
                  uint32_t* experience, uint32_t* stars) {
    const SeenCaptain* captain = CaptainOf(report, list, index);
    // As with ship lines, an unknown captain leaves all three outputs untouched.
    if (!captain) return;
    if (id) *id = static_cast<uint16_t>(captain->id);
    if (experience) *experience = static_cast<uint32_t>(captain->experience);
    if (stars) *stars = static_cast<uint32_t>(captain->stars);
}

// Answers 0 both for a captain without skills and for one that does not exist.
int SkillCount(ReportHandle report, std::vector<SeenCaptain> Sighting::* list, int captain) {
    const SeenCaptain* seen = CaptainOf(report, list, captain);
    return seen ? static_cast<int>(seen->skills.size()) : 0;
}

int SkillOf(ReportHandle report, std::vector<SeenCaptain> Sighting::* list, int captain, int skill) {
    const SeenCaptain* seen = CaptainOf(report, list, captain);
    // The number of slots is the captain's own number of skills, whereas the badge and the
    // resources use fixed numbers.
    return seen ? offline::SlotOf(seen->skills, skill, static_cast<int>(seen->skills.size())) : 0;
}

}  // namespace

// The handle made here is what the Repo_Detect entries take; it is asked for with the kind DETECT,
// the same that SightingOf reads by.
ReportHandle core_api::GamePlayer_GetDetectReport(uint32_t mail_id) {
    return HandleOf(mail_id, ReportType::DETECT);
}

int64_t core_api::Repo_DetectTargetPlayerID(ReportHandle report) {
    return FieldOf(SightingOf(report), &Sighting::playerId);
}

const char* core_api::Repo_DetectTargetPlayerName(ReportHandle report) {
    return TextOf(SightingOf(report), &Sighting::playerName);
}

const char* core_api::Repo_DetectGuildShortName(ReportHandle report) {
    return TextOf(SightingOf(report), &Sighting::guildTag);
}

const uint8_t* core_api::Repo_DetectGuildIconName(ReportHandle report) {
    // The client copies the bytes at once; each call writes them afresh from the record.
    static uint8_t badge[kBadgeParts] = {};
    const Sighting* sighting = SightingOf(report);
    // A target without a guild has no badge, so the answer is null and not a row of zeros. The
    // buffer then keeps what an earlier call wrote.
    if (!sighting || sighting->guildId == 0) return nullptr;
    for (int i = 0; i < kBadgeParts; ++i) {
        // Each part is cut to one byte. The buffer is shared by all reports, so a badge must be
        // copied before the next one is asked for.
        badge[i] = static_cast<uint8_t>(offline::SlotOf(sighting->guildBadge, i, kBadgeParts));
    }
    return badge;
}

uint32_t core_api::Repo_DetectTargetGuildID(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(SightingOf(report), &Sighting::guildId));
}

void core_api::Repo_DetectMap(ReportHandle report, int16_t* map_id, int16_t* map_x, int16_t* map_y) {
    const Sighting* sighting = SightingOf(report);
    // Without a sighting the three outputs are not written.
    if (sighting) WriteCell(sighting->map, sighting->x, sighting->y, map_id, map_x, map_y);
}

uint16_t core_api::Repo_DetectTargetLordID(ReportHandle report) {
    return static_cast<uint16_t>(FieldOf(SightingOf(report), &Sighting::portrait));
}

uint32_t core_api::Repo_DetectForceFieldHp(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(SightingOf(report), &Sighting::forceFieldHp));
}

uint32_t core_api::Repo_DetectForceFieldMaxHp(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(SightingOf(report), &Sighting::forceFieldMaxHp));
}

uint32_t core_api::Repo_DetectDefCenterHp(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(SightingOf(report), &Sighting::defenceHp));
}

uint8_t core_api::Repo_DetectDefCenterLv(ReportHandle report) {
    return static_cast<uint8_t>(FieldOf(SightingOf(report), &Sighting::defenceLevel));
}

uint8_t core_api::Repo_DetectCommonScoutSkillLv(ReportHandle report) {
    return static_cast<uint8_t>(FieldOf(SightingOf(report), &Sighting::commonSkill));
}

uint8_t core_api::Repo_DetectAdvancedScoutSkillLv(ReportHandle report) {
    return static_cast<uint8_t>(FieldOf(SightingOf(report), &Sighting::advancedSkill));
}

// The number of lines to ask Repo_DetectShipInfo for, with indices from 0 up to one less than
// this.
uint8_t core_api::Repo_DetectShipCount(ReportHandle report) {
    return LineCount(report, &Sighting::ships);
}

void core_api::Repo_DetectShipInfo(ReportHandle report, int Index, uint16_t* ship_id, uint32_t* ship_num) {
    WriteLine(report, &Sighting::ships, Index, ship_id, ship_num);
}

// Adds up the ships of the target's own lines only; rallied and supporting ships have totals of
// their own.
uint32_t core_api::Repo_DetectTotalShipCount(ReportHandle report) {
    return ShipTotal(report, &Sighting::ships);
}

uint8_t core_api::Repo_DetectRallyShipCount(ReportHandle report) {
    return LineCount(report, &Sighting::rallyShips);
}

void core_api::Repo_DetectRallyShipInfo(ReportHandle report, int Index, uint16_t* ship_id, uint32_t* ship_num) {
    WriteLine(report, &Sighting::rallyShips, Index, ship_id, ship_num);
}

uint32_t core_api::Repo_DetectTotalRallyShipCount(ReportHandle report) {
    return ShipTotal(report, &Sighting::rallyShips);
}

uint8_t core_api::Repo_DetectSupportShipCount(ReportHandle report) {
    return LineCount(report, &Sighting::supportShips);
}

void core_api::Repo_DetectSupportShipInfo(ReportHandle report, int Index, uint16_t* ship_id, uint32_t* ship_num) {
    WriteLine(report, &Sighting::supportShips, Index, ship_id, ship_num);
}

uint32_t core_api::Repo_DetectTotalSupportShipCount(ReportHandle report) {
    return ShipTotal(report, &Sighting::supportShips);
}

int core_api::Repo_DetectCaptainCounts(ReportHandle report) {
    return CaptainCount(report, &Sighting::captains);
}

void core_api::Repo_DetectGetCaptainInfo(ReportHandle report, int Index, uint16_t* captainId, uint32_t* captainExp,
                                         uint32_t* captainStar) {
    WriteCaptain(report, &Sighting::captains, Index, captainId, captainExp, captainStar);
}

int core_api::Repo_DetectGetCaptainSkillCounts(ReportHandle report, int captain_index) {
    return SkillCount(report, &Sighting::captains, captain_index);
}

int core_api::Repo_DetectGetCaptainSkillID(ReportHandle report, int captain_index, int skill_index) {
    return SkillOf(report, &Sighting::captains, captain_index, skill_index);
}

core_api::Bool core_api::Repo_DetectResAvailable(ReportHandle report) {
    return FieldOf(SightingOf(report), &Sighting::resourcesSeen);
}

// Pairs with Repo_DetectResType: the same index gives the amount here and its type there. A
// missing report answers 0.
uint32_t core_api::Repo_DetectResValue(ReportHandle report, int Index) {
    const Sighting* sighting = SightingOf(report);
    return sighting ? static_cast<uint32_t>(offline::SlotOf(sighting->amounts, Index, kResourceSlots)) : 0;
}

uint16_t core_api::Repo_DetectResType(ReportHandle report, int Index) {
    const Sighting* sighting = SightingOf(report);
    return sighting ? static_cast<uint16_t>(offline::SlotOf(sighting->types, Index, kResourceSlots)) : 0;
}

uint8_t core_api::Repo_DetectReportObjType(ReportHandle report) {
    return static_cast<uint8_t>(FieldOf(SightingOf(report), &Sighting::objectType));
}

// Rallied captains are numbered apart from the target's own, so an index from this list must go to
// the rally entries only.
int core_api::Repo_DetectRallyCaptainCounts(ReportHandle report) {
    return CaptainCount(report, &Sighting::rallyCaptains);
}

void core_api::Repo_DetectGetRallyCaptainInfo(ReportHandle report, int Index, uint16_t* captainId, uint32_t* captainExp,
                                              uint32_t* captainStar) {
    WriteCaptain(report, &Sighting::rallyCaptains, Index, captainId, captainExp, captainStar);
}

int core_api::Repo_DetectGetRallyCaptainSkillCounts(ReportHandle report, int captain_index) {
    return SkillCount(report, &Sighting::rallyCaptains, captain_index);
}

int core_api::Repo_DetectGetRallyCaptainSkillID(ReportHandle report, int captain_index, int skill_index) {
    return SkillOf(report, &Sighting::rallyCaptains, captain_index, skill_index);
}

/// DetectReport type dataId guild common advanced rallyEntries [design count]...: files a scouting report of a
/// target of that object type, seen with those skills, whose own troop has those ships.
OFFLINE_TEST_ENTRY(DetectReport) {
    Sighting sighting{.objectType = arguments.Int(0),
                      .playerId = arguments.Int(1),
                      .guildId = arguments.Int(2),
                      .forceFieldHp = arguments.Int(1),
                      .commonSkill = arguments.Int(3),
                      .advancedSkill = arguments.Int(4)};
    // Makes that many lines of one ship of design 1 each, so the rally's line count and its ship
    // total come out the same: 3 gives 3 and 3.
    sighting.rallyShips.assign(static_cast<std::size_t>(arguments.Int(5)), ShipLine{1, 1});
    // The ships start at argument 6 and come in pairs. With nine arguments, 6 and 7 make a line
    // and the lone 8 is left out.
    for (std::size_t i = 6; i + 1 < arguments.Count(); i += 2) {
        sighting.ships.push_back({arguments.Int(i), arguments.Int(i + 1)});
    }
    // The scouts saw the target where it stands: a neighbour's base, or else the player's own.
    const PlayerId at = The<Neighbours>().Find(sighting.playerId) ? sighting.playerId : The<Player>().Id();
    // If that base cannot be found either, an empty one stands in, so the report is still
    // delivered, with a default place and name.
    const Base base = The<Neighbours>().Find(at).value_or(Base{});
    sighting.map = base.cell.map;
    sighting.x = base.cell.x;
    sighting.y = base.cell.y;
    sighting.playerName = base.name;
    Mail mail{.sighting = std::move(sighting)};
    // The report goes into the battle report box, while its kind, DETECT, is what the entries
    // above look for.
    The<Mailbox>().Deliver(core_api::MailType::BATTLE_REPORT, core_api::ReportType::DETECT, std::move(mail));
}
