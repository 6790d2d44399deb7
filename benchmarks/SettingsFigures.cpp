#include <chrono>

#include "Figure.h"
#include "client/settings/UI_SysSetting_Main.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// From the HUD's settings button to the settings' first frame with their entries bound, without GL; the mean over
// many openings, with the home base behind it.
FIGURE_ONCE(SettingsOpen, "settings.open_ms", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        UI_SysSetting_Main::LoadSysSettingMainScene();
        while (!UI_SysSetting_Main::RootObj() || !FlowMgr::instance->GetScene(Scene::Settings)) driver.Frames();
        driver.Frames();
        total += Since(start);
        FlowMgr::instance->CloseAllUI(true);
        while (FlowMgr::instance->GetScene(Scene::Settings)) driver.Frames();
        driver.Frames(5);
    }
    state.counters["settings.open_ms"] = total / static_cast<double>(state.iterations());
}
