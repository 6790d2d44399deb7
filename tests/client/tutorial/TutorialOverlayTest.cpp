#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/captains/recruit/UI_SV_CrestLottery_MainPage.h"
#include "client/core_bridge/Msg.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/home/MyHome.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LevelUpAnimManager.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_MaskWindow.h"
#include "client/tutorial/UI_MaskWindow_Steps.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/GameResult.h"
#include "driver/Target.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Skeleton.h"

namespace {

constexpr int kDialogue = 1;
constexpr int kMask = 2;

/// The overlay, loaded as the flow loads it, with rows fed to it by hand.
class TutorialOverlay : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        FlowMgr::instance->LoadScene(
            Scene::TutorialFlow, nullptr, SceneCallback::Ownerless([](Ref<engine::Scene> scene) {
                const Ref<Node> root = scene->Roots().front();
                const Ref<UI_TutorialFlow_Main> overlay = root->GetComponent<UI_TutorialFlow_Main>();
                overlay->InitBgCollider(root);
                overlay->LoadMaskWindow(root);
                TutorialFlowMgr::tutorialFlowMain = overlay;
                TutorialFlowMgr::rootObj = root;
            }));
        driver.WaitFor("the overlay", [] { return static_cast<bool>(TutorialFlowMgr::tutorialFlowMain); });
        TutorialFlowMgr::InitTutorialTextData_();
    }

    static TutorialData Row(int id, int type) {
        TutorialData row;
        row.m_ID = id;
        row.m_Section = 1;
        row.m_EventGroupID = 1;
        row.m_Type = type;
        row.m_MaskW = row.m_MaskH = 100;
        return row;
    }

    void Show(const TutorialData& row) {
        TutorialFlowMgr::tutorialFlowMain->ShowMaskWindow(row);
        driver.Frames(2);
    }

    static UI_MaskWindow& Mask() { return *TutorialFlowMgr::tutorialFlowMain->maskWindow; }
    static bool Shows(const Ref<Node>& node) { return node && node->IsActiveInHierarchy(); }
};

TEST_F(TutorialOverlay, TheArrowPointsFromTheSideTheRowNamesAndNoneHidesIt) {
    struct Case {
        int direction;
        int hole;
        bool shown;
        float angle;
        Vec3 at;
    };
    // The hole sprite is 100 units across.
    const Case cases[] = {
        {1, 100, true, 0, {0, 0, 0}},  {1, 60, true, 0, {0, -20, 0}},   {2, 60, true, 180, {0, 20, 0}},
        {3, 60, true, 90, {20, 0, 0}}, {4, 60, true, 270, {-20, 0, 0}}, {0, 60, false, 0, {}},
        {7, 60, false, 0, {}},
    };
    for (const Case& test : cases) {
        TutorialData row = Row(4, kMask);
        row.m_ArrowRotation = test.direction;
        row.m_MaskW = row.m_MaskH = test.hole;
        Show(row);
        const Ref<Node> arrow = Mask().arrowAnchorObj_;
        EXPECT_EQ(arrow->IsActive(), test.shown) << test.direction;
        if (!test.shown) continue;
        EXPECT_NEAR(arrow->LocalEuler().z, test.angle, 1e-3) << test.direction;
        EXPECT_NEAR(arrow->LocalPosition().x, test.at.x, 1e-3) << test.direction;
        EXPECT_NEAR(arrow->LocalPosition().y, test.at.y, 1e-3) << test.direction;
        EXPECT_NEAR(Mask().circleAnchorScaleTrans_->LocalScale().x, test.hole / 100.f, 1e-4);
    }
}

TEST_F(TutorialOverlay, TheTriggerTheHintAndTheSurroundFollowTheRow) {
    TutorialData row = Row(4, kMask);
    row.m_Trigger = 1;
    row.m_HintTextID = 988000101;
    Show(row);
    EXPECT_TRUE(Mask().fullBgTriggerObj_->IsActive());
    EXPECT_FALSE(Mask().maskTriggerObj_->IsActive());
    EXPECT_TRUE(Shows(Mask().npcHintObj_));
    EXPECT_EQ(Mask().npcTipLabel_->Text(), "Tap the galaxy button to look outside the station.");

    row.m_Trigger = 2;
    row.m_HintTextID = 0;
    row.m_HintIcon = "tutor_npc";
    Show(row);
    EXPECT_TRUE(Mask().fullBgTriggerObj_->IsActive()) << "a trigger code of 2 keeps the last row's";
    EXPECT_FALSE(Shows(Mask().npcHintObj_)) << "no hint text hides the hint, whatever its icon";

    row.m_Trigger = 0;
    Show(row);
    EXPECT_FALSE(Mask().fullBgTriggerObj_->IsActive());
    EXPECT_TRUE(Mask().maskTriggerObj_->IsActive());
}

