#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Figure.h"
#include "SlowFrames.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "client/hud/MainUIMgr.h"
#include "driver/Driver.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/WindowFrames.h"
#include "platform/render/model/ModelPictures.h"
#include "platform/scene/World.h"
#include "platform/ui/text/GlyphCache.h"

namespace {

constexpr int kFrames = 300;
constexpr int kLevel2 = 2;

/// The galaxy map at a zoom level over a crowded neighbourhood: 2,000 more fields and 300 marches around the base,
/// packed four cells apart within the nearest zoom's load range, so that the map holds all of them at every zoom. The
/// map makes a few objects a frame; the figures start once it has made them all.
Ref<GalaxyMain> ShowCrowdedMap(Driver& driver, int zoom = kLevel2) {
    driver.Play("until HeliumPlant\n wait 2\n core NeighbourLife 0\n core Crowd 2000 300 11 4 11");
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    const auto held = [&] { return galaxy->GetMapObjectCount() + galaxy->GetMarchObjectCount(); };
    int before = -1;
    for (int i = 0; i < 40 && held() != before; ++i) {
        before = held();
        driver.Wait(2);
    }
    galaxy->SetCamToZoomLevel(zoom);
    driver.Wait(2);
    return galaxy;
}

/// One frame of a slow pan that sweeps a few load ranges to and fro, so that queries, creation and recycling go on.
/// FARHOLD_CROWDED_PAN=1 sweeps only the crowded stretch at its start, the first 55 frames' way, to and fro, so that
/// every frame of a figure is one of those that set zoom 1's p99.
void Pan(const Ref<GalaxyMain>& galaxy, int frame) {
    constexpr int kSweep = 240;
    constexpr int kCrowdedSweep = 55;
    constexpr float kStep = 0.5f;
    const Ref<Node> rig = galaxy->galaxyCamera;
    static const bool crowded = [] {
        const char* chosen = std::getenv("FARHOLD_CROWDED_PAN");
        return chosen && *chosen && std::string_view(chosen) != "0";
    }();
    const float direction = (frame / (crowded ? kCrowdedSweep : kSweep)) % 2 == 0 ? 1.0f : -1.0f;
    rig->SetPosition(rig->Position() + Vec3{kStep * direction, 0, kStep * 0.3f * direction});
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<size_t>(share * static_cast<double>(samples.size() - 1));
    return samples.at(at);
}

/// The processor time that all threads of the process have used, in milliseconds.
double ProcessMilliseconds() {
    return static_cast<double>(std::clock()) * 1e3 / CLOCKS_PER_SEC;
}

/// Times whole frames of the map, logic and drawing, after some that compile the shaders and paint the sky. Reports
/// the 99th percentile of the frame times as `PREFIX.p99_ms`, as `PREFIX.cpu_ms` the processor time of a frame
/// summed over all threads, the software renderer's included, which a shared machine changes much less than the time,
/// as `PREFIX.main_ms` that of this thread alone, and as `PREFIX.draw_main_ms` the part of that spent drawing.
void TimeMapFrames(benchmark::State& state, const std::string& prefix, const std::function<void()>& logic) {
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    double drawing = 0, drawingWall = 0, waiting = 0, calls = 0, triangles = 0, band = 0, allocations = 0;
    SlowFrames slow(prefix);
    // As the game presents its frames late, the wait for a frame's pixels follows the next frame's logic.
    const auto finish = [&] {
        const engine::FrameTally::Scope timed("frame: finish");
        const auto waitStart = std::chrono::steady_clock::now();
        engine::Graphics::Finish();
        waiting += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - waitStart).count();
    };
    const auto step = [&] {
        {
            const engine::FrameTally::Scope timed("frame: logic");
            logic();
            engine::World::Step();
        }
        // As the game does, once the first camera has gathered what it draws.
        engine::WindowFrames::BeforeNextDrawing(finish);
        const engine::FrameTally::Scope timed("frame: drawing");
        const double drawStart = engine::ThreadCpuMs();
        const auto drawWallStart = std::chrono::steady_clock::now();
        const size_t allocationsBefore = AllocationCount();
        engine::Graphics::DrawFrame(&screen);
        allocations += static_cast<double>(AllocationCount() - allocationsBefore);
        drawing += engine::ThreadCpuMs() - drawStart;
        drawingWall +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawWallStart).count();
        engine::FrameTally::Count("frame: thousand triangles", engine::Graphics::LastFrame().triangles / 1e3);
        engine::FrameTally::Count("frame: draw calls", engine::Graphics::LastFrame().drawCalls);
        calls += engine::Graphics::LastFrame().drawCalls;
        triangles += engine::Graphics::LastFrame().triangles;
        band += engine::Graphics::LastFrame().slowestBandMs;
    };
    for (int i = 0; i < 5; ++i) step();
    std::vector<double> samples;
    const DrawTimes timed(state, prefix);
    const double processStart = ProcessMilliseconds(), mainStart = engine::ThreadCpuMs();
    const RendererTally renderer;
    const int painted = engine::ModelPictures::Painted(), reused = engine::ModelPictures::Reused();
    const double shownPixels = engine::ModelPictures::ShownPixels();
    const engine::Texture& glyphs = *ui::GlyphCache::Get().GetTexture();
    const long glyphSends = glyphs.Sends();
    const double glyphSendMs = glyphs.SendMs();
    drawing = drawingWall = waiting = calls = triangles = band = allocations = 0;
    slow.Restart();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double mainBefore = slow.Wanted() ? engine::ThreadCpuMs() : 0;
        step();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (slow.Wanted()) slow.Frame(samples.back(), engine::ThreadCpuMs() - mainBefore);
    }
    engine::Graphics::Finish();
    state.counters[prefix + ".cpu_ms"] = (ProcessMilliseconds() - processStart) / static_cast<double>(samples.size());
    state.counters[prefix + ".main_ms"] = (engine::ThreadCpuMs() - mainStart) / static_cast<double>(samples.size());
    // Of `cpu_ms`, the software renderer's own threads: the pixels of the frame.
    renderer.Report(state, prefix, static_cast<double>(samples.size()));
    state.counters[prefix + ".draw_main_ms"] = drawing / static_cast<double>(samples.size());
    // The time that drawing took on the clock, and the wait for the renderer to finish the last frame's pixels, as
    // the drawing begins (left out of `draw_wall_ms`).
    state.counters[prefix + ".draw_wall_ms"] = (drawingWall - waiting) / static_cast<double>(samples.size());
    state.counters[prefix + ".finish_ms"] = waiting / static_cast<double>(samples.size());
    // Allocations of this thread in the drawing of a frame.
    state.counters[prefix + ".draw_allocs"] = allocations / static_cast<double>(samples.size());
    // Drawn in bands, the slowest band's processor time: what the drawing takes with a free core for each band.
    state.counters[prefix + ".band_ms"] = band / static_cast<double>(samples.size());
    state.counters[prefix + ".mean_draw_calls"] = calls / static_cast<double>(samples.size());
    state.counters[prefix + ".mean_triangles"] = triangles / static_cast<double>(samples.size());
    state.counters[prefix + ".p99_ms"] = Percentile(samples, 0.99);
    // The kept pictures of models painted again, and those shown as they were, a frame.
    const auto frames = static_cast<double>(samples.size());
    state.counters[prefix + ".pictures_painted"] = (engine::ModelPictures::Painted() - painted) / frames;
    state.counters[prefix + ".pictures_reused"] = (engine::ModelPictures::Reused() - reused) / frames;
    // The pixels that the quads showing them cover a frame, in thousands.
    state.counters[prefix + ".picture_kpixels"] = (engine::ModelPictures::ShownPixels() - shownPixels) / frames / 1e3;
    // The glyph page's changes sent to the graphics card a frame, and their time on the clock.
    state.counters[prefix + ".glyph_sends"] = static_cast<double>(glyphs.Sends() - glyphSends) / frames;
    state.counters[prefix + ".glyph_send_ms"] = (glyphs.SendMs() - glyphSendMs) / frames;
    if (const char* shot = std::getenv("FARHOLD_FIGURE_SHOT"); shot && *shot) screen.Read().SavePng(shot);
}

