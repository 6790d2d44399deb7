/*
 * Checks the tip that shows a running job, with its bar, remaining time and buttons. The tip is
 * either fed its numbers directly through SetDevelopingUI or given an end time through
 * RegisterBySequenceType, after which it counts down by itself. The kind of job decides the
 * layout: a research shows its technology and a one-line speed-up button, other kinds don't.
 * Callbacks write into a list whose order the tests compare.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Developing_Tip.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/SequenceType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

namespace {

class DevelopingTip : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Show("tests/client/research/Tip.xml");
        tip = driver.Expect("Developing_Tip")->GetComponent<UI_Developing_Tip>();
    }

    Ref<UI_Developing_Tip> tip;
};

TEST_F(DevelopingTip, AFedCountdownDrawsTimeAndShare) {
    tip->SetDeveloping();
    // 30 of 120 seconds are left, so 90 are done and the bar stands at 90 / 120 = 0.75.
    tip->SetDevelopingUI(30, 120);
    EXPECT_FLOAT_EQ(tip->Progress->Value(), 0.75f);
    EXPECT_EQ(tip->Time->Text(), "00:30");
    // This hides the running layout only. It doesn't switch on the idle one, so a caller that
    // wants it must show it.
    tip->SetUnDeveloping();
    EXPECT_FALSE(tip->Developing->IsActive());
    EXPECT_FALSE(tip->UnDeveloping->IsActive()) << "the idle layout is left as it was";
}

TEST_F(DevelopingTip, ItsOwnCountdownEndsAndThenDrawsAFullBar) {
    std::vector<float> ticks;
    // The third argument is the time at which the job ends and the last its whole length. An end 5
    // seconds in the past makes the countdown finish on its first updates.
    tip->RegisterBySequenceType(SequenceType::CAPTAIN_RANKUP, 7, SysPlugin::CurrentTime() - 5, 60);
    tip->RegisterPerMillSec({tip, [&ticks](int64_t, int64_t, float left) { ticks.push_back(left); }});
    tip->RegisterSeqComplete(Note("done"));
    // Although the end has passed, the running layout is shown at first. It disappears only when
    // the tip next updates, during the wait below.
    EXPECT_TRUE(tip->Developing->IsActive());
    EXPECT_FALSE(tip->Child("Developing/SingleLineButton")->IsActive()) << "only a research gets the one-line button";
    driver.Wait(0.3);
    EXPECT_FALSE(tip->Developing->IsActive());
    EXPECT_THAT(ran, testing::ElementsAre("done"));
    ASSERT_FALSE(ticks.empty());
    // The time left stops at 0 and isn't reported as -5, so the bar ends exactly full.
    EXPECT_EQ(ticks.back(), 0);
    EXPECT_FLOAT_EQ(tip->Progress->Value(), 1);
}

TEST_F(DevelopingTip, AResearchShowsItsTechnologyAndTheOneLineSpeedUp) {
    const TechData tech = *TechnologyManager::GetTechFirstLvDataByGroup(1);
    // Both callbacks are set before the job is registered, so the buttons have their actions when
    // the layout appears.
    tip->SetOnSpeed(Note("speed"));
    tip->SetOnCancel(Note("cancel"));
    tip->RegisterBySequenceType(SequenceType::TECH, tech.m_ID, SysPlugin::CurrentTime() + 600, 600);
    // Speed-up acts on the tap, but cancelling first asks in a check window, so YES has to be
    // tapped before "cancel" is noted.
    driver.Play(R"(expect Developing/Tech
        absent Developing/Icon/DefaultIcon
        expect "Developing_Tip > CenterLabel" "Speed up"
        absent Developing/SpeedUp
        tap "Developing_Tip > CenterLabel"
        tap "Developing_Tip > Cancel"
        tap "DoubleCheckWindow > YESButton/UniversalButton")");
    EXPECT_THAT(ran, testing::ElementsAre("speed", "cancel"));
    EXPECT_EQ(driver.Expect("Developing/Tech/Tech_img")->GetComponent<ui::Sprite>()->SpriteName(),
              tech.m_IconName.str());
}

}  // namespace
