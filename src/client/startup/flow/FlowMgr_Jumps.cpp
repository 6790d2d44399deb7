#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/events/ActivityMgr.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/home/BuildingMenu.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"

namespace {

constexpr TextId kActivityNotRunning{206000083};
constexpr TextId kNoRoomToSummon{202030010};
constexpr int kNoviceCheckIn = 99;
constexpr int kOpenMonsterEvent = 1;

/// The answer to a summon.
enum SummonValue { kSummonX, kSummonY, kSummonedId = 5, kSummonValueCount };

/// What a go-to of the kind `GotoUIPage` may name. The scene finds its page number in `QuestGotoRef`.
struct Page {
    int number = 0;
    int scene = 0;
};

constexpr Page kPages[] = {
    {1, Scene::Factory},    {2, Scene::FactoryRepair}, {3, Scene::HeroInfo},  {4, Scene::Lottery},
    {5, Scene::Inventory},  {6, Scene::PveList},       {7, Scene::Vip},       {8, Scene::Defence},
    {9, Scene::Quest},      {10, Scene::Mail_Main},    {11, Scene::LordInfo}, {12, Scene::GuildMain},
    {13, Scene::GuildMain},
};

}  // namespace

// True when the home scene is there to go on with the jump.
bool FlowMgr::PrepareBuildingJump() {
    CloseAllUI(true);
    return GetCurrSceneIdx() == Scene::Home && MyHome::instance;
}

void FlowMgr::GotoBuildingInfo(int buildTableId, EnterParameter enter) {
    if (PrepareBuildingJump()) MyHome::instance->onAutoEnterByID(buildTableId, enter);
}

void FlowMgr::GotoBuildingInfoByType(int buildType, EnterParameter enter) {
    if (PrepareBuildingJump()) MyHome::instance->onAutoEnterByType(buildType, enter);
}

void FlowMgr::GotoBuildingInfoByBuildingPos(int buildingPos, EnterParameter enter) {
    if (PrepareBuildingJump()) MyHome::instance->onAutoEnter_ByBuildingPos(buildingPos, enter);
}

void FlowMgr::GoHomeGotoBuilding(int buildType, int buildingPos) {
    if (!CheckScene(Scene::Home)) return;
    SaveScreen();
    SetMainCameraEnable(false);
    if (MainUIMgr::instance) MainUIMgr::instance->ShowMainUI(false, false);
    HomeJumpBuildType = buildType;
    HomeJumpBuildingPos = buildingPos;
    BigLoadingStart();
    LoadScene(Scene::Home, nullptr, [](Ref<engine::Scene>) {
        if (!MainUIMgr::instance) return;
        MainUIMgr::instance->SceneMainUISet(Scene::Home);
        MainUIMgr::instance->ShowMainUI(true, true);
    });
}

// One of the two is 0.
void FlowMgr::GotoBuilding(int buildType, int buildingPos) {
    const Ref<MyHome> home = MyHome::instance;
    if (GetCurrSceneIdx() != Scene::Home || !home) return GoHomeGotoBuilding(buildType, buildingPos);

    int area = 0;
    int slot = 0;
    const bool isBusy = buildType != 0 ? home->IsBuildingUnderUpgrade_ByBuildType(buildType, area, slot)
                                       : home->IsBuildingUnderUpgrade_ByBuildPos(buildingPos, area, slot);
    if (isBusy) {
        CloseAllUI(true);
        if (BuildingMenu::instance) BuildingMenu::instance->GoToBuilding_SpeedUpUI(area, slot);
    } else if (buildType != 0) {
        HomeJumpBuildType = buildType;
        GotoBuildingInfoByType(buildType, EnterInfo);
    } else {
        GotoBuildingInfoByBuildingPos(buildingPos, EnterInfo);
    }
}

void FlowMgr::QuestGotoFunc(int type, int reference, Action<> beforeJump) {
    switch (type) {
        case GotoHome:
            if (GetCurrSceneIdx() == Scene::Home) return CloseAllUI(true);
            return GoHomeGotoBuilding(0, 0);
        case GotoBuildingPage: return GotoBuilding(reference, 0);
        case GotoBuildingPoint: return GotoBuilding(0, reference);
        case GotoUIPage: return GotoPage(reference, beforeJump);
        case GotoTechUI: return OpenAlone(Scene::Tech, GotoTechUI, reference);
        case GotoActivity: return GotoRunningActivity(reference, beforeJump);
        case GotoGalaxyAndDoSomething: beforeJump(); [[fallthrough]];
        case GotoGalaxy:
        case GotoGalaxySearch:
        case GotoGalaxySearch_Pirate: return JumpIntoGalaxy(static_cast<GotoType>(type), reference);
        default: return;
    }
}

void FlowMgr::ClearGoToPara() {
    QuestGotoType = None;
    QuestGotoRef = 0;
}

void FlowMgr::OpenAlone(int sceneIndex, GotoType type, int reference) {
    if (!CheckScene(sceneIndex)) return;
    CloseAllUI(true);
    QuestGotoType = type;
    QuestGotoRef = reference;
    LoadScene(sceneIndex);
}

void FlowMgr::GotoPage(int page, const Action<>& beforeJump) {
    const Page* found = std::ranges::find(kPages, page, &Page::number);
    if (found == std::end(kPages) || !CheckScene(found->scene)) return;
    beforeJump();
    OpenAlone(found->scene, GotoUIPage, page);
}

void FlowMgr::GotoRunningActivity(int activityId, const Action<>& beforeJump) {
    ActivityMgr& activities = ActivityMgr::Instance();
    const bool isCheckIn = activityId == kNoviceCheckIn;
    if (!(isCheckIn ? activities.HasNoviceCheckIn() : activities.IsActivityStarted(activityId))) {
        return Msg::Show(kActivityNotRunning);
    }
    beforeJump();
    CloseAllUI(true);
    if (isCheckIn) {
        PopWindowManager::instance->ShowSvActivityWindow(0, false);
    } else {
        QuestGotoType = GotoActivity;
        QuestGotoRef = activityId;
        MainUIMgr::instance->ShowActivity(nullptr);
    }
}

void FlowMgr::JumpIntoGalaxy(GotoType type, int reference) {
    if (!CheckScene(Scene::Galaxy)) return;
    CloseAllUI(true);
    QuestGotoType = type;
    QuestGotoRef = reference;
    if (GetCurrSceneIdx() == Scene::Galaxy && GalaxyMain::instance) return GalaxyMain::instance->FollowQuestJump();
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
}

void FlowMgr::DoSomethingInGalaxy(int reference) {
    ClearGoToPara();
    if (reference == kOpenMonsterEvent) UI_USEMonster_Manager::Instance().OpenUSEUI();
}

void FlowMgr::OnRespSummonObj(int size, const int64_t* values) {
    if (!instance || !values || size < kSummonValueCount) return;
    if (GalaxyMain::instance) return instance->OnRespSummonObjStep02({values, values + size});
    instance->m_SummonItemData_Size = size;
    instance->m_SummonItemData_Array.assign(values, values + size);
    instance->JumpIntoGalaxy(GotoGalaxy_SummonItem, 0);
}

void FlowMgr::OnRespSummonObjStep02(std::vector<int64_t> values) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || values.size() < kSummonValueCount) return;
    galaxy->ClearResourceSearch();
    if (values[kSummonX] < 0 || values[kSummonY] < 0) return Msg::Show(kNoRoomToSummon);
    galaxy->ShowFoundTarget(static_cast<int>(values[kSummonX]), static_cast<int>(values[kSummonY]),
                            values[kSummonedId]);
}
