#include <chrono>

#include "Figure.h"
#include "client/lord/LevelUpAnimManager.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/UI_LordInfo_MainPanel.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool LevelUpShown() {
    const Ref<engine::Scene> scene = FlowMgr::instance->GetScene(Scene::LevelUpAnim);
    if (!scene) return false;
    for (const Ref<Node>& root : scene->Roots()) {
        const Ref<Node> panel = root->Find("LordLevelUpInfo");
        if (panel && panel->IsActiveInHierarchy()) return true;
    }
    return false;
}

}  // namespace

// From the request to open the own profile to its first frame with the main panel filled, without GL; the mean over
// many openings, with the home base behind it.
FIGURE_ONCE(LordOpen, "lord.open_ms", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        LordInfoNewMgr::PlayerID = 0;
        FlowMgr::instance->LoadScene(Scene::LordInfo);
        while (!LordInfoNewMgr::Instance || !LordInfoNewMgr::Instance->MainPanel) driver.Frames();
        driver.Frames();
        total += Since(start);
        FlowMgr::instance->CloseAllUI(true);
        while (LordInfoNewMgr::Instance) driver.Frames();
        driver.Frames(5);
    }
    state.counters["lord.open_ms"] = total / static_cast<double>(state.iterations());
}

// From the core's notice of a lord level-up to the first frame of the announcement.
FIGURE_ONCE(LevelUpShow, "levelup.show_ms", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    LordInfoMgr& lords = LordInfoMgr::Instance();
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        // What the notice's handler does.
        lords.GetMyLordInfoData();
        LevelUpAnimManager::Instance().ShowLordLevelUpAnim(*lords.MyLord(), LevelUpAnimManager::kDepth);
        while (!LevelUpShown()) driver.Frames();
        driver.Frames();
        total += Since(start);
        FlowMgr::instance->UnLoadScene(Scene::LevelUpAnim);
        while (FlowMgr::instance->GetScene(Scene::LevelUpAnim)) driver.Frames();
        driver.Frames(5);
    }
    state.counters["levelup.show_ms"] = total / static_cast<double>(state.iterations());
}
