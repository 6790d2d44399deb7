#include <gtest/gtest.h>

#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/KeptLayers.h"
#include "platform/render/Screen.h"
#include "platform/render/model/ModelPictures.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

/// Opaque models, some kept as pictures, under a sky, with a layer at the far plane and a star field under it, and a
/// see-through layer over the screen, both of which may be kept as pictures, and see-through and additive things.
std::string World() {
    std::string world = R"(<Node>
      <Camera name="Camera" tag="MainCamera" position="0 40 -70" rotation="30 0 0" fieldOfView="50" clear="backdrop"/>
      <Sky seed="5" stars="300"/>
      <Mesh scale="200" rotation="90 0 0" position="0 -3 0" order="-5"><Material behind="true" depthTest="false" keep="5">
        vec4 Shade() { return vec4(0.0, 0.05, 0.1, 0.4) * (0.5 + 0.5 * sin(vWorld.x)); }</Material></Mesh>
      <StarField position="0 -2 0" cell="3" pixels="1.4" brightness="1.4" tint="CFE2FF"/>
      <Mesh scale="300" position="0 20 60" order="-3"><Material blend="additive" depthTest="false" keep="5">
        vec4 Shade() { return vec4(0.05, 0.0, 0.08, 0.0) * (1.0 + sin(vWorld.x * 0.1)); }</Material></Mesh>
      <Mesh scale="6" position="-20 6 -10" color="FF8040" blend="opaque"/>
      <Line points="-40 2 -30; 0 10 0; 40 2 30" width="1.5" pattern="solid" color="FF40FF"/>)";
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 10; ++column) {
            world += fmt::format(
                R"(<Model source="Models/Ships/Frigate" kept="{}" position="{} 0 {}" rotation="0 {} 0" scale="1.5"/>)",
                row % 2 == 0, column * 10 - 45, row * 8 - 20, (row * 10 + column) * 37);
        }
    }
    for (int i = 0; i < 30; ++i) {
        world += fmt::format(R"(<Billboard size="3" position="{} 8 {}" color="40FF4080"/>)", i * 2 - 30, i);
        world +=
            fmt::format(R"(<Billboard size="4" position="{} 12 {}" pattern="spark" blend="additive" color="FFD080"/>)",
                        i * 3 - 45, -i);
    }
    return world + "</Node>";
}

struct Case {
    const char* name;
    bool smoothEdges = false;
};

class LayersFirst : public testing::TestWithParam<Case> {};

/// Drawing the layers that cover the screen before the opaque things, so that the renderer paints them while the
/// models are set up, gives the pixels that drawing them behind the opaque things gives: the opaque things cover them.
TEST_P(LayersFirst, DrawTheSamePixelsAsLayersBehindTheOpaqueThings) {
    Screen::SetSize(1136, 640);
    Graphics::Start();
    const Ref<Node> world = Templates::Build({"LayersFirst.xml", World()})->Clone();
    const Ref<Node> camera = world->Child("Camera");
    Graphics::Quality() = {.smoothEdges = GetParam().smoothEdges, .imageEffects = false};
    // The view moves in the first two frames, which draw the kept layers as they are; the third paints their pictures,
    // which keeps the far layer behind the opaque things for that frame, and the fourth shows them again.
    const auto frames = [&](bool layersFirst) {
        Graphics::LayersFirst() = layersFirst;
        std::vector<Image> drawn;
        for (const float x : {0.0f, 0.5f, 0.5f, 0.5f}) {
            camera->SetPosition({x, 40, -70});
            drawn.push_back(Graphics::Capture());
        }
        return drawn;
    };
    const int painted = ModelPictures::Painted(), kept = KeptLayers::Drawn() + KeptLayers::Reused();
    const std::vector<Image> behind = frames(false);
    const std::vector<Image> first = frames(true);
    Graphics::LayersFirst().reset();
    if (!GetParam().smoothEdges) EXPECT_GT(ModelPictures::Painted(), painted) << "no model was kept as a picture";
    EXPECT_GE(KeptLayers::Drawn() + KeptLayers::Reused() - kept, 8) << "the layers were not kept";
    for (size_t frame = 0; frame < behind.size(); ++frame) {
        ASSERT_EQ(behind[frame].Pixels().size(), first[frame].Pixels().size());
        size_t differ = 0;
        for (size_t i = 0; i < behind[frame].Pixels().size(); ++i)
            differ += !(behind[frame].Pixels()[i] == first[frame].Pixels()[i]);
        EXPECT_EQ(differ, 0u) << "frame " << frame;
    }
    Graphics::Quality() = {};
    world->DestroyNow();
}

/// Where several contexts share the opaque things, only the pictures' quads go before the shares, and the layers follow
/// them; the frames are those of one context with the layers behind the opaque things, to the byte.
TEST(LayersFirst, GiveTheSamePixelsOnSeveralContextsAfterTheShares) {
    Screen::SetSize(1136, 640);
    Graphics::Start();
    const Ref<Node> world = Templates::Build({"LayersFirstShared.xml", World()})->Clone();
    const Ref<Node> camera = world->Child("Camera");
    const auto frames = [&](int contexts, bool layersFirst) {
        Graphics::Quality() = {
            .smoothEdges = false, .imageEffects = false, .drawingContexts = contexts, .bandedTriangles = 0};
        Graphics::LayersFirst() = layersFirst;
        std::vector<Image> drawn;
        for (const float x : {0.0f, 0.5f, 0.5f, 0.5f}) {
            camera->SetPosition({x, 40, -70});
            drawn.push_back(Graphics::Capture());
        }
        Graphics::LayersFirst().reset();
        return drawn;
    };
    const std::vector<Image> behind = frames(1, false);
    const int painted = ModelPictures::Painted();
    const std::vector<Image> shared = frames(4, true);
    EXPECT_GT(ModelPictures::Painted(), painted) << "no model was kept as a picture";
    EXPECT_GT(Graphics::LastFrame().slowestBandMs, 0) << "nothing was shared";
    for (size_t frame = 0; frame < behind.size(); ++frame) {
        ASSERT_EQ(behind[frame].Pixels().size(), shared[frame].Pixels().size());
        size_t differ = 0;
        for (size_t i = 0; i < behind[frame].Pixels().size(); ++i)
            differ += !(behind[frame].Pixels()[i] == shared[frame].Pixels()[i]);
        EXPECT_EQ(differ, 0u) << "frame " << frame;
    }
    Graphics::Quality() = {};
    world->DestroyNow();
}

INSTANTIATE_TEST_SUITE_P(Edges, LayersFirst, testing::Values(Case{"Unsmoothed", false}, Case{"Smoothed", true}),
                         [](const testing::TestParamInfo<Case>& each) { return each.param.name; });

}  // namespace
}  // namespace engine
