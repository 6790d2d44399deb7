/*
 * Lets the client read battle reports through opaque handles, one value a call. A handle is a
 * number in a pointer's form and is not to be dereferenced: `Read` turns it back into either a
 * report held by `Battles` or one of the tutorial's scripted reports, and the accessors pick
 * fighters, ships, captains and blows out of that. Reports are looked up again on each call, so a
 * handle whose report is gone reads as a blank report.
 */
#include <algorithm>
#include <vector>

#include "core_api/LiveBattle.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/marches/Battles.h"

using namespace offline;

namespace {

/// Handles from here on are the opening tutorial's scripted reports, by their index.
constexpr std::intptr_t kTutorialHandles = std::intptr_t{1} << 30;
// Must equal the rounds of both fights together, 8 + 10.
constexpr int kTutorialReports = 18;
/// The galaxy map's scripted marches: the hero, and the pirate that each fight names.
constexpr ObjectId kTutorialHero = 1;
constexpr ObjectId kTutorialPirate = 2;

/// The two fights of the opening tutorial, a round a report: the hero's thousand ships against the first pirate in
/// reports 1 to 8 and against the second in 9 to 18. Both pirates are object 2 to the report.
const LiveReport& TutorialReport(int index) {
    // Built once, on first use, and kept for the whole run, so the references returned stay valid.
    static const std::vector<LiveReport> kReports = [] {
        std::vector<LiveReport> reports;
        for (int index = 1; index <= kTutorialReports; ++index) {
            // Both fights count their rounds from 1: report 8 is round 8 of 8, report 9 is round 1
            // of 10, and report 18 is round 10 of 10. Only reports 8 and 18 are therefore marked
            // as won.
            const int round = index <= 8 ? index : index - 8;
            const int rounds = index <= 8 ? 8 : 10;
            LiveReport& report = reports.emplace_back();
            report.id = index;
            report.standing = round == rounds ? LiveReport::kAttackerWon : LiveReport::kUndecided;
            const auto fighter = [&](ObjectId id, ObjectId foe, int design, int ships) {
                LiveReport::Fighter& side = report.fighters.emplace_back();
                side.id = id;
                side.foe = foe;
                side.fleet.ships.push_back({.design = design, .count = ships, .launched = ships});
            };
            // Takes the report's index, not the round, so that the hero's losses carry over into
            // the second fight: 988 ships in report 1, 904 in report 8, 892 in report 9 and 784 in
            // report 18.
            fighter(kTutorialHero, kTutorialPirate, 1001, 1000 - 12 * index);
            // Falls by 40 a round and reaches 0 in the very round marked as won: 280 down to 0 in
            // the first fight, 360 down to 0 in the second.
            fighter(kTutorialPirate, kTutorialHero, index <= 8 ? 51 : 52, std::max(0, 40 * (rounds - round)));
            report.blows.push_back({kTutorialHero, kTutorialPirate, LiveReport::Blow::kShots, 0, 400, 0});
            report.blows.push_back({kTutorialPirate, kTutorialHero, LiveReport::Blow::kShots, 0, 120, 0});
        }
        return reports;
    }();
    // Reports are numbered from 1. An index outside the list throws here, so callers check the
    // range first.
    return kReports.at(static_cast<std::size_t>(index - 1));
}

/// A handle is the report's id, or a tutorial report's index past `kTutorialHandles`.
const LiveReport& Read(core_api::LiveReportHandle handle) {
    static const LiveReport kBlank;
    const auto id = reinterpret_cast<std::intptr_t>(handle);
    // The range starts one past the base, as the tutorial's indices start at 1: the base plus 9 is
    // report 9. This test comes first, so ids of ordinary reports have to stay below the range.
    if (id > kTutorialHandles && id <= kTutorialHandles + kTutorialReports)
        return TutorialReport(static_cast<int>(id - kTutorialHandles));
    const LiveReport* report = The<Battles>().FindReport(static_cast<int>(id));
    return report ? *report : kBlank;
}

// Two layers of fallback: an unknown handle gives a report without fighters, and an index outside
// the list gives a blank fighter. The accessors below can thus chain further lookups without
// checks of their own.
const LiveReport::Fighter& FighterAt(core_api::LiveReportHandle handle, int index) {
    return ElementOrBlank(Read(handle).fighters, index);
}

const LiveReport::Blow& BlowAt(core_api::LiveReportHandle handle, int index) {
    return ElementOrBlank(Read(handle).blows, index);
}

}  // namespace

void core_api::GamePlayer_RegistResBattleReport(OnRespNotifyCallBack_Int notify) {
    The<Battles>().reported.Register(notify);
}

