// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/events/HunterManager.h"
#include "client/galaxy/map_events/HunterUIMgr.h"
#include "client/galaxy/map_events/UIHunterInfoMain.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/galaxy/marches/GalaxyFormationDataManager.h"
#include "client/galaxy/marches/LiteModeManager.h"
#include "client/galaxy/stellar/GalaxyUIStellarList.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/login/StartGame.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"

namespace {

Maybe<UserMapInfo> LookAt(UserMapInfo cell) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || !galaxy->currViewPos) return {};
    galaxy->ChangeView(cell, true);
    return galaxy->currViewPos;
}

Maybe<Vec3> CellPosition(int mapId, int x, int y) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return {};
    return galaxy->CoordToPos(mapId, x, y);
}

/// Calls a method of the galaxy scene, while it is up.
template <auto Method, class... Args>
void OnGalaxy(Args... args) {
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) ((*galaxy).*Method)(args...);
}

void HookTheFlow() {
    FlowMgr::FeatureHooks& flow = FlowMgr::Hooks();
    flow.galaxyUp = [] { return !!GalaxyMain::instance; };
    flow.showGalaxyUI = &OnGalaxy<&GalaxyMain::SetGalaxyUIRootShow, bool>;
    flow.showGalaxyCamera = &OnGalaxy<&GalaxyMain::SetGalaxyCameraShow, bool>;
    flow.followQuestJump = &OnGalaxy<&GalaxyMain::FollowQuestJump>;
    flow.openMonsterEvent = [] { UI_USEMonster_Manager::Instance().OpenUSEUI(); };
    flow.clearResourceSearch = &OnGalaxy<&GalaxyMain::ClearResourceSearch>;
    flow.showFoundTarget = &OnGalaxy<&GalaxyMain::ShowFoundTarget, int, int, int64_t>;
    flow.hunterInfo = [](FlowMgr& manager) {
        manager.ShowScene(Scene::HunterInfo, FlowMgr::Calling(&UIHunterInfoMain::SetUp));
    };
    flow.hunterUI = [](FlowMgr& manager) {
        manager.ShowScene<HunterUIMgr>(Scene::HunterUI, [](Ref<HunterUIMgr> hud) {
            hud->SetUp();
            hud->ShowHunterUI(true);
            hud->ShowZoomLevel(1);
        });
    };
    StartGame::Hooks().firstSceneIn = [] { GalaxyFormationDataManager::Instance().SetUp(); };
    LinkSystem::FeatureHooks& system = LinkSystem::Hooks();
    system.signedIn = [] {
        if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) {
            galaxy->KeepViewAsStartPosition();
            galaxy->RefreshScene();
        }
    };
    system.playerDefenceChanged = &OnGalaxy<&GalaxyMain::UpdatePlayerObjectFX, int64_t>;
    system.liteModeSet = [](bool enable) { LiteModeManager::Instance().SynchronizeSysSettingLiteMode(enable); };
}

[[maybe_unused]] const bool kHooked = [] {
    HookTheFlow();
    SysPluginBase::SetUps<SysPluginHunter>().Add(0, [] { HunterManager::Instance()->SetUp(); });
    SysPluginGalaxy::FeatureHooks& galaxy = SysPluginGalaxy::Hooks();
    galaxy.galaxyShown = [] { return !!GalaxyMain::instance; };
    galaxy.lookAt = &LookAt;
    galaxy.cellPosition = &CellPosition;
    galaxy.tutorialMarch = [](int64_t id) -> Maybe<MarchObjectData> {
        const Ref<GalaxyMain> shown = GalaxyMain::instance;
        return shown ? shown->GetTutorialMOD(id) : std::nullopt;
    };
    galaxy.bookmarksChanged = [] {
        if (const Ref<GalaxyMain> shown = GalaxyMain::instance) shown->RefreshBookMark();
    };
    galaxy.tutorialCellsQueried = [] {
        if (const Ref<GalaxyMain> shown = GalaxyMain::instance) shown->CheckCreateTutorialObj();
    };
    PopWindowManager::HostAt<&PopWindowManager::StellarListWindow, &GalaxyUIStellarList::OnClose,
                             &GalaxyUIStellarList::SetUp>(27, "StellarListWindow");
    PopWindowManager::Hooks().stellarListWindow = [](PopWindowManager& manager) {
        if (PopWindowManager::IsHosted(manager.StellarListWindow)) manager.StellarListWindow->Pop();
    };
    return true;
}();

}  // namespace
