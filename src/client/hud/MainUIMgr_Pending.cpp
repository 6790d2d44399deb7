#include "client/hud/MainUIMgr.h"
#include "platform/base/NotBuilt.h"

void MainUIMgr::SetPlayerInfo() {
    NotBuilt("MainUIMgr::SetPlayerInfo");
}

void MainUIMgr::ShowMainUI(bool, bool) {
    NotBuilt("MainUIMgr::ShowMainUI");
}

void MainUIMgr::SceneMainUISet(int) {
    NotBuilt("MainUIMgr::SceneMainUISet");
}

void MainUIMgr::BlockMainUITouch(bool) {
    NotBuilt("MainUIMgr::BlockMainUITouch");
}

void MainUIMgr::Galaxy_SetSpacePopUp(bool) {
    NotBuilt("MainUIMgr::Galaxy_SetSpacePopUp");
}

void MainUIMgr::SetMiniMapCameraViewport() {
    NotBuilt("MainUIMgr::SetMiniMapCameraViewport");
}

void MainUIMgr::InitBuffBar() {
    NotBuilt("MainUIMgr::InitBuffBar");
}

void MainUIMgr::ShowActivity(Ref<Node>) {
    NotBuilt("MainUIMgr::ShowActivity");
}

void MainUIMgr::BtnClick_Galaxy(Ref<Node>) {
    NotBuilt("MainUIMgr::BtnClick_Galaxy");
}

void MainUIMgr::PlayWarningRedEff_Tutorial() {
    NotBuilt("MainUIMgr::PlayWarningRedEff_Tutorial");
}

Ref<Node> MainUIMgr::MissionDoneAnchor() {
    NotBuilt("MainUIMgr::MissionDoneAnchor");
    return {};
}

void MainUIMgr::ShowTroopInfoQueueList(bool) {
    NotBuilt("MainUIMgr::ShowTroopInfoQueueList");
}
