/*
 * Reads the troops of one side from the core, by troop index and, below that, by captain or ship
 * index. The indexes go to the core unchecked, so TroopNum and GetNumShip are the bounds for a
 * caller's loops. GetTotalShipInfo asks the core for a troop's totals in one call, which spares
 * adding up the entries of GetShipInfo.
 */
#include "client/mail/reports/BaseWarBattleReportPlayerMailMember.h"

uint32_t BaseWarBattleReportPlayerMailMember::LeaderID() const {
    // The cast drops the upper half: an id of 4294967301 comes out as 5, so compare it only with
    // ids cut the same way.
    return static_cast<uint32_t>(core_api::Repo_BaseWarPlayerMailMemberLeaderID(_handle));
}

int BaseWarBattleReportPlayerMailMember::TroopNum() const {
    return core_api::Repo_BaseWarPlayerMailMemberTroopNum(_handle);
}

std::string BaseWarBattleReportPlayerMailMember::GetPlayerName(int troopIndex) const {
    return Copied(core_api::Repo_BaseWarPlayerMailMemberTroopPlayerName(_handle, troopIndex));
}

bool BaseWarBattleReportPlayerMailMember::IsLeader(int troopIndex) const {
    return core_api::Repo_BaseWarPlayerMailMemberIsLeader(_handle, troopIndex);
}

int BaseWarBattleReportPlayerMailMember::GetNumShip(int troopIndex) const {
    return core_api::Repo_BaseWarPlayerMailMemberTroopShipNum(_handle, troopIndex);
}

int BaseWarBattleReportPlayerMailMember::GetCaptainID(int troopIndex, int captainIndex) const {
    return core_api::Repo_BaseWarPlayerMailMemberTroopCaptainID(_handle, troopIndex, captainIndex);
}

void BaseWarBattleReportPlayerMailMember::GetShipInfo(int troopIndex, int shipIndex, uint16_t& ship_id,
                                                      uint32_t& ship_ori, uint32_t& ship_damage, uint32_t& ship_broken,
                                                      uint32_t& ship_crash) const {
    // The outputs are not preset here; they hold what the core writes through the pointers.
    core_api::Repo_BaseWarPlayerMailMemberTroopShipInfo(_handle, troopIndex, shipIndex, &ship_id, &ship_ori,
                                                        &ship_damage, &ship_broken, &ship_crash);
}

void BaseWarBattleReportPlayerMailMember::GetTotalShipInfo(int troopIndex, uint32_t& shipCount,
                                                           uint32_t& shipDamageCount, uint32_t& shipBrokenCount,
                                                           uint32_t& shipCrashCount) const {
    core_api::Repo_BaseWarPlayerMailMemberTroopTotalShipInfo(_handle, troopIndex, &shipCount, &shipDamageCount,
                                                             &shipBrokenCount, &shipCrashCount);
}
