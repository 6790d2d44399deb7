/*
 * Reads one second of a fight by passing the record's handle, with an index or two where needed,
 * straight to the core; it keeps no copy and checks no range. A caller walks two separate lists:
 * the troops, each with its ships and captains, and the damage entries. Both lists carry an object
 * id and a target object id, which is how an entry can be matched to a troop. As each getter asks
 * the core anew, a record dropped during a walk turns the remaining reads into zeros, whatever
 * count was read before.
 */
#include "client/mail/reports/BaseWarBattleReportNew.h"

uint64_t BaseWarBattleReportNew::GetTroopCount() const {
    // The count is unsigned and 64 bits wide while the indexes are int, so convert it before
    // comparing: an index of -1 compared with it directly becomes 18446744073709551615.
    return core_api::Repo_NewBaseWarBattleReportTroopCnt(m_HandleRef);
}

int64_t BaseWarBattleReportNew::GetObjIDByTroopIndex(int TroopIndex) const {
    return core_api::Repo_NewBaseWarBattleReportObjID(m_HandleRef, TroopIndex);
}

int64_t BaseWarBattleReportNew::GetTargetObjIDByTroopIndex(int TroopIndex) const {
    return core_api::Repo_NewBaseWarBattleReportTargetObjID(m_HandleRef, TroopIndex);
}

uint32_t BaseWarBattleReportNew::GetTroopNumByTroopIndex(int TroopIndex) const {
    // With 100 here and ship entries of 30 and 20, the troop stands at 50 of 100.
    return core_api::Repo_NewBaseWarBattleReportTroopNum(m_HandleRef, TroopIndex);
}

uint16_t BaseWarBattleReportNew::GetFuryValueByTroopIndex(int TroopIndex) const {
    return core_api::Repo_NewBaseWarBattleReportFuryValue(m_HandleRef, TroopIndex);
}

uint32_t BaseWarBattleReportNew::GetImmunitryValueByTroopIndex(int TroopIndex) const {
    return core_api::Repo_NewBaseWarBattleReportImmunitryValue(m_HandleRef, TroopIndex);
}

uint64_t BaseWarBattleReportNew::GetShipCntByTroopIndex(int TroopIndex) const {
    return core_api::Repo_NewBaseWarBattleReportShipCnt(m_HandleRef, TroopIndex);
}

uint32_t BaseWarBattleReportNew::GetShipDataIDByTroopAndShipIndex(int TroopIndex, int ShipIndex) const {
    return core_api::Repo_NewBaseWarBattleReportShipDataID(m_HandleRef, TroopIndex, ShipIndex);
}

uint32_t BaseWarBattleReportNew::GetShipNumByTroopAndShipIndex(int TroopIndex, int ShipIndex) const {
    return core_api::Repo_NewBaseWarBattleReportShipNum(m_HandleRef, TroopIndex, ShipIndex);
}

uint64_t BaseWarBattleReportNew::GetCaptainCntByTroopIndex(int TroopIndex) const {
    return core_api::Repo_NewBaseWarBattleReportTroopCaptainCnt(m_HandleRef, TroopIndex);
}

uint32_t BaseWarBattleReportNew::GetCaptainDataIDByTroopAndCaptainIndex(int TroopIndex, int CaptainIndex) const {
    return core_api::Repo_NewBaseWarBattleReportTroopCaptainDataID(m_HandleRef, TroopIndex, CaptainIndex);
}

uint8_t BaseWarBattleReportNew::GetBattleResult() const {
    // A dropped record also gives 0, so a 0 alone does not prove an outcome.
    return core_api::Repo_NewBaseWarBattleReportBattleResult(m_HandleRef);
}

uint64_t BaseWarBattleReportNew::GetDamageDataCount() const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataCnt(m_HandleRef);
}

int64_t BaseWarBattleReportNew::GetObjIDByDamageDataIndex(int DamageDataIndex) const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataObjID(m_HandleRef, DamageDataIndex);
}

int64_t BaseWarBattleReportNew::GetTargetObjIDByDamageDataIndex(int DamageDataIndex) const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataTargetObjID(m_HandleRef, DamageDataIndex);
}

uint8_t BaseWarBattleReportNew::GetAtkTypeByDamageDataIndex(int DamageDataIndex) const {
    // AttackType starts at 1, so the 0 of a dropped record equals none of its values.
    return core_api::Repo_NewBaseWarBattleReportDamageDataAtkType(m_HandleRef, DamageDataIndex);
}

uint32_t BaseWarBattleReportNew::GetSkillIDByDamageDataIndex(int DamageDataIndex) const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataSkillID(m_HandleRef, DamageDataIndex);
}

uint32_t BaseWarBattleReportNew::GetValueByDamageDataIndex(int DamageDataIndex) const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataValue(m_HandleRef, DamageDataIndex);
}

uint32_t BaseWarBattleReportNew::GetParamByDamageDataIndex(int DamageDataIndex) const {
    // Read the attack type at the same index first, since it decides which of the meanings
    // applies.
    return core_api::Repo_NewBaseWarBattleReportDamageDataParam(m_HandleRef, DamageDataIndex);
}
