/*
 * Gives several MainUIMgr methods a body that does nothing except pass the method's own name to
 * NotBuilt. The one with a return value then hands back an empty reference, so its callers have to
 * handle null.
 */
#include "client/hud/MainUIMgr.h"
#include "platform/base/NotBuilt.h"

void MainUIMgr::RefreshRazeruRera(bool) {
    NotBuilt("MainUIMgr::RefreshRazeruRera");
}

void MainUIMgr::ShowChatPage(const std::string&, const UserMapInfo&, int) {
    NotBuilt("MainUIMgr::ShowChatPage");
}

void MainUIMgr::BtnClick_MilitaryInfo(Ref<Node>) {
    NotBuilt("MainUIMgr::BtnClick_MilitaryInfo");
}

void MainUIMgr::BtnClick_DefCenter(Ref<Node>) {
    NotBuilt("MainUIMgr::BtnClick_DefCenter");
}

void MainUIMgr::ShowPVEStagePage(int, int) {
    NotBuilt("MainUIMgr::ShowPVEStagePage");
}

void MainUIMgr::ShowPVERaceStage(int, int) {
    NotBuilt("MainUIMgr::ShowPVERaceStage");
}

Ref<UI_PVEMissionTip> MainUIMgr::GetPVEMissionTip() {
    NotBuilt("MainUIMgr::GetPVEMissionTip");
    return {};
}
