#include <chrono>

#include "Figure.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/research/tree/Tech_Module.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The tech window, from the request to its first frame with the tree laid out, or none when it did not open.
double OpenTechWindow(Driver& driver) {
    const Clock::time_point start = Clock::now();
    FlowMgr::instance->ShowScene<UI_Tech_Mgr>(Scene::Tech, [](Ref<UI_Tech_Mgr> window) { window->Init(); });
    while (!UI_Tech_Mgr::instance || UI_Tech_Mgr::instance->CurrentModules().empty()) driver.Frames();
    driver.Frames();
    return MillisecondsSince(start);
}

void CloseTechWindow(Driver& driver) {
    FlowMgr::instance->CloseAllUI(true);
    while (UI_Tech_Mgr::instance) driver.Frames();
    driver.Frames(5);
}

}  // namespace

// From the request to open the tech window to its first frame with the economy tree drawn: its position slots and its
// technologies, each with its lines, on a base whose buildings are all at level 10. Without GL; the mean over many
// openings.
FIGURE_ONCE(ResearchOpen, "research.open_ms", 20) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3\ncore BuildAll 10\nwait 1");
    double total = 0;
    for (auto _ : state) {
        total += OpenTechWindow(driver);
        state.counters["research.cells"] = static_cast<double>(UI_Tech_Mgr::instance->CurrentModules().size());
        CloseTechWindow(driver);
    }
    state.counters["research.open_ms"] = total / static_cast<double>(state.iterations());
}

// A switch between the economy and the military tree, to the next frame; the cells come from the window's pool.
FIGURE_ONCE(ResearchTab, "research.tab_ms", 40) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3\ncore BuildAll 10\nwait 1");
    OpenTechWindow(driver);
    double total = 0;
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        const Clock::time_point start = Clock::now();
        UI_Tech_Mgr::instance->OpenTechUI(101 + tab, 1);
        driver.Frames();
        total += MillisecondsSince(start);
    }
    state.counters["research.tab_ms"] = total / static_cast<double>(state.iterations());
}
