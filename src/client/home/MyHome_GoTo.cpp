/*
 * Turns a request for a building, given by type, position or table id, into a selected place, then
 * moves the camera and opens the matching scene or panel. The searches end in a HomePlace and its
 * BuildingData, and onAutoEnter_Step2 decides from the enter value what to open. Scene callbacks
 * run later and take no place as argument, so they rely on SelArea, SelSlotNum, SelBuildingData
 * and SaveAutoEnterParam. The selection must therefore be set before a scene is loaded.
 */
#include <algorithm>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/home/panels/UI_Home_BuildingSelect.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "core_api/enums/BuildType.h"
#include "core_api/records/HomeRecords.h"
#include "platform/scene/Scene.h"

namespace {

using InfoType = UI_Home_BuildingInfo::InfoType;

/// The first of the four positions of each type that stands several times.
constexpr std::pair<int, int> kFirstPositions[] = {{206, 26}, {301, 31}, {302, 35}, {303, 39}, {304, 43}};
// The four positions follow each other without a gap, so type 302 covers 35 to 38.
constexpr int kPositionsOfAType = 4;

void SlideCameraTo(Ref<Node> point) {
    if (AutoCamera::instance) AutoCamera::instance->GoBuilding(nullptr, AutoCamera::AlignType::InfoPos, point);
}

}  // namespace

// Chooses among the four buildings of a repeated type while a jump is pending in FlowMgr. The
// pending type is only tested for being at least 1, not compared with buildType. On false, area
// and slot stay untouched, so PlaceOfType can fill them another way.
bool MyHome::CheckIsCallFromGoToFun(int buildType, int& area, int& slot) {
    const auto* group = std::ranges::find(kFirstPositions, buildType, &std::pair<int, int>::first);
    if (FlowMgr::instance->GetHomeJumpBuildType() < 1 || group == std::end(kFirstPositions)) return false;

    int bestPosition = group->second;
    // Starting at 1 with a strict comparison keeps the first position unless a higher level turns
    // up, and ties go to the lower position. Levels 1, 5, 5, 3 at positions 31 to 34 give 32, and
    // four empty slots give 31.
    int bestLevel = 1;
    for (int position = group->second; position < group->second + kPositionsOfAType; ++position) {
        const HomePlace place = HomePlace::OfPosition(position);
        const Maybe<BuildData> row = StandingRow(place.area, place.slot);
        if (!row || row->m_BuildLV <= bestLevel) continue;
        bestLevel = row->m_BuildLV;
        bestPosition = position;
    }
    BuildPosToArea(bestPosition, area, slot);
    return true;
}

// A type that neither lookup knows leaves the place as HomePlace constructs it.
HomePlace MyHome::PlaceOfType(int buildType) {
    HomePlace place;
    if (!CheckIsCallFromGoToFun(buildType, place.area, place.slot)) BuildTypeToArea(buildType, place.area, place.slot);
    return place;
}

// On false both outputs are 0.
bool MyHome::IsBuildingUnderUpgrade_ByBuildPos(int buildPos, int& area, int& slot) {
    area = slot = 0;
    if (std::ranges::count(PositionsUnderWork(), buildPos) == 0) return false;
    BuildPosToArea(buildPos, area, slot);
    return true;
}

// For a repeated type this tests one place only, the one PlaceOfType settles on. Read area and
// slot only after true, since on false they may hold the place of some other job.
bool MyHome::IsBuildingUnderUpgrade_ByBuildType(int buildType, int& area, int& slot) {
    const HomePlace place = PlaceOfType(buildType);
    area = slot = 0;
    for (const int position : PositionsUnderWork()) {
        BuildPosToArea(position, area, slot);
        if (HomePlace{area, slot} == place) return true;
    }
    return false;
}

// Makes the place the current selection and readies its BuildingData for the panels. A place
// without BuildingData gives null before anything is changed, so the earlier selection stays.
Ref<BuildingData> MyHome::SelectPlace(HomePlace place) {
    const Ref<BuildingData> building = BuildingAt(place.area, place.slot);
    if (!building) return nullptr;
    SelectIfGiven(place.area, place.slot);
    building->SetAreaSlot(place.area, place.slot);
    // An unbuilt place must not keep an old model here, because SceneFinish passes BuildingObj on
    // to the info panel.
    building->BuildingObj = place.IsBuilt() ? building->CurrentModel() : nullptr;
    return building;
}

Ref<BuildingData> MyHome::NewSearchModelByBuildType(int BuildType) {
    // The place has to be worked out before the jump type is cleared, because
    // CheckIsCallFromGoToFun reads that type to pick the highest level.
    const HomePlace place = PlaceOfType(BuildType);
    FlowMgr::instance->ClearHomeJumpBuildType();
    return SelectPlace(place);
}

