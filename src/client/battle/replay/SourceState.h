#pragma once

#include "client/core_bridge/records/TroopInfo.h"
#include "core_api/records/BattleRecords.h"
#include "platform/base/Shared.h"

class BattleMain;
class BattleReportBase;

/// What the battle replay fights: it puts its units and captains into the simulator and the scene.
class SourceState {
public:
    virtual ~SourceState() = default;

    virtual void SourceSet(BattleMain& battle) const = 0;
    /// A `SysPluginBattleSingle::BattleType`.
    virtual int GetBattleType() const = 0;

    /// The battle second that playback starts at.
    int StartSec() const { return m_StartSec; }
    void SetStartSec(int sec) { m_StartSec = sec; }

private:
    int m_StartSec = 0;
};

/// A fixed line-up for a replay that nobody chose: ten ships against ten and a base, or the test monster.
class SourceStateDefault : public SourceState {
public:
    void SourceSet(BattleMain& battle) const override;
    int GetBattleType() const override;
};

/// A mail battle report; our side is always its attacker.
class SourceStateReport : public SourceState {
public:
    void SourceSet(BattleMain& battle) const override;
    int GetBattleType() const override;

    Shared<BattleReportBase> m_CurrBattleReport;
    int m_CurrBattleReportIndex = 0;
    /// The signed-in player attacked.
    bool m_IsAtker = true;
};

/// One of the player's troops against a fleet row.
class SourceStatePvEData : public SourceState {
public:
    void SourceSet(BattleMain& battle) const override;
    int GetBattleType() const override;

    TroopInfoPlugin m_TroopInfo;
    FleetData m_EnemyData;
};
