#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"

// Entering the galaxy map at a place, for a march or for an order.

namespace {

void HideHomeCamera() {
    FeatureCalls::Hooks().showHomeCamera(false);
}

}  // namespace

void MainUIMgr::EnterGalaxy(int initMapID, int initMapX, int initMapY, bool isShowMainUI) {
    SceneAction layout{this, isShowMainUI ? &MainUIMgr::ShowGalaxy : &MainUIMgr::ShowGalaxyWithoutMainUI};
    // On the map already, as from a place in the chat or a window over the map, its view goes to the place and the
    // HUD takes the map's layout as after a load: the scene is not asked for again.
    const FlowMgr::SceneNameHolder* galaxy = FlowMgr::instance->GetSceneData(Scene::Galaxy);
    if (galaxy && galaxy->status == FlowMgr::Status::Complete && galaxy->scene) {
        if (initMapID >= 1)
            FeatureCalls::Hooks().changeGalaxyView(
                UserMapInfo(static_cast<int16_t>(initMapID), static_cast<int16_t>(initMapX),
                            static_cast<int16_t>(initMapY)),
                true);
        return layout.CallOnce(galaxy->scene);
    }
    FeatureCalls::Hooks().galaxyOpensAt(initMapID, initMapX, initMapY);
    Open(Scene::Galaxy, Backdrop::Live, std::move(layout));
}

void MainUIMgr::EnterGalaxy(int64_t marchID, FreeGoState freeGoState) {
    if (marchID == 0) return;
    const Maybe<MarchObjectData> march = SysPluginGalaxy::GetMarchObjectData(marchID);
    const UserMapInfo still = SysPluginGalaxy::GetStaticMapObjPos(marchID);
    // Nothing to show: the screen and the home camera stay as they are, and no scene is loaded.
    const bool hasStill = still.map_id >= 1;
    if (!march && !hasStill) return;
    if (!FreezeFor(Scene::Galaxy)) return;
    HideHomeCamera();
    FeatureCalls::Hooks().galaxyOpensOnMarch(marchID);
    if (march) {
        FeatureCalls::Hooks().galaxyOpensForState(static_cast<FreeGoState>(march->free_go_state));
        EnterGalaxy(march->map_id, static_cast<int>(march->pos_x), static_cast<int>(march->pos_y), true);
    } else {
        FeatureCalls::Hooks().galaxyOpensForState(freeGoState);
        EnterGalaxy(still.map_id, still.map_x, still.map_y, true);
    }
}

void MainUIMgr::EnterGalaxy(Shared<FreeGoInfo> freeGoInfo, bool isShowTroopInfo) {
    if (!freeGoInfo || !FreezeFor(Scene::Galaxy)) return;
    HideHomeCamera();
    FeatureCalls::Hooks().galaxyOpensTroopInfo(isShowTroopInfo);
    const UserMapInfo& target = freeGoInfo->m_TargetMapInfo;
    EnterGalaxy(target.map_id, target.map_x, target.map_y, false);
}

void MainUIMgr::EnterGalaxy(Shared<FreeGoInfo> freeGoInfo, int uiSceneID) {
    if (!freeGoInfo || !FreezeFor(Scene::Galaxy)) return;
    HideHomeCamera();
    FeatureCalls::Hooks().galaxyOpensWindow(uiSceneID);
    FeatureCalls::Hooks().galaxyOpensForOrder(freeGoInfo);
    FeatureCalls::Hooks().galaxyOpensTroopInfo(false);
    const UserMapInfo& target = freeGoInfo->m_TargetMapInfo;
    EnterGalaxy(target.map_id, target.map_x, target.map_y, false);
}
