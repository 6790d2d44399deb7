#include <chrono>

#include "Figure.h"
#include "client/captains/legacy_window/UI_Hero_Mgr.h"
#include "client/captains/legacy_window/UI_Hero_Page.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"

namespace {

constexpr int kCaptain = 1;

bool PageShows() {
    return UI_Hero_Page::instance && UI_Hero_Page::instance->IsActiveInHierarchy();
}

}  // namespace

// From the troop editor's request for a captain's info to the first frame of the older captain window with the
// captain's page filled and its figure standing, without GL; the mean over many openings. The home base runs behind it.
FIGURE_ONCE(CaptainsTroopOpen, "captains.troop_open", 20) {
    using Clock = std::chrono::steady_clock;
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        FlowMgr::instance->LoadScene(Scene::Hero, nullptr, Action<Ref<engine::Scene>>::Ownerless([](auto) {
                                         FlowMgr::instance->ShowHeroInfoScene(kCaptain, nullptr);
                                     }));
        while (!PageShows()) driver.Frames();
        driver.Frames();
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        FlowMgr::instance->CloseAllUI(true);
        while (UI_Hero_Mgr::Instance()) driver.Frames();
        driver.Frames(5);
    }
    state.counters["captains.troop_open_ms"] = total / static_cast<double>(state.iterations());
}
