#include <gtest/gtest.h>

#include "client/galaxy/GalaxySceneFixture.h"
#include "platform/render/Graphics.h"
#include "platform/render/KeptLayers.h"
#include "platform/render/effects/ImageEffect.h"
#include "platform/scene/Templates.h"

namespace {

using engine::Image;

/// The pixels where two pictures differ, less those at the edge of such a place, whose smoothed edges may take in
/// what lies behind.
std::vector<bool> InsideOfDifference(const Image& with, const Image& without) {
    const int width = with.Width(), height = with.Height();
    std::vector<bool> differs(with.Pixels().size());
    for (size_t i = 0; i < differs.size(); ++i) differs[i] = !(with.Pixels()[i] == without.Pixels()[i]);
    std::vector<bool> inside(differs.size());
    for (int y = 1; y + 1 < height; ++y) {
        for (int x = 1; x + 1 < width; ++x) {
            const int i = y * width + x;
            inside[i] = differs[i] && differs[i - 1] && differs[i + 1] && differs[i - width] && differs[i + width];
        }
    }
    return inside;
}

struct Count {
    int pixels = 0;
    int changed = 0;
};

Count Compare(const std::vector<bool>& where, const Image& a, const Image& b) {
    Count count;
    for (size_t i = 0; i < where.size(); ++i) {
        if (!where[i]) continue;
        ++count.pixels;
        count.changed += !(a.Pixels()[i] == b.Pixels()[i]);
    }
    return count;
}

// The gas, the stars and the ground grid lie below everything on the map: a rock half sunk through the ground looks
// the same with them and without them, whether they are drawn or their kept picture is laid over the screen.
TEST_F(GalaxyScene, TheLayersBelowTheMapLeaveWhatStandsOnItUntouched) {
    ZoomTo(1);
    const Ref<Node> camera = Node::FindInWorld("Galaxy_Camera/CameraObj");
    ASSERT_TRUE(camera);
    for (const Ref<engine::ImageEffect>& effect : camera->GetComponents<engine::ImageEffect>())
        effect->SetEnabled(false);
    const Ref<Node> rig = Node::FindInWorld("Galaxy_Camera");
    const Ref<Node> rock = engine::Templates::Build({"Rock.xml", R"(<Mesh name="Rock" scale="9">
        <Material blend="opaque" twoSided="true" _Color="#7A4A30"/></Mesh>)"})
                               ->Clone(Node::FindInWorld("MovingObjs"));
    // Upright before the camera, so that its lower half is below the ground.
    rock->SetPosition(rig->Position() + Vec3(3, 0, 0));
    rock->SetRotation(camera->Rotation());
    std::vector<Ref<Node>> layers;
    for (const char* path : {"Space/DeepSpace", "Space/FarStars", "Space/NearStars", "Galaxy_ground/grid/planeHex"}) {
        layers.push_back(Node::FindInWorld(path));
        ASSERT_TRUE(layers.back()) << path;
    }
    const auto showLayers = [&](bool shown) {
        for (const Ref<Node>& layer : layers) layer->SetActive(shown);
    };

    const Image drawn = engine::Graphics::Capture();
    const int painted = engine::KeptLayers::Drawn();
    const Image kept = engine::Graphics::Capture();
    EXPECT_GT(engine::KeptLayers::Drawn(), painted) << "the second picture lays the kept one over the screen";
    showLayers(false);
    const Image bare = engine::Graphics::Capture();
    rock->SetActive(false);
    const Image empty = engine::Graphics::Capture();

    const Count elsewhere = Compare(std::vector<bool>(bare.Pixels().size(), true), drawn, bare);
    EXPECT_GT(elsewhere.changed, elsewhere.pixels / 20) << "the layers show where nothing stands";
    const std::vector<bool> covered = InsideOfDifference(bare, empty);
    const Count onDrawn = Compare(covered, drawn, bare), onKept = Compare(covered, kept, bare);
    EXPECT_GT(onDrawn.pixels, 20000);
    EXPECT_EQ(onDrawn.changed, 0);
    EXPECT_EQ(onKept.changed, 0);
    rock->Destroy();
}

}  // namespace