/// The fights that the map's battle manager has had a report of within its last two seconds, each pair of foes once.
int LiveFights() {
    GalaxyBattleManager& manager = GalaxyBattleManager::Instance();
    std::set<std::pair<int64_t, int64_t>> fights;
    for (const auto& [fighter, foe] : manager.GetGalaxyBattleTargetMap()) {
        if (manager.IsAtk(fighter)) fights.insert(std::minmax(fighter, foe));
    }
    return static_cast<int>(fights.size());
}

}  // namespace

FIGURE_ONCE(GalaxyLogic, "galaxy.logic_ms", 2000) {
    Driver driver;
    const Ref<GalaxyMain> galaxy = ShowCrowdedMap(driver);
    int frame = 0;
    state.counters["galaxy.objects"] = galaxy->GetMapObjectCount();
    state.counters["galaxy.marches"] = galaxy->GetMarchObjectCount();
    const size_t allocations = AllocationCount();
    for (auto _ : state) {
        Pan(galaxy, frame++);
        engine::World::Step();
    }
    // Allocations of a step, with the queries, creation and recycling that the pan brings.
    state.counters["galaxy.logic_allocs"] =
        static_cast<double>(AllocationCount() - allocations) / static_cast<double>(frame);
}

/// Whole frames of the panned map at a zoom level, with what it holds: `PREFIX.frame_ms` and its kin.
void GalaxyFrames(benchmark::State& state, const std::string& prefix, int zoom) {
    Driver driver;
    // As in the game, the drawing context is there before the map opens, so that what the opening sends is sent then.
    engine::Graphics::Start();
    const Ref<GalaxyMain> galaxy = ShowCrowdedMap(driver, zoom);
    state.counters[prefix + ".objects"] = galaxy->GetMapObjectCount();
    state.counters[prefix + ".marches"] = galaxy->GetMarchObjectCount();
    state.counters[prefix + ".zoom"] = galaxy->GetCurrZoomLevel();
    int frame = 0;
    TimeMapFrames(state, prefix, [&] { Pan(galaxy, frame++); });
    state.counters[prefix + ".draw_calls"] = engine::Graphics::LastFrame().drawCalls;
    state.counters[prefix + ".triangles"] = engine::Graphics::LastFrame().triangles;
}

