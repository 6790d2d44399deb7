/*
 * Opens and closes the base-war replay and runs its current state. The static entries leave what
 * to play in static members, because the component exists only once the scene has loaded; LoadSelf
 * asks FlowMgr for that scene. OnCreated publishes Instance, hooks up the HUD and the camera and
 * starts in the idle state, and OnFrame calls whichever method CurUpdateFunc points at.
 * OnSetUpComplete_ and OnDead_ both refresh the power bar from the two group lists. OnDestroyed
 * clears the reports and the timing that would otherwise outlive the scene.
 */
#include "client/battle/PlayerBattleMain.h"
#include "client/mail/MailManager.h"

#include <cmath>

#include "client/battle/BattleAlone.h"
#include "client/battle/OrbitLine.h"
#include "client/ui/foundation/UIManager.h"

#include "client/battle/base_war/CullingGroupSubject.h"
#include "client/battle/base_war/TrapEffectCtrl.h"
#include "client/battle/base_war/UGUIFadeEffect.h"

#include <algorithm>

#include "client/battle/base_war/PlayerBattlePlayerCtrl.h"
#include "client/battle/base_war/hud/PlayerBattleUICtrl.h"
#include "client/battle/base_war/hud/UI_PlayerBattle_ReportMgr.h"
#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "client/battle/stellar_war/StellarWarCameraControl.h"
#include "client/battle/stellar_war/StellarWarShipCtrl.h"
#include "client/content/tables/DataTableLoader.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(PlayerBattleMain, {"SwitchFirstState", &PlayerBattleMain::SwitchFirstState},
                   {"SwitchSecondState", &PlayerBattleMain::SwitchSecondState});

namespace {

// CloneAllMaterial adds 1 to 6 to these, so the attackers draw in 3101 to 3106 and the defenders
// in 3111 to 3116. Bases less than 6 apart would make the two sides overlap.
constexpr int kAttackQueue = 3100;
constexpr int kDefenceQueue = 3110;
constexpr int kOwnResolutionHeight = 720;
/// The defender's home is named by no record of the report.
constexpr TextId kHomeName{981000001};

/// Gives the renderer its own copy of its material, drawn in that queue, and returns it. The copy goes with the
/// renderer.
Ref<engine::Material> CloneSharedMaterial(const Ref<Node>& node, int queue) {
    // A missing node, renderer or material gives null, which callers must expect.
    const Ref<engine::Drawable> renderer = node ? node->GetComponent<engine::Drawable>() : nullptr;
    if (!renderer || !renderer->SharedMaterial()) return nullptr;
    const Ref<engine::Material> copy = renderer->OwnMaterial();
    copy->queue = queue;
    return copy;
}

}  // namespace

// Entries

void PlayerBattleMain::PlayReport(Shared<BaseWarBattleReport> report) {
    // A running battle is not cut short: the report goes to TempRepo, replacing one that was
    // already waiting there.
    if (Instance) {
        AddNextTroopByReport(std::move(report));
        return;
    }
    // Must be set before the load, as the new scene's component has no other way to learn of it.
    Report = std::move(report);
    MailManager::Instance().LeaveForReplay();
    LoadSelf();
}

void PlayerBattleMain::LoadSelf() {
    // Without a FlowMgr nothing loads, though what the caller stored in the static members stays.
    if (!FlowMgr::instance) return;
    // The home scene is unloaded while the replay plays, so the way back is told where the player came from.
    const bool fromHome = FlowMgr::GetCurrSceneIdx() == Scene::Home;
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    FlowMgr::instance->LoadScene(Scene::BaseWar, nullptr,
                                 SceneCallback::Ownerless([fromHome, hud](Ref<engine::Scene> scene) {
                                     if (const Ref<PlayerBattleMain> battle = scene->FindComponent<PlayerBattleMain>())
                                         battle->m_CameFromHome = fromHome;
                                     // The HUD is captured when the load is asked for, and hidden
                                     // only once the replay scene is there.
                                     if (hud) hud->HideMainUI(scene);
                                 }),
                                 0);
}

