#include <chrono>

#include "Figure.h"
#include "client/galaxy/map_events/UI_Universe_Page.h"
#include "client/galaxy/map_events/universe/Universe_Manager.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// From the HUD's request to open the universe browser to its first frame with the worlds listed, without GL; the mean
// over many openings, with the home base behind it.
FIGURE_ONCE(UniverseOpen, "universe.open_ms", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        UI_Universe_Page::Instance = nullptr;
        MainUIMgr::instance->EnterGalaxyMap();
        while (!UI_Universe_Page::Instance) driver.Frames();
        driver.Frames();
        total += Since(start);
        FlowMgr::instance->CloseAllUI(true);
        while (FlowMgr::instance->GetScene(Scene::Universe)) driver.Frames();
        driver.Frames(5);
    }
    state.counters["universe.open_ms"] = total / static_cast<double>(state.iterations());
}

// A drawn frame of the universe browser while its camera flies between two worlds' galaxies; each flight that ends
// starts the next one back.
FIGURE_ONCE(UniverseFrame, "universe.frame_ms", 240) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    MainUIMgr::instance->EnterGalaxyMap();
    while (!UI_Universe_Page::Instance) driver.Frames();
    driver.Wait(1);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    UI_Universe_Page& page = *UI_Universe_Page::Instance;
    const auto frame = [&] {
        if (!page.IsTweening()) page.WorldClick(page.CurrentWorldIndex() == 0 ? 1 : 0);
        GameFrame(screen);
    };
    for (int i = 0; i < 5; ++i) frame();
    for (auto _ : state) frame();
    engine::Graphics::Finish();
}