TEST_F(TutorialOverlay, AClaimThatBringsNoRewardLeavesTheOverlayNearlyInvisibleOnlyAMoment) {
    const Ref<UI_TutorialFlow_Main> overlay = TutorialFlowMgr::tutorialFlowMain;
    const auto alpha = [&] { return overlay->GetComponent<ui::Element>()->Alpha(); };
    Show(Row(27, kMask));
    // The claim's tap: the next step waits behind a nearly invisible overlay for the reward to play.
    Mask().ShowMask27To29_Step1();
    EXPECT_TRUE(overlay->m_IsInStep27To29);
    EXPECT_LT(alpha(), 0.1f);
    driver.Wait(2);
    EXPECT_FALSE(overlay->m_IsInStep27To29) << "no reward came";
    EXPECT_EQ(alpha(), 1);
}

TEST_F(TutorialOverlay, ARowThatTheTablesDoNotFitClosesTheOverlayAndARoutineLessDialogueShows) {
    Show(Row(5, kMask));
    EXPECT_FALSE(TutorialFlowMgr::rootObj->IsActive()) << "5 is a dialogue's routine, not a mask's";

    Show(Row(3, kDialogue));
    EXPECT_TRUE(TutorialFlowMgr::rootObj->IsActive());
    EXPECT_TRUE(Shows(Mask().dialogueObj_));
    EXPECT_FALSE(Shows(Mask().maskObj_));
    EXPECT_FALSE(Mask().OnClickHintAction) << "a dialogue row runs no mask routine";

    Show(Row(9, 12));
    EXPECT_FALSE(TutorialFlowMgr::rootObj->IsActive()) << "an unknown kind of row";
}

TEST_F(TutorialOverlay, NextWalksTheLinesAndTheSpeakerIsLitWhileTheOtherIsDimmed) {
    // The first dialogue of the opening: three lines, the first and last spoken on the left.
    TutorialData row = Row(2, kDialogue);
    row.m_Role1 = 28;
    row.m_Role2 = 35;
    row.m_ContentID = 1;
    Show(row);
    ASSERT_EQ(Mask().allSpineList_.size(), 3u) << "figures 28, 35 and 1002";
    const auto figure = [](int role) {
        for (const auto& info : Mask().allSpineList_) {
            if (info.spineID == role) return info;
        }
        return UI_MaskWindow::TutorialSpineInfo{};
    };
    EXPECT_EQ(figure(28).spineObj->LocalPosition(), UI_MaskWindow::ROLE_SPINE_LEFT_POS);
    EXPECT_EQ(figure(35).spineObj->LocalPosition(), UI_MaskWindow::ROLE_SPINE_RIGHT_POS);
    EXPECT_EQ(figure(1002).spineObj->LocalPosition(), UI_MaskWindow::ROLE_SPINE_DEFAULT_POS);
    EXPECT_EQ(figure(28).spineAnimName2, "talk") << "the actions of row 900";
    EXPECT_EQ(figure(28).spineAnim->State(), "talk") << "a dialogue's first line plays the second action once";
    driver.Wait(1);
    EXPECT_EQ(figure(28).spineAnim->State(), "idle") << "and then the first, looping";
    const Ref<ui::Label> line = Mask().diaContentLabel_;
    EXPECT_EQ(line->Text(), "Commander, you are awake at last. The station took heavy damage while you slept.");

    Mask().OnClickNext_();
    EXPECT_EQ(line->Text(), "Engines are cold and the docks are dark. We need you on the bridge.");
    EXPECT_EQ(figure(28).spineAnim->Tint(), (Color{0.45f, 0.45f, 0.45f, 1})) << "the right speaks";
    EXPECT_EQ(Mask().nameLabelArr_[0]->Text(), "Kai");
    Mask().OnClickNext_();
    EXPECT_EQ(figure(28).spineAnim->Tint(), Color::White());
    EXPECT_EQ(Mask().nameLabelArr_[0]->Text(), "Ada");
    EXPECT_EQ(Mask().CurrID(), 2);
}

