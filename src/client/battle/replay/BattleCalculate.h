#pragma once

#include <map>
#include <vector>

#include "core_api/records/SimulatorRecords.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class DogFightManager;
class UnitBehavior;

/// The record player of the battle replay. The core's whole-battle simulator fights the battle in one call; this plays
/// its records back, one battle second per second of scene time, seeks, and decides when the base attack and the end
/// panel come.
class BattleCalculate : public engine::Component {
public:
    static inline Ref<BattleCalculate> Instance;
    /// No battle the simulator is given lasts longer; a later record is taken as belonging to the last second.
    static constexpr int kLongestBattle = 3600;

    /// Fights the battle and copies its records, mended: see Sanitize.
    void RunWholeBattle();
    /// Makes a record list fit to play: rounds that go back are raised to the one before, rounds are kept within the
    /// longest battle, nothing after the end is kept, and a list without an end gets one, lost, after its last record.
    static std::vector<SingleBattleRecord> Sanitize(std::vector<SingleBattleRecord> records);
    /// Plays from the start of second `round`; with a unit id the camera locks on that unit.
    void SetTime(bool isOur, int unitID, int round);
    void SetUITimeline(bool isOur);
    void SetHPToStart();
    /// A unit of that side has exploded.
    void CheckBattleEnd(bool isOur);
    void DoEvent(const std::vector<SingleBattleRecord>& records, int index);

    bool IsAtkerWin() const { return IsWin; }
    bool IsLoadEnd() const { return m_DataLoadEnd; }
    bool IsUsingHomeView() const { return RoundToHomeState < CurRound; }
    int GetRecordCount() const { return static_cast<int>(m_Records.size()); }
    int GetCurRound() const { return CurRound; }
    int GetCurEventIndex() const { return CurEventIndex; }
    const std::vector<SingleBattleRecord>& Records() const { return m_Records; }
    /// For the seek: what the records before a second add up to.
    struct Folded {
        std::vector<int> dead;
        std::map<int, int> hp;
        std::map<int, int> shield;
        std::map<int, int> dogfights;
        int nextEvent = 0;
    };
    static Folded Fold(const std::vector<SingleBattleRecord>& records, int curRound, int fromEvent);
    /// The second with the most attacks; 0 without any.
    static int BusiestSecond(const std::vector<SingleBattleRecord>& records);

    bool IsRun = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnFrame() override;
    Task WaitingTable();
    Task WaitBattleEnd(bool isWin);
    Task WaitBattleNext();
    void PlayAttack(const SingleBattleRecord& record, const Ref<UnitBehavior>& unit);
    void PlayState(const SingleBattleRecord& record, const Ref<UnitBehavior>& unit);
    void PlayHPUpdate(const SingleBattleRecord& record);
    void PlayPhase(const SingleBattleRecord& record);
    void PlayInitiativeSkill(const SingleBattleRecord& record);
    void ShotDelay(Ref<UnitBehavior> unit, std::vector<Ref<UnitBehavior>> targets, SingleBattleRecord record,
                   float randomTime);
    void ShotDelay_(const Ref<UnitBehavior>& unit, const std::vector<Ref<UnitBehavior>>& targets,
                    const SingleBattleRecord& record);
    void DoDogFight(const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target);
    void ResetDogFight(const std::map<int, int>& dogFightList);
    /// Whether a unit of that side is still to explode.
    bool HasPendingDeath(bool isOur) const;
    std::vector<Ref<Node>> SkillTargets(int effectRecord) const;

    bool m_DataLoadEnd = false;
    std::vector<SingleBattleRecord> m_Records;
    double m_PreUpdateTime = 0;
    int CurRound = -1;
    int CurEventIndex = 0;
    int RoundToHomeState = 9999;
    bool ReadyDefeatEnd = false;
    bool ReadyDefeatHome = false;
    bool isClockwise_ = false;
    /// The battle's dogfights; found on the scene's dogfight object when the scene leaves it unset.
    Ref<DogFightManager> dogFightMgr;
    bool IsWin = false;
    std::vector<engine::Tween> m_Shots;
};
