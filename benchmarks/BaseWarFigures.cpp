#include <chrono>

#include "Figure.h"
#include "client/battle/PlayerBattleMain.h"
#include "client/battle/base_war/PlayerBattlePlayerCtrl.h"
#include "client/battle/base_war/hud/PlayerBattleUICtrl.h"
#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;

/// The first stage of a battle at the rival's base with that many troops a side, each of up to eight ships.
Shared<BaseWarBattleReport> FileBattle(Driver& driver, int troops) {
    driver.Play("until HeliumPlant\nwait 2\ncore NeighbourLife 0\ncore WarReport 2 1 10000 " + std::to_string(troops) +
                "\nuntil \"You have new mail.\"");
    using MailType = SysPluginMail::MailType;
    const int count = SysPluginMail::GetMailCount(MailType::BATTLE_REPORT);
    const std::vector<int> newest = QueryList(&SysPluginMail::GetMailList, MailType::BATTLE_REPORT, count - 1, count);
    const Shared<BaseWarBattleReportReport> report =
        SysPluginMail::GetBaseWarBattleRReport(static_cast<uint32_t>(newest.at(0)));
    return SysPluginMail::GetBaseWarBattleReport(report->GetReportId(0));
}

bool Built() {
    const Ref<PlayerBattleMain> scene = PlayerBattleMain::Instance;
    return scene && scene->m_UICtrl && scene->m_UICtrl->Manager() &&
           scene->CurUpdateFunc != &PlayerBattleMain::UpdateFuncIdle;
}

}  // namespace

// Whole frames, logic and drawing, of the base-war replay with sixteen groups of eight ships a side, in its troop
// phase after the traps.
FIGURE_ONCE(BaseWarFrame, "wars.base_frame_ms", kFrames) {
    Driver driver;
    PlayerBattleMain::PlayReport(FileBattle(driver, 16));
    driver.WaitFor("the battle built", Built, 60);
    driver.Play("wait 8");
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    for (int i = 0; i < 5; ++i) GameFrame(screen);
    // The logic's share of the frame, apart from the drawing.
    double logic = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        engine::World::Step();
        logic += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        FinishBeforeDrawing();
        engine::Graphics::DrawFrame(&screen);
        FinishAfterDrawing();
    }
    engine::Graphics::Finish();
    state.counters["wars.base_logic_ms"] = logic / static_cast<double>(state.iterations());
    int ships = 0;
    for (const auto* groups : {&PlayerBattleMain::Instance->m_AtkList, &PlayerBattleMain::Instance->m_DefList}) {
        for (const auto& [key, group] : *groups) ships += group->AllShipCnt;
    }
    state.counters["wars.base_groups"] = static_cast<double>(PlayerBattleMain::Instance->m_AtkList.size() +
                                                             PlayerBattleMain::Instance->m_DefList.size());
    state.counters["wars.base_ships"] = ships;
    state.counters["wars.base_triangles"] = engine::Graphics::LastFrame().triangles;
}

// From a base battle's report (the replay button's call) to its battle built: the scene and its HUD loaded, the
// battle fought by the simulator and its records queued on the groups.
FIGURE_ONCE(BaseWarLoad, "wars.base_load_ms", 1) {
    Driver driver;
    const Shared<BaseWarBattleReport> report = FileBattle(driver, 16);
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        PlayerBattleMain::PlayReport(report);
        driver.WaitFor("the battle built", Built, 60);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["wars.base_load_ms"] = total / static_cast<double>(state.iterations());
}
