#include <chrono>
#include <string>

#include "Figure.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/repair/Factory_Repair.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// From the request to open the repair docks to their first frame with every row and the cost of them all, for a
// player with 40 broken stacks, without GL; the mean over many openings. The home base runs behind it.
FIGURE_ONCE(RepairOpen, "repair.open_ms", 20) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    int stacks = 0;
    for (int c = 1; c <= 4; ++c) {
        for (int q = 1; q <= 5; ++q) {
            for (int lv = 1; lv <= 2; ++lv, ++stacks)
                driver.Core("GiveShips", {std::to_string(c * 1000 + (q - 1) * 20 + lv), "1", "3"});
        }
    }
    state.counters["repair.broken_stacks"] = stacks;
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        FlowMgr::instance->LoadScene(Scene::FactoryRepair);
        while (!Factory_Repair::Instance || Factory_Repair::Instance->ToRepair().empty()) driver.Frames();
        driver.Frames();
        total += Milliseconds(start);
        FlowMgr::instance->CloseAllUI(true);
        while (Factory_Repair::Instance) driver.Frames();
        driver.Frames(5);
    }
    state.counters["repair.open_ms"] = total / static_cast<double>(state.iterations());
}

// From a fill of the unit info page for a built ship to its first frame with every value, without GL; the page
// reveals itself half a second later, which is not counted.
FIGURE_ONCE(InfoOpen, "info.open_ms", 50) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    driver.Core("GiveShips", {"1001", "5"});
    driver.Show("UI/Common/Panel_InfoPage_New");
    const Ref<Panel_InfoPage_New> page = driver.Expect("Panel_InfoPage_New", 0)->GetComponent<Panel_InfoPage_New>();
    page->_Init();
    page->SetActive(false);
    const int design = 1001;
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        page->_SetInfoShip(0, design, true, true, false, {});
        driver.Frames();
        total += Milliseconds(start);
        page->_Close();
        driver.Wait(0.6);
    }
    state.counters["info.open_ms"] = total / static_cast<double>(state.iterations());
}
