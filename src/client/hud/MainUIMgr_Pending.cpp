#include "client/hud/MainUIMgr.h"
#include "platform/base/NotBuilt.h"

void MainUIMgr::EnterGalaxy(Shared<FreeGoInfo>, bool) {
    NotBuilt("MainUIMgr::EnterGalaxy");
}

void MainUIMgr::ShowTroopInfoUI(TroopInfoEnums::TroopListEvent) {
    NotBuilt("MainUIMgr::ShowTroopInfoUI");
}

void MainUIMgr::RefreshRazeruRera(bool) {
    NotBuilt("MainUIMgr::RefreshRazeruRera");
}
