#include <gmock/gmock.h>

#include "client/core_bridge/SysPlugin.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_MaskWindow.h"
#include "client/ui/foundation/UIManager.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/render/Screen.h"

namespace {

/// A new player at the opening tutorial's first steps: the map, and step 6, which waits a moment before it rings the
/// HUD's home button.
class TutorialOpening : public testing::Test {
protected:
    void SetUp() override {
        driver.Play(R"(until "Dialogue/Chating/NextBtn"
            tap NextBtn
            expect Lbl_Content "Engines are cold*"
            tap NextBtn
            tap NextBtn
            until "Mask/MaskCircle/CircleAnchor/Scale/CircleLine"
            tap MaskTrigger
            until Lbl_Content "This is the galaxy map*"
            tap NextBtn
            until Lbl_Content "Our base is small*"
            tap NextBtn)");
    }

    static TutorialFlowMgr& Flow() { return TutorialFlowMgr::Instance(); }
    static UI_MaskWindow& Mask() { return *UI_MaskWindow::Instance; }
    /// The HUD's button of the settings, which open over the HUD and its home button.
    static Ref<Node> SettingsButton() {
        const std::vector<Ref<Node>> buttons = FindTargets("Right > System");
        return buttons.empty() ? nullptr : buttons.front();
    }
    void TapAt(Vec2 point) { driver.Tap(fmt::format("@{},{}", point.x, engine::Screen::Height() - point.y)); }

    bool playsTutorials = (Driver::playsTutorials = true);
    Driver driver;

public:
    ~TutorialOpening() override { Driver::playsTutorials = false; }
};

TEST_F(TutorialOpening, ATapWhileAStepWaitsToPointOpensNothingOverWhatItWillPointAt) {
    // The dialogue's last line, read at once: a tap would take frames of its own.
    Mask().OnClickNext_();
    driver.WaitFor("step 6 to wait with the mask off",
                   [] { return Flow().currID == 6 && !Mask().maskObj_->IsActiveInHierarchy() && SettingsButton(); });
    ASSERT_FALSE(Mask().OnClickHintAction) << "it waits before it points";
    const Aim aim = AimAt(SettingsButton());
    EXPECT_THAT(aim.obstacle, testing::HasSubstr("TouchHold"));
    const Vec2 button = aim.point;
    TapAt(button);
    driver.Wait(1);
    EXPECT_FALSE(FlowMgr::instance->GetScene(Scene::Settings));
    ASSERT_TRUE(Mask().OnClickHintAction) << "it points at the home button";
    driver.Tap("MaskTrigger");
    driver.Play(R"(until Lbl_Content "Home again*")");
}

TEST_F(TutorialOpening, TheBackKeyRestsWhileTheOverlayShowsAndWorksOnceAStepThatCouldNotShowHasClosedIt) {
    const std::string quitQuestion = SysPlugin::GetLocalTextData(UIManager::kQuitQuestion);
    driver.Back();
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Sees(quitQuestion));
    EXPECT_TRUE(Flow().RestsBackKey());
    // As a step does that finds nothing to point at: the tutorial waits for the next login.
    Mask().CloseTutorialFlow();
    EXPECT_TRUE(Flow().IsInStartTutorial());
    EXPECT_FALSE(Flow().RestsBackKey());
    driver.Back();
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Sees(quitQuestion));
}

TEST_F(TutorialOpening, TheTestersBattleGivenWhileTheOverlayIsClosedLeadsBackToTheMapAndTakesNoStep) {
    driver.Tap("NextBtn");
    driver.WaitFor("step 6", [] { return Flow().currID == 6; });
    // As a step does that finds nothing to point at: until it is tried again, the HUD and its chat are the player's.
    const Ref<Node> homeButton = MainUIMgr::instance->ObjBottomHome()->Child("Btn");
    homeButton->SetActive(false);
    Mask().CloseTutorialFlow();
    driver.Play(R"(tap OpenChatBtn
        until Panel_Main/Top04
        tap Bottom/MoveObj/Input
        type !monsterbattle
        tap Btn_Enter
        until Main/PowerInfo
        tap Main/ExitButton
        absent MainBattleUI 20
        until Galaxy_Camera)");
    homeButton->SetActive(true);
    driver.Play("expect Bottom/Home/Btn");
    EXPECT_TRUE(Flow().IsInStartTutorial());
    EXPECT_EQ(Flow().currID, 6);
}

}  // namespace
