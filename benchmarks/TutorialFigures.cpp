#include <chrono>

#include "Figure.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_MaskWindow.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// One step of the opening tutorial shown: the overlay applies the row's look, the mask window finds its parts and the
// step's routine puts the ring round the galaxy button, without GL; the mean over the steps 3 and 13 shown in turn.
FIGURE_ONCE(TutorialStep, "tutorial.step_ms", 40) {
    Driver::playsTutorials = true;
    Driver driver;
    driver.Play("until \"Dialogue/Chating/NextBtn\"\nwait 1");
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    double total = 0;
    int step = 3;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        flow.StartTutorial(step);
        driver.Frames();
        total += Since(start);
        if (!UI_MaskWindow::Instance || !UI_MaskWindow::Instance->OnClickHintAction) state.SkipWithError("no ring");
        step = step == 3 ? 13 : 3;
        driver.Frames(2);
    }
    state.counters["tutorial.step_ms"] = total / static_cast<double>(state.iterations());
}
