#pragma once

#include <cstdint>

#include "client/battle/regional/BattleReportBase.h"
#include "core_api/records/SimulatorRecords.h"

/// The proxy of the report of a battle between players at a base, whose losses come counted by the core.
class BaseWarBattleReport : public BattleReportBase {
public:
    /// The losses of both sides, counted once by BattleCalculate.
    struct CalculateData {
        int AtkLostPower = 0, DefLostPower = 0;
        int AtkDmgCnt = 0, DefDmgCnt = 0;
        int AtkDeadCnt = 0, DefDeadCnt = 0;
        int AtkLeftCnt = 0, DefLeftCnt = 0;
    };

    /// Counts the losses into `m_CalculateData`.
    void BattleCalculate();
    CalculateData m_CalculateData;

    // The attacking side's troops
    int GetTroopCount() const;
    int GetTroopCaptainCount(int troop) const;
    /// A captain's row of `CaptainData`, its level and its rank.
    int GetTroopCaptainID(int troop, int captain) const;
    int GetTroopCaptainLv(int troop, int captain) const;
    int GetTroopShipCount(int troop) const;
    int GetTroopShipDataID(int troop, int ship) const;
    Maybe<UnitStatistics> GetTroopShipStatistics(int troop, int ship) const;

    // For the regional battle's stage
    /// The fleet recalled at this index of the stage, 0 or less past the last.
    int GetRecallFleetId(int index) const;
    /// The hull that each side went into the stage with.
    int AtkTotalHP() const;
    int DefTotalHP() const;
};
