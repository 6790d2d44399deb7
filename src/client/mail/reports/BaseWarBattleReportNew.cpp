#include "client/mail/reports/BaseWarBattleReportNew.h"

uint64_t BaseWarBattleReportNew::GetTroopCount() const {
    return core_api::Repo_NewBaseWarBattleReportTroopCnt(m_HandleRef);
}

int64_t BaseWarBattleReportNew::GetObjIDByTroopIndex(int troop) const {
    return core_api::Repo_NewBaseWarBattleReportObjID(m_HandleRef, troop);
}

int64_t BaseWarBattleReportNew::GetTargetObjIDByTroopIndex(int troop) const {
    return core_api::Repo_NewBaseWarBattleReportTargetObjID(m_HandleRef, troop);
}

uint32_t BaseWarBattleReportNew::GetTroopNumByTroopIndex(int troop) const {
    return core_api::Repo_NewBaseWarBattleReportTroopNum(m_HandleRef, troop);
}

uint16_t BaseWarBattleReportNew::GetFuryValueByTroopIndex(int troop) const {
    return core_api::Repo_NewBaseWarBattleReportFuryValue(m_HandleRef, troop);
}

uint32_t BaseWarBattleReportNew::GetImmunitryValueByTroopIndex(int troop) const {
    return core_api::Repo_NewBaseWarBattleReportImmunitryValue(m_HandleRef, troop);
}

uint64_t BaseWarBattleReportNew::GetShipCntByTroopIndex(int troop) const {
    return core_api::Repo_NewBaseWarBattleReportShipCnt(m_HandleRef, troop);
}

uint32_t BaseWarBattleReportNew::GetShipDataIDByTroopAndShipIndex(int troop, int ship) const {
    return core_api::Repo_NewBaseWarBattleReportShipDataID(m_HandleRef, troop, ship);
}

uint32_t BaseWarBattleReportNew::GetShipNumByTroopAndShipIndex(int troop, int ship) const {
    return core_api::Repo_NewBaseWarBattleReportShipNum(m_HandleRef, troop, ship);
}

uint64_t BaseWarBattleReportNew::GetCaptainCntByTroopIndex(int troop) const {
    return core_api::Repo_NewBaseWarBattleReportTroopCaptainCnt(m_HandleRef, troop);
}

uint32_t BaseWarBattleReportNew::GetCaptainDataIDByTroopAndCaptainIndex(int troop, int captain) const {
    return core_api::Repo_NewBaseWarBattleReportTroopCaptainDataID(m_HandleRef, troop, captain);
}

uint8_t BaseWarBattleReportNew::GetBattleResult() const {
    return core_api::Repo_NewBaseWarBattleReportBattleResult(m_HandleRef);
}

uint64_t BaseWarBattleReportNew::GetDamageDataCount() const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataCnt(m_HandleRef);
}

int64_t BaseWarBattleReportNew::GetObjIDByDamageDataIndex(int damage) const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataObjID(m_HandleRef, damage);
}

int64_t BaseWarBattleReportNew::GetTargetObjIDByDamageDataIndex(int damage) const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataTargetObjID(m_HandleRef, damage);
}

uint8_t BaseWarBattleReportNew::GetAtkTypeByDamageDataIndex(int damage) const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataAtkType(m_HandleRef, damage);
}

uint32_t BaseWarBattleReportNew::GetSkillIDByDamageDataIndex(int damage) const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataSkillID(m_HandleRef, damage);
}

uint32_t BaseWarBattleReportNew::GetValueByDamageDataIndex(int damage) const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataValue(m_HandleRef, damage);
}

uint32_t BaseWarBattleReportNew::GetParamByDamageDataIndex(int damage) const {
    return core_api::Repo_NewBaseWarBattleReportDamageDataParam(m_HandleRef, damage);
}
