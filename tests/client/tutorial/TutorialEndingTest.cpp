#include "client/home/camera/AutoCamera.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui_foundation/WindowTest.h"

namespace {

using Section = TutorialFlowEnums::Section;

/// The opening tutorial's last words have been read: its ending flies the home camera back, and the back key rests
/// until that is over, however it ends.
class TutorialEnding : public WindowTest {
protected:
    void EndOpening() {
        flow.currTutorialSection = Section::FIRST;
        flow.EndTutorial(false);
    }

    /// Whether the back key does its work: closes the window on top, or with none asks whether to quit (and a second
    /// press says no).
    bool BackAnswers() {
        UIManager& stack = UIManager::Instance();
        const int open = stack.Count();
        const Ref<Node> top = open > 0 ? stack.GetUI(open - 1) : nullptr;
        driver.Back();
        driver.Wait(0.5);
        if (open > 0) return stack.Count() < open || stack.GetUI(stack.Count() - 1) != top;
        const bool asked = driver.Sees(SysPlugin::GetLocalTextData(UIManager::kQuitQuestion));
        if (asked) driver.Back();
        driver.Wait(0.5);
        return asked;
    }

    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
};

TEST_F(TutorialEnding, TheBackKeyRestsWhileTheCameraFliesBackAndWakesWhenItArrivesOrIsSentElsewhere) {
    ASSERT_TRUE(AutoCamera::instance);
    EndOpening();
    EXPECT_TRUE(flow.RestsBackKey());
    EXPECT_FALSE(BackAnswers()) << "the camera is still on its way back";
    driver.Wait(1);
    EXPECT_EQ(flow.currTutorialSection, Section::DONE);
    EXPECT_TRUE(BackAnswers());

    // A tap on a building in the ending's half second sends the camera there instead: it never arrives back.
    EndOpening();
    driver.Frames(2);
    AutoCamera::instance->GoBuildingNew_Tutorial(0);
    driver.Wait(2);
    EXPECT_FALSE(flow.RestsBackKey());
    EXPECT_TRUE(BackAnswers());
}

TEST_F(TutorialEnding, AwayFromTheHomeTheEndingIsOverAtOnceAndTheBackKeyWorks) {
    driver.Play("until HeliumPlant\n tap Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 2");
    ASSERT_FALSE(AutoCamera::instance);
    EndOpening();
    EXPECT_EQ(flow.currTutorialSection, Section::DONE);
    EXPECT_TRUE(BackAnswers());
}

}  // namespace
