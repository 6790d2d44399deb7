#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/render/Pattern.h"

using namespace engine;

namespace {

int Step(const Pixel& a, const Pixel& b) {
    return std::max(std::abs(a.r - b.r), std::abs(a.g - b.g));
}

}  // namespace

// Shaders tile the clouds over the whole map, so the picture must run on across its edges as smoothly as it does
// inside, and both channels must really vary.
TEST(Pattern, CloudsTileWithoutASeam) {
    const Image& clouds = PatternTexture(Pattern::Clouds)->Pixels();
    const int side = clouds.Width();
    ASSERT_EQ(side, clouds.Height());
    int inside = 0, seam = 0, lowest = 255, highest = 0;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j + 1 < side; ++j) {
            inside = std::max(
                {inside, Step(clouds.At(j, i), clouds.At(j + 1, i)), Step(clouds.At(i, j), clouds.At(i, j + 1))});
            lowest = std::min({lowest, int{clouds.At(i, j).r}, int{clouds.At(i, j).g}});
            highest = std::max({highest, int{clouds.At(i, j).r}, int{clouds.At(i, j).g}});
        }
        seam = std::max(
            {seam, Step(clouds.At(side - 1, i), clouds.At(0, i)), Step(clouds.At(i, side - 1), clouds.At(i, 0))});
    }
    EXPECT_LE(seam, inside);
    EXPECT_LT(lowest, 70);
    EXPECT_GT(highest, 185);
}

// One pixel a cell: neighbours are unrelated, and the channels are too.
TEST(Pattern, ScatterGivesEachCellItsOwnValues) {
    const Ref<Texture> scatter = PatternTexture(Pattern::Scatter);
    const Image& values = scatter->Pixels();
    int same = 0, under = 0;
    for (int y = 0; y < values.Height(); ++y) {
        for (int x = 0; x + 1 < values.Width(); ++x) {
            const Pixel& pixel = values.At(x, y);
            same += pixel == values.At(x + 1, y);
            under += pixel.r < 115;
        }
    }
    const int cells = values.Height() * (values.Width() - 1);
    EXPECT_EQ(same, 0);
    EXPECT_NEAR(static_cast<double>(under) / cells, 0.45, 0.02);
    EXPECT_NE(values.At(3, 5).r, values.At(3, 5).g);
}
