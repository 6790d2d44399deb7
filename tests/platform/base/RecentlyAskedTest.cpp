#include <gtest/gtest.h>

#include <string>

#include "platform/base/RecentlyAsked.h"

namespace {

using engine::RecentlyAsked;

TEST(RecentlyAsked, KeepsWhatWasAskedForLatelyUpToItsBound) {
    RecentlyAsked<int> kept(3, 10);
    int made = 0;
    const auto ask = [&](const std::string& key, int frame) { return kept.Of(key, frame, [&] { return ++made; }); };
    EXPECT_EQ(ask("a", 0), 1);
    EXPECT_EQ(ask("b", 1), 2);
    EXPECT_EQ(ask("a", 2), 1);
    EXPECT_EQ(ask("c", 3), 3);
    // Full: the least recently asked for goes, not the first made.
    EXPECT_EQ(ask("d", 4), 4);
    EXPECT_EQ(ask("a", 5), 1);
    EXPECT_EQ(ask("b", 6), 5);
    EXPECT_EQ(kept.Size(), 3u);

    // Ten frames after "b" was asked for, everything older than it has gone with the next question.
    EXPECT_EQ(ask("b", 16), 5);
    EXPECT_EQ(kept.Size(), 1u);
    EXPECT_EQ(ask("a", 16), 6);
    // Asked for again within the frames, it stays.
    EXPECT_EQ(ask("a", 26), 6);
    EXPECT_EQ(ask("e", 36), 7);
    EXPECT_EQ(kept.Size(), 2u);
    EXPECT_EQ(ask("e", 37), 7);
}

}  // namespace
