/*
 * Checks how references, delegates, events and hooks behave when their target dies, is replaced or
 * throws, and that declared fields are visited by name. Most tests point callbacks at a Counter
 * and read its total afterwards, so the sum shows which calls arrived. Events and hooks treat
 * exceptions in opposite ways: an event goes on to its other listeners, while a hook's exception
 * reaches the caller.
 */
#include <gmock/gmock.h>

#include "harness/ExpectedError.h"
#include "platform/base/Event.h"
#include "platform/base/Fields.h"
#include "platform/base/Maybe.h"
#include "platform/base/Upcall.h"

namespace {

struct Counter : engine::Object {
    // Add takes the event's argument and Bump takes none, so that delegates can be tested with
    // methods that use the argument and with ones that drop it.
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
    int total = 0;
};

struct Special : Counter {};

TEST(Ref, EmptiesWhenItsTargetDiesEvenIfTheSlotIsReused) {
    auto first = std::make_unique<Special>();
    const Ref<Special> special = first.get();
    const Ref<Counter> ref = special;
    EXPECT_TRUE(ref == special && ref == first.get() && ref != nullptr && ref.As<Special>() == special);

    first.reset();
    // Made after the first has died, so that it can take over a freed slot. The old reference must
    // stay empty and not point to this newcomer.
    const Counter second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Bump(), NullReference);
}

TEST(Ref, MaybeAndSharedThrowWhenUsedEmpty) {
    // Access through an empty holder must throw, where a plain pointer would give undefined
    // behaviour.
    EXPECT_THROW((void)Maybe<std::string>()->size(), NullReference);
    EXPECT_THROW((void)Shared<std::string>()->size(), NullReference);
}

TEST(Delegate, IsWeakOnObjectsAndStrongOnSharedOnes) {
    auto counter = std::make_unique<Counter>();
    const Action<int> method{counter.get(), &Counter::Add};
    // The lambda holds a raw pointer; naming the counter as its owner is what keeps it from
    // running after the counter has died.
    const Action<int> lambda{counter.get(), [raw = counter.get()](int amount) { raw->total += 10 * amount; }};
    const Action<int> withoutArguments{Ref<Counter>(counter.get()), &Counter::Bump};
    for (const auto& action : {method, lambda, withoutArguments}) action(2);
    // Add gives 2, the lambda 10 * 2 and Bump 1, which makes 23.
    EXPECT_EQ(counter->total, 23);
    EXPECT_TRUE(method == Action<int>(counter.get(), &Counter::Add));
    EXPECT_FALSE(method == withoutArguments);

    counter.reset();
    EXPECT_FALSE(method || lambda);
    // Calling a delegate whose target is gone does nothing.
    lambda(1);

    Shared<Counter> shared = MakeShared<Counter>();
    const Ref<Counter> watched = shared.Get();
    Action<int> strong{shared, &Counter::Add};
    // The delegate is now the only owner, so the counter lives on until CallOnce has called it and
    // let go.
    shared = nullptr;
    EXPECT_TRUE(watched);
    strong.CallOnce(1);
    EXPECT_FALSE(watched);
}

TEST(Event, MayBeChangedOrDestroyedWhileItFires) {
    Counter removed, added, kept;
    auto event = std::make_unique<Event<int>>();
    *event += {&kept, [&] {
                   *event -= {&removed, &Counter::Add};
                   *event += {&added, &Counter::Add};
                   // Has to come last in this listener, since the lines before it still use the
                   // event.
                   event.reset();
               }};
    *event += {&removed, &Counter::Add};
    *event += {&kept, &Counter::Add};
    *event += {&kept, &Counter::Add};
    (*event)(1);
    // A listener removed during the firing is skipped even though its turn had not come, and one
    // added during it is not called.
    EXPECT_EQ(removed.total + added.total, 0);
    // Shows two things: the listeners left are still called after the event is destroyed, and
    // subscribing the same method of the same object twice counts once.
    EXPECT_EQ(kept.total, 1);
}

TEST(Event, AListenerThatThrowsDoesNotStopTheOthers) {
    // The event reports the exception as an error instead of throwing it, so the error has to be
    // announced before the event fires.
    const ExpectedError error("broken");
    Counter counter;
    Event<> event;
    event += [] { throw std::runtime_error("broken"); };
    event += {&counter, &Counter::Bump};
    event();
    EXPECT_EQ(counter.total, 1);
}

std::string g_Order;

TEST(Upcall, RankedHooksRunByRankThenByArrivalAndPassOnWhatTheyThrow) {
    // The string outlives the test, so it is emptied first in case the test is repeated in the
    // same process.
    g_Order.clear();
    RankedUpcalls<char> hooks;
    hooks.Add(2, [](char c) { g_Order += fmt::format("2{} ", c); });
    hooks.Add(1, [](char c) { g_Order += fmt::format("1a{} ", c); });
    hooks.Add(1, [](char c) { g_Order += fmt::format("1b{} ", c); });
    hooks('x');
    EXPECT_EQ(g_Order, "1ax 1bx 2x ");

    // Rank 0 puts this hook before the others, so its exception must leave the string as it was.
    hooks.Add(0, [](char) { throw std::runtime_error("broken"); });
    EXPECT_THROW(hooks('y'), std::runtime_error) << "as a direct call would";
    EXPECT_EQ(g_Order, "1ax 1bx 2x ") << "and the rest are not called";
}

TEST(Upcall, GivesTheDefaultWhileUnsetAndPassesOnWhatItThrows) {
    Upcall<int(int)> twice;
    EXPECT_FALSE(twice);
    // An unset call gives the default value of its result type, which is 0 for int.
    EXPECT_EQ(twice(4), 0);
    twice = [](int n) { return 2 * n; };
    EXPECT_EQ(twice(4), 8);
    Upcall<void()> broken = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(broken(), std::runtime_error);
}

struct Row {
    int m_ID = 1;
    FIELDS(m_ID);
};

struct LongerRow : Row {
    int m_Cost = 2;
    int m_Time = 3;
    // Names the base explicitly so that its fields are visited before the three-field row's own,
    // under the names as written, m_ included.
    FIELDS_WITH_BASE(Row, m_Cost, m_Time);
};

TEST(Fields, AreVisitedByNameBaseFirst) {
    std::string seen;
    LongerRow().VisitFields([&](std::string_view name, int value) { seen += fmt::format("{}={} ", name, value); });
    EXPECT_EQ(seen, "m_ID=1 m_Cost=2 m_Time=3 ");
}

}  // namespace
