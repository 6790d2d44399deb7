// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/bookmarks/GalaxyUIPlayerEditBookmark.h"
#include "client/galaxy/events/HunterManager.h"
#include "client/galaxy/map_events/HunterUIMgr.h"
#include "client/galaxy/map_events/UIHunterInfoMain.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/galaxy/map_events/UI_Universe_Page.h"
#include "client/galaxy/marches/GalaxyFormationDataManager.h"
#include "client/galaxy/marches/LineRendererObjectBase.h"
#include "client/galaxy/marches/LiteModeManager.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/starmap/GalaxyUIStarMap.h"
#include "client/galaxy/stellar/GalaxyUIStellarList.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/HudWindows.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/login/StartGame.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"

namespace {

// Returns the view as ChangeView left it, not the cell asked for. A scene that is up is not
// enough: currViewPos is filled only in the after-start steps, and until then the answer is none
// and the view stays put.
Maybe<UserMapInfo> LookAt(UserMapInfo cell) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || !galaxy->currViewPos) return {};
    galaxy->ChangeView(cell, true);
    return galaxy->currViewPos;
}

// None tells the caller that there is no map, which the HUD's galaxyCoordToPos does not: that one
// answers with a zero vector.
Maybe<Vec3> CellPosition(int mapId, int x, int y) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return {};
    return galaxy->CoordToPos(mapId, x, y);
}

/// Calls a method of the galaxy scene, while it is up.
template <auto Method, class... Args>
void OnGalaxy(Args... args) {
    // The scene is looked up at each call, so a hook set once keeps working as galaxy scenes come
    // and go. Arguments are copied and the method's result is dropped, so methods with reference
    // parameters or a needed answer have their own lambdas below.
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) ((*galaxy).*Method)(args...);
}

/// The galaxy scene's answer, or none while it is not up.
template <class Result, Result (GalaxyMain::*Method)()>
Result FromGalaxy() {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    // Without a scene the answer is a default-made Result, such as an empty Ref for the camera.
    return galaxy ? ((*galaxy).*Method)() : Result();
}