TEST_F(TutorialOverlay, SkippingAStoryStopsItsClipSoThatItsEndReportsNothingMore) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    flow.currGroup = 1;
    TutorialData row = Row(1, 7);
    row.m_ImageName = "Story01";
    row.m_ContentID = 40;
    Show(row);
    const Ref<UI_TutorialFlow_Main> overlay = TutorialFlowMgr::tutorialFlowMain;
    ASSERT_TRUE(overlay->m_PD_StoryTimeline) << "the story's clip plays";
    EXPECT_EQ(Mask().storySubtitleLabel_->Text(), "The year 2480. The outer colonies have gone quiet.");
    Mask().OnClickSkipStory_();
    EXPECT_FALSE(overlay->m_PD_StoryTimeline);
    EXPECT_EQ(flow.currID, 2);
    // Long after the clip would have ended, the tutorial is still at the step that the skip showed.
    driver.Wait(6);
    EXPECT_EQ(flow.currID, 2);
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

TEST_F(TutorialOverlay, AStoryEndsItsStepWhenItsLastClipEnds) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    flow.currGroup = 1;
    TutorialData row = Row(1, 7);
    row.m_ImageName = "Story01";
    // Shown at step 1, whose timer would move on by itself, the story is shown here as step 12's.
    row.m_ID = 12;
    flow.currID = 12;
    Show(row);
    driver.Wait(3.5);
    EXPECT_EQ(flow.currID, 12);
    driver.Wait(1);
    EXPECT_EQ(flow.currID, 13) << "the clip of four seconds has ended";
    EXPECT_FALSE(TutorialFlowMgr::tutorialFlowMain->m_PD_StoryTimeline);
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

TEST_F(TutorialOverlay, TheFirstStepMovesOnAfterOneSecondOfFixedSteps) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    flow.currGroup = 1;
    flow.StartTutorial(1);
    driver.Wait(0.9);
    EXPECT_EQ(flow.currID, 1);
    driver.Wait(0.2);
    EXPECT_EQ(flow.currID, 2);
    EXPECT_TRUE(Shows(Mask().dialogueObj_));
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

TEST_F(TutorialOverlay, AWindowsTutorialWhoseStepFindsNothingToPointAtEndsAndTheBackKeyWorksAgain) {
    // The monster event's tutorial points at the map's entry of the event once the HUD's banner has played; at home
    // the HUD shows no such entry.
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::SEVENTH;
    flow.StartTutorial(151);
    driver.Frames(2);
    EXPECT_TRUE(flow.RestsBackKey()) << "while the banner plays";
    driver.Wait(5);
    EXPECT_FALSE(TutorialFlowMgr::rootObj->IsActive());
    EXPECT_EQ(flow.currTutorialSection, TutorialFlowEnums::Section::DONE) << "the tutorial ends unrecorded";
    EXPECT_FALSE(flow.RestsBackKey());
}

TEST_F(TutorialOverlay, TheMonsterEventsStepHoldsEveryTouchWhileItsBannerPlaysAndEndsAtOnceUnderAPage) {
    // On the map the step points at the HUD's entry of the event once the HUD has played its banner. A page opened
    // over the HUD meanwhile would hide it and stand its count of the banner, with the step's hint over the page.
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    driver.Play("tap Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 2");
    const Maybe<Rect> shop = ScreenRectOf(driver.Expect("ShopInfo/Btn"));
    ASSERT_TRUE(shop);
    const auto startStep = [&] {
        flow.currTutorialSection = TutorialFlowEnums::Section::SEVENTH;
        flow.StartTutorial(151);
        driver.Frames(2);
    };
    startStep();
    driver.Play(fmt::format("tap @{:.0f},{:.0f}", shop->Center().x, engine::Screen::Height() - shop->Center().y));
    driver.WaitFor("the step to point", [] { return static_cast<bool>(Mask().OnClickHintAction); }, 6);
    EXPECT_FALSE(FlowMgr::instance->IsLoadingOrLoaded(Scene::ShopInfo)) << "a tap during the banner opened the shop";
    EXPECT_TRUE(Shows(Mask().maskObj_));
    EXPECT_TRUE(Shows(MainUIMgr::instance->Tutorial_Step151Btn()));
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
    TutorialFlowMgr::rootObj->SetActive(false);

    // The map's check for the step comes a moment after the map opens: a page opened over the HUD meanwhile ends it.
    driver.Play("tap ShopInfo/Btn\n until \"Top04 > Label_Title\" \"Shop\"");
    startStep();
    EXPECT_FALSE(TutorialFlowMgr::rootObj->IsActive());
    EXPECT_EQ(flow.currTutorialSection, TutorialFlowEnums::Section::DONE) << "the tutorial ends unrecorded";
    EXPECT_FALSE(flow.RestsBackKey());

    // So does a page that opens over the HUD by itself while the banner plays.
    driver.Play("back\n until ShopInfo/Btn");
    startStep();
    MainUIMgr::instance->BtnClick_VIP(nullptr);
    driver.WaitFor("the step to end", [&] { return !flow.RestsBackKey(); }, 2);
    EXPECT_EQ(flow.currTutorialSection, TutorialFlowEnums::Section::DONE);
    EXPECT_FALSE(TutorialFlowMgr::rootObj->IsActive());
}

