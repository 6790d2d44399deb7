/*
 * Three small helpers are tested on their own: a tween driven by a curve, MD5 digests as text, and
 * a map of maps. The tween is the only one with a course in time, so PlayOut steps it by hand and
 * collects the values passed to its callback.
 */
#include <gmock/gmock.h>

#include "client/battle/regional/util/MD5Creater.h"
#include "client/battle/regional/util/MultiKeyDictionary.h"
#include "client/battle/regional/util/TransformTween.h"
#include "harness/Frames.h"
#include "platform/scene/Node.h"

namespace {

using testing::ElementsAre;

/// Plays a tween to its end, a frame at a time, and gives the values `onValue` got.
std::vector<float> PlayOut(TransformTween& tween, const engine::Curve* curve, TransformTween::ETweenType type,
                           std::vector<float>* times = nullptr) {
    std::vector<float> values;
    RunFrames();
    tween.Play(nullptr, curve, [&](float value) { values.push_back(value); }, nullptr, type);
    // The time is noted before each update, so the list starts with the play's opening time. The
    // frame limit ends the loop for a tween that never finishes.
    for (int frame = 0; frame < 1000 && tween.isTween(); ++frame) {
        if (times) times->push_back(tween.Time());
        tween.ForceUpdate();
    }
    return values;
}

TEST(RegionalTween, WithoutACurveItJumpsToTheEnd) {
    TransformTween tween;
    tween._ToPos = {3, 4, 5};
    const Ref<engine::Node> node = engine::Node::Create("Moved");
    std::vector<float> values;
    tween.Play(node, nullptr, [&](float value) { values.push_back(value); });
    // Even a jump tells the callback twice: the end value 1, then kOver to mark the finish.
    EXPECT_THAT(values, ElementsAre(1, TransformTween::kOver));
    EXPECT_EQ(node->Position(), Vec3(3, 4, 5));
    node->DestroyNow();
}

TEST(RegionalTween, PingpongGoesThereAndBackAndMirrorAlternates) {
    const engine::Curve curve = engine::Curve::Straight(0, 0, 0.5f, 1);
    TransformTween tween;
    std::vector<float> values = PlayOut(tween, &curve, TransformTween::ETweenType::Pingpong);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), TransformTween::kOver);
    // The last value is the kOver marker and no point on the curve, so it is left out of the
    // search. The last real value is the one before it.
    const auto peak = std::ranges::max_element(values.begin(), values.end() - 1);
    EXPECT_NEAR(*peak, 1, 0.05) << "forward to the end";
    EXPECT_LT(*(values.end() - 2), 0.1f) << "and back to the start";

    // Both plays use the same tween, because it remembers the direction from one play to the next.
    std::vector<float> first, second;
    PlayOut(tween, &curve, TransformTween::ETweenType::Mirror, &first);
    PlayOut(tween, &curve, TransformTween::ETweenType::Mirror, &second);
    ASSERT_GE(first.size(), 2u);
    ASSERT_GE(second.size(), 2u);
    EXPECT_LT(first[0], first[1]) << "the first mirror play runs forward";
    EXPECT_GT(second[0], second[1]) << "the second backward";
}

TEST(RegionalMD5, GivesTheStandardDigestInEitherCase) {
    EXPECT_EQ(MD5Creater::GetMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(MD5Creater::GetMD5Hash(MD5Creater::Lower{}, "abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The digest is made in lower case but compared with an upper-case one, so the check ignores
    // case.
    EXPECT_TRUE(MD5Creater::CheckMD5Hash(MD5Creater::Lower{}, "abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(MD5Creater::CheckMD5Hash(MD5Creater::Lower{}, "abd", "900150983cd24fb0d6963f7d28e17f72"));
}

TEST(RegionalMultiKey, MakesAnInnerMapOnFirstUse) {
    MultiKeyDictionary<int, std::string, int> map;
    EXPECT_FALSE(map.ContainsKey(1, "a"));
    EXPECT_FALSE(map.ContainsKey(1)) << "asking does not make one";
    // Indexing with the outer key creates its inner map, even when the result is only read.
    EXPECT_TRUE(map[1].empty());
    EXPECT_TRUE(map.ContainsKey(1));
    map[1]["a"] = 5;
    EXPECT_TRUE(map.ContainsKey(1, "a"));
}

}  // namespace
