#include <chrono>

#include "Figure.h"
#include "client/events/ActivityMgr.h"
#include "client/events/UI_RazeruRera.h"
#include "client/events/season_pass/SeasonPassPages.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/events/special/UI_SV_Activity_Ranking.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool PageShown() {
    return UI_SV_Activity::instance && UI_SV_Activity::instance->CurrentIndex() >= 0;
}

}  // namespace

// From the tap on the HUD's events button to the first frame with the first event's page entered, without GL: the
// core's activity list, the controllers of every event, the tabs and the page. The mean over many openings.
FIGURE_ONCE(ActivityOpen, "activity.open", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    double total = 0;
    int activities = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        ActivityMgr::Instance().LoadSV_ActivityScene();
        while (!PageShown()) driver.Frames();
        driver.Frames();
        total += Since(start);
        activities = static_cast<int>(ActivityMgr::Instance().activityDataList.size());
        FlowMgr::instance->CloseAllUI(true);
        while (UI_SV_Activity::instance) driver.Frames();
        driver.Frames(5);
    }
    state.counters["activity.open_ms"] = total / static_cast<double>(state.iterations());
    state.counters["activity.open_activities"] = activities;
}

// Fifty ranking rows appended to the special events ranking and the frame that lays them out.
FIGURE_ONCE(RankingPage, "ranking.page", 20) {
    constexpr int kRows = 50;
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    ActivityMgr::Instance().LoadSV_ActivityScene();
    while (!PageShown()) driver.Frames();
    const Ref<UI_SV_Activity> window = UI_SV_Activity::instance;
    window->Show_UI_Ranking(window->Listed().front());
    driver.Wait(1);
    const Ref<InfiniteScrollView> list = window->UI_Ranking->RankingContent->List();
    double total = 0;
    for (auto _ : state) {
        list->ClearDataList();
        std::vector<std::any> rows;
        for (int i = 0; i < kRows; ++i)
            rows.emplace_back(RankingData{.id = static_cast<uint64_t>(i + 1),
                                          .rank = static_cast<uint16_t>(i + 1),
                                          .name = "Commander",
                                          .value = static_cast<uint32_t>(1000 - i)});
        const Clock::time_point start = Clock::now();
        list->AppendDataList(std::move(rows));
        driver.Frames();
        total += Since(start);
    }
    state.counters["ranking.page_ms"] = total / static_cast<double>(state.iterations());
}

// From the tap on the HUD's season pass button to the first frame of the rewards page, in a season of 60 levels at
// level 40: the window, its challenges page, then the rewards page with its columns filled and scrolled to the level.
FIGURE_ONCE(PassOpen, "pass.open", 20) {
    Driver driver;
    // The second season, of 60 levels, and the points of level 40.
    driver.Play(
        "until \"MainUI Root\"\nwait 21d\nwait 2\ntap-if \"NoviceRewards > TitleBg01 > CloseBtn\"\n"
        "core Give 240 41000\nwait 1");
    double total = 0;
    uint32_t level = 0;
    size_t levels = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        MainUIMgr::instance->ShowRazeruRera();
        while (!UI_RazeruRera::instance || !UI_RazeruRera::instance->ChallengePage() ||
               !UI_RazeruRera::instance->ChallengePage()->IsOpen())
            driver.Frames();
        UI_RazeruRera::instance->SetSubPage(1);
        driver.Frames();
        total += Since(start);
        level = UI_RazeruRera::instance->m_CurLv;
        levels = UI_RazeruRera::instance->m_RewardDataList.size();
        FlowMgr::instance->CloseAllUI(true);
        while (UI_RazeruRera::instance) driver.Frames();
        driver.Frames(5);
    }
    state.counters["pass.open_ms"] = total / static_cast<double>(state.iterations());
    state.counters["pass.open_level"] = level;
    state.counters["pass.open_levels"] = static_cast<double>(levels);
}
