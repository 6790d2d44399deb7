#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "Figure.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"

namespace {

constexpr int kRoundTrips = 100;

/// What the process holds in memory now, after handing back to the system what the allocator keeps spare.
double ResidentMegabytes() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// To the galaxy map and back, drawing a frame of each, as a player who looks around does.
void RoundTrip(Driver& driver, engine::RenderTexture& screen) {
    driver.Play("tap Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 1");
    engine::Graphics::DrawFrame(&screen);
    driver.Play("tap Bottom/Home/Btn\n until HeliumPlant\n wait 1");
    engine::Graphics::DrawFrame(&screen);
    engine::Graphics::Finish();
}

}  // namespace

FIGURE_ONCE(SoakGrowth, "soak.growth_mb", 1) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    engine::Graphics::Start();
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    // The first trip loads the map's scene, models and glyphs for good.
    RoundTrip(driver, screen);
    const double before = ResidentMegabytes();
    for (auto _ : state) {
        for (int trip = 0; trip < kRoundTrips; ++trip) RoundTrip(driver, screen);
    }
    state.counters["soak.growth_mb"] = ResidentMegabytes() - before;
}