core_api::LiveReportHandle core_api::GamePlayer_GetBaseWarBattleReportNew(uint32_t reportId) {
    // Looks the report up before making the handle, so that the caller gets null for an unknown id
    // and not a handle that reads blank.
    return The<Battles>().FindReport(reportId) ? reinterpret_cast<LiveReportHandle>(std::intptr_t{reportId}) : nullptr;
}

core_api::LiveReportHandle core_api::GamePlayer_GetTutorialBattleReport(uint32_t index) {
    // Lets through just the indices that `Read` recognises, 1 to 18. Index 0 would otherwise make
    // a handle equal to the base, which is taken for an ordinary report's id.
    if (index < 1 || index > kTutorialReports) return nullptr;
    return reinterpret_cast<LiveReportHandle>(kTutorialHandles + static_cast<std::intptr_t>(index));
}

uint32_t core_api::Repo_NewReportID(LiveReportHandle report) {
    return Read(report).id;
}

uint32_t core_api::Repo_NewReportTime(LiveReportHandle report) {
    return static_cast<uint32_t>(Read(report).time);
}

uint16_t core_api::Repo_NewReportType(LiveReportHandle) {
    // The handle is not read, as every report served here is a battle.
    return static_cast<uint16_t>(ReportType::BATTLE);
}

uint64_t core_api::Repo_NewBaseWarBattleReportTroopCnt(LiveReportHandle report) {
    return Read(report).fighters.size();
}

int64_t core_api::Repo_NewBaseWarBattleReportObjID(LiveReportHandle report, int troop) {
    return FighterAt(report, troop).id;
}

int64_t core_api::Repo_NewBaseWarBattleReportTargetObjID(LiveReportHandle report, int troop) {
    return FighterAt(report, troop).foe;
}

uint32_t core_api::Repo_NewBaseWarBattleReportTroopNum(LiveReportHandle report, int troop) {
    return FighterAt(report, troop).fleet.Launched();
}

uint16_t core_api::Repo_NewBaseWarBattleReportFuryValue(LiveReportHandle report, int troop) {
    return FighterAt(report, troop).fleet.fury;
}

uint32_t core_api::Repo_NewBaseWarBattleReportImmunitryValue(LiveReportHandle, int) {
    return 0;  // Shields count as hull in these fights.
}

uint64_t core_api::Repo_NewBaseWarBattleReportShipCnt(LiveReportHandle report, int troop) {
    return FighterAt(report, troop).fleet.ships.size();
}

uint32_t core_api::Repo_NewBaseWarBattleReportShipDataID(LiveReportHandle report, int troop, int ship) {
    // The ship's index counts within that one fighter's stacks, not across the whole report.
    return ElementOrBlank(FighterAt(report, troop).fleet.ships, ship).design;
}

uint32_t core_api::Repo_NewBaseWarBattleReportShipNum(LiveReportHandle report, int troop, int ship) {
    return ElementOrBlank(FighterAt(report, troop).fleet.ships, ship).count;
}

uint64_t core_api::Repo_NewBaseWarBattleReportTroopCaptainCnt(LiveReportHandle report, int troop) {
    return FighterAt(report, troop).fleet.captains.size();
}

uint32_t core_api::Repo_NewBaseWarBattleReportTroopCaptainDataID(LiveReportHandle report, int troop, int captain) {
    return ElementOrBlank(FighterAt(report, troop).fleet.captains, captain).id;
}

uint8_t core_api::Repo_NewBaseWarBattleReportBattleResult(LiveReportHandle report) {
    return Read(report).standing;
}

uint64_t core_api::Repo_NewBaseWarBattleReportDamageDataCnt(LiveReportHandle report) {
    return Read(report).blows.size();
}

int64_t core_api::Repo_NewBaseWarBattleReportDamageDataObjID(LiveReportHandle report, int damage) {
    // Blows name their sides by object id, not by position in the fighter list. To find the
    // fighter, match this against `Repo_NewBaseWarBattleReportObjID`; in the tutorial the ids are
    // 1 for the hero and 2 for the pirate.
    return BlowAt(report, damage).from;
}

int64_t core_api::Repo_NewBaseWarBattleReportDamageDataTargetObjID(LiveReportHandle report, int damage) {
    return BlowAt(report, damage).to;
}

uint8_t core_api::Repo_NewBaseWarBattleReportDamageDataAtkType(LiveReportHandle report, int damage) {
    return BlowAt(report, damage).kind;
}

uint32_t core_api::Repo_NewBaseWarBattleReportDamageDataSkillID(LiveReportHandle report, int damage) {
    return BlowAt(report, damage).skill;
}

uint32_t core_api::Repo_NewBaseWarBattleReportDamageDataValue(LiveReportHandle report, int damage) {
    return BlowAt(report, damage).damage;
}

uint32_t core_api::Repo_NewBaseWarBattleReportDamageDataParam(LiveReportHandle report, int damage) {
    return BlowAt(report, damage).extra;
}
