// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/hud/touch/LinkHomeTouch.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/startup/flow/HudCalls.h"
#include "client/startup/login/StartGame.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/icons/ItemTitle.h"
#include "platform/ui/Root.h"

namespace {

/// Calls a method of the HUD, while it is up.
template <auto Method, class... Args>
void OnHud(Args... args) {
    // The local Ref is what gets tested and then called through. With no HUD the call is dropped,
    // not kept for later, and whatever the method returns is discarded.
    if (const Ref<MainUIMgr> hud = MainUIMgr::instance) ((*hud).*Method)(args...);
}

// Each stored call reads MainUIMgr::instance when it runs, not here, so hooking works before any
// HUD exists.
void HookCallsOfTheStart() {
    HudCalls& calls = HudCalls::Hooks();
    calls.hud = [] { return Ref<engine::Component>(MainUIMgr::instance); };
    calls.show = &OnHud<&MainUIMgr::ShowMainUI, bool, bool>;
    calls.setOutFor = &OnHud<&MainUIMgr::SceneMainUISet, int>;
    calls.blockTouch = &OnHud<&MainUIMgr::BlockMainUITouch, bool>;
    calls.refreshPlayerInfo = &OnHud<&MainUIMgr::SetPlayerInfo>;
    calls.sceneLoaded = [] {
        if (const Ref<MainUIMgr> hud = MainUIMgr::instance) {
            hud->Galaxy_SetSpacePopUp(false);
            hud->SetPlayerInfo();
        }
    };
    calls.allClosed = [](int scene, bool shown) {
        if (const Ref<MainUIMgr> hud = MainUIMgr::instance) {
            // Only the layout depends on `shown`; the figures and the mini-map outline are brought
            // up to date either way.
            if (shown) hud->SceneMainUISet(scene);
            hud->SetPlayerInfo();
            hud->SetMiniMapCameraViewport();
        }
    };
    calls.lastPageClosed = [](int scene) {
        const Ref<MainUIMgr> hud = MainUIMgr::instance;
        // A page's layout hides the groups under it, so the scene's own must come back; one
        // already laid out for the scene is left as it is.
        if (hud && !hud->LaidOutForTheScene()) hud->SceneMainUISet(scene);
    };
    calls.initBuffBar = &OnHud<&MainUIMgr::InitBuffBar>;
    // A pointer to a method carries no default arguments, so the empty node is passed explicitly.
    calls.showActivity = [] { OnHud<&MainUIMgr::ShowActivity, Ref<Node>>(nullptr); };
    calls.openGalaxy = [] { OnHud<&MainUIMgr::BtnClick_Galaxy, Ref<Node>>(nullptr); };
    calls.playTutorialWarning = &OnHud<&MainUIMgr::PlayWarningRedEff_Tutorial>;
    // Adding the component is what brings the HUD up: its OnCreated sets the instance that the
    // hooks above look for.
    StartGame::Hooks().mainUILoaded = [](Ref<ui::Root> root) { root->GetOrAddComponent<MainUIMgr>(); };
}

// The lambda is run for its effects while static objects are initialised. The bool merely gives it
// something to initialise, and nothing reads it.
[[maybe_unused]] const bool kHooked = [] {
    HookCallsOfTheStart();
    VYXGameSDK::Hooks().missionDoneAnchor = [] {
        return MainUIMgr::instance ? MainUIMgr::instance->MissionDoneAnchor() : Ref<engine::Node>();
    };
    SyspluginQuest::PassQuestDone() = [] {
        // True skips the wait of about a second between looks, so a finished pass quest shows at
        // once.
        if (MainUIMgr::instance) MainUIMgr::instance->RefreshRazeruRera(true);
    };
    SysPluginGalaxy::Hooks().openDragPopup = [] {
        if (GalaxyTouch::instance) GalaxyTouch::instance->OpenDragableObjPopupUI();
    };
    UIManager::WindowsOpen() = [](bool anyOpen) {
        if (LinkHomeTouch::instance) LinkHomeTouch::instance->Pause = anyOpen;
    };
    ItemTitlesShowIds() = [] { return MainUIMgr::instance && MainUIMgr::instance->OpenItemID; };
    return true;
}();

}  // namespace
