#include "core_api/LiveBattle.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/marches/Battles.h"

using namespace offline;

namespace {

/// A handle is the report's id.
const LiveReport& Read(core_api::LiveReportHandle handle) {
    static const LiveReport kBlank;
    const LiveReport* report = The<Battles>().FindReport(static_cast<int>(reinterpret_cast<std::intptr_t>(handle)));
    return report ? *report : kBlank;
}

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
    return The<Battles>().FindReport(reportId) ? reinterpret_cast<LiveReportHandle>(std::intptr_t{reportId}) : nullptr;
}

// The offline world has no scripted fight.
core_api::LiveReportHandle core_api::GamePlayer_GetTutorialBattleReport(uint32_t) {
    return nullptr;
}

uint32_t core_api::Repo_NewReportID(LiveReportHandle report) {
    return Read(report).id;
}

uint32_t core_api::Repo_NewReportTime(LiveReportHandle report) {
    return static_cast<uint32_t>(Read(report).time);
}

uint16_t core_api::Repo_NewReportType(LiveReportHandle) {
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
