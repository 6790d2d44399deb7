/*
 * Plays tweens on one node against simulated time and reads the result from two places: the node's
 * transform and a string of letters that callbacks append to. The order and number of letters show
 * which callbacks ran and when.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include "harness/Frames.h"
#include "platform/scene/Node.h"

using namespace engine;

class TweenTest : public testing::Test {
protected:
    // The action belongs to the node, so a tween that only calls it ends when the node is
    // destroyed.
    Action<> Note(char letter) {
        return {node, [this, letter] { notes += letter; }};
    }
    float X() const { return node->LocalPosition().x; }

    Ref<Node> node = Node::Create("Ship");
    std::string notes;
};

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderFromWhereTheLastEnded) {
    const Tween tween = Tween::Sequence()
                            .Call(Note('a'))
                            .Then(Tween::MoveLocal(node, {10, 0, 0}, 1))
                            .Call(Note('b'))
                            .Wait(1)
                            .Then(Tween::MoveLocal(node, {20, 0, 0}, 1).Eased(Ease::Linear))
                            .With(Tween::Scale(node, {}, 1))
                            .OnComplete(Note('c'));
    EXPECT_EQ(notes, "");
    RunSeconds(0.5);
    // Without Eased the move slows towards its end: half the time covers 1 - 0.5 * 0.5 = 0.75 of
    // the way.
    EXPECT_NEAR(X(), 7.5f, 1e-3);
    RunSeconds(2);
    // At 2.5 s the first move and the wait are over and the linear move from 10 to 20 is halfway.
    EXPECT_NEAR(X(), 15, 1e-3);
    EXPECT_EQ(notes, "ab");
    RunSeconds(0.5);
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(node->LocalScale(), Vec3());
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, LoopsCountAndMayGoBackAndForth) {
    Tween::Every(1, Note('x')).Loops(3).OnComplete(Note('!'));
    Tween::MoveLocal(node, {10, 0, 0}, 1).Eased(Ease::Linear).Loops(2).BackAndForth();
    RunSeconds(1.75);
    // The second loop runs backwards: 0.75 s into it, 10 * (1 - 0.75) = 2.5 is left.
    EXPECT_NEAR(X(), 2.5f, 1e-3);
    RunSeconds(5);
    EXPECT_EQ(notes, "xxx!");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, IdsPauseKillAndComplete) {
    Tween::After(1, Note('k')).Id(7);
    Tween::After(1, Note('p')).Id("7");
    Tween::Move(node, {5, 0, 0}, 9).OnComplete(Note('c'));
    // The number 7 and the text "7" are different ids, so this ends 'k' and leaves 'p'.
    Tweens::Kill(7);
    Tweens::Pause("7");
    Tweens::Complete(node);
    RunSeconds(2);
    EXPECT_EQ(notes, "c");
    EXPECT_EQ(X(), 5);
    // The two seconds spent paused did not count for 'p', which still needs its time.
    Tweens::ResumeAll();
    RunSeconds(1);
    EXPECT_EQ(notes, "cp");
}

TEST_F(TweenTest, EndsWhenKilledFromWithinOrOrphaned) {
    // The sequence ends itself in its first step, so 'n' is not noted and Forever does not start
    // it again.
    Tween::Sequence().Call([] { Tweens::Kill("self"); }).Call(Note('n')).Forever().Id("self");
    // An interval of 0 calls once per frame, hence two dots after two frames.
    Tween::Every(0, Note('.'));
    Tween::Move(node, {5, 0, 0}, 9);
    RunFrames(2);
    EXPECT_EQ(notes, "..");
    node->DestroyNow();
    RunFrames();
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, JoltsLeaveTheNodeAsItWas) {
    Tween::Punch(node, {3, 0, 0}, 1);
    Tween::ShakePosition(node, 2, 0.8f);
    Tween::ShakeRotation(node, 20, 1);
    // All three overlap here; by 1.25 s the longest has ended and their offsets must be gone.
    RunSeconds(0.25);
    EXPECT_NE(node->LocalPosition(), Vec3());
    RunSeconds(1);
    EXPECT_TRUE(Vec3::Near(node->LocalPosition(), {}, 1e-3f));
    EXPECT_LT(Quat::Angle(node->LocalRotation(), Quat::Identity()), 0.1f);
}