void PlayerBattleMain::AddNextTroopByReport(const Maybe<int64_t>& reportID) {
    // An empty id stores an empty report, which clears the one waiting.
    TempRepo = reportID ? SysPluginMail::GetBaseWarBattleReport(static_cast<uint32_t>(*reportID))
                        : Shared<BaseWarBattleReport>();
}

void PlayerBattleMain::PlayRReport(Shared<BaseWarBattleReportReport> rReport) {
    RReport = std::move(rReport);
    RReportIdx = 0;
    // A single report left from before is dropped, so that only the series remains. With the scene
    // already open nothing is loaded, and just the static members change.
    Report = nullptr;
    if (!Instance) LoadSelf();
}

// The scene

void PlayerBattleMain::OnCreated() {
    Instance = this;
    IsNotifyWarWatchEnd = false;
    CurUpdateFunc = &PlayerBattleMain::UpdateFuncIdle;
    if (m_UICtrl) {
        // Both callbacks are registered before SetUp, so a completion raised inside that call
        // still reaches this object.
        m_UICtrl->RegisterOnSetUpComplete({this, &PlayerBattleMain::OnSetUpComplete_});
        m_UICtrl->RegisterOnClickExitBtn({this, &PlayerBattleMain::BackHome});
        m_UICtrl->SetUp();
    }
    EffectManager::Instance()->SetUp();
    CloneAllMaterial(m_PlayerUnitSelf, kAttackQueue);
    CloneAllMaterial(m_PlayerUnitEnemy, kDefenceQueue);
    if (const Ref<StellarWarCameraControl> camera = GetComponent<StellarWarCameraControl>())
        camera->m_OnLevelChangeCallback = {this, &PlayerBattleMain::OnLevelChange};
    // No SysPlugin means that no game started this scene.
    if (!SysPlugin::instance) StartOnItsOwn();
}

void PlayerBattleMain::StartOnItsOwn() {
    // Opened by itself, with no game round it: the scene brings up the core and its tables and plays the test battle.
    engine::Log::Info("{}", "Base war replay: started on its own");
    if (battle_alone::StartCore(kOwnResolutionHeight)) IsTest = true;
}

void PlayerBattleMain::OnFrame() {
    // A state changes by assigning another method to CurUpdateFunc, which takes effect at the next
    // frame; a null pointer skips the frame.
    if (CurUpdateFunc) (this->*CurUpdateFunc)();
}

void PlayerBattleMain::OnDestroyed() {
    Report = nullptr;
    RReport = nullptr;
    // Cleared only while it still points here, so that a replay created before this one goes away
    // keeps its place.
    if (Instance.Get() == this) Instance = nullptr;
    StateRunTime = 0;
    TempCurPlayReportID = 0;
    EndWaitForNextReport();
}

void PlayerBattleMain::CloneAllMaterial(const Ref<Node>& PlayUnit, int RendererQueue) {
    if (!PlayUnit) return;
    if (const Ref<Node> range = PlayUnit->Find<Node>("range")) {
        int offset = 1;
        for (const char* name : {"rang_range2", "rang_range1", "range_point"})
            CloneSharedMaterial(range->Find<Node>(name), RendererQueue + offset++);
    }
    const Ref<PlayerBattlePlayerCtrl> group = PlayUnit->GetComponent<PlayerBattlePlayerCtrl>();
    // The first ship supplies the copies, so a template without one keeps its ships' materials as
    // they are.
    if (!group || group->m_ShipCtrls.empty() || !group->m_ShipCtrls.front()) return;
    // Every ship of the template shares the first ship's three copies.
    constexpr const char* kShipParts[] = {"ship_range", "ship_point", "ship_ring"};
    std::vector<Ref<engine::Material>> copies;
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> part = group->m_ShipCtrls.front()->GetNode()->Find<Node>(kShipParts[i]);
        // Continues after the three range parts: with a queue of 3100 the ship parts get 3104,
        // 3105 and 3106. A part that is not found leaves a null entry, which keeps the indexes in
        // step with kShipParts.
        copies.push_back(CloneSharedMaterial(part, RendererQueue + 4 + i));
    }
    for (const Ref<StellarWarShipCtrl>& ship : group->m_ShipCtrls) {
        if (!ship) continue;
        for (int i = 0; i < 3; ++i) {
            const Ref<Node> part = ship->GetNode()->Find<Node>(kShipParts[i]);
            const Ref<engine::Drawable> renderer = part ? part->GetComponent<engine::Drawable>() : nullptr;
            if (renderer && copies[static_cast<std::size_t>(i)])
                renderer->SetMaterial(copies[static_cast<std::size_t>(i)]);
        }
    }
}