TEST_F(TutorialOverlay, AnOpeningStepThatCannotShowIsTriedAgainUnseenAndShowsWithItsSkipOnceItCan) {
    // The march's step waits for the fleet's formation, which is not open.
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    flow.StartTutorial(46);
    driver.Wait(UI_MaskWindow::TIME_OUT_CNT + 1);
    const Ref<Node> root = TutorialFlowMgr::rootObj;
    EXPECT_FALSE(root->IsActive());
    // Each try waits as long as the step's wait limit, and the overlay stays hidden through two of them.
    constexpr double kLook = 0.1;
    for (double waited = 0; waited < 2 * (UI_MaskWindow::kTryAgainSeconds + UI_MaskWindow::TIME_OUT_CNT);
         waited += kLook) {
        driver.Wait(kLook);
        ASSERT_FALSE(root->IsActive()) << "the overlay flashed " << waited << " s after it closed";
        ASSERT_FALSE(flow.RestsBackKey());
    }
    driver.Logged("step 46 is tried again");
    FlowMgr::instance->ShowFormatInfoScene(nullptr);
    driver.WaitFor(
        "the step to point at March", [] { return TutorialFlowMgr::rootObj->IsActive() && Mask().OnClickHintAction; },
        UI_MaskWindow::kTryAgainSeconds + UI_MaskWindow::TIME_OUT_CNT);
    EXPECT_EQ(flow.currID, 46);
    EXPECT_TRUE(Shows(Mask().maskObj_));
    EXPECT_TRUE(Shows(Mask().skipBtnObj_));
    EXPECT_TRUE(flow.RestsBackKey());
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

TEST_F(TutorialOverlay, TheBaseComingUpEndsOnlyAStepWhoseTapGoesHome) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    const auto goHomeFromTheMap = [&] {
        MainUIMgr::instance->BtnClick_Galaxy(nullptr);
        driver.WaitFor("the map", [] { return static_cast<bool>(GalaxyMain::instance); });
        MainUIMgr::instance->BtnClick_Home(nullptr);
        driver.WaitFor("the base", [] { return MyHome::instance && !GalaxyMain::instance; });
        driver.Wait(1);
    };
    // The march's step cannot show at home, and the player goes to the map and back meanwhile.
    flow.StartTutorial(46);
    goHomeFromTheMap();
    EXPECT_EQ(flow.currID, 46) << "the march is still to be played";
    flow.StartTutorial(6);
    goHomeFromTheMap();
    EXPECT_EQ(flow.currID, 7) << "the way home is done";
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

TEST_F(TutorialOverlay, TheStepThatOpensABuildingsMenuDoesNotPointUnderAPageOverTheBase) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    MainUIMgr::instance->BtnClick_VIP(nullptr);
    driver.WaitFor("the page over the base", [] {
        const Ref<Node> button = MainUIMgr::instance->Find("Main/Bottom/Galaxy/Btn");
        return button && !button->IsActiveInHierarchy();
    });
    // The officers' club stands: the step would ring it 0.75 s later, and its tap would open a menu that the page
    // hides.
    flow.StartTutorial(55);
    driver.Wait(2);
    EXPECT_FALSE(TutorialFlowMgr::rootObj->IsActive());
    EXPECT_FALSE(Mask().OnClickHintAction);
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

// A login resumes a group at its first step. Once the frigate yard that the group has the player build was taken,
// ringing its slot opened the yard's upgrade, whose button waits for a higher command centre, and held the player
// there for good.
TEST_F(TutorialOverlay, AGroupResumedOnceItsBuildWasTakenPassesOverTheSlotAndWaitsForTheBuilding) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    constexpr int kYard = 22;
    const auto ringsTheSlot = [&] { return flow.currID == 33 && Mask().OnClickHintAction; };
    driver.Play("core SetBuilding 202 0");
    ASSERT_FALSE(SlotAt(kYard));
    flow.StartTutorial(33);
    driver.WaitFor("the empty slot's ring", ringsTheSlot, 2);
    Mask().OnClickHintAction();
    driver.WaitFor("the build's button", [&] { return flow.currID == 34 && Mask().OnClickHintAction; }, 2);
    Mask().OnClickHintAction();
    driver.WaitFor("the build to be under way", [] {
        int area = 0, slot = 0;
        return MyHome::instance->IsBuildingUnderUpgrade_ByBuildPos(kYard, area, slot);
    });
    // As a login would: the group's first step, and its next.
    flow.StartTutorial(33);
    driver.Wait(1);
    EXPECT_EQ(flow.currID, 34) << "nothing is left to build";
    EXPECT_TRUE(TutorialFlowMgr::rootObj->IsActive());
    EXPECT_FALSE(Mask().OnClickHintAction) << "nothing to tap until the yard stands";
    driver.WaitFor("the yard", [&] { return SlotAt(kYard) && flow.currID == 35; }, 30);
    // The yard stands: both steps pass on, and no window opens over the base.
    for (const int step : {33, 34}) {
        flow.StartTutorial(step);
        driver.Wait(1);
        EXPECT_EQ(flow.currID, 35) << step;
        EXPECT_FALSE(UI_Home_BuildingInfo::instance && UI_Home_BuildingInfo::instance->IsActiveInHierarchy()) << step;
        EXPECT_FALSE(TutorialFlowMgr::tutorialFlowMain->TutorialBU_Scripts) << step;
    }
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

// The mission tip's step cannot show while a page hides the HUD. It leaves the back key to the player meanwhile, who
// can close the page, and shows as soon as the page has gone, rather than at its next try.
TEST_F(TutorialOverlay, TheMissionTipsStepShowsAsSoonAsThePageOverTheHudHasGone) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    const auto hudShows = [] { return GalaxyButton() && GalaxyButton()->IsActiveInHierarchy(); };
    for (const double pageStays : {1.0, 7.0, 12.0}) {
        SCOPED_TRACE(pageStays);
        MainUIMgr::instance->BtnClick_VIP(nullptr);
        driver.WaitFor("the page over the HUD", [&] { return !hudShows(); });
        flow.StartTutorial(26);
        driver.Wait(pageStays);
        EXPECT_FALSE(TutorialFlowMgr::rootObj->IsActive());
        EXPECT_FALSE(flow.RestsBackKey());
        driver.Back();
        driver.WaitFor("the page to go", hudShows);
        driver.WaitFor(
            "the step to point at the mission tip",
            [] { return TutorialFlowMgr::rootObj->IsActive() && Mask().OnClickHintAction; }, 1);
        EXPECT_EQ(flow.currID, 26);
        EXPECT_TRUE(flow.RestsBackKey());
        TutorialFlowMgr::tutorialFlowMain->CloseTutorialFlow();
    }
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

// A step that rings a building cannot show while a page hides the base, and is tried again a while later. Meanwhile
// the back key is the player's: it closes the page, and then asks whether to leave the game. The step shown again
// rests the key, which still takes the question back rather than leaving it over the step for good.
TEST_F(TutorialOverlay, TheBackKeyTakesBackAQuitQuestionAskedWhileTheStepWasAwayOnceItShowsAgain) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    const auto hudShows = [] { return GalaxyButton() && GalaxyButton()->IsActiveInHierarchy(); };
    const auto asked = [] { return PopWindowManager::instance->IsCheckWindowShown(); };
    MainUIMgr::instance->BtnClick_VIP(nullptr);
    driver.WaitFor("the page over the base", [&] { return !hudShows(); });
    flow.StartTutorial(55);
    driver.Wait(2);
    ASSERT_FALSE(TutorialFlowMgr::rootObj->IsActive());
    driver.Back();
    driver.WaitFor("the page to go", hudShows);
    driver.Back();
    driver.WaitFor("the quit question", asked, 1);
    driver.WaitFor(
        "the step to ring the club again",
        [] { return TutorialFlowMgr::rootObj->IsActive() && Mask().OnClickHintAction; },
        UI_MaskWindow::kTryAgainSeconds + UI_MaskWindow::TIME_OUT_CNT);
    ASSERT_TRUE(flow.RestsBackKey());
    EXPECT_TRUE(asked()) << "the question stays until it is answered";
    driver.Back();
    driver.Frames(2);
    EXPECT_FALSE(asked());
    EXPECT_EQ(flow.currID, 55);
    EXPECT_TRUE(TutorialFlowMgr::rootObj->IsActive());
    // Any other question that the step's time brings stays for its own answer.
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, "Notice", {"Something happened."});
    driver.Back();
    driver.Frames(2);
    EXPECT_TRUE(asked());
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

