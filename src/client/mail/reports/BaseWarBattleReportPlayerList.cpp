/*
 * Asks the core for one detail of one player at a time, so a full row is put together from several
 * calls with the same Idx. Cnt speaks for this mail alone; to show a long side whole, a caller
 * goes on to the mail that NextMailId names and starts again there.
 */
#include "client/mail/reports/BaseWarBattleReportPlayerList.h"

uint32_t BaseWarBattleReportPlayerList::NextMailId() const {
    return core_api::Repo_BaseWarReportPlayerListNextMailId(_handle);
}

uint32_t BaseWarBattleReportPlayerList::Cnt() const {
    return core_api::Repo_BaseWarReportPlayerListCnt(_handle);
}

uint32_t BaseWarBattleReportPlayerList::GetLv(uint32_t Idx) const {
    return core_api::Repo_BaseWarReportPlayerListInfoLv(_handle, Idx);
}

uint32_t BaseWarBattleReportPlayerList::GetVipLv(uint32_t Idx) const {
    return core_api::Repo_BaseWarReportPlayerListInfoVipLv(_handle, Idx);
}

uint32_t BaseWarBattleReportPlayerList::GetMapId(uint32_t Idx) const {
    // The map id, X and Y make one position only when all three are read with the same Idx.
    return core_api::Repo_BaseWarReportPlayerListInfoMapId(_handle, Idx);
}

uint32_t BaseWarBattleReportPlayerList::GetMapX(uint32_t Idx) const {
    return core_api::Repo_BaseWarReportPlayerListInfoMapX(_handle, Idx);
}

uint32_t BaseWarBattleReportPlayerList::GetMapY(uint32_t Idx) const {
    return core_api::Repo_BaseWarReportPlayerListInfoMapY(_handle, Idx);
}

std::string BaseWarBattleReportPlayerList::GetName(uint32_t Idx) const {
    return Copied(core_api::Repo_BaseWarReportPlayerListInfoName(_handle, Idx));
}
