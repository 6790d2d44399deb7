#include <chrono>

#include "Figure.h"
#include "client/guild/UI_Guild_TechTreePage.h"
#include "client/guild/features/UI_Guild_TechMgr.h"
#include "client/guild/features/UI_Guild_TerritoryMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Window>
Ref<Window> Shown(int scene) {
    const Ref<engine::Scene> loaded = FlowMgr::instance->GetScene(scene);
    return loaded ? loaded->FindComponent<Window>() : nullptr;
}

/// Opens a window through the scene flow, times it to its first frame, and closes it again.
template <class Window, class Ready>
double TimeOpening(Driver& driver, int scene, Ready ready) {
    const Clock::time_point start = Clock::now();
    FlowMgr::instance->ShowScene<Window>(scene, Action<Ref<Window>>::Ownerless(ready));
    while (!Shown<Window>(scene)) driver.Frames();
    driver.Frames();
    const double took = Since(start);
    FlowMgr::instance->CloseAllUI(true);
    while (Shown<Window>(scene)) driver.Frames();
    driver.Frames(5);
    return took;
}

}  // namespace

// From the territory scene asked for to its first frame, filled from the territory that the home base asked for:
// the bases on fire, a satellite being built, a planet and the four star rows, without GL.
FIGURE_ONCE(TerritoryOpen, "territory.open", 20) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3\ncore GuildFeatures\nwait 1");
    double total = 0;
    for (auto _ : state) {
        total += TimeOpening<UI_Guild_TerritoryMgr>(driver, Scene::GuildTerritory,
                                                    [](Ref<UI_Guild_TerritoryMgr> territory) { territory->SetUp(); });
    }
    state.counters["territory.open_ms"] = total / static_cast<double>(state.iterations());
}

// From the technology scene asked for to its first frame with the first of its three pages built: 25 containers and
// 20 cells with their states and lines, without GL. The other two pages are built once each before the clock stops,
// so that the 60 cells of all three are made.
FIGURE_ONCE(GuildTechOpen, "guildtech.open", 20) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    double total = 0;
    for (auto _ : state) {
        total += TimeOpening<UI_Guild_TechMgr>(driver, Scene::GuildTech, [](Ref<UI_Guild_TechMgr> tech) {
            tech->SetUp();
            tech->PageEnter(1);
            const Ref<UI_Guild_TechTreePage> tree = tech->Tree();
            tree->TechTreeSpawnByGather(tree->MinGather() + 1);
            tree->TechTreeSpawnByGather(tree->MinGather() + 2);
        });
    }
    state.counters["guildtech.open_ms"] = total / static_cast<double>(state.iterations());
}
