#include <gtest/gtest.h>

#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/Skybox.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

namespace {

TEST(Skybox, AMaterialDescribesTheSkyAndWhatItLacksKeepsTheDefault) {
    engine::Material material;
    material.SetColor("_Space", Color::Rgb(0x010203));
    material.SetFloat("_Density", 0.25f);
    material.SetFloat("_Seed", 7);
    const engine::Sky sky = engine::Skybox::SkyOf(material);
    EXPECT_EQ(sky.space, Color::Rgb(0x010203));
    EXPECT_FLOAT_EQ(sky.density, 0.25f);
    EXPECT_EQ(sky.seed, 7);
    EXPECT_EQ(sky.cloud, engine::Sky().cloud);
    EXPECT_EQ(sky.stars, engine::Sky().stars);
}

TEST(Skybox, ASkyIsSwappedAndTheOneBeforeIsPutBack) {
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
    ASSERT_EQ(ahead.Width(), onDemand.Width());
    for (int y = 0; y < ahead.Height(); ++y) {
        for (int x = 0; x < ahead.Width(); ++x) ASSERT_EQ(ahead.At(x, y), onDemand.At(x, y)) << x << ", " << y;
    }
}

}  // namespace