TEST_F(TutorialOverlay, ThePlayerWhoGoesToTheMapWhileTheGalaxyPartsFirstStepCannotShowHasDoneIt) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    flow.StartTutorial(39);
    TutorialFlowMgr::tutorialFlowMain->CloseTutorialFlow();
    // The player's own tap on the galaxy button, which the step would have pointed at.
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    driver.WaitFor("the map", [] { return static_cast<bool>(GalaxyMain::instance); });
    driver.WaitFor("the words after the step", [&] { return flow.currID == 40; }, 2);
    EXPECT_TRUE(TutorialFlowMgr::rootObj->IsActive());
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

TEST_F(TutorialOverlay, TheStepAfterTheFreeDrawWaitsUnseenForItsRevealAndShowsAgainWhenNoneCame) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    // The hall's last step opens the hall itself when it is not open.
    flow.StartTutorial(58);
    driver.WaitFor("the hall's close button",
                   [] { return UI_SV_CrestLottery::Instance() && Mask().OnClickHintAction; });
    const Ref<UI_TutorialFlow_Main> overlay = TutorialFlowMgr::tutorialFlowMain;
    const auto alpha = [&] { return overlay->GetComponent<ui::Element>()->Alpha(); };
    // As after the draw's tap: the overlay unseen, and a reveal over the hall, which takes its page away.
    overlay->SetPanelAlpha(1);
    const Ref<Node> page = UI_SV_CrestLottery::Instance()->TutorialMainPage()->GetNode();
    page->SetActive(false);
    LinkSystem::LinkSystemCoroutine(MaskSteps::ShowAgainWithoutReveal(UI_MaskWindow::Instance, 58));
    driver.Wait(3);
    EXPECT_EQ(alpha(), 0) << "the reveal plays";
    // The page comes back without the reveal's end, which would have given the overlay back.
    page->SetActive(true);
    driver.WaitFor("the overlay", [&] { return alpha() == 1; }, 2);
    driver.Logged("the draw showed no reveal");
    EXPECT_EQ(flow.currID, 58);
    driver.WaitFor("the step to point again", [] { return static_cast<bool>(Mask().OnClickHintAction); });
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

