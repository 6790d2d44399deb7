/*
 * Turns a jump request, a type with a reference number, into a move to a building, page, activity
 * or galaxy target. QuestGotoFunc picks the route; the page, activity and galaxy routes first
 * check that the target may open and only then close what is open. What the target needs to know
 * is left in shared fields, HomeJumpBuildType and HomeJumpBuildingPos for home, QuestGotoType and
 * QuestGotoRef for the rest, so they are written before the load is asked for. A summon's answer
 * takes the galaxy route too, and is kept on the instance when the galaxy is not up yet.
 */
#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/HudCalls.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr TextId kActivityNotRunning{206000083};
constexpr TextId kNoRoomToSummon{202030010};
constexpr TextId kBuildFirst{199000020};
constexpr int kNoviceCheckIn = 99;
constexpr int kOpenMonsterEvent = 1;

/// The answer to a summon.
enum SummonValue { kSummonX, kSummonY, kSummonedId = 5, kSummonValueCount };

constexpr int kFrigateYard = 202, kRepairDock = 206, kOfficersClub = 112, kDefenceCentre = 102;

/// What a go-to of the kind `GotoUIPage` may name. The scene finds its page number in `QuestGotoRef`. A page that
/// works a building opens only once that building stands.
struct Page {
    int number = 0;
    int scene = 0;
    int building = 0;
};

// Pages 12 and 13 open the same scene, so only the page number kept in QuestGotoRef tells them
// apart. A building of 0 means the page needs none.
constexpr Page kPages[] = {
    {1, Scene::Factory, kFrigateYard},
    {2, Scene::FactoryRepair, kRepairDock},
    {3, Scene::HeroInfo},
    {4, Scene::Lottery, kOfficersClub},
    {5, Scene::Inventory},
    {6, Scene::PveList},
    {7, Scene::Vip},
    {8, Scene::Defence, kDefenceCentre},
    {9, Scene::Quest},
    {10, Scene::Mail_Main},
    {11, Scene::LordInfo},
    {12, Scene::GuildMain},
    {13, Scene::GuildMain},
};

}  // namespace

// True when the home scene is there to go on with the jump.
bool FlowMgr::PrepareBuildingJump() {
    // The windows close even when the answer is false, so a caller that gives up has still cleared
    // the screen.
    CloseAllUI(true);
    return GetCurrSceneIdx() == Scene::Home && Hooks().homeUp();
}

void FlowMgr::GotoBuildingInfo(int buildTableId, EnterParameter enter) {
    if (PrepareBuildingJump()) Hooks().enterBuildingById(buildTableId, enter);
}

void FlowMgr::GotoBuildingInfoByType(int buildType, EnterParameter enter) {
    if (PrepareBuildingJump()) Hooks().enterBuildingByType(buildType, enter);
}

void FlowMgr::GotoBuildingInfoByBuildingPos(int buildingPos, EnterParameter enter) {
    if (PrepareBuildingJump()) Hooks().enterBuildingAt(buildingPos, enter);
}

// Reloads the home scene with the target left in the two HomeJump fields. Both are written each
// time, so 0 and 0, as GotoHome passes, wipes an older target.
void FlowMgr::GoHomeGotoBuilding(int buildType, int buildingPos) {
    if (!CheckScene(Scene::Home)) return;
    // The picture is taken while the main camera is still on and the HUD still shows; the two
    // lines after it turn both off.
    SaveScreen();
    SetMainCameraEnable(false);
    HudCalls::Hooks().show(false, false);
    HomeJumpBuildType = buildType;
    HomeJumpBuildingPos = buildingPos;
    BigLoadingStart();
    LoadScene(Scene::Home, nullptr, [](Ref<engine::Scene>) {
        // The HUD is laid out for home while still hidden, then faded in, so the old layout is not
        // seen changing.
        HudCalls::Hooks().setOutFor(Scene::Home);
        HudCalls::Hooks().show(true, true);
    });
}

// One of the two is 0.
void FlowMgr::GotoBuilding(int buildType, int buildingPos) {
    // The building hooks need a home scene that is up; otherwise the load carries the target in
    // the fields instead.
    if (GetCurrSceneIdx() != Scene::Home || !Hooks().homeUp()) return GoHomeGotoBuilding(buildType, buildingPos);

    int area = 0;
    int slot = 0;
    // A building being upgraded leads to its speed-up rather than its info; the hook fills in area
    // and slot for that call.
    if (Hooks().buildingUnderUpgrade(buildType, buildingPos, area, slot)) {
        CloseAllUI(true);
        Hooks().speedUpBuilding(area, slot);
    } else if (buildType != 0) {
        HomeJumpBuildType = buildType;
        GotoBuildingInfoByType(buildType, EnterInfo);
    } else {
        GotoBuildingInfoByBuildingPos(buildingPos, EnterInfo);
    }
}

