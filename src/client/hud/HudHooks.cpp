// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/hud/touch/LinkHomeTouch.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/icons/ItemTitle.h"

namespace {

[[maybe_unused]] const bool kHooked = [] {
    VYXGameSDK::Hooks().missionDoneAnchor = [] {
        return MainUIMgr::instance ? MainUIMgr::instance->MissionDoneAnchor() : Ref<engine::Node>();
    };
    SyspluginQuest::PassQuestDone() = [] {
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
