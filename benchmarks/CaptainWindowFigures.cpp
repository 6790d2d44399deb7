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
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"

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

/// Drawn frames of the captain window's main page with the legendary admiral on the stage, at a window of this size:
/// the stage is drawn at the size the window shows it.
void TimeStageFrames(benchmark::State& state, const std::string& prefix, int width, int height) {
    constexpr int kAdmiral = 9;
    Driver driver;
    driver.Size(width, height);
    driver.Play("until \"MainUI Root\"\nwait 2");
    driver.Core("GiveCaptain", {std::to_string(kAdmiral), "20"});
    FlowMgr::instance->ShowHeroInfoScene();
    driver.Play("until MainDetails/Intro/Name/NameLabel\nwait 1");
    HeroInfoMgr::Instance().SetSelectHeroID(kAdmiral);
    UIHeroInfoMain::Instance->HeroStage()->ShowHeroModelObjByID(kAdmiral, HeroInfoEnums::HeroInfoPage::MAIN, true);
    driver.WaitFor("the switch to end", [] { return !UIHeroInfoMain::Instance->HeroStage()->IsSwitching(); });
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    // The first frames compile the shaders.
    for (int i = 0; i < 5; ++i) GameFrame(screen);
    for (auto _ : state) GameFrame(screen);
    state.counters[prefix + ".triangles"] = engine::Graphics::LastFrame().triangles;
    engine::Graphics::Finish();
}

}  // namespace

FIGURE_ONCE(CaptainsFrame, "captains.frame_ms", 240) {
    TimeStageFrames(state, "captains", engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

FIGURE_ONCE(CaptainsWideFrame, "captains.wide_frame_ms", 240) {
    TimeStageFrames(state, "captains.wide", 2400, 1080);
}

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
