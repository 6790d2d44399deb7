#include <chrono>
#include <ctime>
#include <string>

#include "Figure.h"
#include "client/battle/BattleMain.h"
#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/hud/GameReadyStep.h"
#include "client/battle/replay/BattleCalculate.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/battle/weapons/MonsterWeapon.h"
#include "client/battle/weapons/ShipBorne.h"
#include "client/hud/MainUIMgr.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The home base, from which the HUD's battle entry opens the replay of the default line-up, ten ships against ten and
/// a base.
void OpenReplay() {
    MainUIMgr::instance->BtnClick_Battle(nullptr);
}

bool Opening() {
    return BattleMain::Instance && BattleMain::Instance->DataLoadEnd && BattleUIManager::bBattleUIReady;
}

/// The replay past its opening, playing.
void ReachBattle(Driver& driver) {
    driver.Play("until HeliumPlant\nwait 2");
    OpenReplay();
    driver.WaitFor("the replay's data", Opening, 30);
    driver.Play("until Start/Next/btn\ntap Start/Next/btn\nuntil Bottom/Timeline/Current");
}

}  // namespace

// From the HUD's battle entry, with nothing chosen, to the first frame of the replay's opening: the scene, its
// background and HUD loaded, every unit built, the whole battle fought by the core and its effects pooled. No GL.
FIGURE_ONCE(ReplayLoad, "replay.load", 5) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 2");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        OpenReplay();
        while (!Opening()) driver.Frames();
        driver.Frames();
        total += Since(start);
        driver.Play("until Start/Next/btn\ntap Start/Next/btn\nuntil Bottom/Timeline/Current");
        BattleUIManager::Instance()->BackHome();
        driver.Play("until HeliumPlant\nwait 1");
    }
    state.counters["replay.load_ms"] = total / static_cast<double>(state.iterations());
}

// A jump from the start to the last second: the records folded, every unit reset and set to its values there, and the
// next frame played. No GL.
FIGURE_ONCE(ReplaySeek, "replay.seek", 20) {
    Driver driver;
    ReachBattle(driver);
    const Ref<BattleCalculate> player = BattleCalculate::Instance;
    const int last = player->Records().back().m_Round;
    double total = 0;
    for (auto _ : state) {
        player->SetTime(true, 0, 0);
        driver.Frames(2);
        const Clock::time_point start = Clock::now();
        player->SetTime(true, 0, last);
        driver.Frames();
        total += Since(start);
    }
    state.counters["replay.seek_ms"] = total / static_cast<double>(state.iterations());
}

// Whole frames, logic and drawing, of the busiest second of the battle and those after it, from our free camera.
FIGURE_ONCE(ReplayFrame, "replay.frame_ms", kFrames) {
    Driver driver;
    ReachBattle(driver);
    const Ref<BattleCalculate> player = BattleCalculate::Instance;
    const int busiest = BattleCalculate::BusiestSecond(player->Records());
    player->SetTime(true, 0, busiest);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    for (int i = 0; i < 5; ++i) GameFrame(screen);
    const DrawTimes timed(state, "replay");
    const std::clock_t start = std::clock();
    const double mainStart = engine::ThreadCpuMs();
    const RendererTally renderer;
    for (auto _ : state) GameFrame(screen);
    engine::Graphics::Finish();
    const auto iterations = static_cast<double>(state.iterations());
    renderer.Report(state, "replay", iterations);
    // The processor time of a frame over all threads, the software renderer's included, which the load moves less.
    state.counters["replay.cpu_ms"] = static_cast<double>(std::clock() - start) * 1e3 / CLOCKS_PER_SEC / iterations;
    state.counters["replay.main_ms"] = (engine::ThreadCpuMs() - mainStart) / iterations;
    state.counters["replay.second"] = busiest;
    state.counters["replay.draw_calls"] = engine::Graphics::LastFrame().drawCalls;
    state.counters["replay.triangles"] = engine::Graphics::LastFrame().triangles;
}

// Whole frames of a boss fight, the boss that launches fighters, from the start of its fight with twenty of its
// fighters in the air, logic and drawing, from our free camera.
FIGURE_ONCE(ReplayBossFrame, "replay.boss_frame_ms", kFrames) {
    Driver driver;
    BattleSceneCtrl::Idx = BattleSceneCtrl::MONSTER4;
    ReachBattle(driver);
    const Ref<BattleMain> battle = BattleMain::Instance;
    const std::vector<Ref<UnitBehavior>> bosses = battle->GetUnits(false);
    const std::vector<Ref<UnitBehavior>> ours = battle->GetUnits(true);
    Ref<weapon_kinds::ShipBorne> brood;
    for (const auto& [key, weapon] : bosses.empty() ? std::map<int, Ref<Weapon>>{} : bosses.front()->m_Weapons) {
        if (const Ref<weapon_kinds::MonsterWeapon> boss = weapon.As<weapon_kinds::MonsterWeapon>())
            if (!brood) brood = boss->m_RefWeapon.As<weapon_kinds::ShipBorne>();
    }
    if (!brood) return state.SkipWithError("the boss has no fighters");
    brood->m_ShotPointList = {bosses.front()->GetNode()};
    brood->m_BeHitPointGroups.clear();
    for (size_t i = 0; i < ours.size() && brood->m_BeHitPointGroups.size() < 4; ++i)
        brood->AddBeHitPointGroup({ours[i]->GetNode()});
    brood->FireStart();
    driver.Frames(30);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    for (int i = 0; i < 5; ++i) GameFrame(screen);
    const int fighters = brood->FighterCount();
    for (auto _ : state) GameFrame(screen);
    engine::Graphics::Finish();
    state.counters["replay.boss_fighters"] = fighters;
    state.counters["replay.boss_draw_calls"] = engine::Graphics::LastFrame().drawCalls;
    BattleSceneCtrl::Idx = BattleSceneCtrl::PVP;
}
