#pragma once

#include <vector>

#include "client/battle/regional/BattleInterface.h"

/// Plays the test line-up: a station and eight fleets of test bundles, for as long as they fight.
class DebugRunnging : public IRunningDelegate {
public:
    explicit DebugRunnging(Ref<BattleInterface> bi) : m_BI(std::move(bi)) {}
    void Start() override;
    void Update() override;
    void Next() override;
    int GetAccumulationRound() override { return 0; }
    int GetPassedRound() override { return 0; }

private:
    Ref<BattleInterface> m_BI;
};

/// The tutorial's battle: the player's five fleets of tutorial ships against the monster, tutorial ship 100.
class TutorialMonsterRunning : public IRunningDelegate {
public:
    static constexpr int FLEETS_COUNT = 5;
    static constexpr int SHIP_COUNT_PER_FLEET = 9;
    static constexpr int MONSTER_TUTORIAL_SHIP_DATAID = 100;

    explicit TutorialMonsterRunning(Ref<BattleInterface> bi) : m_BI(std::move(bi)) {}
    void Start() override;
    void Update() override;
    void Next() override;
    int GetAccumulationRound() override { return 0; }
    int GetPassedRound() override { return 0; }

private:
    Ref<BattleInterface> m_BI;
};

/// A PvE stage: the player's troops against up to five enemy waves of up to nine ships.
class PlayerPVERunning : public IRunningDelegate {
public:
    static constexpr int kMostWaves = 5;
    static constexpr int kMostWaveShips = 9;

    PlayerPVERunning(Ref<BattleInterface> bi, PlayerPvEData data) : m_PveData(std::move(data)), m_BI(std::move(bi)) {}
    void Start() override;
    void Update() override;
    void Next() override;
    int GetAccumulationRound() override { return AccumulationRound; }
    int GetPassedRound() override { return m_PassedTime; }
    void LoadData(const PlayerPvEData& data);
    void AddTroopByData(const PlayerPvEData& data);
    const std::vector<int>& PlacedFleets() const { return ExistFleetID; }
    /// The ships a wave brings: its NPC ids before the first 0, at most nine. The born positions are asked for so many.
    static int WaveShipCount(const FleetData& wave);

    PlayerPvEData m_PveData;

private:
    int AccumulationRound = 0;
    int m_PassedTime = 0;
    Ref<BattleInterface> m_BI;
    std::vector<int> ExistFleetID;
};
