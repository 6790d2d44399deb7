#include <chrono>

#include "Figure.h"
#include "client/core_bridge/GlobalConst.h"
#include "client/settings/BasicSettingCtrl.h"
#include "client/settings/UI_SysSetting_Main.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "driver/Driver.h"
#include "platform/device/Preferences.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// From the HUD's settings button to the settings' first frame with their entries bound, without GL; the mean over
// many openings, with the home base behind it.
FIGURE_ONCE(SettingsOpen, "settings.open_ms", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        UI_SysSetting_Main::LoadSysSettingMainScene();
        while (!UI_SysSetting_Main::RootObj() || !FlowMgr::instance->GetScene(Scene::Settings)) driver.Frames();
        driver.Frames();
        total += Since(start);
        FlowMgr::instance->CloseAllUI(true);
        while (FlowMgr::instance->GetScene(Scene::Settings)) driver.Frames();
        driver.Frames(5);
    }
    state.counters["settings.open_ms"] = total / static_cast<double>(state.iterations());
}

// A language switch as far as this process shows it: from the language window's confirm of another language, which
// stores it at once, to the first frame with the restart notice on the screen, without GL. The game quits from that
// notice, and the next start draws the new language; its figure is `floor.start_ms`.
FIGURE_ONCE(LanguageSwitch, "settings.language_ms", 10) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    BasicSettingCtrl& settings = BasicSettingCtrl::Instance();
    const std::string stored = engine::Preferences::GetString(GlobalConst::PLAYERPREFS_LANGUAGE);
    const int current = BasicSettingCtrl::GetRecordDefaultLanguageIndex();
    double total = 0;
    for (auto _ : state) {
        settings.ShowBasicSettingLanguageWindow();
        driver.Frames(3);
        const Clock::time_point start = Clock::now();
        settings.OnConfirmLanguageWindow_({.langIndex = current == 1 ? 2 : 1});
        while (!PopWindowManager::instance->IsCheckWindowShown()) driver.Frames();
        total += Since(start);
        PopWindowManager::instance->CloseAllPop();
        engine::Preferences::SetString(GlobalConst::PLAYERPREFS_LANGUAGE, stored);
        driver.Frames(5);
    }
    state.counters["settings.language_ms"] = total / static_cast<double>(state.iterations());
}