Ref<BuildingData> MyHome::NewSearchModelByBuildID(int BuildID) {
    const Maybe<BuildData> row = SysPluginHome::GetBuildData(BuildID);
    return row ? SelectPlace(HomePlace::OfPosition(row->m_BuildPosition)) : nullptr;
}

// Only looks the building up and refreshes its table id from the core, without selecting it. With
// no slot info the previous id remains.
Ref<BuildingData> MyHome::SearchModelByAreaSlot(int Area, int SlotNum) {
    const Ref<BuildingData> building = BuildingAt(Area, SlotNum);
    const Maybe<BuildSlotInfo> info = SysPluginHome::GetBuildSlotInfo(Area, SlotNum);
    if (building && info) building->BuildTableID = info->data_id;
    return building;
}

// Goes through the areas in ascending order and selects the first slot listed for the type,
// whatever the levels. The area row's m_BuildPosition entry serves as the slot inside that area,
// whereas the one in BuildData is a position for the whole home.
Ref<BuildingData> MyHome::SearchModelByBuildType(int BuildType) {
    for (int area = 1; area <= DefAreaMax; ++area) {
        const BuildAreaData row = *SysPluginHome::GetBuildAreaData(area);
        for (int i = 0; i < std::min<int>(row.m_AreaBuildLimit, row.m_BuildType.size()); ++i) {
            if (row.m_BuildType.at(i) == BuildType) return SelectPlace({area, row.m_BuildPosition.at(i)});
        }
    }
    return nullptr;
}

void MyHome::onAutoEnterByType(int BuildType, int enter) {
    onAutoEnter_Step2(NewSearchModelByBuildType(BuildType), enter);
}

void MyHome::onAutoEnter_ByBuildingPos(int BuildingPos, int enter) {
    const HomePlace place = HomePlace::OfPosition(BuildingPos);
    // SearchModelByAreaSlot does not select, and the next step opens its window from SelArea and
    // SelSlotNum, so the selection is made here.
    SelectIfGiven(place.area, place.slot);
    onAutoEnter_Step2(SearchModelByAreaSlot(place.area, place.slot), enter);
}

// An unknown id is logged and dropped here, before the null branch of onAutoEnter_Step2 could
// replace the selection and reset the camera and HUD.
void MyHome::onAutoEnterByID(int BuildTableID, int enter) {
    if (!SysPluginHome::GetBuildData(BuildTableID))
        return Debuger::LogError(fmt::format("onAutoEnter fail {}", BuildTableID));
    onAutoEnterNew(BuildTableID, enter);
}

void MyHome::onAutoEnterNew(int BuildTableID, int enter) {
    onAutoEnter_Step2(NewSearchModelByBuildID(BuildTableID), enter);
    // The step above has just set SelBuildingData, which is null when the id led to no place, and
    // then there is nothing to show.
    if (SelBuildingData && enter == FlowMgr::EnterInfo) RestartInfoRoutine();
}

// Common end of all the automatic entries. Without a building it undoes the camera move and brings
// the main UI back.
void MyHome::onAutoEnter_Step2(Ref<BuildingData> building, int enter) {
    SelBuildingData = building;
    // Stored before any scene is loaded, because SceneFinish reads it to decide whether to fill
    // the info panel.
    SaveAutoEnterParam = enter;
    const Ref<AutoCamera> camera = AutoCamera::instance;
    if (!building) {
        if (camera) camera->RevertTweenNew();
        ShowHomeCamera(true);
        if (MainUIMgr::instance) MainUIMgr::instance->ShowMainUI(true, true);
        return;
    }
    // This mode loads no scene and goes through the area click with menu choice 1.
    if (enter == FlowMgr::StayInMenu) {
        SelBuildMenu = 1;
        return ClickArea();
    }
    // When the scene check refuses, the new selection stays but neither flag below is raised and
    // the camera does not move.
    if (!FlowMgr::instance->CheckScene(enter == FlowMgr::EnterTech ? Scene::Tech : Scene::BuildingUpgrade)) return;

    onAutoEnterFlag = true;
    if (enter == FlowMgr::EnterTech) {
        FlowMgr::instance->LoadScene(Scene::Tech, nullptr, {this, &MyHome::SceneFinish});
    } else {
        m_IsOpenBuildUpgradeUI = true;
        OpenUpgradeWindow(SelArea, SelSlotNum, {this, &MyHome::SceneFinish});
    }
    if (camera) camera->GoBuilding(AutoCamera::AlignType::NewInfoPos, SelArea, SelSlotNum);
}

