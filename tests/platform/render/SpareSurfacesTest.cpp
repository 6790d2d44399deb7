#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "harness/Frames.h"
#include "harness/HeapInUse.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpareSurfaces.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

constexpr int kWidth = 1136, kHeight = 640;

// Render textures of one size made and deleted one after another, as windows' stages and the loading screen's saved
// screen are, each drawn into while the renderer is still filling in earlier work, or not. The software renderer holds
// a deleted texture's storage while a finished scene of its own that drew into it waits to be used again, as one does
// that took the drawing while the renderer was still busy with what came before; each new render texture takes the
// storage of the one let go, so the memory at rest is the same whether the renderer was busy or not.
TEST(SpareSurfaces, ARenderTextureLetGoLeavesItsStorageToTheNextOfItsSize) {
    Graphics::Start();
    RenderTexture picture(kWidth, kHeight), elsewhere(kWidth, kHeight), further(kWidth, kHeight);
    const auto drawAndLetGo = [&](bool busy) {
        const auto stage = std::make_unique<RenderTexture>(kWidth, kHeight);
        // Work that the renderer is still filling in when the stage is drawn into.
        for (int layer = 0; layer < 100 && busy; ++layer) Graphics::Blit(&picture, &elsewhere);
        for (int layer = 0; layer < 100 && busy; ++layer) Graphics::Blit(&picture, &further);
        Graphics::Blit(&picture, stage.get());
        Graphics::Blit(stage.get(), &picture);
        Graphics::Finish();
        RunFrames(2);
    };
    // Once first, for what drawing makes only once.
    drawAndLetGo(false);
    drawAndLetGo(true);
    std::vector<double> atRest;
    for (const bool busy : {false, true, false, true, true, false, false}) {
        drawAndLetGo(busy);
        atRest.push_back(HeapInUseMegabytes());
    }
    // A stage's colour and depth at this size are 5.5 MB; the renderer holding a stage's storage would add its colour
    // at least, 2.8 MB. Its own records of what it was asked to draw come in smaller pieces, a scene at a time, more of
    // them the further its threads fall behind, as on a loaded machine: they are held to half that.
    const double colour = kWidth * kHeight * 4.0 / (1024 * 1024);
    EXPECT_LT(std::ranges::max(atRest) - std::ranges::min(atRest), colour / 2);
}

/// Frames stepped and drawn, as the game's are.
void DrawFrames(int count) {
    for (int frame = 0; frame < count; ++frame) World::Step(true);
}

// Storage handed on starts out transparent like new, goes only to a texture of its own size, and is kept for a few
// textures at most, and only until the game has drawn a while without asking for its size.
TEST(SpareSurfaces, StorageHandedOnIsClearKeptForItsSizeAndOnlyForAWhile) {
    Graphics::Start();
    // Whatever the tests before left goes in time, also what they let go of only some seconds after.
    for (int frame = 0; frame < 3 * SpareSurfaces::kFrames && SpareSurfaces::Count() > 0; ++frame) DrawFrames(1);
    ASSERT_EQ(SpareSurfaces::Count(), 0);
    RenderTexture red(64, 32);
    red.Clear(Color::Red());
    {
        RenderTexture stage(64, 32);
        Graphics::Blit(&red, &stage);
        ASSERT_EQ(stage.Read().At(10, 10).r, 255);
    }
    ASSERT_EQ(SpareSurfaces::Count(), 1);
    RenderTexture wider(65, 32);
    wider.Clear(Color::Clear());
    EXPECT_EQ(SpareSurfaces::Count(), 1) << "another size makes its own";
    RenderTexture next(64, 32);
    next.Uploaded();
    const Image read = next.Read();
    EXPECT_EQ(SpareSurfaces::Count(), 0);
    EXPECT_TRUE(std::ranges::all_of(read.Pixels(), [](Pixel pixel) { return pixel.a == 0; }))
        << "what the one before drew shows";

    std::vector<std::unique_ptr<RenderTexture>> alike;
    for (int count = 0; count < SpareSurfaces::kMostOfASize + 2; ++count) {
        alike.push_back(std::make_unique<RenderTexture>(8, 8));
        alike.back()->Clear(Color::Clear());
    }
    alike.clear();
    EXPECT_EQ(SpareSurfaces::Count(), SpareSurfaces::kMostOfASize);
    for (int size = 2; size <= SpareSurfaces::kMost + 2; ++size) RenderTexture(size * 8, 8).Clear(Color::Clear());
    EXPECT_EQ(SpareSurfaces::Count(), SpareSurfaces::kMost);
    RunFrames(SpareSurfaces::kFrames * 2);
    EXPECT_EQ(SpareSurfaces::Count(), SpareSurfaces::kMost) << "frames that draw nothing ask for nothing";
    DrawFrames(SpareSurfaces::kFrames / 2);
    EXPECT_EQ(SpareSurfaces::Count(), SpareSurfaces::kMost);
    DrawFrames(SpareSurfaces::kFrames / 2 + 1);
    EXPECT_EQ(SpareSurfaces::Count(), 0);
}

}  // namespace
}  // namespace engine
