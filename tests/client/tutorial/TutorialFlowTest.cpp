/*
 * Runs the tutorial flow manager against a core session and checks which finished steps reach the
 * core. A test feeds a small step table, puts the manager at a group, finishes a step and then
 * lets the session step, because the core's current tutorial changes only once the report has been
 * handled. The reconnect tests add a sign-in followed by OnReconnected.
 */
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/tutorial/TutorialFlowEnums.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "core_api/Session.h"
#include "platform/device/Preferences.h"
#include "support/CoreTest.h"

namespace {

using Section = TutorialFlowEnums::Section;

class TutorialFlow : public CoreTest {
protected:
    // The constructor runs before SetUp, so the flag is already set when CoreTest::SetUp starts.
    TutorialFlow() { playsTutorials = true; }
    void SetUp() override {
        // With no section or step that a game before this one in the process left it at.
        TutorialFlowMgr::Instance() = {};
        CoreTest::SetUp();
    }

    /// Two opening groups, and the tutorial of section FOURTH.
    static void FeedSteps() {
        // A null result means the table loaded. The higher m_ID of each pair ends its group: 57
        // ends 16, 123 ends 20.
        ASSERT_EQ(core_api::GameData_LoadTable("TutorialFlow", R"(<Rows>
            <Row m_ID="56" m_Section="1" m_EventGroupID="16"/> <Row m_ID="57" m_Section="1" m_EventGroupID="16"/>
            <Row m_ID="58" m_Section="1" m_EventGroupID="17"/> <Row m_ID="59" m_Section="1" m_EventGroupID="17"/>
            <Row m_ID="122" m_Section="4" m_EventGroupID="20"/> <Row m_ID="123" m_Section="4" m_EventGroupID="20"/>
            </Rows>)"),
                  nullptr);
    }

    // SetUp assigns a fresh value into the same instance, so this reference stays valid.
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
};

TEST_F(TutorialFlow, TheCoreHearsOnlyOfTheLastStepOfAGroup) {
    FeedSteps();
    EXPECT_FALSE(TutorialFlowMgr::IsClearTutorialStep1());
    EXPECT_FALSE(TutorialFlowMgr::SendServerFinishTutorial(57)) << "no tutorial is running";

    TutorialFlowMgr::UpdateCurrTutorialSection(flow.currGroup = 16);
    // True although 56 is not its group's last step: the result does not show that the core was
    // told, so the core's own value is checked too.
    EXPECT_TRUE(TutorialFlowMgr::SendServerFinishTutorial(56));
    Step(5);
    EXPECT_EQ(SysPluginTutorialFlow::GetCurrentTutorial(), 16);
    EXPECT_TRUE(TutorialFlowMgr::SendServerFinishTutorial(57));
    Step(5);
    EXPECT_EQ(SysPluginTutorialFlow::GetCurrentTutorial(), 17);
}

TEST_F(TutorialFlow, ATriggerTutorialIsPendingUntilFinishedAndNeverDuringTheOpening) {
    FeedSteps();
    EXPECT_TRUE(flow.CheckTriggerTutorial(Section::FOURTH, true));
    EXPECT_FALSE(flow.IsInAnyTutorial());
    EXPECT_FALSE(flow.CheckTriggerTutorial(Section::SECOND, true)) << "it has no steps";

    // Group 3 counts as the opening and hides the pending tutorial without dropping it; at 22 it
    // shows again.
    TutorialFlowMgr::UpdateCurrTutorialSection(3);
    EXPECT_FALSE(flow.HasTriggerTutorial());
    TutorialFlowMgr::UpdateCurrTutorialSection(22);
    EXPECT_TRUE(flow.HasTriggerTutorial());

    Answer([](auto answer) { return SysPluginTutorialFlow::FinishTutorial(123, answer); });
    EXPECT_FALSE(flow.HasTriggerTutorial());
}

// A group's last step finished while the connection is lost, or whose report the lost connection took with it, waits
// for the connection to come back, however often it goes, and is then sent: the core has it.
TEST_F(TutorialFlow, AFinishedGroupThatTheLostConnectionTookIsSentOnceItIsBack) {
    FeedSteps();
    TutorialFlowMgr::UpdateCurrTutorialSection(flow.currGroup = 16);
    Offline("DelayNext", 1);
    EXPECT_TRUE(TutorialFlowMgr::SendServerFinishTutorial(57));
    for (int drop = 0; drop < 2; ++drop) {
        Offline("DropConnection");
        Step(5);
        SignIn();
        // The first resend is delayed as well, so the second drop takes it too; the second round's
        // resend goes undelayed.
        if (drop == 0) Offline("DelayNext", 1);
        flow.OnReconnected();
    }
    Step(5);
    EXPECT_EQ(SysPluginTutorialFlow::GetCurrentTutorial(), 17);
}

TEST_F(TutorialFlow, AFinishedGroupThatWasNotSentGoesWithAReconnectThatLeavesTheScenesStanding) {
    FeedSteps();
    TutorialFlowMgr::UpdateCurrTutorialSection(flow.currGroup = 16);
    Offline("DropConnection");
    EXPECT_TRUE(TutorialFlowMgr::SendServerFinishTutorial(57));
    Step(5);
    SignIn();
    // Signing in alone sends nothing; the waiting report leaves with OnReconnected.
    EXPECT_EQ(SysPluginTutorialFlow::GetCurrentTutorial(), 16);
    flow.OnReconnected();
    Step(5);
    EXPECT_EQ(SysPluginTutorialFlow::GetCurrentTutorial(), 17);
}

TEST_F(TutorialFlow, OnlySomeStepsHaveAnAnalyticsEvent) {
    // Each event is seen through the preference key it leaves: step 0 leaves PLAY_OPENING, step 4
    // its own key, step 3 none.
    for (const int step : {0, 3, 4}) TutorialFlowMgr::SendTutorialFireBaseEventName(step);
    EXPECT_TRUE(engine::Preferences::Has("PLAY_OPENING"));
    EXPECT_FALSE(engine::Preferences::Has("TUTORIAL_STEP03"));
    EXPECT_TRUE(engine::Preferences::Has("TUTORIAL_STEP04"));
}

}  // namespace
