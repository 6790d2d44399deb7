/*
 * Follows the short tutorials through the game's own windows, from a game whose opening tutorial
 * was skipped. A test triggers a tutorial from the HUD or the formation window and tracks it by
 * the flow's currID. TalkThrough taps a dialogue to its end, ExpectPointedAt checks where the
 * mask's hole lies, and calling OnClickHintAction then stands in for the player's tap. The flow,
 * the mask and the windows are singletons, so each may be read only once the step that needs it is
 * up.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/formation/presets/UIFormatInfoSaveList.h"
#include "client/home/defence/UI_SV_ForceShield.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_MaskWindow.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "driver/Driver.h"

namespace {

using Section = TutorialFlowEnums::Section;

// The two row types that may go without a mask routine. A row whose type is neither of these nor
// in IsMaskRow, such as 5, fails the test of the rows.
constexpr int kDialogue = 1;
constexpr int kStory = 7;

bool IsMaskRow(int type) {
    return type == 2 || type == 3 || type == 4 || type == 6;
}

/// A new player who skips the opening tutorial, and then meets the windows that start the short ones.
class TutorialSteps : public testing::Test {
protected:
    void SetUp() override {
        // Instance is checked here because Mask() dereferences it unchecked; the tests may call
        // Mask() only after this wait.
        driver.WaitFor("the first dialogue", [] { return UI_MaskWindow::Instance && Flow().currID == 2; });
        driver.Wait(0.5);
        driver.Tap("SkipBtn");
        driver.WaitFor("the end of the opening", [] { return Flow().currTutorialSection == Section::DONE; });
        driver.Wait(1);
    }

    static TutorialFlowMgr& Flow() { return TutorialFlowMgr::Instance(); }
    static UI_MaskWindow& Mask() { return *UI_MaskWindow::Instance; }

    /// Waits for a step to point at its target: the hole over it, and a tap to replay.
    void ExpectPointedAt(int step, const std::function<Ref<Node>()>& target) {
        // The number alone is not enough: the tests call OnClickHintAction straight afterwards, so
        // it must be set too.
        driver.WaitFor(
            "step " + std::to_string(step), [=] { return Flow().currID == step && Mask().OnClickHintAction; }, 6);
        // The target is passed as a function so that its window is looked up now, with the step
        // up, and not when the test makes the call.
        const Ref<Node> at = target();
        ASSERT_TRUE(at) << step;
        EXPECT_TRUE(TutorialFlowMgr::rootObj->IsActive()) << step;
        EXPECT_NEAR(Mask().maskCircleObj_->Position().x, at->Position().x, 1) << step;
        EXPECT_NEAR(Mask().maskCircleObj_->Position().y, at->Position().y, 1) << step;
    }

    /// The dialogue of a step, line by line.
    void TalkThrough(int step) {
        driver.WaitFor("the dialogue of " + std::to_string(step), [=] { return Flow().currID == step; }, 6);
        // The number of lines need not be known: the loop ends when the last tap moves currID on.
        while (Flow().currID == step) {
            driver.Tap("NextBtn");
            driver.Frames(2);
        }
    }

    /// Set before the game starts.
    bool playsTutorials = (Driver::playsTutorials = true);
    // Must stay below playsTutorials: members are initialised in order of declaration, so the flag
    // is already set when the driver is built.
    Driver driver;

public:
    // The flag is static and would otherwise stay set for later tests in the same process.
    ~TutorialSteps() override { Driver::playsTutorials = false; }
};

TEST_F(TutorialSteps, EveryRowHasTheRoutineThatItsKindNeeds) {
    const UI_MaskWindow& mask = Mask();
    int rows = 0;
    // Ids may have gaps, which are skipped, but a row numbered above 200 would go unseen and
    // uncounted.
    for (int id = 1; id <= 200; ++id) {
        const Maybe<TutorialData> row = SysPluginTutorialFlow::GetTutorData(id);
        if (!row) continue;
        ++rows;
        if (IsMaskRow(row->m_Type)) {
            EXPECT_TRUE(mask.HasMaskRoutine(id)) << "a mask row with no routine closes the overlay: " << id;
        } else {
            EXPECT_TRUE(row->m_Type == kDialogue || row->m_Type == kStory) << id;
            // Outside the mask rows either routine may be missing, but having both is an error.
            EXPECT_FALSE(mask.HasMaskRoutine(id) && mask.HasSpecialRoutine(id)) << id;
        }
    }
    EXPECT_EQ(rows, 59 + 14);
    // The opening steps are held to more: comparing the two flags for inequality demands exactly
    // one routine, so neither fails as well as both.
    for (int id = 1; id <= 59; ++id)
        EXPECT_NE(mask.HasMaskRoutine(id), mask.HasSpecialRoutine(id)) << "each opening step has one routine: " << id;
}

TEST_F(TutorialSteps, TheForceShieldsTutorialPointsAtTheFirstCaptainsSeat) {
    MainUIMgr::instance->BtnClick_ForceShield(nullptr);
    TalkThrough(101);
    ExpectPointedAt(102, [] { return UI_SV_ForceShield::_Instance->GetTutorialStep102Obj(); });
    Mask().OnClickHintAction();
    // Step 103 is only waited for and tapped; where it points is not checked.
    driver.WaitFor("step 103", [] { return Flow().currID == 103 && Mask().OnClickHintAction; }, 6);
    Mask().OnClickHintAction();
    driver.WaitFor("its end", [] { return Flow().currTutorialSection == Section::DONE; }, 6);
    driver.Wait(0.5);
    EXPECT_TRUE(SysPluginTutorialFlow::CheckTutorialFnish(102)) << "the core has heard of the group's end";
    EXPECT_FALSE(Flow().CheckTriggerTutorial(Section::SECOND, true));
}

TEST_F(TutorialSteps, TheGalaxyButtonFirstAsksForAName) {
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    TalkThrough(121);
    ExpectPointedAt(122, [] { return MainUIMgr::instance->Tutorial_Step122Btn(); });
    Mask().OnClickHintAction();
    // LordInfoNewMgr::Instance is read only after step 123 has come up, following the tap on 122.
    ExpectPointedAt(123, [] { return LordInfoNewMgr::Instance->Tutorial_Step123Btn(); });
}

TEST_F(TutorialSteps, TheFormationsTutorialPointsAtSavingAndLoading) {
    FlowMgr::instance->ShowFormatInfoScene(nullptr);
    driver.WaitFor("step 142", [] { return Flow().currID == 142 && Mask().OnClickHintAction; }, 6);
    Mask().OnClickHintAction();
    ExpectPointedAt(143, [] { return UIFormatInfoMain::Instance->Tutorial_Step143Btn(); });
    Mask().OnClickHintAction();
    // The tap on 143 hides the mask but does not finish the step: currID stays at 143 until a
    // formation is saved.
    EXPECT_FALSE(Mask().maskObj_->IsActive()) << "the slots are the player's to choose";
    driver.Wait(1);
    EXPECT_EQ(Flow().currID, 143) << "Load is taught only once something is saved";
    // The step holds the back key while the slots wait for the player's choice.
    driver.Play("back");
    driver.Wait(0.5);
    EXPECT_EQ(Flow().currID, 143);
    // The back key must leave the list of slots open as well, or the player would have nothing
    // left to save into.
    EXPECT_TRUE(UIFormatInfoSaveList::Instance && UIFormatInfoSaveList::Instance->IsActiveInHierarchy());
    // Saving into a slot is what lets the flow go on from 143 to 144, where the mask points again.
    driver.Play("tap \"Empty slot\"\n until \"Formation 1 saved.\"");
    ExpectPointedAt(144, [] { return UIFormatInfoMain::Instance->Tutorial_Step144Btn(); });
}

}  // namespace
