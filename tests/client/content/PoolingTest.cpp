/*
 * Checks that the object pool reuses nodes and that the per-frame hooks of scene behaviours run in
 * their order of creation. The hook types add their node's name to a string shared by their type,
 * so one frame leaves a text such as "abc" that shows who ran and in what order. An action that
 * runs once inside a hook lets a test change the list in the middle of a pass. The strings are
 * static and outlive a test, so the tests that read them clear them first.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "client/content/pooling/ObjectPoolBase.h"
#include "client/content/pooling/ObjectPoolManager.h"
#include "harness/ExpectedError.h"
#include "harness/Frames.h"
#include "platform/base/Files.h"
#include "platform/scene/ComponentType.h"

namespace {

// Counts how often the pool's hooks run on an instance, and makes OnRecoveryObject callable from
// the test.
struct Spark : ObjectPoolBase {
    void SetUp() override { ++setUps; }
    void Release() override { ++releases; }
    using ObjectPoolBase::OnRecoveryObject;

    int setUps = 0;
    int releases = 0;
};
// Makes the type known by its name, so that the element Spark in the template files below can
// create it.
REGISTER_COMPONENT(Spark);

struct Ticker : OverridableSceneBehaviour {
    void OnUpdate() override {
        // The name is noted before the action runs, so this call is recorded even if the action
        // changes the list.
        calls += GetNode()->Name();
        once.CallOnce();
    }

    static inline std::string calls;
    Action<> once;
};

Ref<Ticker> AddTicker(const char* name) {
    return Node::Create(name)->AddComponent<Ticker>();
}

// A late hook that sleeps while it has nothing to do and is woken from outside, or from another's hook.
struct LateTicker : OverridableSceneBehaviour {
    void OnLateUpdate() override {
        // Clearing awake does not stop the hook at once: it is called one more time, adds no
        // letter and pauses itself.
        if (!awake) {
            PauseLateUpdate();
            return;
        }
        calls += GetNode()->Name();
        once.CallOnce();
    }
    void Wake() {
        // Must be set before the hook is resumed, or its next call would pause it again.
        awake = true;
        ResumeLateUpdate();
    }

    static inline std::string calls;
    bool awake = true;
    Action<> once;
};

// A frame hook that sleeps while a shared number stays as it was when it fell asleep.
struct Sleeper : OverridableSceneBehaviour {
    void OnUpdate() override {
        calls += GetNode()->Name();
        once.CallOnce();
        // Falls asleep on the stamp's present value. The condition is asked again at each turn and
        // keeps the hook asleep while it holds; once the stamp moves on, the hook runs in that
        // very turn.
        if (sleepy) SleepUpdate([](uint64_t token) { return token == stamp; }, stamp);
    }
    void Wake() { WakeUpdate(); }

    static inline std::string calls;
    static inline uint64_t stamp = 0;
    bool sleepy = false;
    Action<> once;
};

Ref<Sleeper> AddSleeper(const char* name) {
    return Node::Create(name)->AddComponent<Sleeper>();
}

Ref<LateTicker> AddLateTicker(const char* name) {
    return Node::Create(name)->AddComponent<LateTicker>();
}

/// The calls that the hooks of an earlier test made after it last looked.
void ForgetCalls() {
    Ticker::calls.clear();
    LateTicker::calls.clear();
    Sleeper::calls.clear();
}

// Runs a frame and hands back what it noted, leaving the string empty for the next one.
std::string CallsOfAFrame() {
    RunFrames();
    return std::exchange(Ticker::calls, {});
}

std::string LateCallsOfAFrame() {
    RunFrames();
    return std::exchange(LateTicker::calls, {});
}

TEST(ObjectPool, ReusesEachInstanceForOneTakerAtATime) {
    // The content root moves to the data folder, so the pool loads the template that is written
    // here.
    engine::SetContentRoot(engine::DataFolder());
    engine::WriteFile(engine::ResourcesFolder() / "Spark.xml", "<Spark name='Spark' layer='7'/>");
    const Ref<ObjectPoolManager> pool = ObjectPoolManager::Instance();
    const Ref<Node> target = Node::Create("Target");
    target->SetPosition({1, 2, 3});

    const Ref<Node> first = pool->GetSceneNodeFromPool("Spark", target, true);
    EXPECT_EQ(first->Parent(), target);
    EXPECT_EQ(first->Position(), target->Position());
    const Ref<Spark> spark = first->GetComponent<Spark>();
    // Changes the layer from the template's 7, so that the pool has to restore it when the node is
    // taken again.
    first->SetLayer(2);
    spark->OnRecoveryObject();
    EXPECT_EQ(first->Parent()->Name(), "ObjectPoolBaseParent");
    // The node has already gone back through OnRecoveryObject. This second return must have no
    // effect, and the count of one release below proves it.
    pool->RecoveryObject(first, "Spark");

    EXPECT_EQ(pool->GetSceneNodeFromPool("Spark"), first);
    // SetUp has run once although the node was taken twice: it belongs to the making of an
    // instance, not to each taking.
    EXPECT_TRUE(first->IsActiveInHierarchy() && first->Layer() == 7 && spark->setUps == 1 && spark->releases == 1);
    const Ref<Node> second = pool->GetSceneNodeFromPool("Spark");
    EXPECT_NE(second, first);

    // Clearing also destroys nodes that are in use: both were handed out at this point, and both
    // are gone after a frame.
    pool->ClearObjectPoolForAllScene(false);
    RunFrames();
    EXPECT_FALSE(first || second);
    const ExpectedError missing("Not found asset object! Path = None");
    EXPECT_FALSE(pool->GetSceneNodeFromPool("None"));
}

// Instances come back out in the order they went in, one that is given back twice is handed out once, and one that
// died while parked is passed over; also after many rounds, while the queue drops what was taken from its front.
TEST(ObjectPool, HandsOutInTheOrderGivenBackAndEachInstanceOnce) {
    engine::SetContentRoot(engine::DataFolder());
    engine::WriteFile(engine::ResourcesFolder() / "Ember.xml", "<Spark name='Ember'/>");
    const Ref<ObjectPoolManager> pool = ObjectPoolManager::Instance();
    std::vector<Ref<Node>> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(pool->GetSceneNodeFromPool("Ember"));
    for (int round = 0; round < 40; ++round) {
        // The nodes go back in a mixed order, 3, 0, 4, 1, 2, and must come out in just that order.
        // Each is returned twice, so a queue that kept both entries would give the first node out
        // again on the second taking.
        const std::vector<Ref<Node>> order{taken[3], taken[0], taken[4], taken[1], taken[2]};
        for (const Ref<Node>& node : order) {
            pool->RecoveryObject(node, "Ember");
            pool->RecoveryObject(node, "Ember");
        }
        for (size_t i = 0; i < order.size(); ++i) taken[i] = pool->GetSceneNodeFromPool("Ember");
        ASSERT_EQ(taken, order) << "round " << round;
        EXPECT_TRUE(taken[0]->IsActiveInHierarchy());
    }

    const Ref<Node> doomed = taken[1];
    for (const Ref<Node>& node : taken) pool->RecoveryObject(node, "Ember");
    // Destroyed while parked in second place, it is skipped: the next four takings give 0, 2, 3
    // and 4. The queue is then empty, so the fifth has to make a new node.
    doomed->DestroyNow();
    EXPECT_EQ(pool->GetSceneNodeFromPool("Ember"), taken[0]);
    EXPECT_EQ(pool->GetSceneNodeFromPool("Ember"), taken[2]);
    EXPECT_EQ(pool->GetSceneNodeFromPool("Ember"), taken[3]);
    EXPECT_EQ(pool->GetSceneNodeFromPool("Ember"), taken[4]);
    const Ref<Node> fresh = pool->GetSceneNodeFromPool("Ember");
    EXPECT_TRUE(fresh && std::ranges::find(taken, fresh) == taken.end());
    pool->ClearObjectPoolForAllScene(false);
    RunFrames();
}

TEST(UpdateManager, CallsInOrderOfCreationWhileTheListChanges) {
    ForgetCalls();
    // A component without a frame hook sits ahead of the others and must not disturb the pass.
    Node::Create("No hooks")->AddComponent<Spark>();
    const Ref<Ticker> a = AddTicker("a");
    const Ref<Ticker> b = AddTicker("b");
    // The hook of b creates c during the pass, and c still runs in that pass.
    b->once = [] { AddTicker("c"); };
    EXPECT_EQ(CallsOfAFrame(), "abc");
    a->SetEnabled(false);
    EXPECT_EQ(CallsOfAFrame(), "bc");
    a->SetEnabled(true);
    // Re-enabled, a runs at its old place ahead of b. Then b destroys a, which the pass has
    // already left behind: c misses this pass and runs again in the next.
    b->once = {a, [a] { a->GetNode()->DestroyNow(); }};
    EXPECT_EQ(CallsOfAFrame(), "ab");
    EXPECT_EQ(CallsOfAFrame(), "bc");
}

TEST(UpdateManager, AHiddenOneIsPassedOverAndRunsAtItsTurnOnceShownAgain) {
    ForgetCalls();
    const Ref<Ticker> a = AddTicker("a");
    const Ref<Ticker> b = AddTicker("b");
    const Ref<Ticker> c = AddTicker("c");
    b->GetNode()->SetActive(false);
    EXPECT_EQ(CallsOfAFrame(), "ac");
    a->once = {a, [b] { b->GetNode()->SetActive(true); }};
    EXPECT_EQ(CallsOfAFrame(), "abc") << "shown by one ahead of it, it runs in the same pass";
    // Both actions are set, but b disables c before its turn, so the action of c stays pending. It
    // runs in the frame after c is enabled again and hides b, which has already run then; that is
    // why b is missing one frame later.
    c->once = {c, [b] { b->GetNode()->SetActive(false); }};
    b->once = {b, [c] { c->SetEnabled(false); }};
    EXPECT_EQ(CallsOfAFrame(), "ab") << "hidden or disabled by one ahead of it, it does not";
    c->SetEnabled(true);
    EXPECT_EQ(CallsOfAFrame(), "abc");
    EXPECT_EQ(CallsOfAFrame(), "ac") << "and hidden behind the pass's place, from the next pass on";
    const Ref<Sleeper> d = AddSleeper("d");
    d->sleepy = true;
    RunFrames();
    d->GetNode()->SetActive(false);
    // The stamp changes while d is both asleep and hidden, and a frame passes without it. Shown
    // again, d must compare its old value with the new stamp and wake.
    ++Sleeper::stamp;
    RunFrames();
    d->GetNode()->SetActive(true);
    Sleeper::calls.clear();
    RunFrames();
    EXPECT_EQ(Sleeper::calls, "d") << "hidden while asleep, it is asked again once shown";
}

TEST(UpdateManager, ALateHookThatSleepsIsWokenAtItsPlaceInTheOrderOfCreation) {
    ForgetCalls();
    const Ref<LateTicker> a = AddLateTicker("a");
    const Ref<LateTicker> b = AddLateTicker("b");
    const Ref<LateTicker> c = AddLateTicker("c");
    EXPECT_EQ(LateCallsOfAFrame(), "abc");
    // In the next frame both hooks are still called but pause without adding a letter, which
    // leaves "b".
    a->awake = c->awake = false;
    EXPECT_EQ(LateCallsOfAFrame(), "b");
    EXPECT_EQ(LateCallsOfAFrame(), "b") << "asleep, they stay asleep";
    a->Wake();
    a->Wake();
    b->once = {b, [c] { c->Wake(); }};
    EXPECT_EQ(LateCallsOfAFrame(), "abc") << "woken from outside, then by one ahead of it in the pass, once each";
    b->awake = false;
    // In this frame b finds awake cleared and pauses, then c wakes it. The pass is already beyond
    // b, so b runs from the next frame on.
    c->once = {c, [b] { b->Wake(); }};
    EXPECT_EQ(LateCallsOfAFrame(), "ac") << "woken behind the pass's place, it waits a pass and nothing runs twice";
    EXPECT_EQ(LateCallsOfAFrame(), "abc");
}

TEST(UpdateManager, AFrameHookAsleepIsAskedAtItsTurnAndWokenThereOrFromOutside) {
    ForgetCalls();
    const Ref<Sleeper> a = AddSleeper("a");
    const Ref<Sleeper> b = AddSleeper("b");
    const Ref<Sleeper> c = AddSleeper("c");
    const auto frame = [] {
        RunFrames();
        return std::exchange(Sleeper::calls, {});
    };
    a->sleepy = c->sleepy = true;
    EXPECT_EQ(frame(), "abc") << "each falls asleep in its own hook";
    EXPECT_EQ(frame(), "b");
    ++Sleeper::stamp;
    EXPECT_EQ(frame(), "abc") << "what they sleep on changed";
    // In this pass a is asked before b raises the stamp and sleeps on; c is asked after it and
    // wakes, which gives "bc". In the next pass a sees the new value, while c has fallen asleep on
    // it again, which gives "ab".
    b->once = {b, [] { ++Sleeper::stamp; }};
    EXPECT_EQ(frame(), "bc") << "a change during the pass wakes those whose turn is still ahead";
    EXPECT_EQ(frame(), "ab") << "and those behind at their next turn";
    c->Wake();
    c->Wake();
    EXPECT_EQ(frame(), "bc") << "woken from outside, once";
    // No longer sleepy, c stays awake once b has woken it, so it still runs in the last frame.
    // There a is gone, and d has joined at the end.
    c->sleepy = false;
    b->once = {b, [c] { c->Wake(); }};
    a->Wake();
    EXPECT_EQ(frame(), "abc");
    AddSleeper("d");
    a->GetNode()->DestroyNow();
    EXPECT_EQ(frame(), "bcd") << "one destroyed while asleep leaves the list";
}

}  // namespace