// Runs beforeJump only for pages, activities and GotoGalaxyAndDoSomething; the other types ignore
// it. An unknown type does nothing.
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
        // Here beforeJump runs before JumpIntoGalaxy checks the scene, so it has run even if the
        // galaxy then refuses to open. Pages and activities call it only once their checks have
        // passed.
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

// A scene that may not open leaves the windows and the last go-to untouched, as the check comes
// first.
void FlowMgr::OpenAlone(int sceneIndex, GotoType type, int reference) {
    if (!CheckScene(sceneIndex)) return;
    CloseAllUI(true);
    QuestGotoType = type;
    QuestGotoRef = reference;
    LoadScene(sceneIndex);
}

void FlowMgr::GotoPage(int page, const Action<>& beforeJump) {
    const Page* found = std::ranges::find(kPages, page, &Page::number);
    // An unknown page number ends here without a word; CheckScene is asked only for a page that
    // was found.
    if (found == std::end(kPages) || !CheckScene(found->scene)) return;
    // Level 0 counts as not built. For page 2, with building 206 below level 1, the message shows
    // and the jump becomes GotoBuilding(206, 0), without beforeJump. If the type data is missing,
    // only the message is dropped.
    if (found->building != 0 && SysPluginHome::GetBuildingLV(found->building) < 1) {
        // The page would open on a building that is not there: say so, and lead to where it is built.
        if (const Maybe<BuildTypeData> type = SysPluginHome::GetBuildTypeData(found->building))
            Msg::Show(Format::Text(kBuildFirst, Format::GetTextData(type->m_NameID)));
        return GotoBuilding(found->building, 0);
    }
    beforeJump();
    // The captains' window sets itself up only as the HUD's Captains opens it: loaded alone it stood empty.
    if (found->scene == Scene::HeroInfo && CheckScene(Scene::HeroInfo)) {
        CloseAllUI(true);
        return ShowHeroInfoScene();
    }
    OpenAlone(found->scene, GotoUIPage, page);
}

// The id 99 is the check-in, which has its own running test and its own pop-up and leaves the
// go-to fields alone. Any other id is left in QuestGotoRef for the events window, written before
// that window is asked for.
void FlowMgr::GotoRunningActivity(int activityId, const Action<>& beforeJump) {
    const bool isCheckIn = activityId == kNoviceCheckIn;
    if (!(isCheckIn ? Hooks().noviceCheckInRunning() : Hooks().activityStarted(activityId))) {
        return Msg::Show(kActivityNotRunning);
    }
    beforeJump();
    CloseAllUI(true);
    if (isCheckIn) {
        PopWindowManager::instance->ShowSvActivityWindow(0, false);
    } else {
        QuestGotoType = GotoActivity;
        QuestGotoRef = activityId;
        HudCalls::Hooks().showActivity();
    }
}

void FlowMgr::JumpIntoGalaxy(GotoType type, int reference) {
    if (!CheckScene(Scene::Galaxy)) return;
    CloseAllUI(true);
    QuestGotoType = type;
    QuestGotoRef = reference;
    // With the galaxy already up nothing gets loaded, so the jump just stored is followed at once.
    if (GetCurrSceneIdx() == Scene::Galaxy && Hooks().galaxyUp()) return Hooks().followQuestJump();
    HudCalls::Hooks().openGalaxy();
}

void FlowMgr::DoSomethingInGalaxy(int reference) {
    // Cleared first, so the go-to is spent whatever the reference is; only reference 1 does more.
    ClearGoToPara();
    if (reference == kOpenMonsterEvent) Hooks().openMonsterEvent();
}

void FlowMgr::OnRespSummonObj(int size, const int64_t* values) {
    // The highest index read is 5, so at least 6 values are needed: an answer of 5 is dropped, one
    // of 6 or more is taken.
    if (!instance || !values || size < kSummonValueCount) return;
    if (Hooks().galaxyUp()) return instance->OnRespSummonObjStep02({values, values + size});
    instance->m_SummonItemData_Size = size;
    // Copies the values, so they no longer depend on the caller's array while the galaxy opens.
    // They are stored before the jump, which may follow up at once.
    instance->m_SummonItemData_Array.assign(values, values + size);
    instance->JumpIntoGalaxy(GotoGalaxy_SummonItem, 0);
}

void FlowMgr::OnRespSummonObjStep02(std::vector<int64_t> values) {
    if (!Hooks().galaxyUp() || values.size() < kSummonValueCount) return;
    Hooks().clearResourceSearch();
    // A negative coordinate means no place was found: (-1, 40) shows the message, while (0, 0) is
    // a valid spot.
    if (values[kSummonX] < 0 || values[kSummonY] < 0) return Msg::Show(kNoRoomToSummon);
    Hooks().showFoundTarget(static_cast<int>(values[kSummonX]), static_cast<int>(values[kSummonY]),
                            values[kSummonedId]);
}
