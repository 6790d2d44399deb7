#include <chrono>
#include <string>

#include "Figure.h"
#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/HeroInfoHeroModelCtrl.h"
#include "client/captains/info_window/UIHeroInfoHeroStage.h"
#include "client/captains/info_window/UIHeroInfoMain.h"
#include "client/captains/info_window/UIHeroInfoMainDetails.h"
#include "client/startup/flow/FlowMgr.h"
#include "driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool ModelPlaced() {
    const Ref<UIHeroInfoMain> window = UIHeroInfoMain::Instance;
    const Ref<UIHeroInfoHeroStage> stage = window ? window->HeroStage() : nullptr;
    return stage && stage->ModelCtrl() && stage->HeroModelObj()->IsActive();
}

}  // namespace

// From the request to open the captain window to its first frame with the captain's model placed on the stage,
// without GL; the mean over many openings. The home base runs behind it.
FIGURE_ONCE(CaptainsOpen, "captains.open_ms", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        FlowMgr::instance->ShowHeroInfoScene();
        while (!ModelPlaced()) driver.Frames();
        driver.Frames();
        total += Since(start);
        FlowMgr::instance->CloseAllUI(true);
        while (UIHeroInfoMain::Instance) driver.Frames();
        driver.Frames(5);
    }
    state.counters["captains.open_ms"] = total / static_cast<double>(state.iterations());
}

// From a pick of another captain to its details filled, without the stage's fade: what the end of the fade runs.
FIGURE_ONCE(CaptainsSwitch, "captains.switch_ms", 200) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    FlowMgr::instance->ShowHeroInfoScene();
    driver.Play("until MainDetails/Intro/Name/NameLabel\nwait 1");
    const Ref<UIHeroInfoMainDetails> details = UIHeroInfoMainDetails::Instance;
    int hero = 1;
    double total = 0;
    for (auto _ : state) {
        hero = hero % 12 + 1;
        const Clock::time_point start = Clock::now();
        HeroInfoMgr::Instance().SetSelectHeroID(hero);
        details->DetectSelectHeroByID(hero);
        total += Since(start);
    }
    state.counters["captains.switch_ms"] = total / static_cast<double>(state.iterations());
}
