#include <algorithm>
#include <chrono>
#include <vector>

#include "Figure.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace {

constexpr int kFrames = 300;
constexpr int kLevel2 = 2;

/// The galaxy map at zoom level 2 over a crowded neighbourhood: 2,000 more objects and 300 marches around the base, as
/// many as fit one to a tile near its load range.
Ref<GalaxyMain> ShowCrowdedMap(Driver& driver) {
    driver.Play("until HeliumPlant\n wait 2\n core NeighbourLife 0\n core Crowd 2000 300 26");
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    galaxy->SetCamToZoomLevel(kLevel2);
    driver.Wait(5);
    return galaxy;
}

/// One frame of a slow pan that sweeps a few load ranges to and fro, so that queries, creation and recycling go on.
void Pan(const Ref<GalaxyMain>& galaxy, int frame) {
    constexpr int kSweep = 240;
    constexpr float kStep = 0.5f;
    const Ref<Node> rig = galaxy->galaxyCamera;
    const float direction = (frame / kSweep) % 2 == 0 ? 1.0f : -1.0f;
    rig->SetPosition(rig->Position() + Vec3{kStep * direction, 0, kStep * 0.3f * direction});
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<size_t>(share * static_cast<double>(samples.size() - 1));
    return samples.at(at);
}

}  // namespace

FIGURE_ONCE(GalaxyLogic, "galaxy.logic_ms", 2000) {
    Driver driver;
    const Ref<GalaxyMain> galaxy = ShowCrowdedMap(driver);
    int frame = 0;
    state.counters["galaxy.objects"] = galaxy->GetMapObjectCount();
    state.counters["galaxy.marches"] = galaxy->GetMarchObjectCount();
    for (auto _ : state) {
        Pan(galaxy, frame++);
        engine::World::Step();
    }
}

FIGURE_ONCE(GalaxyFrame, "galaxy.frame_ms", kFrames) {
    Driver driver;
    const Ref<GalaxyMain> galaxy = ShowCrowdedMap(driver);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    int frame = 0;
    const auto step = [&] {
        Pan(galaxy, frame++);
        engine::World::Step();
        engine::Graphics::DrawFrame(&screen);
        engine::Graphics::Finish();
    };
    // The first frames compile the shaders and paint the sky.
    for (int i = 0; i < 5; ++i) step();
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["galaxy.p99_ms"] = Percentile(samples, 0.99);
}
