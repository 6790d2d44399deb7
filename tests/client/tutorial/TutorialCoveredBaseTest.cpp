#include <gmock/gmock.h>

#include "client/hud/MainUIMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "driver/Driver.h"

namespace {

class TutorialCoveredBase : public testing::Test {
protected:
    static TutorialFlowMgr& Flow() { return TutorialFlowMgr::Instance(); }

    /// Set before the game starts.
    bool playsTutorials = (Driver::playsTutorials = true);
    Driver driver;

public:
    ~TutorialCoveredBase() override { Driver::playsTutorials = false; }
};

// The HUD's hunt, opened while a step that could not show had put the overlay away, stands over the base when the
// step that rings the second building is tried again: under it the building takes no tap, so the step waits, the
// back key the player's, until the window is gone. It showed over the window and, its tap opening no menu, came back
// again and again, the screen held for good.
TEST_F(TutorialCoveredBase, AStepThatRingsABuildingWaitsWhileAWindowStandsOverTheBase) {
    driver.Play(R"(include tutorial/to_second_map.steps
        tap MaskTrigger
        until Lbl_Content "The command centre decides*"
        tap NextBtn
        until TipLabel "Tap the command centre."
        wait 0.5
        tap MaskTrigger
        until TipLabel "Tap Upgrade in the building's menu."
        wait 0.5
        tap MaskTrigger
        until TipLabel "Tap Upgrade."
        wait 0.5
        tap MaskTrigger
        until Lbl_Content "Well done. A higher command centre*"
        wait 1m
        tap NextBtn
        until TipLabel "Tap this building."
        wait 1)");
    const int step = Flow().currID;
    MainUIMgr::instance->ShowHunterInfo();
    driver.Wait(1);
    ASSERT_GT(UIManager::Instance().Count(), 0) << "the hunt's window is open";
    // As the step that could not show is tried again.
    Flow().LoadTutorialScene(step, false);
    driver.Wait(2);
    EXPECT_FALSE(Flow().RestsBackKey()) << "the step does not show over the window";
    driver.Back();
    driver.Wait(1);
    EXPECT_EQ(UIManager::Instance().Count(), 0) << "the back key closes the window";
    driver.Play(R"(until TipLabel "Tap this building."
        wait 1
        tap MaskTrigger
        until TipLabel "Tap Upgrade in the building's menu.")");
    EXPECT_EQ(Flow().currID, step + 1);
}

}  // namespace
