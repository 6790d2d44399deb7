#include "client/galaxy/FireworkManager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"

// The map's managers live as long as the program; the scene sets them up on entry and lets them go on leaving.

void GalaxyMain::SetUpManagers() {
    m_MapObjCreater->OnRemoveMapObjectEvent += Action<int64_t>::Ownerless([](int64_t key) {
        DragObjModeManager::Instance().OnDestroyObjectOverlapArea(key);
        GalaxyGuildAreaManager::Instance().RemoveGrid(key);
    });
    GalaxyGuildAreaManager& territory = GalaxyGuildAreaManager::Instance();
    territory.SetUp();
    territory.AddZoomEventListener();
    DragObjModeManager& placement = DragObjModeManager::Instance();
    placement.SetUp();
    placement.AddZoomEventListener();
    placement.RegisterTouchAction();
    FireworkManager::Instance().SetUp();
    UI_USEMonster_Manager::Instance().SetUp(true);
}

void GalaxyMain::TickManagers(float) {
    FireworkManager::Instance().OnUpdate();
}

void GalaxyMain::FixedTickManagers() {
    DragObjModeManager::Instance().OnUpdate();
}

void GalaxyMain::ReleaseManagers() {
    GalaxyGuildAreaManager::Instance().Release();
    DragObjModeManager& placement = DragObjModeManager::Instance();
    placement.Release();
    placement.UnRegisterTouchAction();
}