// Runs when the scene started by onAutoEnter_Step2 is ready. SelBuildingData can be dereferenced
// because that step returns early on a null building.
void MyHome::SceneFinish(Ref<engine::Scene>) {
    if (SaveAutoEnterParam != FlowMgr::EnterInfo || !UI_Home_BuildingInfo::instance) return;
    UI_Home_BuildingInfo::instance->ShowBuildingInfo(SysPluginHome::GetBuildData(SelBuildingData->BuildTableID),
                                                     SelBuildingData->BuildingObj, SelArea, SelSlotNum,
                                                     InfoType::Upgrade);
}

void MyHome::RestartInfoRoutine() {
    // Stopping the earlier run keeps two routines from waiting for the panel and filling it in
    // turn.
    stepAutoEnter.Stop();
    stepAutoEnter = Start(BuildingGotoSCFinish_NoAutoCam());
}

// Waits for the info panel to exist, then shows the selected place in it. Place and point are
// copied first, as the wait can span frames in which the selection changes.
Task MyHome::BuildingGotoSCFinish_NoAutoCam() {
    const HomePlace place{SelArea, SelSlotNum};
    const Ref<Node> point = BuildSelPoint;
    const Ref<BuildingData> building = BuildingAt(place.area, place.slot);
    if (!building) co_return;

    // A construction shows its scaffold's row on the slot, but the core has no building there until it is done.
    const Maybe<BuildData> standing = StandingRow(place.area, place.slot);
    // Together with bBuild this picks the panel's mode: work under way gives Upgrading on a
    // standing building and Building on a bare slot, and without work the two are Upgrade and
    // Build.
    const bool exists = !!standing;
    const Maybe<BuildData> row = exists ? standing : RowComingAt(place);
    int queue = 0;
    // Only the presence of a job counts, and the queue number is not used. The flag is raised here
    // but not lowered.
    if (SysPluginSequence::GetBuildSequenceData(place.area, place.slot, queue)) building->bBuild = true;
    const InfoType type = building->bBuild ? (exists ? InfoType::Upgrading : InfoType::Building)
                                           : (exists ? InfoType::Upgrade : InfoType::Build);

    while (!UI_Home_BuildingInfo::instance) co_await Wait::Frame();
    UI_Home_BuildingInfo::instance->SetBuildingData(building);
    const Ref<UI_Home_BuildingInfo> panel = UI_Home_BuildingInfo::instance;
    panel->ShowBuildingInfo(row, point, place.area, place.slot, type);
    // A panel that finds the work it was to show already done closes at once and brings the HUD back.
    if (MainUIMgr::instance && panel && !panel->IsClosing()) MainUIMgr::instance->ShowMainUI(false, true);
    ClearEmptySlotChoice();
}

void MyHome::BuildingGotoSCFinish(Ref<engine::Scene>) {
    // The camera needs BuildSelPoint, so it moves before the routine, which finishes by clearing
    // the empty slot choice.
    SlideCameraTo(BuildSelPoint);
    RestartInfoRoutine();
}

void MyHome::BuildingSelectResSCFinish(Ref<engine::Scene> scene) {
    SlideCameraTo(BuildSelPoint);
    if (UI_Home_BuildingSelect::instance)
        UI_Home_BuildingSelect::instance->SceneFinish(scene, false, BuildSelArea, BuildSelSlotNum);
    if (MainUIMgr::instance) MainUIMgr::instance->HideMainUI(scene);
    // Cleared last, since the camera and the select panel above still read the chosen point, area
    // and slot.
    ClearEmptySlotChoice();
}

void MyHome::BuildingSelectSingleSCFinish(Ref<engine::Scene> scene) {
    if (AutoCamera::instance) AutoCamera::instance->GoBuilding(AutoCamera::AlignType::NewInfoPos, SelArea, SelSlotNum);
    BuildingSelectSingleSCFinish_NoAutoCam(scene);
}

// Shows the row to be built on the selected slot. If window or building is missing, the HUD is
// still hidden, the choice cleared and the menu closed.
void MyHome::BuildingSelectSingleSCFinish_NoAutoCam(Ref<engine::Scene> scene) {
    const Ref<BuildingData> building = BuildingAt(SelArea, SelSlotNum);
    if (const Ref<UI_Home_BuildingInfo> window = UI_Home_BuildingInfo::instance; window && building) {
        window->SetBuildingData(building);
        window->ShowBuildingInfo(RowComingAt({SelArea, SelSlotNum}), BuildSelPoint, SelArea, SelSlotNum,
                                 building->bBuild ? InfoType::Building : InfoType::Build);
    }
    if (MainUIMgr::instance) MainUIMgr::instance->HideMainUI(scene);
    ClearEmptySlotChoice();
    CloseBuildingMenu();
}
