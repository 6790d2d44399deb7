#include <chrono>

#include "Figure.h"
#include "client/hud/MainUIMgr.h"
#include "client/pve/UI_QuestMgr.h"
#include "driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// From the HUD's quest button to the quest window's first frame with the challenge tab filled from the core: the
// main quest, the open challenges and their rows, without GL. The seeded table holds the quests of a new player.
FIGURE_ONCE(QuestsOpen, "quests.open", 20) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        UI_QuestMgr::m_CurrChallengeIndex = UI_QuestMgr::kChallengeTab;
        MainUIMgr::instance->BtnClick_Quest();
        while (!UI_QuestMgr::Instance()) driver.Frames();
        driver.Frames();
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        UI_QuestMgr::Instance()->CloseUI();
        while (UI_QuestMgr::Instance()) driver.Frames();
        driver.Frames(5);
    }
    state.counters["quests.open_ms"] = total / static_cast<double>(state.iterations());
}
