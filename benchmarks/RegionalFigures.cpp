/*
 * Sets up regional battles in the running game, driven by a scripted player, and measures three
 * costs: a whole frame, one simulator step and the opening of a replay. The first two share one
 * staging path, which waits for the battle scene and its HUD, resets the battle and installs a
 * delegate that fills it with fleets. They part there: one lets the fight run on before it draws,
 * the other calls the simulator by hand. The replay figure takes a mail through the game's own
 * playback call instead. The battle lives in static and singleton state, so the scene must be up
 * before anything is staged.
 */
#include <chrono>
#include <cmath>

#include "Figure.h"
#include "client/battle/PlayerBattleMain.h"
#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/hud/MainBattleUI.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;
constexpr int kFleets = 40;
constexpr int kShipsPerFleet = 3;
constexpr int kMonster = 9801;

/// The tutorial's monster against forty fleets of three on rings round it.
class Crowd : public IRunningDelegate {
public:
    void Start() override {
        SysPluginBattleNew::Init(false, 0, 9999);
        BattleInterface::RegisterHandlers();
        BattleInterface::AddTestSpaceStation(BattleInterface::m_spaceStationFleetId, kMonster, CampType::Defend,
                                             FriendType::Enemy, MakeCell(30, 30), 0, 0);
        for (int fleet = 0; fleet < kFleets; ++fleet) {
            // The cast keeps the division in floating point; between integers it would give 0 for
            // each fleet. Fleet 10 gets a quarter turn, radius 9 + 1 * 3 = 12, and so the cell
            // (30, 42).
            const float bearing = static_cast<float>(fleet) / kFleets * 6.2831853f;
            // Successive fleets cycle through the radii 9, 12 and 15, so neighbours in bearing
            // stand on different rings.
            const int radius = 9 + fleet % 3 * 3;
            const int x = 30 + static_cast<int>(std::lround(std::cos(bearing) * radius));
            const int y = 30 + static_cast<int>(std::lround(std::sin(bearing) * radius));
            Shared<CreateFleetData> record;
            for (int ship = 0; ship < kShipsPerFleet; ++ship) {
                // The three ships of a fleet get the designs 1001, 2001 and 3001, on neighbouring
                // cells along x.
                const int design = 1001 + 1000 * (ship % 3);
                const int unit =
                    SysPluginBattleNew::AddUnitByID(true, design, 1, true, x + ship, y, fleet + 1, 0, kFullCondition,
                                                    kFullCondition, 0, 0, 0, 0, 0, 0, 0, 0);
                const GridCell cell = MakeCell(x + ship, y);
                // The record starts out null for each fleet: the first ship creates the fleet with
                // its unit, and the other two join that same record. The simulator's unit id ties
                // each ship shown to the one that fights.
                if (!record)
                    record =
                        BattleInterface::AddFleet(0, CampType::Attack, FriendType::Self, fleet + 1, cell, unit, design);
                else
                    BattleInterface::AddShipDataToFleetData(0, fleet + 1, unit, design, cell, record);
            }
        }
        // Runs once the monster and all 120 ships are in, and before the state is set to Update.
        SysPluginBattleNew::ProcessBattleBefore();
        MainBattle::instance->bInited = true;
        MainBattle::instance->bBattleFinished = false;
        if (const Ref<BattleInterface> bi = MainBattle::instance->GetComponent<BattleInterface>())
            bi->SetCurState(BattleInterface::State::Update);
    }
    // Passes on the frame's own time step, whereas the step figure calls the simulator directly
    // with 1.
    void Update() override { SysPluginBattleNew::UpdateBattle(engine::Time::Delta()); }
    void Next() override {}
    int GetAccumulationRound() override { return 0; }
    int GetPassedRound() override { return 0; }
};

/// The regional battle of the crowd, a few seconds in: every fleet has warped in and the monster fights.
void ReachCrowd(Driver& driver, bool stepped) {
    driver.Play("until HeliumPlant\nwait 2");
    MainUIMgr::instance->ShowTutorialMonsterBattle();
    driver.WaitFor("the regional battle", [] { return MainBattle::instance && MainBattle::instance->bInited; }, 60);
    driver.WaitFor("its HUD", [] { return static_cast<bool>(MainBattleUI::Instance()); }, 30);
    auto crowd = std::make_shared<Crowd>();
    MainBattle::instance->ResetBattle();
    BattleInterface::m_RunningDelegate = crowd;
    if (!stepped) {
        driver.Play("wait 6");
        return;
    }
    // The stepped path skips the six seconds, so the rounds timed by its caller begin near the
    // start of the fight.
    driver.Frames();
}

}  // namespace

// Whole frames, logic and drawing, of the regional battle with forty fleets and the monster, six seconds in.
FIGURE_ONCE(RegionalFrame, "regional.frame_ms", kFrames) {
    Driver driver;
    ReachCrowd(driver, false);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    // Five untimed frames first, so that one-off work of the first drawing stays out of the mean.
    for (int i = 0; i < 5; ++i) GameFrame(screen);
    for (auto _ : state) GameFrame(screen);
    engine::Graphics::Finish();
    state.counters["regional.fleets"] = static_cast<double>(MainBattle::instance->GetFleetList().size());
    state.counters["regional.triangles"] = engine::Graphics::LastFrame().triangles;
}

// One round of the simulator with forty fleets and the monster, its events filed as records.
FIGURE_ONCE(RegionalStep, "regional.step_ms", 20) {
    Driver driver;
    ReachCrowd(driver, true);
    double total = 0;
    // The battle is not reset between iterations, so the figure is a mean over successive rounds
    // of one fight. No frames are run in here, which leaves the direct call as the only thing
    // timed.
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        SysPluginBattleNew::UpdateBattle(1);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["regional.step_ms"] = total / static_cast<double>(state.iterations());
}

// From a base war's mail to the first frame of its replay: the scene and its HUD loaded, the fight's fleets filed.
FIGURE_ONCE(RegionalLoad, "regional.load_ms", 1) {
    Driver driver;
    // Waiting for the notice ensures that the mail has arrived before the count below is read.
    driver.Play("until HeliumPlant\nwait 2\ncore NeighbourLife 0\ncore WarReport 2\nuntil \"You have new mail.\"");
    using MailType = SysPluginMail::MailType;
    const int count = SysPluginMail::GetMailCount(MailType::BATTLE_REPORT);
    // The range starts at the last index, count - 1. With an empty answer, at(0) below throws and
    // ends the run before anything is timed.
    const std::vector<int> newest = QueryList(&SysPluginMail::GetMailList, MailType::BATTLE_REPORT, count - 1, count);
    const Shared<BaseWarBattleReportReport> report =
        SysPluginMail::GetBaseWarBattleRReport(static_cast<uint32_t>(newest.at(0)));
    const Shared<BaseWarBattleReportPlayerMail> mail =
        SysPluginMail::GetBaseWarBattleReportPlayerMail(report->GetReportId(0));
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        PlayerBattleMain::PlayPlayerMail(mail);
        driver.WaitFor(
            "the replay's first frame",
            [] {
                // The instance is tested first because the later terms dereference it. The fleet
                // list is tested as well, since the scene and HUD alone don't show that the
                // fight's fleets have been filed.
                return MainBattle::instance && MainBattle::instance->bInited && MainBattleUI::Instance() &&
                       !MainBattle::instance->GetFleetList().empty();
            },
            60);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["regional.load_ms"] = total / static_cast<double>(state.iterations());
}
