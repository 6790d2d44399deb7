#include <gtest/gtest.h>

#include "client/galaxy/GalaxySceneFixture.h"
#include "platform/render/Graphics.h"
#include "platform/render/gpu/Context.h"

namespace {

using engine::Image;

struct Sight {
    int width = 0;
    int height = 0;
    int zoom = 0;
};

/// How many pixels differ, and by how many levels of a channel at most.
std::pair<int, int> Apart(const Image& one, const Image& other) {
    int pixels = 0, most = 0;
    for (size_t i = 0; i < one.Pixels().size(); ++i) {
        const engine::Pixel p = one.Pixels()[i], q = other.Pixels()[i];
        if (p == q) continue;
        ++pixels;
        most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return {pixels, most};
}

class MapInBands : public testing::TestWithParam<Sight> {};

// A crowd of fields and travelling fleets, panned as the map's figures pan it, with edges unsmoothed as on software GL:
// each frame drawn by four contexts, each a run of the models, is the frame that one context draws, to the byte. The
// frame is drawn once before, so that both take the kept models' pictures as that first drawing left them.
TEST_P(MapInBands, LooksAsDrawnOnOneContext) {
    const auto [width, height, zoom] = GetParam();
    Driver driver;
    const Ref<GalaxyMain> galaxy = ShowCrowdedMap(driver, width, height, zoom);
    engine::Graphics::Start();
    const Ref<Node> rig = galaxy->galaxyCamera;
    const auto capture = [](int contexts) {
        engine::Graphics::Quality() = {
            .smoothEdges = false, .imageEffects = false, .drawingContexts = contexts, .bandedTriangles = 0};
        return engine::Graphics::Capture();
    };
    int differ = 0, most = 0;
    for (int frame = 0; frame < 6; ++frame) {
        rig->SetPosition(rig->Position() + Vec3{0.5f, 0, 0.15f});
        driver.Wait(0.02);
        capture(1);
        const Image one = capture(1);
        const auto [pixels, levels] = Apart(one, capture(4));
        EXPECT_GT(engine::Graphics::LastFrame().slowestBandMs, 0) << "nothing was shared";
        differ = std::max(differ, pixels);
        most = std::max(most, levels);
    }
    ASSERT_GE(engine::gpu::Context::Workers(), 1);
    EXPECT_EQ(differ, 0) << "by up to " << most << " levels";
}

INSTANTIATE_TEST_SUITE_P(Sights, MapInBands,
                         testing::Values(Sight{1136, 640, 2}, Sight{2400, 1080, 2}, Sight{1136, 640, 3},
                                         Sight{2400, 1080, 1}),
                         [](const auto& info) {
                             return fmt::format("{}x{}_zoom{}", info.param.width, info.param.height, info.param.zoom);
                         });

}  // namespace
