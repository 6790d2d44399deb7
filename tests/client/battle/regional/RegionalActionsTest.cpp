/*
 * Checks when regional battle actions work and finish, and how a BehaviorObject orders them. An
 * action is set up with a record of its time, delay, kind and frame, and each tick moves it along.
 * The object plays its sequence list one action at a time and its parallel list alongside, and
 * only the sequence decides whether it is done. ActionFactory tells which list a kind belongs to
 * and makes the action for a record.
 */
#include <gmock/gmock.h>

#include "client/battle/regional/actions/BehaviorObject.h"
#include "client/battle/regional/actions/MotionActions.h"
#include "client/battle/regional/records/ActionDataFactory.h"
#include "platform/base/Log.h"

namespace {

using engine::Node;

/// An action that counts its work.
class Counting : public BaseAction {
public:
    // Runs once for each tick in which the action works, so the count gives the working ticks
    // whatever their length.
    void Excute(float) override { ++work; }
    int work = 0;
};

// The action is ready to tick but has no owner, which lets a test drive it by hand or hand it to
// an object's list. fps is the record's frame number, not a rate.
Shared<Counting> Make(float time, float delay, ActionType type = ActionType::eBuff, int fps = 0) {
    const auto record = MakeShared<BActionData>();
    record->time = time;
    record->delayTime = delay;
    record->eAction = type;
    record->fps = fps;
    const auto action = MakeShared<Counting>();
    action->Init(nullptr, record);
    return action;
}

// Time runs from the first tick and includes the delay. With time 1 and delay 0.5, ticks of 0.1 s
// work first at the fifth, so six ticks give two pieces of work. With time 0.3 and delay 0.5 the
// action ends at the third tick, and the later ones, though past the delay, do nothing.
TEST(RegionalActions, WorkFromTheDelayOnAndFinishAtTheirTime) {
    struct Case {
        float time, delay;
        int ticks;
        int work;
        bool finished;
    };
    const Case cases[] = {
        {0, 0, 1, 1, true},        // done in its first tick, after one piece of work
        {0.25f, 0, 2, 2, false},   // 0.2 s in: still going
        {0.25f, 0, 3, 3, true},    // the tick that reaches its time works too
        {1, 0.5f, 4, 0, false},    // before its delay it does nothing
        {1, 0.5f, 6, 2, false},    // then at every tick
        {0.3f, 0.5f, 6, 0, true},  // a delay beyond its time: it finishes without working
    };
    for (const Case& c : cases) {
        const auto action = Make(c.time, c.delay);
        for (int i = 0; i < c.ticks; ++i) action->Tick(0.1f);
        EXPECT_EQ(action->work, c.work) << c.time << " " << c.delay << " " << c.ticks;
        EXPECT_EQ(action->State() == ActionState::Finished, c.finished) << c.time << " " << c.delay << " " << c.ticks;
    }
}

class RegionalLists : public testing::Test {
protected:
    void SetUp() override { owner = Node::Create("Owner")->AddComponent<BehaviorObject>(); }
    // Destroys the node at once, so no owner lives on into the next test.
    void TearDown() override { owner->GetNode()->DestroyNow(); }
    Ref<BehaviorObject> owner;
};

TEST_F(RegionalLists, ASequencePlaysInTurnAndAFinishedActionCountsTillTheNextTick) {
    EXPECT_TRUE(owner->bBevFinished());
    const auto first = Make(0.1f, 0), second = Make(0.1f, 0);
    owner->AddAction(ActionBehavior::eSequence, first);
    owner->AddAction(ActionBehavior::eSequence, second);
    owner->AddAction(ActionBehavior::eParallel, Make(0.1f, 0));
    owner->Tick(0.1f);
    EXPECT_EQ(first->State(), ActionState::Finished);
    EXPECT_EQ(second->work, 0) << "one at a time";
    EXPECT_FALSE(owner->bBevFinished());
    owner->Tick(0.1f);
    EXPECT_EQ(second->work, 1) << "the next starts in the tick that removes the finished one";
    // No work is left for this tick; it only removes the second action, which finished in the tick
    // before, and that empties the sequence.
    owner->Tick(0.1f);
    EXPECT_TRUE(owner->bBevFinished());
}

// The parallel action has 4.9 s left after the tick, yet the object is done, so bBevFinished
// cannot be used to wait for parallel work.
TEST_F(RegionalLists, AnObjectWithOnlyParallelActionsCountsAsDone) {
    owner->AddAction(ActionBehavior::eParallel, Make(5, 0));
    owner->Tick(0.1f);
    EXPECT_TRUE(owner->bBevFinished()) << "its sequence list was never made";
}

// The target cell repeats the frame number, so a joined move shows by its target which frame it
// took over. The time is set before Init, in place of what the factory gave the record.
Shared<MoveAction> Move(int fps, float time) {
    const auto record = ActionDataFactory::MakeMoveData(fps, 1, 2, MakeCell(fps, fps));
    record->time = time;
    const auto action = MakeShared<MoveAction>();
    action->Init(nullptr, record);
    return action;
}

TEST_F(RegionalLists, AMoveOfTheNextFrameJoinsTheRunningMove) {
    const auto five = Move(5, 1), six = Move(6, 1), seven = Move(7, 1);
    for (const auto& move : {five, six, seven}) owner->AddAction(ActionBehavior::eSequence, move);
    // A quarter of the first move's second is played, leaving 0.75 s. Frame 6 directly follows
    // frame 5, so its second is added for 1.75 s in all, and its target replaces the old one.
    owner->Tick(0.25f);
    const auto& joined = *five->ActionData().As<MoveData>();
    EXPECT_FLOAT_EQ(joined.time, 0.75f + 1) << "its time left and the next one's";
    EXPECT_EQ(*joined.targetPos, (Grid_Coordinate{6, 6}));
    EXPECT_EQ(joined.fps, 5) << "so only frame 6 joins; frame 7 waits its turn";
    EXPECT_FALSE(six->ActionData()) << "the joined action is gone";
    EXPECT_TRUE(seven->ActionData());
    EXPECT_EQ(seven->State(), ActionState::Inited);
}

// The death has the frame right after the move's, as a joining move would, but its kind keeps it a
// separate action. The move reaches its 0.2 s in the second tick and is removed in the third,
// where the death first works.
TEST_F(RegionalLists, ADeathAfterAMoveWaitsForIt) {
    const auto move = Move(5, 0.2f);
    const auto death = Make(1, 0, ActionType::eDead, 6);
    owner->AddAction(ActionBehavior::eSequence, move);
    owner->AddAction(ActionBehavior::eSequence, death);
    owner->Tick(0.1f);
    EXPECT_EQ(death->work, 0);
    owner->Tick(0.1f);
    owner->Tick(0.1f);
    EXPECT_EQ(death->work, 1);
}

TEST(RegionalFactory, KnowsEveryKindThatIsPlayedAndSaysWhichAreNot) {
    using enum ActionType;
    using enum ActionBehavior;
    const std::pair<ActionType, ActionBehavior> lists[] = {
        {eCreate, eParallel},     {eMove, eSequence}, {eRotation, eParallel}, {eAttack, eParallel},
        {eBeAttacked, eParallel}, {eDead, eSequence}, {eUpdateHp, eParallel}, {eBuff, eParallel},
        {eSkill, eSequence},      {eLock, eParallel}, {eRevoke, eParallel},   {eStandAttack, eSequence},
    };
    for (const auto& [type, list] : lists) {
        EXPECT_EQ(ActionFactory::GetActionBehavior(type), list) << NameOf(type);
        // Make serves only to build a record of the kind; the factory makes its own action from
        // it. eStandAttack has a list but is left out of this check.
        if (type != eStandAttack) EXPECT_TRUE(ActionFactory::MakeAction(nullptr, Make(0, 0, type)->ActionData()));
    }

    std::vector<std::string> lines;
    // Set up after the loop, so the lines it gathers come from the bad inputs below and not from
    // the kinds above.
    const engine::LogListener listener{[&](engine::LogLevel level, std::string_view line) {
        EXPECT_LT(level, engine::LogLevel::Error) << "bad input is no error";
        lines.emplace_back(line);
        return true;
    }};
    EXPECT_FALSE(ActionFactory::MakeAction(nullptr, Make(0, 0, eIdle)->ActionData()));
    // A number outside the kinds listed above falls back to the sequence list.
    EXPECT_EQ(ActionFactory::GetActionBehavior(static_cast<ActionType>(40)), eSequence);
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("eIdle")));
}

}  // namespace
