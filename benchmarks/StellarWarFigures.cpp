#include <chrono>

#include "Figure.h"
#include "client/battle/regional/StellarWarReportBase.h"
#include "client/battle/stellar_war/StellarWarMain.h"
#include "client/battle/stellar_war/StellarWarUICtrl.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/SysPluginMail.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;
constexpr int kGroups = 16;

/// A stellar-war report of sixteen groups of eight ships a side, filed and found.
Shared<StellarWarReportBase> FileWar(Driver& driver) {
    driver.Play("until HeliumPlant\nwait 2\ncore StellarWarReport " + std::to_string(kGroups) +
                "\nuntil \"You have new mail.\"");
    using MailType = SysPluginMail::MailType;
    const int count = SysPluginMail::GetMailCount(MailType::BATTLE_REPORT);
    const std::vector<int> newest = QueryList(&SysPluginMail::GetMailList, MailType::BATTLE_REPORT, count - 1, count);
    return SysPluginMail::GetStellarWarReport(static_cast<uint32_t>(newest.at(0)));
}

/// The mail window's button: the report stored and the war's scene opened.
void Watch(const Shared<StellarWarReportBase>& report) {
    StellarWarMain::SetWarReport(report);
    MainUIMgr::instance->BtnClick_StellarWar();
}

bool Running() {
    const Ref<StellarWarMain> war = StellarWarMain::Instance;
    return war && war->m_UICtrl && war->m_UICtrl->IsLoadDone() && !war->Groups(true).empty();
}

}  // namespace

// Whole frames, logic and drawing, of the stellar war with sixteen groups of eight ships a side, twenty seconds in:
// every group has arrived and both sides shoot.
FIGURE_ONCE(StellarWarFrame, "wars.frame_ms", kFrames) {
    Driver driver;
    Watch(FileWar(driver));
    driver.WaitFor("the war under way", Running, 60);
    driver.Play("wait 20");
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    for (int i = 0; i < 5; ++i) GameFrame(screen);
    for (auto _ : state) GameFrame(screen);
    engine::Graphics::Finish();
    state.counters["wars.groups"] = static_cast<double>(StellarWarMain::Instance->Groups(true).size() +
                                                        StellarWarMain::Instance->Groups(false).size());
    state.counters["wars.triangles"] = engine::Graphics::LastFrame().triangles;
}

// From a stellar-war report's button to the war under way: the scene and its HUD loaded, the simulator run and
// every group placed.
FIGURE_ONCE(StellarWarLoad, "wars.load_ms", 1) {
    Driver driver;
    const Shared<StellarWarReportBase> report = FileWar(driver);
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Watch(report);
        driver.WaitFor("the war under way", Running, 60);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["wars.load_ms"] = total / static_cast<double>(state.iterations());
}
