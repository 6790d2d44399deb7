/*
 * Checks the tally of counts and times that the program gathers per frame. Count, Add and Scope
 * feed one static tally, which takes in nothing before Start or after Stop; TakeFrame hands out
 * the rows since the last take and begins the next frame. Since the tally is shared, the fixture
 * stops it after each test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "platform/base/FrameTally.h"

namespace {

using engine::FrameTally;

const FrameTally::Row* Find(const std::vector<FrameTally::Row>& rows, std::string_view what) {
    const auto found = std::ranges::find(rows, what, &FrameTally::Row::what);
    // The pointer leads into the caller's rows, which must outlive it unchanged.
    return found == rows.end() ? nullptr : &*found;
}

struct FrameTallyTest : testing::Test {
    // Stopping here also covers a test that a failed ASSERT leaves early.
    ~FrameTallyTest() override { FrameTally::Stop(); }
};

TEST_F(FrameTallyTest, CountsNothingUntilStartedAndEachFrameApart) {
    FrameTally::Count("views made", 3);
    {
        const FrameTally::Scope timed("query answered");
    }
    FrameTally::Start();
    EXPECT_TRUE(FrameTally::TakeFrame().empty());

    FrameTally::Count("views made", 2);
    FrameTally::Count("views made");
    {
        const FrameTally::Scope timed("query answered");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::vector<FrameTally::Row> first = FrameTally::TakeFrame();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].what, "views made");
    // Both calls land in one row: 2, and 1 from the call that gives no number.
    EXPECT_EQ(first[0].count, 3);
    EXPECT_EQ(first[1].count, 1);
    EXPECT_GE(first[1].ms, 2);
    // Asleep, the thread used little of the processor.
    EXPECT_LT(first[1].cpuMs, first[1].ms);

    // The next frame starts empty, and a row that nothing counted in it is left out.
    FrameTally::Count("views made");
    const std::vector<FrameTally::Row> second = FrameTally::TakeFrame();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].count, 1);

    FrameTally::Stop();
    FrameTally::Count("views made");
    EXPECT_TRUE(FrameTally::TakeFrame().empty());
}

TEST_F(FrameTallyTest, TimesAScopeInsideOneOfTheSameNameOnceAndNamesMadeAtRunTimeAsOne) {
    FrameTally::Start();
    const auto start = std::chrono::steady_clock::now();
    {
        const FrameTally::Scope outer("hook");
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        const FrameTally::Scope inner("hook");
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    // Taken after both scopes have closed, so the time of the outer one cannot exceed it.
    const double whole = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::string name = "gpu: texture sent: flags";
    FrameTally::Add(name, 1, 1.5);
    // A second string with the same letters must find the same row, so names are told apart by
    // content, not by address: 1 + 2 makes 3, and 1.5 + 0.5 makes 2 ms.
    FrameTally::Add(std::string(name), 2, 0.5);
    const std::vector<FrameTally::Row> rows = FrameTally::TakeFrame();
    const FrameTally::Row* hook = Find(rows, "hook");
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->count, 2);
    EXPECT_GE(hook->ms, 6);
    // Adding up both scopes would give about 9 ms, 6 outside and 3 inside, for some 6 ms that
    // really passed. The count still rises for both.
    EXPECT_LE(hook->ms, whole);
    const FrameTally::Row* texture = Find(rows, name);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->count, 3);
    EXPECT_DOUBLE_EQ(texture->ms, 2);
}

}  // namespace
