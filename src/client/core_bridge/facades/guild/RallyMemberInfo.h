#pragma once

#include "core_api/FleetRecords.h"

/// Reads who a rally member is and when the member's fleet set out. Use it in the frame in which it was handed out.
class RallyMemberInfoBase {
public:
    int64_t PlayerID() const;
    uint32_t CreateTime() const;
    uint16_t MoveTime() const;

protected:
    explicit RallyMemberInfoBase(core_api::RallyMemberHandle handle) : m_HandleRef(handle) {}

    core_api::RallyMemberHandle m_HandleRef = nullptr;
};

/// Also reads the ships, modules and captains that the member brings.
class RallyMemberInfo : public RallyMemberInfoBase {
public:
    explicit RallyMemberInfo(core_api::RallyMemberHandle handle) : RallyMemberInfoBase(handle) {}

    uint64_t GetRallyMemeberShipInfoCount() const;
    uint16_t GetRallyMemberShipInfoShipDataID(int shipIndex) const;
    uint32_t GetRallyMemberShipInfoShipCount(int shipIndex) const;
    uint16_t GetRallyMemberShipInfoModuleDataIDCount() const;
    uint16_t GetMemberShipInfoModuleDataID(int shipIndex, int moduleIndex) const;
    uint16_t GetRallyMemberShipInfoModuleQualityCount() const;
    uint16_t GetRallyMemberShipInfoModuleQuality(int shipIndex, int moduleIndex) const;
    uint16_t GetCaptainCount() const;
    uint16_t GetCaptainID(int captainIndex) const;
    uint32_t GetCaptainExp(int captainIndex) const;
};
