/*
 * Drives components, tasks, delayed calls and transforms through simulated frames and checks what
 * ran and in which order. Probe components append "name.event" to one global trace; a test
 * advances time with RunFrames or RunSeconds, then takes the trace and compares it. Through
 * g_InHook a test can also act inside a hook while it runs, to throw, hide or destroy. The
 * transform tests at the end need no trace and compare positions directly.
 */
#include <gmock/gmock.h>

#include "harness/ExpectedError.h"
#include "harness/Frames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace {

using testing::ElementsAre;

// Shared by all tests here. The suites without the LifeCycle fixture have no TearDown to empty it,
// so their tests must leave it empty themselves.
std::vector<std::string> g_Trace;
/// Runs inside every traced hook.
std::function<void(engine::Component&, std::string_view)> g_InHook;

class Probe : public engine::Component {
public:
    // The entry is added before g_InHook runs, so a hook that throws or destroys its component is
    // still on record.
    void Note(std::string_view what) {
        g_Trace.push_back(fmt::format("{}.{}", m_Name, what));
        if (g_InHook) g_InHook(*this, what);
    }
    void Tick() { Note("tick"); }

    // Notes first and waits afterwards: Count(2) notes at 0 and 1 seconds and ends at 2 seconds.
    Task Count(int times) {
        for (int i = 0; i < times; ++i) {
            Note("task");
            co_await Wait::Seconds(1);
        }
    }
    Task Outer(TaskHandle other) {
        co_await Count(1);
        co_await other;
        Note("done");
    }
    Task Await(TaskHandle other) {
        co_await other;
        Note("done");
    }
    /// Starts a task of its own on another component, and waits on without it.
    Task StartAlone(Ref<Probe> other) {
        // The handle is dropped and not awaited, so nothing ties the new task to this one; the
        // long wait below keeps this one alive until the test stops it.
        other->Start(other->Count(3));
        co_await Wait::Seconds(9);
    }
    Task Throw() {
        // Waiting a frame first makes the exception come up when the task is resumed, not inside
        // the call to Start.
        co_await Wait::Frame();
        throw std::runtime_error("broken");
    }
    Task AwaitThrow() {
        co_await Throw();
        Note("unreachable");
    }

    // Empty until a subclass or a test sets it, so a plain probe's entries begin with the dot, as
    // in ".task".
    std::string m_Name;
};

class Hooked : public Probe {
    void OnCreated() override {
        m_Name = GetNode()->Name();
        Note("created");
    }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override {
        Note("started");
        // Start runs the task up to its first wait, so "task" directly follows "started" in the
        // trace. If the note above throws, no task is started.
        Start(Count(1));
    }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

std::vector<std::string> TakeTrace() {
    return std::exchange(g_Trace, {});
}

/// Leaves no trace and no hook behind for the next test: a hook's lambda holds that test's locals.
class LifeCycle : public testing::Test {
protected:
    void TearDown() override {
        g_InHook = nullptr;
        g_Trace.clear();
    }
};

TEST_F(LifeCycle, HooksRunInOrderAndFollowInheritedActivity) {
    const Ref<Node> a = Node::Create("a");
    a->SetActive(false);
    a->AddComponent<Hooked>();
    const Ref<Node> b = Node::Create("b", a);
    b->AddComponent<Hooked>();
    EXPECT_TRUE(b->IsActive() && !b->IsActiveInHierarchy() && g_Trace.empty());

    a->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("a.created", "a.enabled", "b.created", "b.enabled"));
    // Destroy takes effect late: the coming frame still runs the started, frame and late hooks of
    // both nodes before they are disabled and destroyed.
    a->Destroy();
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.started", "a.task", "b.started", "b.task", "a.frame", "b.frame", "a.late",
                                         "b.late", "a.disabled", "b.disabled", "a.destroyed", "b.destroyed"));
    EXPECT_FALSE(a || b);
}

