#pragma once

#include "client/mail/reports/ReportBase.h"

/// The troops of one side of a battle at a base, each with its player, leader flag, captains and ships.
class BaseWarBattleReportPlayerMailMember : public ReportBase {
public:
    explicit BaseWarBattleReportPlayerMailMember(core_api::ReportHandle Ptr) : ReportBase(Ptr) {}

    /// The low 32 bits of the leader's id.
    uint32_t LeaderID() const;
    int TroopNum() const;
    std::string GetPlayerName(int troopIndex) const;
    bool IsLeader(int troopIndex) const;
    int GetNumShip(int troopIndex) const;
    int GetCaptainID(int troopIndex, int captainIndex) const;
    void GetShipInfo(int troopIndex, int shipIndex, uint16_t& ship_id, uint32_t& ship_ori, uint32_t& ship_damage,
                     uint32_t& ship_broken, uint32_t& ship_crash) const;
    void GetTotalShipInfo(int troopIndex, uint32_t& shipCount, uint32_t& shipDamageCount, uint32_t& shipBrokenCount,
                          uint32_t& shipCrashCount) const;

    std::string GetListTitle() const override { return {}; }
    std::string GetListDescription() const override { return {}; }
    std::string GetDate() const override { return MailDate(); }
    std::string GetDeadline() const override { return KeptFor(); }
    std::string GetPos() const override { return {}; }
};
