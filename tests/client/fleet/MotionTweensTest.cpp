/*
 * Checks two small animations on a bare driver: a highlight whose clip offset slides in or out,
 * and a list that plays its children in turn. The slide is stepped by hand, so its offsets are
 * exact, while the list runs on the driver's time and is sampled between its changes.
 */
#include <gmock/gmock.h>

#include "client/fleet/units/TweenMotion1.h"
#include "client/fleet/units/Tween_ModuleList.h"
#include "driver/Driver.h"

namespace {

class MotionTweens : public testing::Test {
protected:
    void SetUp() override { driver.Show("tests/client/fleet/Motions.xml"); }

    /// The clip offsets of a whole slide, the first being where Play puts it.
    std::vector<float> Slide(int mode, bool show, int steps = 20) {
        const Ref<TweenMotion1> motion = driver.Expect("Unit", 0)->GetComponent<TweenMotion1>();
        motion->Play(mode, show);
        std::vector<float> offsets{motion->ClipX()};
        // Mode 0 marks the end of a slide; the step count stops the loop for a mode that never
        // gets there.
        for (int i = 0; i < steps && motion->Mode() != 0; ++i) {
            motion->Step();
            offsets.push_back(motion->ClipX());
        }
        return offsets;
    }

    Driver driver{Driver::Bare()};
};

TEST_F(MotionTweens, SlidesTheHighlightByTwentyAndEndsInOrOut) {
    using testing::ElementsAre;
    // From -110, five steps of 20 reach -10, and the sixth stops at 0 instead of overshooting to
    // 10.
    EXPECT_THAT(Slide(2, true), ElementsAre(-110, -90, -70, -50, -30, -10, 0));
    EXPECT_THAT(Slide(2, false), ElementsAre(0, 20, 40, 60, 80, 100, 110));
    EXPECT_THAT(Slide(1, true), ElementsAre(110, 90, 70, 50, 30, 10, 0));
    EXPECT_THAT(Slide(1, false), ElementsAre(0, -20, -40, -60, -80, -100, -110));
}

TEST_F(MotionTweens, AnOtherModeOnlyStoresIt) {
    const Ref<TweenMotion1> motion = driver.Expect("Unit", 0)->GetComponent<TweenMotion1>();
    const float before = motion->ClipX();
    motion->Play(5, true);
    motion->Step();
    EXPECT_EQ(motion->Mode(), 5);
    EXPECT_EQ(motion->ClipX(), before);
}

TEST_F(MotionTweens, AListPlaysItsChildrenInTurnAndStartsOver) {
    const Ref<Tween_ModuleList> loop = driver.Expect("Loop", 0)->GetComponent<Tween_ModuleList>();
    std::vector<int> turns;
    for (int i = 0; i < 4; ++i) {
        // The first wait is half a turn, so the samples at 0.05, 0.15, 0.25 and 0.35 s fall
        // mid-turn, away from the changes.
        driver.Wait(i == 0 ? 0.05 : 0.1);
        turns.push_back(loop->Index());
    }
    // Each child's pair takes 0.1 s, so every sample finds the other child playing.
    for (size_t i = 1; i < turns.size(); ++i) EXPECT_NE(turns[i], turns[i - 1]) << i;
    EXPECT_THAT(turns, testing::Each(testing::AnyOf(0, 1)));
}

}  // namespace