TEST_F(LifeCycle, AnyHookMayThrowHideOrDestroy) {
    using engine::Component;
    const std::vector<void (*)(Component&)> mischiefs = {
        [](Component&) { throw std::runtime_error("broken"); },
        [](Component& self) { self.SetActive(false); },
        [](Component& self) { self.DestroyComponentNow(); },
        [](Component& self) { self.GetNode()->DestroyNow(); },
        [](Component& self) { self.GetNode()->Root()->DestroyNow(); },
        [](Component& self) { engine::Scene::Unload(self.GetNode()->GetScene()); },
    };
    const ExpectedError error("broken");
    for (const char* hook : {"created", "enabled", "started", "task", "frame", "late", "disabled", "destroyed"}) {
        for (const auto mischief : mischiefs) {
            bool done = false;
            g_InHook = [&](Component& self, std::string_view what) {
                // The mischief strikes once a round, at the first component to reach the hook. The
                // flag is set before the mischief runs, so hooks that it sets off in turn cannot
                // trigger it again.
                if (what == hook && !std::exchange(done, true)) mischief(self);
            };
            const Ref<Node> root = Node::Create("root");
            root->SetActive(false);
            for (const char* name : {"a", "b"}) Node::Create(name, root)->AddComponent<Hooked>();
            root->SetActive(true);
            RunFrames(2);
            // The mischief may already have destroyed the root, in which case its Ref tests false.
            if (root) root->Destroy();
            RunFrames(2);

            const auto trace = TakeTrace();
            for (const std::string name : {"a.", "b."}) {
                // How many hooks run depends on the mischief, so only the balance is checked: a
                // component that was never created passes with zero on both sides.
                EXPECT_EQ(std::ranges::count(trace, name + "created"), std::ranges::count(trace, name + "destroyed"))
                    << hook;
                EXPECT_EQ(std::ranges::count(trace, name + "enabled"), std::ranges::count(trace, name + "disabled"))
                    << hook;
            }
        }
    }
}

/// Leaves every per-frame hook to Component; its newcomers are then not listed for them.
class Quiet : public Probe {
    void OnCreated() override { m_Name = GetNode()->Name(); }
};

/// Made after many Quiet ones: its own hooks still run, though its base's class has none.
class LoudAfterQuiet : public Quiet {
    void OnFixedStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

TEST_F(LifeCycle, AClassWithoutHooksLeavesItsSubclassesHooksRunning) {
    const Ref<Node> root = Node::Create("root");
    for (int i = 0; i < 3; ++i) Node::Create("quiet", root)->AddComponent<Quiet>();
    RunFrames(2);
    Node::Create("late-quiet", root)->AddComponent<Quiet>();
    // Added once frames have run with Quiet components alone, so whatever was settled for that
    // class must not be applied to this subclass. The two frames that follow give exactly two
    // frame and two late entries.
    Node::Create("loud", root)->AddComponent<LoudAfterQuiet>();
    RunFrames(2);
    const auto trace = TakeTrace();
    EXPECT_EQ(std::ranges::count(trace, "loud.frame"), 2);
    EXPECT_EQ(std::ranges::count(trace, "loud.late"), 2);
    // Fixed steps need not match frames one to one, hence a lower bound instead of a count.
    EXPECT_GE(std::ranges::count(trace, "loud.step"), 1);
    root->Destroy();
    RunFrames();
}

TEST(Tasks, WaitForTimeAndForEachOther) {
    const auto probe = Node::Create("n")->AddComponent<Probe>();
    // The inner Start runs first, then Outer starts its own Count(1), so both note at once. Outer
    // is through with Count(1) after one second and then waits for the other task until two
    // seconds.
    const TaskHandle outer = probe->Start(probe->Outer(probe->Start(probe->Count(2))));
    EXPECT_THAT(TakeTrace(), ElementsAre(".task", ".task"));
    // Two seconds take 120 frames here. After 119 only the second note of Count(2) has been added;
    // the next frame ends it and, in the same frame, Outer.
    RunFrames(119);
    EXPECT_THAT(TakeTrace(), ElementsAre(".task"));
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre(".done"));
    EXPECT_FALSE(outer);
}

TEST(Tasks, EndWithTheirHandleHostOrOwner) {
    const auto host = Node::Create("host")->AddComponent<Probe>();
    const auto owner = Node::Create("owner")->AddComponent<Probe>();
    host->Start(host->Count(9)).Stop();
    // Host and owner run each other's coroutines, so the owner's end has to stop both the task it
    // hosts and the one the host runs on its behalf.
    host->Start(owner->Count(9));
    owner->Start(host->Count(9));
    owner->SetActive(false);
    EXPECT_FALSE(owner->Start(host->Count(9)));
    owner->SetActive(true);
    owner->DestroyComponent();
    // Drops the notes made at each start; a task still alive would note again within the three
    // seconds.
    TakeTrace();
    RunSeconds(3);
    EXPECT_THAT(g_Trace, testing::IsEmpty());
}

