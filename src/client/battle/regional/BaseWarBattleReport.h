#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/battle/regional/BattleReportBase.h"
#include "core_api/records/SimulatorRecords.h"
#include "platform/base/Maybe.h"

/// The proxy of one stage of a base war, over one side's account: the troops of both sides (the attackers' first),
/// their players, ships, captains and buffs, and the defender's base with its traps, which the core tells through the
/// account, and the outcome, which the accounts of the stage's two sides tell. What the core does not tell of a stage
/// (positions, orders, statistics, skills, plunder) answers its neutral value.
class BaseWarBattleReport : public BattleReportBase {
public:
    /// One side's share of a stage, as the stage's troop list holds it.
    struct Troop {
        uint8_t AtkSide = 0;  ///< 1 for the attacking side
        uint8_t PlayerIndex = 0;
        uint8_t TroopNameIndex = 0;
        uint8_t SectionNo = 0;
        uint16_t FleetId = 0;
        uint8_t Policy = 0;
    };

    /// A ship design as fitted: the module in each slot and its quality.
    struct ShipType {
        uint16_t DataId = 0;
        uint8_t ShipQuality = 0;
        uint8_t NumModule = 0;
        std::vector<uint16_t> ModuleDataId;
        std::vector<uint8_t> ModuleQuality;
    };

    /// The losses of both sides, counted by BattleCalculate. A damaged unit is left at half its hull or less.
    struct CalculateData {
        int TotalAtkCnt = 0, AtkDeadCnt = 0, AtkDmgCnt = 0, AtkLostPower = 0, AtkLeftCnt = 0;
        int AtkDmgTotalPHY = 0, AtkDmgTotalOPT = 0, AtkDmgTotalDOT = 0;
        int TotalDefCnt = 0, DefDeadCnt = 0, DefDmgCnt = 0, DefLostPower = 0, DefLeftCnt = 0;
        int DefDmgTotalPHY = 0, DefDmgTotalOPT = 0, DefDmgTotalDOT = 0;
        int TotalAward = 0;
        bool IsEnterSecondState = false;
    };

    explicit BaseWarBattleReport(core_api::ReportHandle record = nullptr) : BattleReportBase(record) {}

    /// Runs the stage in the whole-battle simulator, 30 seconds, and counts the listed units' losses into
    /// `m_CalculateData`.
    void BattleCalculate();
    CalculateData m_CalculateData;
    const std::map<int, UnitStatistics>& StatsByUnit() const { return Stats; }

    // The troops
    uint64_t TroopCnt() const;
    int GetTroopCount() const { return static_cast<int>(TroopCnt()); }
    int ReportWave() const { return 0; }
    /// Leaves the arguments as they are past the last player.
    void GetPlayerData(int index, int64_t& playerID, std::string& name) const;
    std::string GetTroopName(int) const { return {}; }
    /// Zeros past the last troop.
    Troop GetTroopData(int troop) const;
    ShipType GetShipType(int index) const;
    uint64_t GetTroopShipCnt(int troop) const;
    int GetTroopShipCount(int troop) const { return static_cast<int>(GetTroopShipCnt(troop)); }
    uint64_t GetTroopShipShieldCnt(int) const { return 0; }
    uint64_t GetTroopCaptainCnt(int troop) const;
    int GetTroopCaptainCount(int troop) const { return static_cast<int>(GetTroopCaptainCnt(troop)); }
    /// The ship-type index of a troop's ship.
    uint64_t GetTroopShip(int troop, int ship) const;
    int GetTroopShipDataID(int troop, int ship) const {
        return GetShipType(static_cast<int>(GetTroopShip(troop, ship))).DataId;
    }
    /// In hundredths of a percent.
    int GetTroopShipHp(int troop, int ship) const;
    int GetTroopShipShield(int, int) const { return 0; }
    Maybe<UnitStatistics> GetTroopShipStat(int, int) const { return {}; }
    Maybe<UnitStatistics> GetTroopShipStatistics(int troop, int ship) const { return GetTroopShipStat(troop, ship); }
    uint64_t GetTroopCaptain(int troop, int captain) const;
    /// A captain's row of `CaptainData` and its level.
    int GetTroopCaptainID(int troop, int captain) const { return static_cast<int>(GetTroopCaptain(troop, captain)); }
    int GetTroopCaptainLv(int, int) const { return 0; }
    void GetTroopPos(int, int, int&, int&) const {}
    void GetShipNextPosInfo(int, int, uint8_t&, uint8_t&, uint8_t&, uint8_t&, int&, uint8_t&) const {}
    /// The fleet that the troop fights as, its own in the stage; 0 past the last troop.
    uint16_t GetTroopFleetID(int troop) const { return GetTroopData(troop).FleetId; }
    /// 1 when the troop joined in this stage.
    int GetTroopIsNewTroop(int) const { return 0; }
    uint32_t GetTroopTotalDamage(int) const { return 0; }
    /// The fleet recalled at this index of the stage, 0 or less past the last.
    int GetRecallFleetId(int) const { return 0; }

