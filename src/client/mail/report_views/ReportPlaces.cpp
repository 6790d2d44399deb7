/*
 * Takes the view to a map position in one of two ways: an existing galaxy map has its view
 * changed, otherwise the main UI enters the galaxy at the place's map id and coordinates. Each
 * singleton is tested before use, so an absent one merely skips its step.
 */
#include "client/mail/report_views/ReportPlaces.h"

#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/flow/FlowMgr.h"

namespace {

constexpr int kHomeScene = 1;
constexpr int kGalaxyScene = 2;

void Open(const UserMapInfo& place) {
    if (MainUIMgr::instance) MainUIMgr::instance->EnterGalaxy(place.map_id, place.map_x, place.map_y, true);
}

}  // namespace

void ReportPlaces::GoTo(const UserMapInfo& place) {
    const int scene = FlowMgr::GetCurrSceneIdx();
    if (scene == kHomeScene) {
        Open(place);
    } else if (scene == kGalaxyScene && GalaxyMain::instance) {
        GalaxyMain::instance->ChangeView(place, true);
    }
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

void ReportPlaces::ShowOnMap(const UserMapInfo& place) {
    // The choice rests on whether the map object exists, not on the scene index that GoTo
    // compares.
    if (GalaxyMain::instance) {
        GalaxyMain::instance->ChangeView(place, true);
    } else {
        Open(place);
    }
    if (UIMailMainMgr2::instance) UIMailMainMgr2::instance->BackPrevPage();
}