// A window's task that waits for another, as a list's build or an answer's wait, is stopped with the window: the task
// it waits for ends with it, whichever way it ends and on whatever host that one runs, and does none of its work after.
// A task that waits for the stopped one goes on, as after any end of what it waits for.
TEST(Tasks, ATaskWaitedForEndsWithTheTaskWaitingForIt) {
    struct Case {
        const char* how;
        void (*ends)(engine::Component& boss, TaskHandle& parent, TaskHandle& grandparent);
        std::vector<std::string> after;
    };
    // The tasks form a chain: the grandparent waits for the parent, which waits for the child.
    // Only the first row leaves the grandparent running, so only there does "boss.done" follow; in
    // the last, stopping the grandparent ends both tasks below it.
    const Case cases[] = {
        {"its handle stopped",
         [](engine::Component&, TaskHandle& parent, TaskHandle&) { parent.Stop(); },
         {"boss.done"}},
        {"its host's tasks all stopped",
         [](engine::Component& boss, TaskHandle&, TaskHandle&) { boss.StopAllTasks(); },
         {}},
        {"its host destroyed",
         [](engine::Component& boss, TaskHandle&, TaskHandle&) { boss.DestroyComponentNow(); },
         {}},
        {"the task waiting for it stopped", [](engine::Component&, TaskHandle&, TaskHandle& top) { top.Stop(); }, {}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.how);
        const Ref<Node> nodes[] = {Node::Create("boss"), Node::Create("worker")};
        const auto boss = nodes[0]->AddComponent<Probe>();
        const auto worker = nodes[1]->AddComponent<Probe>();
        worker->m_Name = "worker";
        boss->m_Name = "boss";
        // Runs on the worker, so stopping the boss's tasks or destroying the boss can reach it
        // only through the parent's wait.
        const TaskHandle child = worker->Start(worker->Count(9));
        TaskHandle parent = boss->Start(boss->Await(child));
        TaskHandle grandparent = boss->Start(boss->Await(parent));
        // Stops halfway between two notes: the child has noted at 0 and 1 seconds, and would add
        // three more in the three seconds after the end.
        RunSeconds(1.5);
        EXPECT_THAT(TakeTrace(), ElementsAre("worker.task", "worker.task"));
        one.ends(*boss, parent, grandparent);
        EXPECT_FALSE(child || parent);
        RunSeconds(3);
        EXPECT_EQ(TakeTrace(), one.after);
        EXPECT_FALSE(grandparent);
        for (const Ref<Node>& node : nodes) node->Destroy();
        RunFrames();
    }
}

// A task waited for by two runs on while either still waits; a task that has finished lets a task that waits for it go
// on, and one that nothing waits for runs on after the task that started it stopped.
TEST(Tasks, ATaskWaitedForRunsOnForAnyTaskStillWaiting) {
    const auto probe = Node::Create("n")->AddComponent<Probe>();
    const TaskHandle shared = probe->Start(probe->Count(2));
    TaskHandle first = probe->Start(probe->Await(shared));
    const TaskHandle second = probe->Start(probe->Await(shared));
    first.Stop();
    RunSeconds(2.5);
    EXPECT_THAT(TakeTrace(), ElementsAre(".task", ".task", ".done"));
    EXPECT_FALSE(shared || second);

    // The shared task is over and its handle is false by now; waiting for it must not hold the new
    // task up.
    probe->Start(probe->Await(shared));
    RunFrames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre(".done"));

    const auto other = Node::Create("other")->AddComponent<Probe>();
    other->m_Name = "other";
    TaskHandle starter = probe->Start(probe->StartAlone(other));
    EXPECT_THAT(TakeTrace(), ElementsAre("other.task"));
    starter.Stop();
    RunSeconds(2.5);
    EXPECT_THAT(TakeTrace(), ElementsAre("other.task", "other.task"));

    TaskHandle both[2];
    const TaskHandle abandoned = other->Start(other->Count(9));
    // Stopping the first of the two leaves the abandoned task one waiter; stopping the second
    // takes the last one away and ends it.
    for (TaskHandle& one : both) one = probe->Start(probe->Await(abandoned));
    for (TaskHandle& one : both) one.Stop();
    EXPECT_FALSE(abandoned);
    TakeTrace();
}

TEST(Tasks, AnInnerFaultEndsTheWholeTask) {
    const ExpectedError error("Probe on n: broken");
    const auto probe = Node::Create("n")->AddComponent<Probe>();
    probe->Start(probe->AwaitThrow());
    RunFrames(3);
    // The fault passes through two coroutines but is reported once, and the note after the await
    // is never reached.
    EXPECT_EQ(error.Count(), 1);
    EXPECT_THAT(g_Trace, testing::IsEmpty());
}

