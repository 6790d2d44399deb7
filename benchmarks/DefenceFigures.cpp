#include <chrono>
#include <string>

#include "Figure.h"
#include "client/home/defence/Panel_Page_Def_Set.h"
#include "client/home/warnings/EarlyWarningMgr.h"
#include "client/home/warnings/UI_EarlyWarning.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// One frame of the early-warning window with 50 warnings counting down, each of which relabels its time once a
// second, without GL; the mean over many frames. The home base runs behind it.
FIGURE_ONCE(WarningUpdate, "warning.update_ms", 600) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n core NeighbourLife 0\n wait 1");
    std::vector<Shared<EarlyWarning>> warnings;
    for (int i = 0; i < 50; ++i) {
        const auto warning = MakeShared<EarlyWarning>();
        warning->info.moveObjId = 1000 + i;
        warning->info.EarlyWarningId = static_cast<uint8_t>(1 + i % 5);
        warning->info.TotalTime = 3600;
        warning->data.WarningType = 1 + i % 5;
        warning->data.CampType = i % 5 < 2 ? 1 : 2;
        warnings.push_back(warning);
    }
    EarlyWarningMgr::Instance()->SetEarlyWarnings(warnings);
    MainUIMgr::instance->OnEarlyWarningClick(nullptr);
    driver.Play("until CombatWarning01\n wait 1");
    const Ref<UI_EarlyWarning> window = engine::FindComponentInWorld<UI_EarlyWarning>();
    window->UpdateEarlyWarning();
    state.counters["warning.count"] = static_cast<double>(window->Messages().size());
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        driver.Frames();
        total += Milliseconds(start);
    }
    state.counters["warning.update_ms"] = total / static_cast<double>(state.iterations());
}

// From the request to open the security centre to its first frame with the troop list, the zone and the first war
// report asked for, for a player with two troops, as many as a new base may have, without GL; the mean over many
// openings.
FIGURE_ONCE(SecurityOpen, "security.open_ms", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n core NeighbourLife 0\n wait 1");
    for (int i = 0; i < 2; ++i) driver.Core("Troop", {"10"});
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        FlowMgr::instance->LoadScene(Scene::SecurityCenter);
        while (!Panel_Page_Def_Set::_Instance || Panel_Page_Def_Set::_Instance->listAttackTroop.empty())
            driver.Frames();
        driver.Frames();
        total += Milliseconds(start);
        FlowMgr::instance->CloseAllUI(true);
        while (Panel_Page_Def_Set::_Instance) driver.Frames();
        driver.Frames(5);
    }
    state.counters["security.open_ms"] = total / static_cast<double>(state.iterations());
}
