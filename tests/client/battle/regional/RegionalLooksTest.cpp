/*
 * Puts four battle materials on the meshes of a small stage, adds a shield and a tracer effect,
 * and runs a step so that they are drawn in one picture. The checks cover that the materials and
 * the tracer's line are found and that the captured picture has the screen's width; no pixel
 * colour is compared. Both effects are cloned with the stage as parent, so destroying the stage at
 * the end clears the whole scene.
 */
#include <gtest/gtest.h>

#include "client/ui/widgets/Parts.h"
#include "platform/render/Drawable.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/Templates.h"
#include "support/CoreTest.h"

namespace {

using engine::Node;

class RegionalLooks : public CoreTest {};

// Every shader of the regional battle's own looks is drawn once: one that does not compile logs an error.
TEST_F(RegionalLooks, TheBattlesShadersCompile) {
    engine::Screen::SetSize(100, 100);
    const Ref<Node> stage = engine::Templates::Build({"Looks.xml", R"(<Node>
        <Camera name="Camera" position="0 0 -100" orthographic="true" orthographicSize="50" clear="color"
                background="000000"/>
        <Mesh name="M0" scale="10" position="-30 30 0"/><Mesh name="M1" scale="10" position="-10 30 0"/>
        <Mesh name="M2" scale="10" position="10 30 0"/><Mesh name="M3" scale="10" position="30 30 0"/>
        </Node>)"})
                                ->Clone();
    const char* materials[] = {"RegionalWar/Materials/mat_home_smoke", "RegionalWar/Materials/mat_home_fire",
                               "Effect/StarWarEffect/Materials/mat_buff_01",
                               "Effect/StarWarEffect/Materials/mat_skill_use_01"};
    // The index picks both the material and the mesh, so i = 2 puts mat_buff_01 on M2. A fifth
    // material needs a mesh M4 in the template and a higher bound here.
    for (int i = 0; i < 4; ++i) {
        const Ref<engine::Material> material = LoadPart<engine::Material>(materials[i]);
        ASSERT_TRUE(material) << materials[i];
        stage->Child<engine::Drawable>("M" + std::to_string(i))->SetMaterial(material);
    }
    const Ref<Node> shield = LoadPart("Effect/StarWarEffect/Prefabs/fx_shield_rotate")->Clone(stage);
    shield->SetLocalScale(20);
    const Ref<Node> shot = LoadPart("Effect/StarWarEffect/Prefabs/fx_boss_cannon_tracer")->Clone(stage);
    const Ref<engine::Line> tracer = shot->FindInChildren<engine::Line>(true);
    ASSERT_TRUE(tracer);
    tracer->points = {{-40, -30, 0}, {40, -30, 0}};
    tracer->OwnMaterial()->SetFloat("_XClip", 1);
    Step();
    EXPECT_EQ(engine::Graphics::Capture().Width(), 100);
    stage->DestroyNow();
}

}  // namespace
