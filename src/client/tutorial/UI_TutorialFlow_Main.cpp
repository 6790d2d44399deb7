/*
 * Connects the tutorial's rows to the mask window and moves the tutorial on when a clip or a timed
 * step ends. InitBgCollider has to run before LoadMaskWindow, which sizes the window's background
 * from the collider. After that, ShowMaskWindow passes rows in, and OnFixedStep polls the two clip
 * handles and the first step's timer. A finished galaxy clip or timer reports its step and loads
 * the next number, while a finished story clip is handed to the mask window, which decides what
 * follows.
 */
#include "client/tutorial/UI_TutorialFlow_Main.h"

#include "client/galaxy/GalaxyMain.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_MaskWindow.h"
#include "client/tutorial/UI_TutorialStoryRender.h"
#include "core_api/records/TutorialRecords.h"
#include "platform/animation/Timeline.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Element.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_TutorialFlow_Main);

namespace {

constexpr int kFirstStep = 1;
constexpr int kPirateStep = 14;
constexpr float kFirstStepSeconds = 1;
constexpr float kPirateSeconds = 5.75f;
constexpr float kClipEndSlack = 0.1f;
constexpr float kGalaxyClipEnd = 0.9f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kNearlyInvisible = 0.01f;

TutorialFlowMgr& Flow() {
    return TutorialFlowMgr::Instance();
}

}  // namespace

void UI_TutorialFlow_Main::InitBgCollider(Ref<Node> root) {
    if (root) bgCollider = root->Find("Static/BgCollider");
}

void UI_TutorialFlow_Main::LoadMaskWindow(Ref<Node> root) {
    if (!root) return;
    rootObj = root;
    rootObj->MakePersistent();
    maskWindow = rootObj->Find<UI_MaskWindow>("MaskWindow");
    if (!maskWindow) return;
    maskWindow->SetRootObj(rootObj);
    if (const Ref<ui::Element> full = bgCollider ? bgCollider->GetComponent<ui::Element>() : nullptr) {
        maskWindow->SetFullBgScaleResolution(full->Width(), full->Height(), 0);
    }
}

void UI_TutorialFlow_Main::ShowMaskWindow(const TutorialData& row) {
    if (!rootObj) return;
    // The root stays as it is when the window names this row as its unseen step; otherwise it is
    // switched on before the window is filled.
    if (!maskWindow || maskWindow->UnseenStep() != row.m_ID) rootObj->SetActive(true);
    if (!maskWindow) return;
    // Showing the step again lets its clip set up the pirate once more.
    if (row.m_ID == kPirateStep) m_AlreadyCreatePirate = false;
    maskWindow->InitObj(row);
    maskWindow->SetUp();
    maskWindow->Show(row);
}

void UI_TutorialFlow_Main::CloseTutorialFlow() {
    if (maskWindow) maskWindow->CloseTutorialFlow();
}

// Code 1 gives alpha 0, code 2 gives 0.01 and any other code gives 1. IsSeen therefore answers
// false after 1 or 2 and true after 3.
void UI_TutorialFlow_Main::SetPanelAlpha(int code) {
    const Ref<ui::Element> panel = GetComponent<ui::Element>();
    if (!panel) return;
    panel->SetAlpha(code == 1 ? 0 : code == 2 ? kNearlyInvisible : 1);
}

bool UI_TutorialFlow_Main::IsSeen() const {
    // Past half of its fade in.
    constexpr float kSeen = 0.5f;
    const Ref<ui::Element> panel = GetComponent<ui::Element>();
    return !panel || panel->Alpha() >= kSeen;
}

void UI_TutorialFlow_Main::DoLogintTweenAlpha(int LoginType) {
    // The fade waits out its delay first, and until then the panel would stand at its earlier
    // alpha.
    SetPanelAlpha(2);
    const Ref<ui::TweenAlpha> fade = GetOrAddComponent<ui::TweenAlpha>();
    fade->from = kNearlyInvisible;
    fade->to = 1;
    fade->duration = kFadeSeconds;
    switch (LoginType) {
        case 0: fade->delay = 1.5f; break;
        case 1: fade->delay = 1.0f; break;
        case 2: fade->delay = 0.3f; break;
        // Other types keep whatever delay the tween already has.
        default: break;
    }
    fade->Rewind();
    fade->PlayForward();
}

void UI_TutorialFlow_Main::ShowMask27To29_Step2() {
    if (const Ref<UI_TutorialFlow_Main> overlay = TutorialFlowMgr::tutorialFlowMain) {
        overlay->SetPanelAlpha(3);
        overlay->m_IsInStep27To29 = false;
    }
}

void UI_TutorialFlow_Main::OnFixedStep() {
    CheckStoryTimelineStop();
    CheckSpTimelineStop();
    UpdateTutorialStep2();
    CheckStep01OverTime();
}

void UI_TutorialFlow_Main::CheckStoryTimelineStop() {
    if (!m_PD_StoryTimeline || !UI_MaskWindow::Instance) return;
    // A clip of 10 seconds counts as ended from 9.9 on, so the check need not catch its exact last
    // moment.
    if (m_PD_StoryTimeline->Elapsed() < m_PD_StoryTimeline->Length() - kClipEndSlack) return;
    UI_MaskWindow::Instance->ShowStoryNextTimeline();
}

void UI_TutorialFlow_Main::CheckSpTimelineStop() {
    if (!m_PD_SpTimeline) return;
    const Ref<engine::Timeline> clip = m_PD_SpTimeline;
    const int step = Flow().currID;
    // The flag makes this happen once, though the condition holds on later ticks too. The clip
    // should run longer than about 6.4 seconds: 90% of a shorter one passes before 5.75, and the
    // handle is dropped first.
    if (step == kPirateStep && clip->Elapsed() > kPirateSeconds && !m_AlreadyCreatePirate) {
        m_AlreadyCreatePirate = true;
        if (LinkSystem::instance) LinkSystem::instance->SwitchTutorialWarAlter(false);
        if (GalaxyMain::instance) GalaxyMain::instance->SetupTutorialPirate();
    }
    // A length of zero or less would spoil the division, so such a clip is never taken as ended
    // here. One of 10 seconds ends at 9.
    if (clip->Length() <= 0 || clip->Elapsed() / clip->Length() < kGalaxyClipEnd) return;
    if (step == kPirateStep) clip->Stop();
    // Cleared before the load, so this ending is handled once and a clip set during the load is
    // not wiped.
    m_PD_SpTimeline = nullptr;
    const int shown = maskWindow ? maskWindow->CurrID() : step;
    TutorialFlowMgr::SendServerFinishTutorial(shown);
    Flow().LoadTutorialScene(shown + 1, false);
}

void UI_TutorialFlow_Main::UpdateTutorialStep2() {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || !Flow().IsInStartTutorial()) return;
    galaxy->Update_TutorialGridPlane();
    // The grid above is updated throughout the start tutorial; this part waits until the pirate
    // exists.
    if (!Flow().IsNoneBattleTutorInStep1() && galaxy->CreatedTutorialPirate()) galaxy->Update_TutorialFunction();
}

void UI_TutorialFlow_Main::CheckStep01OverTime() {
    if (!Flow().IsInStartTutorial() || Flow().currID != kFirstStep) return;
    // Adds up fixed steps while step 1 is current, so time spent on other steps does not count.
    m_Step01Timer += Time::kFixedStep;
    if (m_Step01Timer < kFirstStepSeconds) return;
    TutorialFlowMgr::SendServerFinishTutorial(kFirstStep);
    Flow().LoadTutorialScene(kFirstStep + 1, false);
}
