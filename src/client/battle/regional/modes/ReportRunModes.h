#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/battle/regional/BattleInterface.h"
#include "platform/base/Shared.h"

class ReportLoader;

/// How a fleet of a replayed report stands to the viewer. `selfForce` is 0 when the viewer defends, 1 when they
/// attack and 2 when they are on neither side.
FriendType ReportFriendType(bool attacking, uint8_t selfForce, int64_t player, int64_t viewer);
/// The defender's base is ours when the viewer defends.
inline FriendType ReportBaseFriendType(uint8_t selfForce) {
    return selfForce == 0 ? FriendType::Ally : FriendType::Enemy;
}
/// A troop ship's number in the simulator.
constexpr int TroopServerId(int fleetId, int ship) {
    return fleetId * 100 + ship;
}

/// Replays a base war of a player's mail stage by stage: the loader hands out the stages in order and each adds its
/// newly arrived troops to the running simulator, so that the stages go on as one battle.
class PlayerReportRunnging : public IRunningDelegate {
public:
    PlayerReportRunnging(Ref<BattleInterface> bi, Shared<BaseWarBattleReportPlayerMail> mail);
    void Start() override;
    void Update() override;
    void Next() override;
    int GetAccumulationRound() override { return AccumulationRound; }
    int GetPassedRound() override { return 0; }

    void LoadFirstReportSuccess(Shared<BaseWarBattleReport> result);
    void LoadNextReportSuccess(Shared<BaseWarBattleReport> result);
    /// The end of the chain and a failed later stage end the replay alike.
    void LoadNextReportFail(bool isFinish, std::string msg);
    const std::vector<int>& PlacedFleets() const { return ExistFleetID; }

    Shared<BaseWarBattleReportPlayerMail> m_PlayerMail;

private:
    /// The loader's answers reach the mode that plays now, if it is still this kind.
    static void FirstLoaded(Shared<BaseWarBattleReport> result);
    static void NextLoaded(Shared<BaseWarBattleReport> result);
    static void NextFailed(bool isFinish, std::string msg);
    /// Nothing to play: the loading veil closes, a toast tells why and the battle is left.
    static void FirstFailed(bool isFinish, std::string msg);
    void AddPlayerBuff(const BaseWarBattleReport& report);
    void AddTroopByReport(const BaseWarBattleReport& report);

    int AccumulationRound = 0;
    int Sec = 30;
    Shared<ReportLoader> m_Loader;
    Ref<BattleInterface> m_BI;
    int dataRound = 0;
    std::vector<int> ExistFleetID;
};

/// Replays one plunder battle of a battle-report mail in a single stage, from the mail's ships, captains and buffs.
class PlayerPlunderRunning : public IRunningDelegate {
public:
    static constexpr int kAtkFleetId = 1;
    static constexpr int kDefFleetId = 2;

    PlayerPlunderRunning(Ref<BattleInterface> bi, Shared<BattleReportBase> mail);
    void Start() override;
    void Update() override;
    void Next() override;
    int GetAccumulationRound() override { return 0; }
    int GetPassedRound() override { return 0; }

    void LoadReport(const BattleReportBase& result);
    const std::vector<int>& PlacedFleets() const { return ExistFleetID; }

    Shared<BattleReportBase> m_PlayerMail;

private:
    void AddTroopByReport(const BattleReportBase& report);
    /// `source` 0 the attacker's ships, 1 a rally's members' ships, 2 the defender's ships.
    void SetShips(const BattleReportBase& report, bool isOur, bool isAtk, int64_t playerId, int shipNum,
                  uint32_t mailId, int source, int fleetId);
    static void SetBuff(int64_t playerId, uint32_t mailId, bool isAtk, bool isOur);

    Ref<BattleInterface> m_BI;
    std::vector<int> ExistFleetID;
};

/// Watches a base war while its stages arrive in BattleInterface's queue: each is computed whole at once and played
/// back at the battle's pace; the first stage of a war that began earlier starts the playback at the present.
class BaseWarBattleReportRunning : public IRunningDelegate {
public:
    explicit BaseWarBattleReportRunning(Ref<BattleInterface> bi) : m_BI(std::move(bi)) {}
    void Start() override;
    void Update() override;
    void Next() override;
    int GetAccumulationRound() override { return AccumulationRound; }
    int GetPassedRound() override { return m_PassedTime; }
    const std::vector<int>& PlacedFleets() const { return ExistFleetID; }

private:
    void TakeStage(const BaseWarBattleReport& report);
    void AddPlayerBuff(const BaseWarBattleReport& report);
    void AddTroopByReport(const BaseWarBattleReport& report);
    static void RemoveShipBuffAndSkill(const BaseWarBattleReport& report);
    static void AddShipBuffs(const BaseWarBattleReport& report);
    static void AddShipSkills(const BaseWarBattleReport& report);

    int AccumulationRound = 0;
    int m_PassedTime = 0;
    int Sec = 30;
    Ref<BattleInterface> m_BI;
    int Rnd = 0;
    float WaitStartTime = 0;
    std::vector<int> ExistFleetID;
};
