#pragma once

#include <cstdint>

#include "client/mail/reports/ReportBase.h"
#include "platform/base/OrderedMap.h"

/// The proxy of a battle report.
class BattleReportBase : public ReportBase {
public:
    bool IsNpcBattle() const;
    int64_t AtkPlayerID() const;
    int64_t DefPlayerID() const;
    /// The ship data id of the defender's base.
    int DefCenterShipDataID() const;

    // The sides
    bool IsAtker(int64_t userId) const;
    bool IsWinner(int64_t userId) const;
    bool IsAtkWin() const;
    /// Whether every ship of that player's side was lost.
    bool IsAllDestroy(int64_t userId) const;
    std::string AtkPlayerName() const;
    std::string DefPlayerName() const;
    int AtkLv() const;
    int DefLv() const;
    int AtkVipLv() const;
    int DefVipLv() const;
    void GetAtkMap(int16_t& mapId, int16_t& x, int16_t& y) const;
    void GetDefMap(int16_t& mapId, int16_t& x, int16_t& y) const;
    void GetEvtMap(int16_t& mapId, int16_t& x, int16_t& y) const;

    // What came of it, for one side
    /// Item id to count.
    OrderedMap<uint16_t, uint32_t> GetItemList() const;
    int GetKilledPower(bool atk) const;
    int GetOutputDamage(bool atk) const;
    int GetAliveShipCount(bool atk) const;
    /// Of ship type 0, 1 or 2, the ships of the other side that `atk`'s side destroyed.
    int GetKillShipCount(int shipType, bool atk) const;
    /// The hull that the defending map object's ships went in with, out of 10000.
    int DefHPPercent() const;

    std::string GetListTitle() const override;
    std::string GetListDescription() const override;
    std::string GetDate() const override;
    std::string GetDeadline() const override;
    std::string GetPos() const override;
};
