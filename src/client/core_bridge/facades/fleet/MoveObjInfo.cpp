/*
 * Answers questions about one march by passing the stored handle to the core. No field is kept
 * here, so each getter asks the core again. Captains and ships are lists read by index, each with
 * a size getter that gives the bound. The handle is passed on as it stands, so it has to stay
 * valid while the object is used.
 */
#include "client/core_bridge/facades/fleet/MoveObjInfo.h"

int64_t MoveObjInfo::GetMoveObjInfoMovObjId() const {
    return core_api::Repo_MoveObjInfoMovObjId(m_HandleRef);
}

uint16_t MoveObjInfo::GetMoveObjInfoMoveTime() const {
    return core_api::Repo_MoveObjInfoMoveTime(m_HandleRef);
}

uint8_t MoveObjInfo::GetMoveObjInfoMoveState() const {
    return core_api::Repo_MoveObjInfoMoveState(m_HandleRef);
}

uint8_t MoveObjInfo::GetMoveObjInfoTroopId() const {
    return core_api::Repo_MoveObjInfoTroopId(m_HandleRef);
}

int MoveObjInfo::GetMoveObjInfoCaptainDataIDSize() const {
    return core_api::Repo_MoveObjInfoCaptainDataIDSize(m_HandleRef);
}

uint16_t MoveObjInfo::GetMoveObjInfoCaptainDataID(int captainIndex) const {
    return core_api::Repo_MoveObjInfoCaptainDataID(m_HandleRef, captainIndex);
}

// Indexes the same captain list as GetMoveObjInfoCaptainDataID, so GetMoveObjInfoCaptainDataIDSize
// is the bound here too.
uint8_t MoveObjInfo::GetMoveObjInfoCaptainLv(int captainIndex) const {
    return core_api::Repo_MoveObjInfoCaptainLv(m_HandleRef, captainIndex);
}

int MoveObjInfo::GetMoveObjInfoShipDataIDSize() const {
    return core_api::Repo_MoveObjInfoShipDataIDSize(m_HandleRef);
}

uint16_t MoveObjInfo::GetMoveObjInfoShipDataID(int shipDataIDIndex) const {
    return core_api::Repo_MoveObjInfoShipDataID(m_HandleRef, shipDataIDIndex);
}

// Bound shipNumIndex by this size, not by GetMoveObjInfoShipDataIDSize.
int MoveObjInfo::GetMoveObjInfoShipNumSize() const {
    return core_api::Repo_MoveObjInfoShipNumSize(m_HandleRef);
}

int MoveObjInfo::GetMoveObjInfoShipNum(int shipNumIndex) const {
    return core_api::Repo_MoveObjInfoShipNum(m_HandleRef, shipNumIndex);
}

int MoveObjInfo::GetMoveObjInfoOriTotalShipNum() const {
    return core_api::Repo_MoveObjInfoOriTotalShipNum(m_HandleRef);
}