// Fills the HUD's table of calls, so that the HUD can reach the galaxy without including its
// headers. No entry may keep a galaxy pointer: the table is filled before a scene exists, and the
// scene's instance is replaced on each visit.
void HookTheHud() {
    FeatureCalls& hud = FeatureCalls::Hooks();
    // None has two causes: no scene, or a scene whose after-start steps have not set the view yet.
    hud.galaxyView = []() -> Maybe<UserMapInfo> {
        const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
        return galaxy ? galaxy->currViewPos : std::nullopt;
    };
    hud.galaxyPlayerPos = []() -> Maybe<UserMapInfo> {
        const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
        return galaxy ? galaxy->currPlayerPos : std::nullopt;
    };
    // Unlike LookAt, this leaves the zoom choice to the caller and does not need a view to be set
    // already.
    hud.changeGalaxyView = [](UserMapInfo cell, bool forceZoom2) {
        if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->ChangeView(cell, forceZoom2);
    };
    // The caller must have moved the view to `cell` first: the galaxy waits up to 3 seconds for
    // the object, then gives up if the view is on another cell.
    hud.showGalaxyObjectMenu = [](UserMapInfo cell) {
        if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->ShowMapObjectInfoOnceLoaded(cell);
    };
    hud.galaxyCamera = &FromGalaxy<Ref<engine::Camera>, &GalaxyMain::GetGalaxyCamera>;
    // Here and in galaxyCoordToPos a missing scene gives zeros, which look the same as a real
    // answer at the origin.
    hud.galaxyPosToCoord = [](int mapId, Vec2 ground) {
        const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
        return galaxy ? galaxy->PosToCoord(mapId, ground) : Vec2{};
    };
    hud.galaxyCoordToPos = [](int mapId, float x, float y) {
        const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
        return galaxy ? galaxy->CoordToPos(mapId, x, y) : Vec3{};
    };
    hud.galaxyShielded = [] { return GalaxyMain::instance && GalaxyMain::instance->IsShiled; };
    // The types after the method become the parameters of the function whose address is taken, so
    // they must match the method's own.
    hud.galaxyResourceSearch = &OnGalaxy<&GalaxyMain::ResSearch, bool>;
    hud.galaxyViewHome = &OnGalaxy<&GalaxyMain::ReturnViewToHome>;
    hud.galaxyPlaceSearch = &OnGalaxy<&GalaxyMain::PosSearch>;
    // The hook takes no arguments, and a method pointer carries no default ones, so both are given
    // here.
    hud.galaxyBookmarks = [] { OnGalaxy<&GalaxyMain::PopBookmark, bool, int>(true, 0); };
    // The coordinates come back through the references; without a scene they stay as the caller
    // set them and the node is empty.
    hud.generateRaceTarget = [](int& x, int& y) {
        const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
        return galaxy ? galaxy->GenerateRaceTarget(x, y) : Ref<Node>();
    };
    hud.toggleGalaxyBarrier = []() -> Maybe<bool> {
        const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
        if (!galaxy) return {};
        // Read before anything changes, as the result is the state before the switch: a hidden
        // barrier is shown and false is returned.
        const bool shown = galaxy->IsEnableBarrier();
        galaxy->SetBarrier();
        galaxy->EnableBarrier(!shown);
        return shown;
    };
    // `object` must not be empty. The march lines below it are recovered first, then the unit on
    // the node itself, if it has one, is cleared and recovered.
    hud.returnToPool = [](Ref<Node> object) {
        for (const auto& line : object->FindAllInChildren<LineRendererObjectBase>()) line->OnRecovery();
        if (const Ref<GalaxyUnitBeh> unit = object->GetComponent<GalaxyUnitBeh>()) {
            unit->Clear();
            unit->OnRecovery();
        }
    };

    // The hooks from here to galaxyOpensOnPlayer set start values that the galaxy reads as it
    // opens, so they are meant to be called before the scene is up and do not look for an
    // instance.
    hud.galaxyOpensAt = &GalaxyMain::SetInitViewPos;
    hud.galaxyOpensOnMarch = &GalaxyMain::SetInitViewMarchObject;
    hud.galaxyOpensForState = &GalaxyMain::SetInitGalaxyViewFreeGoState;
    hud.galaxyOpensTroopInfo = &GalaxyMain::SetInitViewIsShowTroopInfo;
    hud.galaxyOpensWindow = &GalaxyMain::SetInitOpenUiSceneID;
    hud.galaxyOpensForOrder = [](Shared<FreeGoInfo> order) { GalaxyMain::SetInitGalaxyViewFreeGoInfo(order); };
    hud.galaxyOpensOnObject = [](const MapObjectData& object) { GalaxyMain::SetInitGalaxyViewMapObjectData(object); };
    hud.galaxyOpensOnPlayer = [](const MapPlayerData& player) { GalaxyMain::SetInitGalaxyViewMapPlayerData(player); };

    // Asking twice for the same node gives the same menu. The caller keeps it and hands it to the
    // other menu hooks, which use it without a check for empty.
    hud.spaceMenuOn = [](Ref<Node> node) { return node->GetOrAddComponent<GalaxyUISpacePopUp>(); };
    hud.refreshSpaceMenu = [](Ref<GalaxyUISpacePopUp> menu) { menu->RefreshPopObjData(); };
    hud.spaceMenuPlayerResources = [](Ref<GalaxyUISpacePopUp> menu, const QueryUserDetailInfo& data) {
        menu->RefreshPopObjPlayerRes(data);
    };
    hud.spaceMenuPlayer = [](Ref<GalaxyUISpacePopUp> menu, int64_t playerId, const std::string& playerName) {
        menu->RefreshPopObjPlayer(playerId, playerName);
    };
    hud.spaceMenuTutorialCheck = [](Ref<GalaxyUISpacePopUp> menu) { menu->CheckIsInFirstTutorial(); };
    hud.setUpSpaceMenu = [](Ref<GalaxyUISpacePopUp> menu) { menu->setUP(); };
    hud.spaceMenuStellarInfo = [](Ref<GalaxyUISpacePopUp> menu) { menu->RefreshStellarInfo(); };

    hud.universeLoaded = [](Ref<engine::Scene> scene) {
        const Ref<UI_Universe_Page> page = scene ? scene->FindComponent<UI_Universe_Page>() : nullptr;
        if (!page) return;
        // The page gets a callback that does nothing, set before Init runs.
        page->RegisterOpenCam(Action<>::Ownerless([] {}));
        page->Init(true);
    };
    hud.openStarMap = [] {
        // ShowPage needs the window's component, so it is passed along to run once there is one.
        OpenWindow<GalaxyUIStarMap>(Scene::StarMap, true, [](Ref<GalaxyUIStarMap> map) { map->ShowPage(); });
    };
}

