#include <algorithm>
#include <chrono>
#include <vector>

#include "Figure.h"
#include "client/hud/MainUIMgr.h"
#include "driver/Driver.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/ui/drawing/Stage.h"

// The worst frame of a change between the home and galaxy layouts, with the HUD's draw lists but without GL; the mean
// over many changes. The home base runs behind it.
FIGURE_ONCE(HudLayout, "hud.layout", 200) {
    using Clock = std::chrono::steady_clock;
    constexpr int kFramesAfterChange = 10;
    Driver driver;
    driver.Play("until HeliumPlant");
    driver.Wait(3);
    const Ref<MainUIMgr> hud = MainUIMgr::instance;

    std::vector<const engine::DrawList*> drawn;
    double total = 0;
    for (auto _ : state) {
        std::chrono::duration<double, std::milli> worst{};
        for (int frame = 0; frame < kFramesAfterChange; ++frame) {
            const Clock::time_point start = Clock::now();
            if (frame == 0)
                hud->SceneMainUISet(hud->currentFlow == MainUIMgr::kHomeFlow ? MainUIMgr::kGalaxyFlow
                                                                             : MainUIMgr::kHomeFlow);
            driver.Frames();
            drawn.clear();
            ui::Stage::Get().Collect(*hud->GetMainUICamera(), drawn);
            worst = std::max<decltype(worst)>(worst, Clock::now() - start);
        }
        total += worst.count();
    }
    state.counters["hud.layout_ms"] = total / static_cast<double>(state.iterations());
}
