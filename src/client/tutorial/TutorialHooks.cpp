// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include <utility>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/HudWindows.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/login/StartGame.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorDataMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_HeroChat.h"
#include "client/tutorial/UI_MaskWindow.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"

namespace {

// Fills the table of functions that the HUD calls through. The lambdas capture nothing and ask for
// the singletons when called, so filling the table touches neither TutorialFlowMgr nor
// TutorDataMgr.
void HookTheHud() {
    using Section = TutorialFlowMgr::Section;
    FeatureCalls& hud = FeatureCalls::Hooks();
    hud.inTriggeredTutorial = [] { return TutorialFlowMgr::Instance().IsInTriggerTutorial(); };
    hud.tutorialStep = [] { return TutorialFlowMgr::Instance().currID; };
    hud.troopEditLockedByTutorial = [] {
        const Section section = TutorialFlowMgr::Instance().currTutorialSection;
        return section == Section::FIRST || section == Section::SECOND;
    };
    hud.tutorialBeforeFirstBattle = [] { return TutorialFlowMgr::Instance().IsNoneBattleTutorInStep1(); };
    hud.showMonsterEventMask = &UI_MaskWindow::ShowMask151_Step02;
    // A true answer also leaves a note: m_GalaxyAfterNaming is set for takeGalaxyAfterNaming to
    // collect. Asking is therefore not free of effect, while a false answer leaves the note as it
    // was.
    hud.galaxyWaitsForNaming = [] {
        TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
        if (!tutorial.CheckTriggerTutorial(Section::FOURTH, false)) return false;
        tutorial.m_GalaxyAfterNaming = true;
        return true;
    };
    // Reads and clears in one step, so a second call straight after gives false.
    hud.takeGalaxyAfterNaming = [] { return std::exchange(TutorialFlowMgr::Instance().m_GalaxyAfterNaming, false); };
    hud.galaxyTutorialsOnArrival = [] { TutorialFlowMgr::Instance().m_CheckTriggerTutorialInGalaxyMain = true; };
    hud.homeReached = [] { TutorialFlowMgr::Instance().OnHomeReached(); };
    hud.askTutorialFlag = &TutorialFlowMgr::AskTutorialFlag;
    hud.monsterWarStep = [] { return TutorialFlowMgr::Instance().MONSTER_WAR_STEP; };
    // A load can end after the tutorial has moved on, so the step it was started for is compared
    // with the current one: a report for step 20 that comes during step 21 changes nothing.
    hud.captainHallLoadedAt = [](int step, bool loaded) {
        TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
        if (tutorial.IsInStartTutorial() && tutorial.currID == step) tutorial.m_LoadingHeroClubSceneFinish = loaded;
    };
    // Gives the state after the switch: true means that the pages are now off.
    hud.toggleTutorialPages = [] {
        TutorDataMgr& tutor = TutorDataMgr::Instance();
        tutor.bMgrDisable = !tutor.bMgrDisable;
        return tutor.bMgrDisable;
    };
    hud.deleteTutorialPages = [] {
        TutorDataMgr::Instance().ClearTutorPages();
        TutorDataMgr::DeleteTutorJSON();
    };
    hud.openCaptainChat = [] {
        // The picture comes first, since it is to stand behind the window from the moment it
        // opens.
        UI_HeroChat::SaveScreen();
        OpenWindow<UI_HeroChat>(Scene::HeroChat, false, [](Ref<UI_HeroChat>) {});
    };
}

// Fills the hooks as the library's globals are initialised; the value itself is never read. C++
// sets no order between globals of different source files, so another global's initialiser must
// not count on these hooks being filled.
[[maybe_unused]] const bool kHooked = [] {
    HookTheHud();
    StartGame::FeatureHooks& start = StartGame::Hooks();
    // A question to the server that is still open counts as a tutorial to resume, just as a
    // running one does.
    start.tutorialToResume = [] {
        const TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
        return flow.IsInStartTutorial() || flow.IsAskingServer();
    };
    start.askForTutorial = &TutorialFlowMgr::AskServerForTutorial;
    start.reconnectedInPlace = [] { TutorialFlowMgr::Instance().OnReconnected(); };
    start.loadTriggeredTutorial = [] {
        if (TutorialFlowMgr::Instance().HasTriggerTutorial()) TutorialFlowMgr::Instance().LoadTutorialScene(0, false);
    };
    LinkSystem::Hooks().backKeyResting = [] { return TutorialFlowMgr::Instance().RestsBackKey(); };
    VYXGameSDK::FeatureHooks& sdk = VYXGameSDK::Hooks();
    sdk.openingPlayed = &TutorialFlowMgr::IsClearTutorialStep1;
    sdk.agreementsSigned = [] { TutorialFlowMgr::Instance().ShowSvActivityWindow(); };
    SysPluginTutorialFlow::FeatureHooks& tutorial = SysPluginTutorialFlow::Hooks();
    tutorial.inOpeningTutorial = [] { return TutorialFlowMgr::Instance().IsInStartTutorial(); };
    tutorial.overlayShown = [] { return !!TutorialFlowMgr::tutorialFlowMain; };
    SysPluginSequence::Hooks().buildingPositionFinished = [](int position) {
        TutorialFlowMgr::Instance().OnBuildingFinished(position);
    };
    SysPluginNet::Hooks().reconnecting = [] { TutorialFlowMgr::Instance().OnReconnecting(); };
    tutorial.inAnyTutorial = [] { return TutorialFlowMgr::Instance().IsInAnyTutorial(); };
    tutorial.reconnecting = [] { return TutorialFlowMgr::Instance().m_InReConnet; };
    // The flag beside the depth tells a kept depth of 0 from none kept.
    tutorial.keepMaxDepth = [](int depth) {
        TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
        flow.m_HasRecordCurrMaxDepth = true;
        flow.m_TempCurrMaxDepth = depth;
    };
    // Hands a kept depth over once: keepMaxDepth(3) and then two calls here give 3 and then an
    // empty result.
    tutorial.takeKeptMaxDepth = []() -> Maybe<int> {
        TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
        if (!std::exchange(flow.m_HasRecordCurrMaxDepth, false)) return {};
        return flow.m_TempCurrMaxDepth;
    };
    tutorial.rewardItemsShown = [] {
        const Ref<UI_TutorialFlow_Main> overlay = UI_TutorialFlow_Main::instance;
        // The overlay is tested before its member is read, since there may be none even while the
        // opening tutorial runs.
        if (TutorialFlowMgr::Instance().IsInStartTutorial() && overlay && overlay->m_IsInStep27To29) {
            overlay->ShowMask27To29_Step2();
        }
    };
    return true;
}();

}  // namespace
