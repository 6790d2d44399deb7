/*
 * Checks how a sky is read from a material, how the current one is swapped, and that a painted sky
 * looks the same however it came to be painted. The picture tests build a stage with a camera and
 * a sky, capture it, and compare it with a later capture of an equal stage. In between they show
 * four skies of other seeds, so that the later picture can't simply come from the sky remembered
 * from the first.
 */
#include <gtest/gtest.h>

#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/Skybox.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

namespace {

// Pixels must be equal exactly. The first difference ends this function, but not the test that
// called it.
void ExpectSame(const engine::Image& shown, const engine::Image& expected) {
    ASSERT_EQ(shown.Width(), expected.Width());
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) ASSERT_EQ(shown.At(x, y), expected.At(x, y)) << x << ", " << y;
    }
}

TEST(Skybox, AMaterialDescribesTheSkyAndWhatItLacksKeepsTheDefault) {
    engine::Material material;
    material.SetColor("_Space", Color::Rgb(0x010203));
    material.SetFloat("_Density", 0.25f);
    material.SetFloat("_Seed", 7);
    const engine::Sky sky = engine::Skybox::SkyOf(material);
    EXPECT_EQ(sky.space, Color::Rgb(0x010203));
    EXPECT_FLOAT_EQ(sky.density, 0.25f);
    EXPECT_EQ(sky.seed, 7);
    // Nothing was set for these two, so they must equal those of a Sky made with its defaults.
    EXPECT_EQ(sky.cloud, engine::Sky().cloud);
    EXPECT_EQ(sky.stars, engine::Sky().stars);
}

TEST(Skybox, ASkyIsSwappedAndTheOneBeforeIsPutBack) {
    // Held through the swap so that the same material can be put back, which also leaves later
    // tests the sky they would have had.
    const Ref<engine::Material> before = engine::Skybox::Current();
    const Ref<engine::Material> own = engine::Material::Lit();
    engine::Skybox::Set(own);
    EXPECT_EQ(engine::Skybox::Current(), own);
    engine::Skybox::Set(before);
    EXPECT_EQ(engine::Skybox::Current(), before);
}

TEST(Sky, OnePaintedAheadOnOtherCoresLooksAsOnePaintedWhenFirstSeen) {
    engine::Screen::SetSize(64, 48);
    const auto show = [](int seed) {
        return engine::Templates::Build({"sky.xml", fmt::format(R"(<Node><Camera name="Camera" clear="backdrop"/>
            <Sky name="Sky" seed="{}" stars="300"/></Node>)",
                                                                seed)})
            ->Clone();
    };
    Ref<Node> stage = show(5);
    const engine::Image onDemand = engine::Graphics::Capture();
    stage->DestroyNow();
    // Four other skies push the first out of those remembered; with GL running, each is painted ahead.
    for (int seed = 10; seed < 14; ++seed) show(seed)->DestroyNow();
    stage = show(5);
    const engine::Image ahead = engine::Graphics::Capture();
    ExpectSame(ahead, onDemand);
}

// The stars' quads are kept while the camera stands still; a turn makes them again, as a sky first seen there would.
TEST(Sky, ItsStarsFollowATurnOfTheCameraAsASkyFirstSeenThereShowsThem) {
    engine::Screen::SetSize(64, 48);
    const auto show = [](int seed, Vec3 degrees) {
        Ref<Node> stage = engine::Templates::Build({"sky.xml", fmt::format(R"(<Node><Camera name="Camera"
            clear="backdrop"/><Sky name="Sky" seed="{}" stars="3000"/></Node>)",
                                                                           seed)})
                              ->Clone();
        // The camera is turned before anything is captured, so the first picture of a stage
        // already looks this way.
        stage->Child("Camera")->SetEuler(degrees);
        return stage;
    };
    const Vec3 first{0, 20, 0}, turned{10, 35, 0};
    Ref<Node> stage = show(7, turned);
    // The picture to match later: a sky that has never been seen from any other angle.
    const engine::Image seenFirstTurned = engine::Graphics::Capture();
    stage->DestroyNow();
    // Four other skies push it out of those remembered, so that the next is made afresh.
    for (int seed = 20; seed < 24; ++seed) show(seed, first)->DestroyNow();
    stage = show(7, first);
    const engine::Image still = engine::Graphics::Capture();
    // Captured again with the camera at rest, when the kept quads are drawn.
    ExpectSame(engine::Graphics::Capture(), still);
    stage->Child("Camera")->SetEuler(turned);
    ExpectSame(engine::Graphics::Capture(), seenFirstTurned);
    stage->Child("Camera")->SetEuler(first);
    // Turning back must bring back the first picture too, with nothing left over from the turned
    // view.
    ExpectSame(engine::Graphics::Capture(), still);
}

}  // namespace
