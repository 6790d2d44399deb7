#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/battle/base_war/BaseWarCommandPlan.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class BaseWarBattleReport;
class BaseWarBattleReportPlayerMail;
class BaseWarBattleReportReport;
class CullingGroupSubject;
class LevelChangeObserver;
class PlayerBattlePlayerCtrl;
class PlayerBattleUICtrl;
class ReportBase;
class TrapEffectCtrl;
class UGUIFadeEffect;

namespace engine {
class Camera;
}

/// The base-war replay, main scene 7. It hands a report's troops, the defender's base and its traps to the core's
/// whole-battle simulator, builds one ship group per troop from the units the simulator made, and turns the
/// simulator's records, their deaths brought to the losses that the report's accounts give each troop, into timed
/// commands on those groups, which a small state machine then plays once a frame: the trap phase, the troop phase, the
/// pause after it, the wait for a next report, the base's destruction. The end page names the winner that the
/// accounts give.
///
/// A group's key is its player's id × 32 + the troop's place in the report; the base's is the defender's own id.
class PlayerBattleMain : public engine::Component {
public:
    using UpdateFunc = void (PlayerBattleMain::*)();
    using GroupMap = std::map<int64_t, Ref<PlayerBattlePlayerCtrl>>;

    static inline Ref<PlayerBattleMain> Instance;
    /// Played when the scene starts.
    static inline Shared<BaseWarBattleReport> Report;
    /// Sub-reports played one after the other.
    static inline Shared<BaseWarBattleReportReport> RReport;
    static inline uint32_t RReportIdx = 0;
    /// The test battle's stage, 100 or 101, and its troops a side, as the debug report block shows them.
    static inline int TestBattleState = 100;
    static inline int TestCount = 5;
    /// Set when the scene was opened on its own, with no game around it.
    static inline bool IsTest = false;
    /// Seconds since the troop phase began; the groups start a command once it reaches the command's round.
    static inline float StateRunTime = 0;
    /// The next report waiting to be played.
    static inline Shared<BaseWarBattleReport> TempRepo;

    // Entries
    /// With the scene open the report waits for the current one to end; otherwise the scene loads with it. With no
    /// report, a fixed test battle.
    static void PlayReport(Shared<BaseWarBattleReport> report);
    /// The report that the replay goes on with; none clears the one waiting. (A template only so that a call with
    /// `{}` means the id form below.)
    template <std::same_as<BaseWarBattleReport> Report>
    static void AddNextTroopByReport(Shared<Report> report) {
        TempRepo = std::move(report);
    }
    /// The same, by the stage's mail id.
    static void AddNextTroopByReport(const Maybe<int64_t>& reportID);
    static void PlayRReport(Shared<BaseWarBattleReportReport> rReport);
    /// Hands one player's account to the regional replay and opens it.
    static void PlayPlayerMail(Shared<BaseWarBattleReportPlayerMail> mail);

    // The battle build
    void AddTroopByReport(const BaseWarBattleReport& report);
    Ref<PlayerBattlePlayerCtrl> AddAtk(int area, const std::vector<int>& IDList);
    Ref<PlayerBattlePlayerCtrl> AddDef(int area, const std::vector<int>& IDList);
    /// Plays the simulator's records; each group listed loses the ships given there, where the records differ.
    void SetActionCommand(const std::map<int64_t, BaseWarCommandPlan::Losses>& losses = {});
    void AddTestData(int BattleType, int TestPlayerCount);
    void AddTestData2(int BattleType, int TestPlayerCount);
    void ResetThenReload();
    void RemoveNotActivation();

    // Scene services
    void CloneAllMaterial(const Ref<Node>& PlayUnit, int RendererQueue);
    void RegisterObserver(Ref<LevelChangeObserver> Observer);
    void SetAtkLink(Ref<PlayerBattlePlayerCtrl> From, Ref<PlayerBattlePlayerCtrl> To);
    /// Sets the HUD's power bar to the two sides' ships still alive, the attackers' on the left.
    void ShowSidesPower();
    void BackHome();
    /// Gives the battle camera to every orbit ring under the scene's "AreaEffect".
    void SetBase();

    // The state machine
    void UpdateFuncIdle();
    void UpdateFuncBaseAtk();
    void UpdateFuncBaseAtkWait() {}
    void UpdateFuncTroop();
    void UpdateFuncStateEnd();
    void UpdateWaitNext();
    /// Ends the wait for the next report, and the way home that its countdown would take.
    void EndWaitForNextReport();
    void UpdateFuncBaseBoomWait();
    void UpdateFuncStateChange() {}
    void SetStateTroopUpdate();
    void SetStateBaseBoom(const Ref<Node>& Base);
    void SwitchSecondState();
    void SwitchFirstState();
    void OnLevelChange(int Level);
    void NotifyObserver(int Level);
    bool CheckHasNoNextReport();
    bool CheckAndSetNewReport();
    void SpawnTrapMissile_(const std::vector<int>&, const std::vector<Ref<Node>>&) {}

