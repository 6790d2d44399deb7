#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/effects/Skybox.h"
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

}  // namespace