TEST_F(TutorialOverlay, AStepHandedToTheMapsScriptShowsAgainOnlyWhileTheOpeningRuns) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    const auto handOver = [&] {
        flow.StartTutorial(49);
        driver.Frames(2);
        // As after the tap that sends the captain's fleet home, whose script would show the next step.
        MaskSteps::HoldWhileScripted(Mask(), nullptr);
    };
    // Played frame by frame: a longer wait leaps over time, and the step's looks at it then come only once a leap.
    const auto playLongestScript = [&] {
        for (int half = 0; half < 2; ++half) driver.Wait(MaskSteps::kLongestScript / 2 + 1);
    };
    // No script plays here: the step shows again.
    handOver();
    playLongestScript();
    driver.Logged("step 49 did not move on by itself");
    // A login meanwhile finds the opening over, and the game goes on without it: nothing shows over the base, though
    // the overlay is still loaded.
    driver.ForgetLogged();
    handOver();
    TutorialFlowMgr::OnServerTutorialCB(kResultSuccess, 1);
    ASSERT_FALSE(flow.IsInAnyTutorial());
    ASSERT_TRUE(TutorialFlowMgr::tutorialFlowMain);
    playLongestScript();
    driver.Unlogged("did not move on by itself");
    EXPECT_FALSE(TutorialFlowMgr::rootObj->IsActive());
    EXPECT_FALSE(flow.IsInAnyTutorial());
}