    // Buffs and skills of the players and the ships
    uint64_t GetBuffCnt(uint8_t playerIndex) const;
    /// A using group and its value; leaves the arguments as they are past the last buff.
    void GetBuff(uint8_t playerIndex, int index, int& usingGroup, int& value) const;
    int GetBaseWarBuffInstCnt() const { return 0; }
    void GetBaseWarBuffInst(int, int&, int&, int&, int&, int&) const {}
    int BaseWarSkillInstCnt() const { return 0; }
    void GetBaseWarSkillInst(int, int&, int&, int&, int&, int&) const {}
    int BaseWarPlayerCnt() const;
    /// A player of the stage and whether they attack; leaves the arguments as they are past the last player.
    void BaseWarPlayerAtk(int index, int64_t& playerID, bool& attacking) const;

    // The defender's base
    uint8_t BaseFlag() const { return 0; }
    /// The base's level, whose entry among the ship designs gives the base's model.
    uint8_t BaseLv() const;
    /// A `BattleState`: `FORTRESS` (2) when the stage begins at the base.
    uint8_t BattleState() const;
    /// The hull that each side went into the stage with, the defenders' with their base's.
    uint32_t AtkTotalHP() const;
    uint32_t DefTotalHP() const;
    /// The base's hull and shield as the stage begins, as its ships' are told: in hundredths of a percent.
    uint32_t DefHp() const { return DefHpPercent(); }
    uint32_t DefShield() const { return DefShieldPercent(); }
    int64_t AtkPlayerID() const;
    std::string AtkPlayerName() const;
    int64_t DefPlayerID() const;
    std::string DefPlayerName() const;
    /// The base's design, and its hull and shield at the start in hundredths of a percent.
    uint16_t DefCenterShipDataID() const;
    uint16_t DefHpPercent() const;
    int DefHPPercent() const { return DefHpPercent(); }
    uint16_t DefShieldPercent() const;
    /// The base's hull as the stage left it, in hundredths of a percent.
    uint16_t DefHpPercentAfter() const;
    /// The troop index before which the base joins.
    int DefBaseOrder() const { return 0; }
    int BaseWarOnTroopDeadStopFleetId() const { return 0; }
    float DefDPS() const { return 0; }
    uint64_t BaseWarBattleBaseModuleCnt() const { return 0; }
    uint16_t BaseWarBattleBaseModule(int) const { return 0; }
    uint8_t BaseWarBattleBaseModuleQuality(int) const { return 0; }
    /// The buffs of the base's traps.
    uint64_t GetTrapCnt() const;
    uint16_t GetTrap(int index) const;

    // The outcome
    /// 0 when that player defends, 1 when they attack, 2 when neither.
    uint8_t IsAtker(int64_t playerID) const;
    /// False for a player who took no part, and while the accounts tell no winner.
    bool IsWinner(int64_t playerID) const;
    bool IsAtkWin() const { return AttackersWon().Or(false); }
    /// A troop's ships as the accounts of the stage's sides tell them: those it set out with and those that fell,
    /// destroyed or badly hit.
    struct TroopLoss {
        int before = 0;
        int lost = 0;
    };
    /// One entry a troop, in the troops' order; empty when the accounts of the stage are gone.
    std::vector<TroopLoss> TroopLosses() const;
    /// Whether the attackers won, as the accounts tell it; none when they are gone or tell neither.
    Maybe<bool> AttackersWon() const;
    bool IsStopByAddTroop() const { return false; }
    void GetPlunderRes(int&, int&, int&, int&) const {}
    int Award() const { return 0; }

    std::string GetListTitle() const override;
    std::string GetPos() const override { return {}; }

private:
    std::vector<std::vector<int>> TroopIDRef;
    std::map<int, UnitStatistics> Stats;
};