// Does for the scene flow, the start of the game and the sign-in what HookTheHud does for the HUD.
void HookTheFlow() {
    FlowMgr::FeatureHooks& flow = FlowMgr::Hooks();
    flow.galaxyUp = [] { return !!GalaxyMain::instance; };
    flow.showGalaxyUI = &OnGalaxy<&GalaxyMain::SetGalaxyUIRootShow, bool>;
    flow.showGalaxyCamera = &OnGalaxy<&GalaxyMain::SetGalaxyCameraShow, bool>;
    // The galaxy follows a pending jump by itself at the end of its start; this serves a jump
    // asked for while it is already up.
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
            // Must come before RefreshScene, which runs the after-start steps again, and these
            // open at the stored start position. Without it the player would be moved from the
            // current view to an older start position or to their base.
            galaxy->KeepViewAsStartPosition();
            galaxy->RefreshScene();
        }
    };
    system.playerDefenceChanged = &OnGalaxy<&GalaxyMain::UpdatePlayerObjectFX, int64_t>;
    system.liteModeSet = [](bool enable) { LiteModeManager::Instance().SynchronizeSysSettingLiteMode(enable); };
}

// The initialiser does the work as the library loads; the value itself is not read. It runs during
// static initialisation, so it only stores callbacks and leaves every scene lookup to the time of
// the call.
[[maybe_unused]] const bool kHooked = [] {
    HookTheFlow();
    HookTheHud();
    SysPluginBase::SetUps<SysPluginHunter>().Add(0, [] { HunterManager::Instance()->SetUp(); });
    SysPluginGalaxy::FeatureHooks& galaxy = SysPluginGalaxy::Hooks();
    galaxy.galaxyShown = [] { return !!GalaxyMain::instance; };
    galaxy.lookAt = &LookAt;
    galaxy.cellPosition = &CellPosition;
    // The return type is spelled out so that the hook can answer none while no galaxy is up.
    galaxy.tutorialMarch = [](int64_t id) -> Maybe<MarchObjectData> {
        const Ref<GalaxyMain> shown = GalaxyMain::instance;
        return shown ? shown->GetTutorialMOD(id) : std::nullopt;
    };
    galaxy.bookmarksChanged = [] {
        if (const Ref<GalaxyMain> shown = GalaxyMain::instance) shown->RefreshBookMark();
    };
    // Added with += rather than assigned, so other listeners for refusals are kept.
    SysPluginNet::Refusals() += &GalaxyUIPlayerEditBookmark::OnRefused;
    galaxy.tutorialCellsQueried = [] {
        if (const Ref<GalaxyMain> shown = GalaxyMain::instance) shown->CheckCreateTutorialObj();
    };
    PopWindowManager::HostAt<&PopWindowManager::StellarListWindow, &GalaxyUIStellarList::OnClose,
                             &GalaxyUIStellarList::SetUp>(27, "StellarListWindow");
    PopWindowManager::Hooks().stellarListWindow = [](PopWindowManager& manager) {
        // The window is popped only while it is hosted, so the hook may be called at any time.
        if (PopWindowManager::IsHosted(manager.StellarListWindow)) manager.StellarListWindow->Pop();
    };
    return true;
}();

}  // namespace