// A skip whose reports the core took only later, or a connection lost meanwhile, leaves the opening over at the next
// sign-in: the step shown before it, a dialogue or a mask, held every touch over the base for good.
TEST_F(TutorialOverlay, ASignInThatFindsTheOpeningOverClosesTheStepShownBeforeIt) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    for (const int type : {kDialogue, kMask}) {
        flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
        Show(Row(4, type));
        ASSERT_TRUE(TutorialFlowMgr::rootObj->IsActive());
        TutorialFlowMgr::OnServerTutorialCB(kResultSuccess, 1);
        driver.Frames(2);
        EXPECT_FALSE(TutorialFlowMgr::rootObj->IsActive()) << type;
        EXPECT_FALSE(flow.RestsBackKey()) << type;
        EXPECT_EQ(AimAt(MainUIMgr::instance->Find("Main/Bottom/Menu/Btn")).obstacle, "") << type;
    }
}

// A lost connection leaves the overlay nearly invisible until the sign-in has brought its step back; a tap at the
// unseen skip's place ended the whole opening.
TEST_F(TutorialOverlay, TheSkipTakesNoTapWhileTheOverlayIsUnseen) {
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    TutorialData row = Row(4, kMask);
    row.m_Skip = 1;
    Show(row);
    const Maybe<Rect> skip = ScreenRectOf(Mask().skipBtnObj_);
    ASSERT_TRUE(skip && Shows(Mask().skipBtnObj_));
    const std::string point =
        fmt::format("@{:.0f},{:.0f}", skip->Center().x, engine::Screen::Height() - skip->Center().y);
    const Ref<UI_TutorialFlow_Main> overlay = TutorialFlowMgr::tutorialFlowMain;
    overlay->SetPanelAlpha(2);
    driver.Tap(point);
    driver.Frames(2);
    EXPECT_TRUE(flow.IsInStartTutorial());
    EXPECT_TRUE(TutorialFlowMgr::rootObj->IsActive()) << "the overlay holds the tap";
    overlay->SetPanelAlpha(0);
    driver.Tap(point);
    driver.Frames(2);
    EXPECT_FALSE(flow.IsInStartTutorial()) << "the skip that shows takes it";
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

TEST_F(TutorialOverlay, ALateAnswerThatThePlayerBeginsWithoutTheTutorialLeavesNoLoadingScreenOverTheBase) {
    ASSERT_TRUE(FlowMgr::instance->IsBigLoadingComplete());
    TutorialFlowMgr::OnServerTutorialCB(kResultSuccess, 1);
    driver.Wait(5);
    EXPECT_TRUE(FlowMgr::instance->IsBigLoadingComplete());
    EXPECT_EQ(TutorialFlowMgr::Instance().currTutorialSection, TutorialFlowEnums::Section::DONE);
}

TEST_F(TutorialOverlay, ALevelUpDuringTheOpeningIsAnnouncedOnceItEndsSoThatTheOverlayStaysOnTop) {
    TutorialFlowMgr::UpdateCurrTutorialSection(1);
    LevelUpAnimManager::Instance().ShowVIPLevelUpAnim(1, 1, LevelUpAnimManager::kDepth);
    driver.Wait(1);
    driver.Absent("Tap anywhere to close");
    TutorialFlowMgr::Instance().EndTutorial(false);
    driver.Expect("Tap anywhere to close", 3);
}

TEST_F(TutorialOverlay, AToastWaitsUnseenWhileTheGuideSpeaksAndThenShowsItsWholeTime) {
    Show(Row(1, kDialogue));
    ASSERT_TRUE(Shows(Mask().dialogueObj_));
    Msg::Show("Your guild sent you a pack.");
    driver.Wait(3);  // longer than a toast lives
    driver.Absent("Your guild sent you a pack.", 0.1);
    Show(Row(2, kMask));
    ASSERT_FALSE(Shows(Mask().dialogueObj_));
    driver.Expect("Your guild sent you a pack.", 1);
}

}  // namespace