TEST(DelayedCalls, RepeatOnTheScaledClockUntilCancelled) {
    const auto probe = Node::Create("n")->AddComponent<Probe>();
    // First called after 1 second, then every 0.5. At double scale one second of running covers
    // two scaled ones, with calls at 1, 1.5 and 2, so three.
    probe->CallRepeating(1, 0.5f, &Probe::Tick);
    Time::SetScale(2);
    RunSeconds(1);
    EXPECT_EQ(TakeTrace().size(), 3u);
    EXPECT_TRUE(probe->IsCallPending(&Probe::Tick));
    probe->CancelCall(&Probe::Tick);
    RunSeconds(1);
    EXPECT_TRUE(g_Trace.empty() && !probe->IsCallPending(&Probe::Tick));
}

TEST(Transform, ReparentingKeepsTheWorldOrTheLocalPlace) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale(2);
    const Ref<Node> child = Node::Create("child");
    child->SetPosition({12, 0, 0});

    // Keeps the world place by default: the child is 2 along x from the parent, which a quarter
    // turn and a scale of 2 make (0, 0, 1) in the parent's space.
    child->SetParent(parent);
    EXPECT_TRUE(Vec3::Near(child->LocalPosition(), {0, 0, 1}) && Vec3::Near(child->WorldScale(), Vec3::One()));
    parent->SetLocalPosition({});
    EXPECT_TRUE(Vec3::Near(child->Position(), {2, 0, 0}));
    child->SetParent(nullptr, engine::Keep::Local);
    EXPECT_TRUE(Vec3::Near(child->Position(), {0, 0, 1}));
    // The new parent is the node's own child, which would close a loop, so the call must throw.
    EXPECT_THROW(parent->SetParent(Node::Create("inner", parent)), std::logic_error);
}

TEST(Transform, AMovedNodeMovesEveryChildWhoseWorldWasReadWhateverTheChildrenDid) {
    // Children whose worlds were read, and so are fresh, at places among the first and past the 64th, with stale ones
    // between them; then the list of children changes in each way between moves of the parent.
    const Ref<Node> parent = Node::Create("parent");
    std::vector<Ref<Node>> children;
    for (int i = 0; i < 80; ++i) {
        children.push_back(Node::Create(fmt::format("child{}", i), parent));
        children.back()->SetLocalPosition({0, static_cast<float>(i), 0});
    }
    const Ref<Node> grandchild = Node::Create("grandchild", children[70]);
    float x = 0;
    const auto expectFollows = [&](const std::vector<int>& read, std::string_view after) {
        // Called only for its effect: reading a position makes that node's world fresh, so the
        // move below has something to make stale again.
        for (const int i : read) children.at(static_cast<size_t>(i))->Position();
        grandchild->Position();
        parent->SetLocalPosition({++x, 0, 0});
        // Those read and their neighbours only: reading every child would leave none stale for the next move to skip.
        for (const int i : read) {
            for (const int at : {i, i + 1}) {
                const Ref<Node>& child = children.at(static_cast<size_t>(at));
                if (!child || child->Parent() != parent) continue;
                EXPECT_EQ(child->Position(), Vec3(x, child->LocalPosition().y, 0))
                    << child->Name() << " after " << after;
            }
        }
        EXPECT_EQ(grandchild->Position(), Vec3(x, 70, 0)) << after;
    };
    expectFollows({0, 5, 62, 63, 64, 78}, "the first move");
    expectFollows({1, 63, 70}, "a second");
    // The vector keeps the order of creation, so from here on an index in it and a place among the
    // siblings no longer agree.
    children[3]->SetSiblingIndex(75);
    expectFollows({3, 4, 70, 75}, "a sibling moved");
    children[10]->SetParent(nullptr);
    expectFollows({11, 12, 66}, "a child left");
    children.push_back(Node::Create("late", parent));
    children.back()->SetLocalPosition({0, 90, 0});
    expectFollows({79}, "a child came");
    children[20]->DestroyNow();
    expectFollows({21, 78}, "a child went");
    const Ref<Node> clone = parent->Clone();
    clone->SetLocalPosition({-5, 0, 0});
    clone->ChildAt(70)->Position();
    clone->SetLocalPosition({-6, 0, 0});
    EXPECT_EQ(clone->ChildAt(70)->Position(), Vec3(-6, parent->ChildAt(70)->LocalPosition().y, 0));
}

}  // namespace
