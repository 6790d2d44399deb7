#include <gmock/gmock.h>

#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/startup/system/SystemDialog.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/dialogs/TimeoutWindow.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A window that takes the back key for itself, whatever rests it.
class TakesBackKey : public engine::Component {
    void OnFrame() override {
        if (engine::Input::BackPressed()) GetNode()->SetActive(false);
    }
};

class BackRested : public testing::Test {
protected:
    static bool HallShows() {
        const Ref<UI_SV_CrestLottery> hall = UI_SV_CrestLottery::Instance();
        return hall && hall->IsActiveInHierarchy();
    }

    const std::string quitQuestion = SysPlugin::GetLocalTextData(UIManager::kQuitQuestion);
    /// Set before the game starts.
    bool playsTutorials = (Driver::playsTutorials = true);
    Driver driver;

public:
    ~BackRested() override { Driver::playsTutorials = false; }
};

// The free draw's answer, held back, comes in the frames after a back key that the tutorial rests, and its reveal
// takes the recruitment hall's place: that is the answer's doing, not the key's. A window that goes with the key is
// still blamed on it.
TEST_F(BackRested, AWindowThatALateAnswerHidesIsNotTakenForOneThatTheKeyClosed) {
    driver.Play("include tutorial/to_hall.steps\n core DelayNext 2\n tap MaskTrigger");
    // The check settles a second before it presses the key; the answer is due some frames after that.
    driver.Frames(46);
    ASSERT_TRUE(HallShows());
    EXPECT_NO_THROW(driver.ExpectBackRested(quitQuestion));
    ASSERT_FALSE(HallShows()) << "the answer came before the key, or after the check looked";

    driver.Play(
        "until \"Tap to continue\"\n tap \"Tap to continue\"\n wait 1\n tap \"Tap to continue\"\n"
        "until TipLabel \"Close the Officers' Club.\"\n wait 2");
    ASSERT_TRUE(HallShows());
    UI_SV_CrestLottery::Instance()->GetNode()->AddComponent<TakesBackKey>();
    EXPECT_THAT([&] { driver.ExpectBackRested(quitQuestion); },
                ThrowsMessage<JourneyFailure>(HasSubstr("while a tutorial rests it")));
}

/// Lowers the veil of a request under way a second after it was raised, as the answer that it waits for comes.
class AnsweredInASecond : public engine::Component {
    void OnFrame() override {
        if ((m_Left -= Time::UnscaledDelta()) > 0) return;
        PopWindowManager::instance->timeoutWindow->Close();
        SetEnabled(false);
    }
    float m_Left = 1;
};

// A request under way holds the back key: a player who did not mean to ask to quit presses it again once the answer is
// in, and is asked no more, where the question stayed up for the next random tap to take.
TEST(SaidNoToQuitting, TheQuestionGoesOnceTheBackKeyIsFreeAgain) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    const Ref<TimeoutWindow> veil = PopWindowManager::instance->timeoutWindow;
    veil->Pop(true);
    driver.Frames(30);
    SystemDialog::AskToQuit();
    driver.Frames(2);
    ASSERT_TRUE(veil->BlocksBackKey());
    ASSERT_TRUE(SystemDialog::AsksToQuit());
    veil->GetNode()->AddComponent<AnsweredInASecond>();
    driver.SayNoToQuitting();
    EXPECT_FALSE(SystemDialog::AsksToQuit());
}

}  // namespace
