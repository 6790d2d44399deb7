#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "Figure.h"
#include "client/home/MyHome.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/WindowFrames.h"
#include "platform/scene/World.h"

namespace {

constexpr int kFrames = 300;

void ShowFullBase(Driver& driver) {
    driver.Play("until HeliumPlant\n wait 2\n core BuildAll 10");
    MyHome::instance->UpdateFromSequence();
    driver.Wait(5);
}

void TimeFrames(benchmark::State& state, std::string_view prefix, bool imageEffects) {
    Driver driver;
    ShowFullBase(driver);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = imageEffects};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    double waiting = 0, drawingWall = 0, band = 0;
    // As the game presents its frames late, the wait for a frame's pixels follows the next frame's logic.
    const auto finish = [&] {
        const auto waitStart = std::chrono::steady_clock::now();
        engine::Graphics::Finish();
        waiting += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - waitStart).count();
    };
    const auto frame = [&] {
        engine::World::Step();
        // As the game does, once the first camera has gathered what it draws.
        engine::WindowFrames::BeforeNextDrawing(finish);
        const auto drawStart = std::chrono::steady_clock::now();
        engine::Graphics::DrawFrame(&screen);
        drawingWall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart).count();
        band += engine::Graphics::LastFrame().slowestBandMs;
    };
    // The first frames compile the shaders and paint the sky.
    for (int i = 0; i < 5; ++i) frame();
    const DrawTimes timed(state, std::string(prefix));
    const std::clock_t start = std::clock();
    const double mainStart = engine::ThreadCpuMs();
    const RendererTally renderer;
    waiting = drawingWall = band = 0;
    for (auto _ : state) frame();
    engine::Graphics::Finish();
    const auto iterations = static_cast<double>(state.iterations());
    // The processor time of a frame over all threads, the software renderer's included, which the load moves less.
    state.counters[std::string(prefix) + ".cpu_ms"] =
        static_cast<double>(std::clock() - start) * 1e3 / CLOCKS_PER_SEC / iterations;
    state.counters[std::string(prefix) + ".main_ms"] = (engine::ThreadCpuMs() - mainStart) / iterations;
    // Of `cpu_ms`, the software renderer's own threads: the pixels of the frame.
    renderer.Report(state, std::string(prefix), iterations);
    // The wait for the renderer to finish a frame's pixels, as the next one's drawing begins (left out of
    // `draw_wall_ms`).
    state.counters[std::string(prefix) + ".finish_ms"] = waiting / iterations;
    // The drawing on the clock, and, drawn in bands, the slowest band's processor time.
    state.counters[std::string(prefix) + ".draw_wall_ms"] = (drawingWall - waiting) / iterations;
    state.counters[std::string(prefix) + ".band_ms"] = band / iterations;
    if (const char* shot = std::getenv("FARHOLD_FIGURE_SHOT"); shot && *shot) screen.Read().SavePng(shot);
}

}  // namespace

FIGURE_ONCE(HomeLogic, "home.logic_ms", 3000) {
    Driver driver;
    ShowFullBase(driver);
    for (auto _ : state) engine::World::Step();
}

FIGURE_ONCE(HomeFrame, "home.frame_ms", kFrames) {
    TimeFrames(state, "home", false);
}

FIGURE_ONCE(HomeBloomFrame, "home.bloom_frame_ms", kFrames) {
    TimeFrames(state, "home.bloom", true);
}
