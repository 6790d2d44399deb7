#include <gmock/gmock.h>

#include "client/hud/MainUIMgr.h"
#include "client/hud/pve/UI_MissionDoneTip.h"
#include "client/pve/UI_QuestMgr.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Journey.h"
#include "platform/ui/Label.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class RedPoints : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.WaitFor("the HUD", [] { return static_cast<bool>(MainUIMgr::instance); });
        tip = MainUIMgr::instance->Child<UI_MissionDoneTip>("Main/Left/Quest_Done");
    }
    /// Looks, taps the quest tip as a player would, and looks again once the quest window is up.
    void OpenFromTip() {
        driver.ExpectTrueTexts();
        tip->OnClickTip();
        driver.WaitFor("the quests", [] { return UI_QuestMgr::Instance() && UI_QuestMgr::Instance()->IsActive(); });
        driver.ExpectTrueTexts();
    }
    void Close() {
        FlowMgr::instance->CloseAllUI();
        driver.Wait(1);
        driver.ExpectTrueTexts();
    }
    Ref<ui::Label> Count() const { return tip->Child("Sprite_Base/Redpoint")->FindInChildren<ui::Label>(true); }

    Ref<UI_MissionDoneTip> tip;
};

TEST_F(RedPoints, TheQuestTipCountsWhatTheQuestWindowOffersToCollect) {
    // Ships built: a side quest's reward waits, and the tip counts it with the others.
    driver.Core("Deed", {"4", "0", "100"});
    driver.Wait(1);
    MainUIMgr::instance->MissionDone_RefreshCurrent();
    driver.Wait(0.5);
    ASSERT_TRUE(Count()->GetNode()->IsActiveInHierarchy());
    ASSERT_NE(Count()->Text(), "3");
    EXPECT_NO_THROW(OpenFromTip());
    Close();

    // A count that stayed from before, as one that a daily reset should have taken down.
    Count()->SetText("3");
    EXPECT_THAT([&] { OpenFromTip(); }, ThrowsMessage<JourneyFailure>(HasSubstr("red point read 3")));
}

// The daily quests that the reset wipes leave the count.
TEST_F(RedPoints, TheQuestTipCountsNoDailyQuestThatTheResetWiped) {
    driver.Core("Deed", {"18", "0", "2"});
    driver.Wait(1);
    MainUIMgr::instance->MissionDone_RefreshCurrent();
    driver.Wait(0.5);
    ASSERT_GE(tip->CompleteDQ_Nums(), 1);
    driver.ExpectTrueTexts();
    driver.Play("wait 12h\n wait 5");
    EXPECT_EQ(tip->CompleteDQ_Nums(), 0) << "the reset has wiped the daily quests";
    EXPECT_NO_THROW(OpenFromTip());
}

}  // namespace
