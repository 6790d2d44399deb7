#include <chrono>

#include "Figure.h"
#include "client/fleet/design/newest/FactoryStep01Ship.h"
#include "client/fleet/design/newest/FactoryStep02Module.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Step>
Ref<Step> Shown() {
    const Ref<Step> step = engine::FindComponentInWorld<Step>();
    return step && step->IsActiveInHierarchy() ? step : nullptr;
}

/// Taps the step's Next (or back) button and steps frames until the step it leads to shows, and one frame more.
template <class From, class To>
double Switch(Driver& driver, std::string_view button) {
    const Clock::time_point start = Clock::now();
    const Ref<From> from = Shown<From>();
    from->ClickChangeStep(from->GetNode()->Find(button));
    while (!Shown<To>() || Shown<From>()) driver.Frames();
    driver.Frames();
    return Since(start);
}

}  // namespace

// From the hull step's Next to the module step's first frame, the module step loaded the first time, over the
// running game, without GL; then, as `design.step_again_ms`, the same switch to the loaded module step and back.
FIGURE_ONCE(DesignStep, "design.step_ms", 5) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    double first = 0, again = 0;
    int switches = 0;
    for (auto _ : state) {
        driver.LoadScene("Scenes/DiyShipStage");
        driver.WaitFor("the hull list",
                       [] { return Shown<FactoryStep01Ship>() && Shown<FactoryStep01Ship>()->ListLoaded; });
        driver.Wait(0.5);
        first += Switch<FactoryStep01Ship, FactoryStep02Module>(driver, "UI/Btn_Next");
        driver.WaitFor("the module list", [] { return Shown<FactoryStep02Module>()->ListLoaded; });
        for (int trip = 0; trip < 5; ++trip) {
            again += Switch<FactoryStep02Module, FactoryStep01Ship>(driver, "Btn_Back");
            again += Switch<FactoryStep01Ship, FactoryStep02Module>(driver, "UI/Btn_Next");
            switches += 2;
        }
    }
    state.counters["design.step_ms"] = first / static_cast<double>(state.iterations());
    state.counters["design.step_again_ms"] = again / switches;
}
