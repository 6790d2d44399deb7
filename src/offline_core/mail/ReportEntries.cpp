#include "core_api/Entry.h"
#include "core_api/Mail.h"
#include "core_api/records/MailRecords.h"

// The offline world reports a battle only at a base, through the base battle's own records, so no mail has any of
// these.

int core_api::GamePlayer_GetBattleReportAtkShipCount(uint32_t) {
    return 0;
}

const BattleReport_ShipTypeInfo* core_api::GamePlayer_GetBattleReportAtkShipInfo(uint32_t, int) {
    return nullptr;
}

int core_api::GamePlayer_GetBattleReportDefShipCount(uint32_t) {
    return 0;
}

const BattleReport_ShipTypeInfo* core_api::GamePlayer_GetBattleReportDefShipInfo(uint32_t, int) {
    return nullptr;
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

int core_api::GamePlayer_GetBattleReportBuffInfoCount(Bool, uint32_t) {
    return 0;
}

core_api::Bool core_api::GamePlayer_GetBattleReportGetBuffInfo(Bool, uint32_t, int, int*, int*) {
    return false;
}

int core_api::GamePlayer_GetBattleReportCaptainCount(Bool, uint32_t) {
    return 0;
}

int core_api::GamePlayer_GetBattleReportCaptain(Bool, uint32_t, int) {
    return 0;
}

int core_api::GamePlayer_GetStellarWarShipInfoCount(Bool, uint32_t) {
    return 0;
}

core_api::Bool core_api::GamePlayer_GetStellarWarShipInfo(Bool, uint32_t, int, uint16_t*, uint32_t*) {
    return false;
}

int core_api::GamePlayer_GetStellarWarScoreInfoCount(Bool, uint32_t) {
    return 0;
}

const char* core_api::GamePlayer_GetStellarWarScoreInfo(Bool, uint32_t, int, uint32_t*) {
    return nullptr;
}

int core_api::GamePlayer_GetStellarWarKillInfoCount(Bool, uint32_t) {
    return 0;
}

const char* core_api::GamePlayer_GetStellarWarKillInfo(Bool, uint32_t, int, uint32_t*) {
    return nullptr;
}