FIGURE_ONCE(GalaxyFrame, "galaxy.frame_ms", kFrames) {
    GalaxyFrames(state, "galaxy", kLevel2);
}

FIGURE_ONCE(GalaxyFrameZoom1, "galaxy.z1.frame_ms", kFrames) {
    GalaxyFrames(state, "galaxy.z1", 1);
}

FIGURE_ONCE(GalaxyFrameZoom3, "galaxy.z3.frame_ms", kFrames) {
    GalaxyFrames(state, "galaxy.z3", 3);
}

FIGURE_ONCE(GalaxyFrameZoom4, "galaxy.z4.frame_ms", kFrames) {
    GalaxyFrames(state, "galaxy.z4", 4);
}

// The map at zoom level 1 over ten fights of neighbours' fleets with pirates, in two rows just below the base. Each is
// a fight of the offline core's, which sends a report of every round on its own clock; the map shows their fire,
// numbers, bars and explosions. The fights last longer than the frames that are timed.
FIGURE_ONCE(BattleFrame, "battle.frame_ms", kFrames) {
    constexpr int kFights = 10;
    Driver driver;
    driver.Play("until HeliumPlant\n wait 2\n core NeighbourLife 0");
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    galaxy->SetCamToZoomLevel(1);
    driver.Wait(2);
    driver.Core("Fights", {std::to_string(kFights), "0", "-3"});
    driver.WaitFor("ten fights", [] { return LiveFights() == kFights; }, 30);
    int fewest = kFights;
    TimeMapFrames(state, "battle", [&] { fewest = std::min(fewest, LiveFights()); });
    state.counters["battle.fights"] = fewest;
    state.counters["battle.zoom"] = galaxy->GetCurrZoomLevel();
    state.counters["battle.draw_calls"] = engine::Graphics::LastFrame().drawCalls;
    state.counters["battle.triangles"] = engine::Graphics::LastFrame().triangles;
}
