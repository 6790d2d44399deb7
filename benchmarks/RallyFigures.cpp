#include "Figure.h"
#include "client/fleet/rally/UIRallyInfoMain.h"
#include "client/fleet/rally/UIRallyInfoWarPage.h"
#include "client/startup/flow/FlowMgr.h"
#include "driver/Driver.h"
#include "platform/scene/World.h"

namespace {

constexpr int kRallies = 20;

}  // namespace

// One frame of the game, without GL, while the rally window shows the lines of 20 rallies and attacks on the guild's
// members; each line keeps its counts, phase and buttons current on every frame.
FIGURE_ONCE(RallyLogic, "rally.logic_ms", 2000) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3\ncore NeighbourLife 0");
    driver.Core("RallyCrowd", {std::to_string(kRallies)});
    driver.Wait(3);
    FlowMgr::instance->ShowRallyInfoScene();
    driver.Play("until RallyInfoWarItem(Clone)\nwait 2");
    state.counters["rally.lines"] =
        static_cast<double>(UIRallyInfoMain::Instance->GetWarPage()->GetRallyItemList().size());
    for (auto _ : state) engine::World::Step();
}
