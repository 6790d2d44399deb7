#include <chrono>

#include "Figure.h"
#include "client/captains/recruit/StartLotteryAnim_Crest.h"
#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/captains/recruit/hall/HeroClub_3D.h"
#include "client/captains/recruit/hall/HeroClub_SceneMgr.h"
#include "client/captains/recruit/hall/SV_Crest_LotteryAnimMgr.h"
#include "client/content/tables/DataTableManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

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

// A drawn frame of the captain hall during a ten-key draw: the camera's flight to the golden plate, then the rows
// fading in over open space while ships cross the hall. The first frames, which compile the shaders, are not counted.
FIGURE_ONCE(HallFrame, "hall.frame_ms", 240) {
    constexpr int kHallFlag = 1;
    Driver driver;
    driver.Play("until HeliumPlant\nwait 2");
    DataTableManager::SetLevelFlag(kHallFlag, true);
    FlowMgr::MeritLotteryuseNew = true;
    FlowMgr::instance->LoadScene(Scene::HeroClub);
    while (!SV_Crest_LotteryAnimMgr::Instance() || !UI_SV_CrestLottery::Instance()) driver.Frames();
    driver.Wait(2);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    for (int i = 0; i < 5; ++i) GameFrame(screen);
    driver.Core("Give", {"213", "10"});
    UI_SV_CrestLottery::Instance()->MeritLottery(2, 10, 10);
    while (HeroClub_SceneMgr::Instance()->Get3D()->IsResting()) GameFrame(screen);
    for (auto _ : state) GameFrame(screen);
    engine::Graphics::Finish();
}
