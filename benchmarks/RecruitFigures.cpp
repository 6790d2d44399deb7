#include <chrono>

#include "Figure.h"
#include "client/captains/recruit/StartLotteryAnim_Crest.h"
#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Ref<StartLotteryAnim_Crest> RevealList() {
    const Ref<engine::Scene> scene = engine::Scene::Find("LotteryAnim");
    return scene ? scene->FindComponent<StartLotteryAnim_Crest>() : nullptr;
}

}  // namespace

// From a ten-key draw sent by the recruitment window, through the core's answer and the loading of the reveal, to
// the reveal's first row made; without GL, the mean over many draws. The reveal's own pauses before the rows pop in
// are part of its look and not counted.
FIGURE_ONCE(RecruitReveal, "recruit.reveal_ms", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    FlowMgr::instance->LoadScene(Scene::Lottery);
    while (!UI_SV_CrestLottery::Instance()) driver.Frames();
    driver.Frames(30);
    double total = 0;
    for (auto _ : state) {
        driver.Core("Give", {"213", "10"});
        const Clock::time_point start = Clock::now();
        UI_SV_CrestLottery::Instance()->MeritLottery(2, 10, 10);
        while (!RevealList() || RevealList()->RowsBuilt() == 0) driver.Frames();
        total += Since(start);
        FlowMgr::instance->UnLoadScene(Scene::LotteryAnim);
        while (RevealList()) driver.Frames();
        driver.Frames(5);
    }
    state.counters["recruit.reveal_ms"] = total / static_cast<double>(state.iterations());
}
