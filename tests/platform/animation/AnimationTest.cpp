/*
 * Builds small scenes from XML text, advances game time and compares the clip state, node
 * positions and callbacks with what the clips' times call for. Make parses the text and hands out
 * a clone. The Animator and Timeline tests mostly share the kTurret scene, so a changed time or
 * name there moves the numbers that they expect. The time that the RunSeconds calls of a test add
 * up to decides which keys and cues have been passed, so their order and lengths matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness/Frames.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/scene/Templates.h"
#include "platform/ui/tweeners/Skeleton.h"

using namespace engine;

namespace {

// Gives a clone of the built template, so that a test can change its nodes freely. A ParseError
// from bad XML passes through to the caller, which RefusesBadClips relies on.
Ref<Node> Make(std::string xml) {
    return Templates::Build({"test.xml", std::move(xml)})->Clone();
}

// The clip "fire" gives no length: its last key and its cue are at 1 s, and the tests see it end
// there. The moves of Gun are added to its resting position, so a move of 5 puts it at x = 105.
constexpr auto kTurret = R"(
<Timeline name="Scene">
  <Clip length="2"><Track path="Flash" active="0: false; 1: true"/><Cue time="1" path="Turret" play="fire"/></Clip>
  <Node name="Flash"/>
  <Animator name="Turret" start="idle">
    <Clip name="idle" loop="true" length="1"><Cue time="0.5" name="tick"/></Clip>
    <Clip name="fire" next="idle"><Track path="Gun" move="0: 0 0; 1: 10 0" curve="linear"/><Cue time="1" name="shot"/></Clip>
    <Clip name="lost" when="Out !Won"/>
    <Clip name="won" when="Out Won"/>
    <Node name="Gun" position="100 0 0"/>
  </Animator>
</Timeline>)";

}  // namespace

// The loop ends at InOutBounce, so an ease placed after it in the enum would go untested.
TEST(Curve, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        const Curve curve = static_cast<Ease>(ease);
        // A jump shows as a difference above 0.05 between neighbours a thousandth apart. The last
        // step compares 0.999 with 1, so the end is covered too.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(curve(step / 1000.0f), curve((step + 1) / 1000.0f), 0.05f) << ease;
    }
    EXPECT_EQ(EaseNamed("in-out-back"), Ease::InOutBack);
    EXPECT_EQ(EaseNamed("out"), Ease::OutSine);
}

TEST(Curve, PassesThroughItsKeysAndIsLevelBeyond) {
    // The keys are out of order on purpose: 0.35 lies halfway between the keys at 0 and 0.7, so it
    // gives 0.6 only if they are sorted by time.
    const Curve curve = Curve::Parse("1 1, 0 0, 0.7 1.2");
    EXPECT_FLOAT_EQ(curve(0.7f), 1.2f);
    EXPECT_FLOAT_EQ(curve(0.35f), 0.6f);
    EXPECT_EQ(curve(5), 1);
    // NaN compares false with any key time, yet it must still give a defined value, here that of
    // the first key.
    EXPECT_EQ(curve(NAN), 0);
    // A line from 10 at time 0 to 20 at time 2 has covered a quarter of its way at 0.5: 10 + 10 *
    // 0.25 = 12.5.
    EXPECT_FLOAT_EQ(Curve::Straight(0, 10, 2, 20)(0.5f), 12.5f);
    for (const char* bad : {"", "out-sideways", "0 0, 1", "0 nan"}) EXPECT_THROW(Curve::Parse(bad), ParseError) << bad;
}

TEST(Animator, ATriggerPlaysItsClipWithCuesAndThenTheNext) {
    const Ref<Animator> turret = Make(kTurret)->Child<Animator>("Turret");
    // Held by the listener too, which the turret outlives.
    const auto cues = std::make_shared<std::string>();
    turret->onCue += {turret, [cues](std::string name) { *cues += name + " "; }};
    // Two rounds of the one-second idle loop pass its cue at 0.5 and at 1.5, hence the two ticks.
    RunSeconds(2);
    turret->SetTrigger("fire");
    // A trigger that no clip answers to is ignored and does not disturb the "fire" just set.
    turret->SetTrigger("unheard of");
    RunSeconds(0.5);
    EXPECT_NEAR(turret->Child("Gun")->LocalPosition().x, 105, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(*cues, "tick tick shot ");
    EXPECT_EQ(turret->State(), "idle");
}

TEST(Animator, FlagsChooseAStateUntilItIsHidden) {
    const Ref<Animator> turret = Make(kTurret)->Child<Animator>("Turret");
    // Won alone fits neither condition: "lost" needs Out without Won, and "won" needs both. The
    // state therefore stays idle until Out is set as well.
    turret->SetFlag("Won", true);
    RunFrames();
    EXPECT_EQ(turret->State(), "idle");
    turret->SetFlag("Out", true);
    RunFrames();
    EXPECT_EQ(turret->State(), "won");
    // Hiding drops the flags and returns to the start clip. No frame runs before the checks, so
    // the reset must not wait for the next update.
    turret->SetActive(false);
    turret->SetActive(true);
    EXPECT_EQ(turret->State(), "idle");
    EXPECT_FALSE(turret->Flag("Won"));
}

TEST(Animator, CountsItsClips) {
    // The clips are idle, fire, lost and won; the one that belongs to the Timeline around the
    // Animator is not counted.
    EXPECT_EQ(Make(kTurret)->Child<Animator>("Turret")->ClipCount(), 4);
    EXPECT_EQ(Make("<Animator/>")->GetComponent<Animator>()->ClipCount(), 0);
}

TEST(Animator, RefusesBadClips) {
    // An unknown property, keys that run backwards in time, and a value without a time. They must
    // fail while the scene is built, not when the clip first plays.
    for (const std::string track : {"wobble='0: 1'", "scale='1: 1; 0: 2'", "scale='2'"}) {
        EXPECT_THROW(Make("<Animator><Clip><Track " + track + "/></Clip></Animator>"), ParseError) << track;
    }
}

TEST(Timeline, SwitchesNodesAndStartsAnimators) {
    const Ref<Timeline> timeline = Make(kTurret)->GetComponent<Timeline>();
    timeline->Play();
    // The key at time 0 takes effect within Play, before any frame has run.
    EXPECT_FALSE(timeline->Child("Flash")->IsActive());
    // At 1.2 s the cue at 1 s has started "fire", which lasts until 2 s. One more second passes
    // the timeline's length of 2.
    RunSeconds(1.2);
    EXPECT_TRUE(timeline->Child("Flash")->IsActive());
    EXPECT_EQ(timeline->Child<Animator>("Turret")->State(), "fire");
    RunSeconds(1);
    EXPECT_FALSE(timeline->IsPlaying());
}

TEST(Skeleton, AnActionLoopsOrNotAsEachCallSaysAndTellsItsEndOnce) {
    const Ref<Node> figure = Make(R"(
<Skeleton name="Figure">
  <Clip name="talk" loop="true" length="1"><Track path="Arm" move="0: 0 0; 1: 10 0" curve="linear"/></Clip>
  <Clip name="idle" length="1" next="talk"/>
  <Node name="Arm"/>
</Skeleton>)");
    const Ref<ui::Skeleton> skeleton = figure->GetComponent<ui::Skeleton>();
    int ends = 0;
    // The false given here wins over loop="true" in the clip, so talk ends after 1 s and leaves
    // the arm at its last key.
    skeleton->SetAnimation("talk", false, {skeleton, [&] { ++ends; }});
    RunSeconds(1.5);
    EXPECT_FALSE(skeleton->IsPlaying()) << "a looping clip played once stops at its end";
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(figure->Child("Arm")->LocalPosition().x, 10, 1e-3);

    // Looping wins over next="talk" as well: after 2.5 s the one-second clip is in its third round
    // and its completion has not been called.
    skeleton->SetAnimation("idle", true, {skeleton, [&] { ++ends; }});
    RunSeconds(2.5);
    EXPECT_TRUE(skeleton->IsPlaying()) << "a clip played looping neither ends nor goes on to its next";
    EXPECT_EQ(skeleton->State(), "idle");
    EXPECT_EQ(ends, 1);

    skeleton->SetAnimation("talk", false, {skeleton, [&] { ++ends; }});
    RunSeconds(0.5);
    // Replaces talk halfway, at 0.5 s of 1. Its completion must stay silent even after the time at
    // which talk would have ended.
    skeleton->SetAnimation("idle", false);
    RunSeconds(1);
    EXPECT_EQ(ends, 1) << "the completion of an action that was replaced is dropped";
    skeleton->SetAnimation("", true);
    EXPECT_FALSE(skeleton->IsPlaying());
}
