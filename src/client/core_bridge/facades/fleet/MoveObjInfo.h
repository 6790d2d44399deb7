#pragma once

#include "core_api/FleetRecords.h"

/// Reads one march's captains and ships out of the core. Use it in the frame in which it was handed out.
class MoveObjInfo {
public:
    explicit MoveObjInfo(core_api::MoveObjHandle handle) : m_HandleRef(handle) {}

    int64_t GetMoveObjInfoMovObjId() const;
    uint16_t GetMoveObjInfoMoveTime() const;
    uint8_t GetMoveObjInfoMoveState() const;
    uint8_t GetMoveObjInfoTroopId() const;
    int GetMoveObjInfoCaptainDataIDSize() const;
    uint16_t GetMoveObjInfoCaptainDataID(int captainIndex) const;
    uint8_t GetMoveObjInfoCaptainLv(int captainIndex) const;
    int GetMoveObjInfoShipDataIDSize() const;
    uint16_t GetMoveObjInfoShipDataID(int shipDataIDIndex) const;
    int GetMoveObjInfoShipNumSize() const;
    int GetMoveObjInfoShipNum(int shipNumIndex) const;
    int GetMoveObjInfoOriTotalShipNum() const;

private:
    core_api::MoveObjHandle m_HandleRef = nullptr;
};