    // Set in the scene
    Ref<engine::Camera> _mainCam;
    Ref<Node> _SwitchSecondCamRoot;
    Ref<Node> _BaseBrokeCamRoot;
    Ref<UGUIFadeEffect> _FadeEffect;
    Ref<CullingGroupSubject> m_CullingGroupSubject;
    std::vector<Ref<Node>> m_WarShipAtk, m_WarShipDef;
    std::vector<Ref<Node>> m_EntryAtkPoint, m_EntryDefPoint;
    Ref<Node> m_PlayerUnitSelf;
    Ref<Node> m_PlayerUnitEnemy;
    Ref<Node> m_GridState1, m_GridState2;
    Ref<Node> m_Base;
    Ref<PlayerBattleUICtrl> m_UICtrl;
    Ref<TrapEffectCtrl> m_TrapCtrl;
    int CurrLevel = 0;
    /// Whether the replay was opened from the home base, which it then leads back to; given as the scene is asked for.
    bool m_CameFromHome = false;

    // Kept while it plays
    UpdateFunc CurUpdateFunc = &PlayerBattleMain::UpdateFuncIdle;
    std::vector<Ref<LevelChangeObserver>> m_ObserverList;
    std::vector<Ref<Node>> m_AtkTran, m_DefTran;
    std::vector<Ref<PlayerBattlePlayerCtrl>> selfPlayerCtrlList_, enemyPlayerCtrlList_;
    std::map<Ref<PlayerBattlePlayerCtrl>, Ref<PlayerBattlePlayerCtrl>> playerCtrlAtkLink_;
    Ref<PlayerBattlePlayerCtrl> baseCtrl;
    std::vector<int> baseAtkList_;
    int EntryPoint = 0;
    GroupMap m_AtkList, m_DefList;
    float UpdateTime = 0;
    float StateStartTime = 0;
    /// The base's hull as a share of its whole, at the stage's start and as the stage leaves it (the report's word or
    /// the simulated battle's, the lower); the home bar goes from the one to the other over the troops' fight.
    float m_HomeHullFrom = 1, m_HomeHullTo = 1;
    /// The units of each group, by its key, as the simulator made them.
    std::map<int64_t, std::vector<int>> m_GroupUnits;
    /// Whether the attackers won, as the report tells it; none without a report.
    Maybe<bool> m_AttackersWon;
    bool IsShowAtk = true;
    int BaseHeight = 0;
    bool IsNotifyWarWatchEnd = false;
    uint32_t TempCurPlayReportID = 0;
    bool IsInSecondState = false;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static void LoadSelf();
    static void OnSubReport(Shared<ReportBase> result);
    void RequestNextSubReport();
    void StartOnItsOwn();
    void OnDead_(int64_t id, Ref<PlayerBattlePlayerCtrl> playerCtrl);
    /// Gives each troop's group the losses that the report gives the troop; none when the report has no accounts.
    std::map<int64_t, BaseWarCommandPlan::Losses> FollowReport(const BaseWarBattleReport& report);
    void ShowEnd();
    void OnSetUpComplete_();
    void _SwitchSecondState();
    void _SwitchFirstState();
    void ShowSecondStageAgain();
    void HaltGroups(bool fleeUnderAtk, int baseHeight);
    void BuildTestBattle(int BattleType, int TestPlayerCount, bool defendersEverywhere);
    Ref<PlayerBattlePlayerCtrl> AddGroup(int area, const std::vector<int>& IDList, bool attacking);
    void AddZoneGroups(int zone, bool attacking, const std::map<int64_t, std::string>* names, bool activate);
    Ref<PlayerBattlePlayerCtrl> GroupOf(int unit) const;
    Ref<PlayerBattlePlayerCtrl> GroupByKey(int64_t key) const;
    BaseWarCommandPlan::Source PlanSource() const;
    void DropGroups(GroupMap& groups, bool (*drop)(const PlayerBattlePlayerCtrl&));
    std::vector<Ref<PlayerBattlePlayerCtrl>> AllGroups() const;

    FIELDS(_mainCam, _SwitchSecondCamRoot, _BaseBrokeCamRoot, _FadeEffect, m_CullingGroupSubject, m_WarShipAtk,
           m_WarShipDef, m_EntryAtkPoint, m_EntryDefPoint, m_PlayerUnitSelf, m_PlayerUnitEnemy, m_GridState1,
           m_GridState2, m_Base, m_UICtrl, m_TrapCtrl);
};
