/*
 * Passes each read straight to the core through the handle given at construction. Nothing is
 * copied or cached here, so an object is only as good as its handle, and every call asks the core
 * again.
 */
#include "client/core_bridge/facades/guild/RallyMemberInfo.h"

int64_t RallyMemberInfoBase::PlayerID() const {
    return core_api::Repo_PlayerID(m_HandleRef);
}

uint32_t RallyMemberInfoBase::CreateTime() const {
    return core_api::Repo_CreateTime(m_HandleRef);
}

uint16_t RallyMemberInfoBase::MoveTime() const {
    return core_api::Repo_MoveTime(m_HandleRef);
}

uint64_t RallyMemberInfo::GetRallyMemeberShipInfoCount() const {
    return core_api::Repo_RallyMemeberShipInfoCnt(m_HandleRef);
}

// The index reaches the core as given. Callers keep it from 0 to below
// `GetRallyMemeberShipInfoCount`.
uint16_t RallyMemberInfo::GetRallyMemberShipInfoShipDataID(int shipIndex) const {
    return core_api::Repo_RallyMemberShipInfoShipDataID(m_HandleRef, shipIndex);
}

uint32_t RallyMemberInfo::GetRallyMemberShipInfoShipCount(int shipIndex) const {
    return core_api::Repo_RallyMemberShipInfoShipCount(m_HandleRef, shipIndex);
}

// Takes no handle, so the number is not tied to this member or to one ship. It is the bound for
// `moduleIndex`, not a count of modules fitted.
uint16_t RallyMemberInfo::GetRallyMemberShipInfoModuleDataIDCount() const {
    return core_api::Repo_RallyMemberShipInfoModuleDataIDCnt();
}

uint16_t RallyMemberInfo::GetMemberShipInfoModuleDataID(int shipIndex, int moduleIndex) const {
    return core_api::Repo_RallyMemberShipInfoModuleDataID(m_HandleRef, shipIndex, moduleIndex);
}

uint16_t RallyMemberInfo::GetRallyMemberShipInfoModuleQualityCount() const {
    return core_api::Repo_RallyMemberShipInfoModuleQualityCnt();
}

uint16_t RallyMemberInfo::GetRallyMemberShipInfoModuleQuality(int shipIndex, int moduleIndex) const {
    return core_api::Repo_RallyMemberShipInfoModuleQuality(m_HandleRef, shipIndex, moduleIndex);
}

uint16_t RallyMemberInfo::GetCaptainCount() const {
    return core_api::Repo_CaptainCnt(m_HandleRef);
}

// `captainIndex` counts from 0 to below `GetCaptainCount`, and the same index in `GetCaptainExp`
// reads the same captain.
uint16_t RallyMemberInfo::GetCaptainID(int captainIndex) const {
    return core_api::Repo_CaptainID(m_HandleRef, captainIndex);
}

uint32_t RallyMemberInfo::GetCaptainExp(int captainIndex) const {
    return core_api::Repo_CaptainExp(m_HandleRef, captainIndex);
}
