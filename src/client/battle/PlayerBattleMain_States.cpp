/*
 * Plays a built battle as a state machine: CurUpdateFunc holds the current step, and the steps put
 * each other in place. The usual path is idle, an optional trap phase, the troops, a pause, and
 * then the end page or a wait for another report, which leads back into AddTroopByReport.
 * UpdateTime is shared by the troop tick, the end pause and the explosion. The stage switches run
 * beside this through fades and tweens, moving cameras, grids and groups without changing the
 * current state.
 */
#include <algorithm>

#include "client/battle/PlayerBattleMain.h"
#include "client/battle/base_war/FlockAgent.h"
#include "client/battle/base_war/FlockGroup.h"
#include "client/battle/base_war/PlayerBattlePlayerCtrl.h"
#include "client/battle/base_war/TrapEffectCtrl.h"
#include "client/battle/base_war/UGUIFadeEffect.h"
#include "client/battle/base_war/hud/PlayerBattleUICtrl.h"
#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/stellar_war/LevelChangeObserver.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

// The states that play a built battle, and the switches between the battle's two stages.

namespace {

constexpr float kTickSeconds = 4;
constexpr float kEndPauseSeconds = 5;
constexpr float kBaseBoomSeconds = 10;
constexpr float kWaitNextSeconds = 5;
constexpr int kTestBattleType = 100;
constexpr int kTestTroops = 5;
constexpr int kSecondStageHeight = -500;
constexpr float kGridGrowSeconds = 2;
constexpr float kDiveSeconds = 11;
constexpr float kPitchSeconds = 3;
constexpr float kPitchHoldSeconds = 4;
constexpr float kSinkSeconds = 10;
constexpr Vec3 kPitchDown{30, 0, 0};
constexpr std::string_view kBaseExplosion = "Effect/StarWarEffect/Prefabs/fx_death_explosion_1";
/// "You are late! The battle is over."
constexpr TextId kLateToast{981000002};

float Now() {
    return static_cast<float>(engine::Time::Real());
}

void Show(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

// The veil while a live battle waits for its next report, which the report ends, and no other part's.
TimeoutManager::Waits g_NextReport;

}  // namespace

// Stays here until the XML data is loaded, then picks the source: a stored report with an id, else
// the test battle, else the next live report.
void PlayerBattleMain::UpdateFuncIdle() {
    if (!SysPlugin::instance || !SysPlugin::instance->LoadXML || !SysPlugin::instance->LoadXML->bLoadXMLFinish) return;
    if (Report && Report->ID() != 0) {
        AddTroopByReport(*Report);
    } else if (IsTest) {
        AddTestData(kTestBattleType, kTestTroops);
    } else {
        RequestNextSubReport();
        CurUpdateFunc = &PlayerBattleMain::UpdateWaitNext;
    }
}

// The index advances with the request, not with the answer, so each call asks for a later report.
// Without RReport nothing is asked, and the wait ends only if TempRepo is filled or time runs out.
void PlayerBattleMain::RequestNextSubReport() {
    if (!RReport) return;
    RReport->GetSubBaseReport(RReportIdx++,
                              BaseWarBattleReportReport::GetBaseReportCallback(&PlayerBattleMain::OnSubReport));
}

// Only stores the result. UpdateWaitNext polls TempRepo, so the battle is rebuilt from the update
// and not from inside this callback.
void PlayerBattleMain::OnSubReport(Shared<ReportBase> result) {
    TempRepo = result.As<BaseWarBattleReport>();
}

// Without base attacks or a trap control no completion callback would come to move the state on,
// so the troops start at once.
void PlayerBattleMain::UpdateFuncBaseAtk() {
    if (baseAtkList_.empty() || !m_TrapCtrl) {
        SetStateTroopUpdate();
        return;
    }
    m_TrapCtrl->PlayEffect();
    // Leaves this state right away, or the next update would start the effect again.
    CurUpdateFunc = &PlayerBattleMain::UpdateFuncBaseAtkWait;
    // The end of the first phase sends missiles at the attackers, and the end of all phases starts
    // the troops. m_AtkTran is read when the callback runs, not when it is registered.
    m_TrapCtrl->RegisterOnTrapFirstPhaseComplete(
        {this, [this] {
             const std::vector<int> traps = {static_cast<int>(eTrapType::SHIELD), static_cast<int>(eTrapType::FRIGATE),
                                             static_cast<int>(eTrapType::CRUISER),
                                             static_cast<int>(eTrapType::BATTLESHIP)};
             SpawnTrapMissile_(traps, m_AtkTran);
         }});
    m_TrapCtrl->RegisterOnTrapAllPhaseComplete({this, &PlayerBattleMain::SetStateTroopUpdate});
}

// Ends the trap phase. The clock starts again, so the traps' time counts neither towards the
// battle's length nor towards the hull bar.
void PlayerBattleMain::SetStateTroopUpdate() {
    engine::Log::Info("{}", "== SetStateTroopUpdate ");
    CurUpdateFunc = &PlayerBattleMain::UpdateFuncTroop;
    StateStartTime = Now();
    for (const Ref<PlayerBattlePlayerCtrl>& group : AllGroups()) group->SetEnabled(true);
}

// Moves the hull bar on every update, but draws weapon lines and checks for the end only once
// every four seconds. The battle ends when no group has commands left and the full battle time is
// over; either alone is not enough.
void PlayerBattleMain::UpdateFuncTroop() {
    StateRunTime = Now() - StateStartTime;
    // Share of the battle time gone, capped at 1. Halfway through, a bar going from 0.8 to 0.4
    // stands at 0.6.
    const float fought = std::min(StateRunTime / static_cast<float>(SysPluginBattleSingle::BATTLE_BASE_SEC), 1.f);
    if (m_UICtrl) m_UICtrl->SetHomeHP(m_HomeHullFrom + (m_HomeHullTo - m_HomeHullFrom) * fought);
    if (Now() - UpdateTime < kTickSeconds) return;
    // Stays true when there are no groups, so such a battle ends on time alone.
    bool allEmpty = true;
    for (const Ref<PlayerBattlePlayerCtrl>& group : AllGroups()) allEmpty = allEmpty && group->IsCommandEmpty();
    if (CurrLevel > 0) {
        // The sides take turns, one a tick.
        for (const auto& [from, to] : playerCtrlAtkLink_) {
            if (!from || !to || from->m_IsAtk != IsShowAtk) continue;
            const Ref<Node> fromNode = from->GetNode(), toNode = to->GetNode();
            // The line runs between the groups' first children, so both need at least one.
            if (fromNode->ChildCount() == 0 || toNode->ChildCount() == 0) continue;
            from->SpawnWeaponLine(!from->IsBlueColor, fromNode->ChildAt(0), toNode->ChildAt(0));
        }
    }
    IsShowAtk = !IsShowAtk;
    UpdateTime = Now();
    if (allEmpty && StateRunTime > static_cast<float>(SysPluginBattleSingle::BATTLE_BASE_SEC)) {
        CurUpdateFunc = &PlayerBattleMain::UpdateFuncStateEnd;
        UpdateTime = Now();
    }
}

// After a five-second pause the checks go in order: a test ends, a watched war that is over with
// nothing new ends, a report with no successor ends, and only then is the next one requested.
void PlayerBattleMain::UpdateFuncStateEnd() {
    engine::Log::Debug("{}", "State End");
    if (Now() - UpdateTime <= kEndPauseSeconds) return;
    if (_mainCam) _mainCam->GetNode()->SetActive(true);
    Show(_BaseBrokeCamRoot, false);
    if (IsTest) {
        ShowEnd();
        CurUpdateFunc = &PlayerBattleMain::UpdateFuncStateChange;
        return;
    }
    if (CheckHasNoNextReport()) return;
    if (!RReport && !TempRepo) {
        // A stored report that nothing goes on from ends on its end page, not with the wait for a live one.
        ShowEnd();
        CurUpdateFunc = &PlayerBattleMain::UpdateFuncStateChange;
        return;
    }
    // If RReport is null, TempRepo must be filled at this point; the request then does nothing and
    // the wait state takes that report on its next update.
    RequestNextSubReport();
    CurUpdateFunc = &PlayerBattleMain::UpdateWaitNext;
}

// True only when the end of the war was announced and no unplayed report waits. A report in
// TempRepo with the id just played counts as old; one with another id still has to be shown.
bool PlayerBattleMain::CheckHasNoNextReport() {
    if (!IsNotifyWarWatchEnd) return false;
    if (TempRepo && TempRepo->ID() != TempCurPlayReportID) return false;
    EndWaitForNextReport();
    ShowEnd();
    CurUpdateFunc = &PlayerBattleMain::UpdateFuncStateChange;
    return true;
}

// Looks for a report first, so one that has arrived wins over the countdown. The countdown is
// started only if none is running, not anew on each update.
void PlayerBattleMain::UpdateWaitNext() {
    if (CheckAndSetNewReport()) return;
    if (!TimeoutManager::Instance().IsTimeoutActing()) {
        g_NextReport.OnRunOut(Action<>::Ownerless([] {
            // The callback has no owner and can run after the battle is gone, hence the check.
            if (Instance) Instance->BackHome();
            Msg::Show(kLateToast);
        }));
        g_NextReport.Start(kWaitNextSeconds, false);
    }
    engine::Log::Debug("{}", "wait next report");
}

void PlayerBattleMain::EndWaitForNextReport() {
    // Only the battle's own wait: the veil stays for another part's, and its countdown no longer sends us home.
    g_NextReport.End();
}

// Keeps the order that group reuse needs: reset and drop the dead, build from the report, then
// remove the groups it did not mark. A report with id 0 counts as none.
bool PlayerBattleMain::CheckAndSetNewReport() {
    if (!TempRepo || TempRepo->ID() == 0) return false;
    EndWaitForNextReport();
    ResetThenReload();
    Report = TempRepo;
    // Emptied before building, so that the next wait does not pick up the same report again.
    const Shared<BaseWarBattleReport> next = std::exchange(TempRepo, nullptr);
    AddTroopByReport(*next);
    RemoveNotActivation();
    return true;
}

// Swaps the main camera for the one on the broken base and starts the ten-second wait. A missing
// base or effect only costs the explosion; the end page still follows.
void PlayerBattleMain::SetStateBaseBoom(const Ref<Node>& Base) {
    if (Base) {
        if (const Ref<Node> explosion = ResourcesLoader::Instance()->GetAssetObject<Node>(kBaseExplosion)) {
            const Ref<Node> copy = explosion->Clone(Base);
            copy->SetActive(true);
            copy->SetLocalPosition({});
            copy->SetLocalScale(1);
        }
    }
    if (_mainCam) _mainCam->GetNode()->SetActive(false);
    Show(_BaseBrokeCamRoot, true);
    CurUpdateFunc = &PlayerBattleMain::UpdateFuncBaseBoomWait;
    UpdateTime = Now();
}

// Goes straight to the end page after the explosion, without asking for another report.
void PlayerBattleMain::UpdateFuncBaseBoomWait() {
    if (Now() - UpdateTime <= kBaseBoomSeconds) return;
    if (_mainCam) _mainCam->GetNode()->SetActive(true);
    Show(_BaseBrokeCamRoot, false);
    ShowEnd();
    CurUpdateFunc = &PlayerBattleMain::UpdateFuncStateChange;
}

void PlayerBattleMain::ShowEnd() {
    if (m_UICtrl) m_UICtrl->SwitchEnd(m_AttackersWon);
}

void PlayerBattleMain::HaltGroups(bool fleeUnderAtk, int baseHeight) {
    // Every group stops, its flock with it, on the stage's ground plane; attackers flee under fire in the second.
    for (const Ref<PlayerBattlePlayerCtrl>& group : selfPlayerCtrlList_) {
        if (group) group->m_FleeUnderAtk = fleeUnderAtk;
    }
    for (const Ref<PlayerBattlePlayerCtrl>& group : AllGroups()) {
        group->SetEnabled(false);
        for (const Ref<FlockAgent>& agent : group->GetNode()->FindAllInChildren<FlockAgent>(true))
            agent->SetEnabled(false);
        if (const Ref<FlockGroup> flock = group->GetComponent<FlockGroup>()) {
            flock->SetEnabled(false);
            flock->BaseHeight = baseHeight;
        }
    }
    // Kept for groups that AddZoneGroups makes later, which start at this height.
    BaseHeight = baseHeight;
}

// The flag is set in the fade's callback, not here. Without a fade effect the stage does not
// change.
void PlayerBattleMain::SwitchSecondState() {
    if (IsInSecondState) return;
    if (_FadeEffect) _FadeEffect->Play({this, &PlayerBattleMain::_SwitchSecondState});
}

// Halts the groups and shows the dive; after eleven seconds a second fade leads to
// ShowSecondStageAgain. The ships' pitching takes 3 + 4 + 3 = 10 seconds and the sinking 10, so
// both tweens are done before the groups steer themselves again. Longer tweens need a longer
// kDiveSeconds.
void PlayerBattleMain::_SwitchSecondState() {
    IsInSecondState = true;
    HaltGroups(true, kSecondStageHeight);
    if (_mainCam) _mainCam->GetNode()->SetActive(false);
    Show(_SwitchSecondCamRoot, true);
    Show(m_GridState1, false);
    if (m_GridState2) {
        // The grid grows from nothing to the size the scene gives it.
        const Vec3 size = m_GridState2->LocalScale() == Vec3{} ? Vec3::One() : m_GridState2->LocalScale();
        m_GridState2->SetActive(true);
        // The size had to be read before this line. A scale of zero in the scene is taken as one,
        // since growing to zero would show nothing.
        m_GridState2->SetLocalScale(0);
        engine::Tween::Scale(m_GridState2, size, kGridGrowSeconds);
    }
    engine::Tween::Sequence().Wait(kDiveSeconds).Call({this, [this] {
                                                           if (_FadeEffect)
                                                               _FadeEffect->Play(
                                                                   {this, &PlayerBattleMain::ShowSecondStageAgain});
                                                       }});
    for (const Ref<PlayerBattlePlayerCtrl>& group : AllGroups()) {
        for (const Ref<FlockAgent>& agent : group->GetNode()->FindAllInChildren<FlockAgent>(true)) {
            const Ref<Node> ship = agent->GetNode();
            // Remembered so that the last tween brings the ship back to the rotation it started
            // from.
            const Quat level = ship->Rotation();
            engine::Tween::Sequence()
                .Then(engine::Tween::Rotate(ship, level * Quat::Euler(kPitchDown), kPitchSeconds))
                .Wait(kPitchHoldSeconds)
                .Then(engine::Tween::Rotate(ship, level, kPitchSeconds));
        }
        // Axis 1 is the height. The target equals the BaseHeight set by HaltGroups, so the flocks
        // resume on the plane their groups sank to.
        engine::Tween::MoveLocalAxis(group->GetNode(), 1, static_cast<float>(kSecondStageHeight), kSinkSeconds);
    }
}

// Takes back the halt and the dive camera, but leaves BaseHeight and the attackers' fleeing as the
// second stage needs them.
void PlayerBattleMain::ShowSecondStageAgain() {
    if (_mainCam) _mainCam->GetNode()->SetActive(true);
    Show(_SwitchSecondCamRoot, false);
    for (const Ref<PlayerBattlePlayerCtrl>& group : AllGroups()) {
        group->SetEnabled(true);
        for (const Ref<FlockAgent>& agent : group->GetNode()->FindAllInChildren<FlockAgent>(true))
            agent->SetEnabled(true);
        if (const Ref<FlockGroup> flock = group->GetComponent<FlockGroup>()) flock->SetEnabled(true);
    }
}

void PlayerBattleMain::SwitchFirstState() {
    if (_FadeEffect) _FadeEffect->Play({this, &PlayerBattleMain::_SwitchFirstState});
}

// The way back has no dive: the groups are set to height 0 at once, matching the base height
// passed to HaltGroups.
void PlayerBattleMain::_SwitchFirstState() {
    IsInSecondState = false;
    HaltGroups(false, 0);
    if (_mainCam) _mainCam->GetNode()->SetActive(true);
    Show(_SwitchSecondCamRoot, false);
    Show(m_GridState1, true);
    Show(m_GridState2, false);
    for (const Ref<PlayerBattlePlayerCtrl>& group : AllGroups()) {
        Vec3 at = group->GetNode()->LocalPosition();
        at.y = 0;
        group->GetNode()->SetLocalPosition(at);
    }
}

// The level is kept because the battle builders repeat this call with it once new groups exist,
// and because UpdateFuncTroop draws weapon lines only above level 0.
void PlayerBattleMain::OnLevelChange(int Level) {
    NotifyObserver(Level);
    CurrLevel = Level;
    for (const Ref<PlayerBattlePlayerCtrl>& group : AllGroups()) group->OnLevelChange(Level);
}

void PlayerBattleMain::NotifyObserver(int Level) {
    for (const Ref<LevelChangeObserver>& observer : m_ObserverList) {
        // AddGroup registers whatever GetComponent returns, so an entry can be null.
        if (observer) observer->Notify(Level);
    }
}
