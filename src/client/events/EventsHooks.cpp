// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"
#include "client/events/ActivityMgr.h"
#include "client/events/SvActivityWindow.h"
#include "client/events/UI_ActivityIntegralScoreWindow.h"
#include "client/events/UI_DailyRewardDescription.h"
#include "client/events/UI_RankInfo_Main.h"
#include "client/events/UI_RazeruRera.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/RaisedPage.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/Main_UI_Reward.h"

namespace {

using M = PopWindowManager;
constexpr Vec3 kRewardDescriptionPosition{0, 120, 0};

// Fills the HUD's table of calls, through which it reaches the event windows without including
// them. The lambdas look up managers and windows when they are called, not now, so a window opened
// or closed later is still seen correctly.
void HookTheHud() {
    FeatureCalls& hud = FeatureCalls::Hooks();
    hud.openEvents = [] { ActivityMgr::Instance().LoadSV_ActivityScene(); };
    // Asked as the core tells that the events' rewards changed, as points that a technology researched earns take a
    // score event past a threshold: the HUD counts again with the list asked afresh, and the open window's tabs and
    // page, which read the core at once, follow without waiting for it.
    hud.listenToEventRedPoints = [](MainUIMgr& shown) {
        ActivityMgr& activities = ActivityMgr::Instance();
        activities.GetActivityAllRedPoint();
        activities.RegisterOnRefreshActivityRedPointRewardCount({&shown, &MainUIMgr::SetActivityRedPoint});
        if (const Ref<UI_SV_Activity> window = UI_SV_Activity::instance) window->RefreshShown();
    };
    hud.specialEventCount = [] { return ActivityMgr::Instance().svActivityCount; };
    // The lambda's deduced return type is a plain vector, so it hands out a copy; a rebuild of the
    // manager's list does not disturb a caller that is going through it.
    hud.specialEvents = [] { return ActivityMgr::Instance().svActivityDataList; };
    hud.specialEventShown = &SvActivityWindow::ActivityID;
    // Reading the flag leaves it set; the next hook is what clears it, so the caller decides when
    // the flag is used up.
    hud.specialEventsAfterTutorial = [] { return SvActivityWindow::IsTutorailFirstDone; };
    hud.specialEventsAfterTutorialTaken = [] { SvActivityWindow::IsTutorailFirstDone = false; };
    hud.specialEventsPoppedUpToday = [] { return SvActivityWindow::HaveAutoPopUpToday; };
    hud.specialEventsPoppedUp = [] { SvActivityWindow::HaveAutoPopUpToday = true; };
    hud.newDayForSpecialEvents = &SvActivityWindow::IsNewDay;
    // Answers false for a null scene or one without the window, so the caller can tell that
    // nothing was shown.
    hud.showSeasonPass = [](Ref<engine::Scene> scene) {
        const Ref<UI_RazeruRera> window = scene ? scene->FindComponent<UI_RazeruRera>() : nullptr;
        if (!window) return false;
        window->ShowPage();
        return true;
    };
    hud.seasonPassOpen = [] { return !!UI_RazeruRera::instance; };
    // Needs an open window: the instance is used without a check, so ask seasonPassOpen first.
    hud.closeSeasonPass = [] { UI_RazeruRera::instance->CloseUI(); };
}

// The constant exists for its initializer, which sets the hooks as the library loads; nothing
// reads its value. The order of such initializers across source files is not fixed, so code added
// here must not count on another file's globals being ready.
[[maybe_unused]] const bool kHooked = [] {
    HookTheHud();
    FlowMgr::FeatureHooks& flow = FlowMgr::Hooks();
    flow.noviceCheckInRunning = [] { return ActivityMgr::Instance().HasNoviceCheckIn(); };
    flow.activityStarted = [](int activity) { return ActivityMgr::Instance().IsActivityStarted(activity); };
    flow.rankInfo = [](FlowMgr& manager) {
        ShowOrRaisePage<UI_RankInfo_Main>(manager, Scene::RankInfo, FlowMgr::Calling(&UI_RankInfo_Main::InitObj),
                                          nullptr);
    };
    SyspluginRazeruRera::FeatureHooks& pass = SyspluginRazeruRera::Hooks();
    pass.passGranted = [] {
        if (const Ref<UI_RazeruRera> window = UI_RazeruRera::instance) window->OnPassGranted();
    };
    // Needs both the HUD and the window. The title code is set up first because the HUD's effect
    // is given that code on the next line.
    pass.newSeason = [] {
        const Ref<UI_RazeruRera> window = UI_RazeruRera::instance;
        if (!MainUIMgr::instance || !window) return;
        window->SetUpWindowTitleCode();
        MainUIMgr::instance->ShowGP_ChangeSeasonEffect(window->WindowTitleCode);
    };
    // With no season pass window up, the grant is passed over here without any display.
    pass.rewardGranted = [](int level, bool paid, bool bigPrize) {
        if (UI_RazeruRera::instance) UI_RazeruRera::instance->DoGetReward(level, paid, bigPrize);
    };
    M::HostAt<&M::activityIntegralScoreWindow, &UI_ActivityIntegralScoreWindow::OnClose,
              &UI_ActivityIntegralScoreWindow::InitObj>(18, "ActivityIntegralScoreWindow");
    // Unlike the score window above, this one is hosted with no close handler, and with SetUp
    // where the other names InitObj.
    M::HostAt<&M::svActivityWindow, nullptr, &SvActivityWindow::SetUp>(31, "NoviceRewards");
    M::FeatureHooks& windows = M::Hooks();
    windows.activityIntegralScoreWindow = [](M& manager, int activity) {
        const Ref<UI_ActivityIntegralScoreWindow> window = manager.activityIntegralScoreWindow;
        if (!M::IsHosted(window)) return;
        // The window is set up and given its activity before it is raised, so it comes up already
        // filled.
        window->SetUp();
        window->SetActivityID(activity);
        M::ShowOnTop(window);
    };
    // Answers false, and raises nothing, when no novice check-in is listed or the window is not
    // hosted.
    windows.svActivityWindow = [](M& manager, int activityIdx, bool showAll) {
        const Ref<SvActivityWindow> window = manager.svActivityWindow;
        if (ActivityMgr::Instance().svActivityCount < 1 || !M::IsHosted(window)) return false;
        M::ShowOnTop(window);
        window->SetUp();
        // With showAll the index is ignored; otherwise the page is chosen by activityIdx.
        showAll ? window->SetPageInfo() : window->SetPageInfo(activityIdx);
        return true;
    };
    // The description is the caller's own reference: the first call builds the node and stores it
    // there, and later calls reuse it. SetData therefore runs once for each build, and UpdateData
    // on every showing.
    windows.showRewardDescription = [](M& manager, Ref<UI_DailyRewardDescription>& description) {
        if (!description) {
            const auto source = ResourcesLoader::Instance()->GetAssetObject<Node>("prefabs/Common/UiRewardDescription");
            // The reference stays empty when the prefab is not found, so the next call tries to
            // load it again.
            if (!source) return;
            const Ref<Node> node = ui::AddChild(manager.GetNode(), source);
            node->SetLocalPosition(kRewardDescriptionPosition);
            description = node->GetOrAddComponent<UI_DailyRewardDescription>();
            description->SetData();
        }
        M::ShowOnTop(description);
        description->UpdateData();
    };
    // Only deactivates the node; the caller's reference stays filled, so showing it again needs no
    // new build.
    windows.hideRewardDescription = [](const Ref<UI_DailyRewardDescription>& description) {
        if (description) description->SetActive(false);
    };
    windows.closeRewardDescription = [](const Ref<UI_DailyRewardDescription>& description) {
        if (description) description->Close();
    };
    // PassPictures returns a reference to the hook itself, which is assigned here. Without an open
    // season pass window the list is empty.
    Main_UI_Reward::PassPictures() = [] {
        const Ref<UI_RazeruRera> pass = UI_RazeruRera::instance;
        return pass ? pass->m_GP_GetRewardIconStrList : std::vector<std::string>();
    };
    return true;
}();

}  // namespace