void PlayerBattleMain::RegisterObserver(Ref<LevelChangeObserver> Observer) {
    if (Observer) m_ObserverList.push_back(std::move(Observer));
}

void PlayerBattleMain::SetAtkLink(Ref<PlayerBattlePlayerCtrl> From, Ref<PlayerBattlePlayerCtrl> To) {
    // An attacker has one target at a time, so a second link from the same group replaces the
    // first.
    playerCtrlAtkLink_[From] = To;
}

void PlayerBattleMain::OnDead_(int64_t id, Ref<PlayerBattlePlayerCtrl> playerCtrl) {
    // The group's HUD entry is updated before the bar is weighed again.
    if (m_UICtrl) m_UICtrl->SetTroop(id, playerCtrl);
    ShowSidesPower();
}

void PlayerBattleMain::ShowSidesPower() {
    if (!m_UICtrl) return;
    // The base's own group fights on but is no troop: the bar weighs the troops' ships, as many as the report gives
    // each troop rather than the few that its group shows.
    const auto alive = [](const GroupMap& groups) {
        // Summed as a float and rounded once per side, so that fractions are not lost group by
        // group: 2.4 and 2.4 give 5, where rounding each would give 4.
        float ships = 0;
        for (const auto& [key, group] : groups) {
            if (group && !group->IsStatic && !group->m_Dead) ships += group->ShipsLeft();
        }
        return static_cast<int>(std::lround(ships));
    };
    m_UICtrl->SetPowerBar(alive(m_AtkList), alive(m_DefList));
}

void PlayerBattleMain::OnSetUpComplete_() {
    if (!m_UICtrl) return;
    m_UICtrl->InitHomeBase(m_Base, SysPlugin::Sys_GetTextData(kHomeName), m_HomeHullFrom);
    // Takes the groups as they stand when the HUD reports that it is ready.
    m_UICtrl->InitTroops(m_AtkList, m_DefList);
    ShowSidesPower();
}

void PlayerBattleMain::SetBase() {
    const Ref<Node> area = Node::FindInWorld("AreaEffect");
    // A scene without that node has no rings to build, and the call does nothing.
    if (!area) return;
    for (const Ref<OrbitLine>& orbit : area->FindAllInChildren<OrbitLine>(true)) orbit->Set(_mainCam);
}

void PlayerBattleMain::BackHome() {
    // Off the back key's stack first, so that the screen left behind is the one frozen for the loading.
    if (m_UICtrl && m_UICtrl->Manager()) UIManager::Instance().RemoveUI(m_UICtrl->Manager()->GetNode(), false);
    // The watch is cancelled only when the core and its mail part exist, which need not be so in a
    // scene opened by itself.
    if (SysPlugin::instance && SysPlugin::instance->Mail) SysPluginMail::PlayerBaseWarCancelWatch();
    if (!MainUIMgr::instance) return;
    // Either sign is enough to go home. A replay opened from the home base finds MyHome gone if
    // that scene was unloaded, and m_CameFromHome still leads back there; with neither, the way
    // out is the galaxy.
    if (MyHome::instance || m_CameFromHome) {
        MainUIMgr::instance->BtnClick_Home(nullptr);
    } else {
        MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    }
}
