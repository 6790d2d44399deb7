/*
 * Connects the map to its managers: sets them up and registers callbacks on entry, ticks them from
 * the frame loop and releases several on leaving. Reports and march changes come back through the
 * callbacks to OnRecvBattleReport and OnRefreshMarchObject, while ProcessBattleReport passes the
 * creator's objects the other way. SetUpManagers needs m_MapObjCreater to exist already, since it
 * subscribes to its removal event without a test.
 */
#include "client/galaxy/FireworkManager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "client/galaxy/battle/GalaxyBattleSoundManager.h"
#include "client/galaxy/battle/GalaxyFormationEffectManager.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/galaxy/map_events/UI_UniverseManager.h"
#include "client/galaxy/marches/LiteModeManager.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleMain.h"

// The map's managers live as long as the program; the scene sets them up on entry and lets them go on leaving.

void GalaxyMain::SetUpManagers() {
    // The handler has no owner and captures nothing; it reaches both managers through their
    // instances, so it does not depend on this object staying alive.
    m_MapObjCreater->OnRemoveMapObjectEvent += Action<int64_t>::Ownerless([](int64_t key) {
        DragObjModeManager::Instance().OnDestroyObjectOverlapArea(key);
        GalaxyGuildAreaManager::Instance().RemoveGrid(key);
    });

    GalaxyBattleManager& battles = GalaxyBattleManager::Instance();
    battles.SetUp();
    battles.SetUIParent(m_BattleInfoPanelObj);
    GalaxyBattleManager::RegisterOnRecvBattleReport({this, &GalaxyMain::OnRecvBattleReport});
    // The span is just a view of someone else's ids, so they are copied into a container for the
    // call.
    GalaxyBattleManager::RegisterOnRefreshMarchObjects({this, [this](std::span<const int64_t> marchIDs) {
                                                            OnRefreshMarchObject({marchIDs.begin(), marchIDs.end()});
                                                        }});

    GalaxyFormationEffectManager::Instance().SetUp();
    GalaxyBattleSoundManager::Instance().SetUp();
    GalaxyGuildAreaManager& territory = GalaxyGuildAreaManager::Instance();
    territory.SetUp();
    territory.AddZoomEventListener();
    DragObjModeManager& placement = DragObjModeManager::Instance();
    placement.SetUp();
    placement.AddZoomEventListener();
    placement.RegisterTouchAction();
    LiteModeManager::Instance().SetUp();
    FireworkManager::Instance().SetUp();
    UI_USEMonster_Manager::Instance().SetUp(true);
    UI_UniverseManager::Instance().QueryData();
}

// Called before OnUpdate's tutorial and touch checks, so these managers also advance while the
// rest of the map waits.
void GalaxyMain::TickManagers(float deltaTime) {
    GalaxyBattleManager::Instance().OnUpdate(deltaTime);
    GalaxyBattleSoundManager::Instance().OnUpdate(deltaTime);
    LiteModeManager::Instance().OnUpdate();
    FireworkManager::Instance().OnUpdate();
}

// Runs from OnFixedUpdate, so placement advances at the fixed step and not once per drawn frame.
void GalaxyMain::FixedTickManagers() {
    DragObjModeManager::Instance().OnUpdate();
}

void GalaxyMain::ReleaseManagers() {
    GalaxyBattleManager::Instance().Release();
    GalaxyBattleSoundManager::Instance().Release();
    GalaxyGuildAreaManager::Instance().Release();
    DragObjModeManager& placement = DragObjModeManager::Instance();
    placement.Release();
    // The counterpart of RegisterTouchAction in SetUpManagers; without it touches would still
    // reach the placement mode after leaving.
    placement.UnRegisterTouchAction();
}

// ShowZoomLevel calls this on changing to a level above 1.
void GalaxyMain::StopBattleSoundsAndFireworks() {
    GalaxyBattleSoundManager::Instance().StopAllBattleSound(false);
    FireworkManager::Instance().RecoveryAll3DFirework();
}

void GalaxyMain::ProcessBattleReport(const Shared<BaseWarBattleReportNew>& battleReport) {
    if (!m_MapObjCreater) return;
    // Passes the addresses of the creator's own dictionaries, not copies, so the battle manager
    // works on the live objects.
    GalaxyBattleManager::Instance().ProcessAllMarchObjBattle(&m_MapObjCreater->GetMapObjectDict(),
                                                             &m_MapObjCreater->GetMarchObjectDict(), battleReport);
}

void GalaxyMain::RefreshPlayerBattlePage() {
    // Does nothing while no such page exists.
    if (const Ref<GalaxyUIPlayerBattleMain> page = GalaxyUIPlayerBattleMain::Instance()) page->RefreshPage();
}
