/*
 * Opens the rankings window in the running game, switches it to the personal might ranking and
 * pads the list to 1,000 rows before dragging it. Each pass of the benchmark loop drags through
 * 2,000 frames, which the code times and counts itself, so the reported mean is per frame and not
 * per pass.
 */
#include <algorithm>
#include <any>
#include <chrono>
#include <vector>

#include "Figure.h"
#include "client/events/UI_RankInfo_Main.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRows = 1000;

}  // namespace

// A frame of the rankings window's list of 1,000 rows dragged up and down, without GL: the recycled rows drawn with
// their portraits, medals and names, with the whole game frame around them.
FIGURE_ONCE(RankingScroll, "ranking.scroll", 1) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 2");
    FlowMgr::instance->ShowRankInfoScene();
    while (!UI_RankInfo_Main::Instance || !UI_RankInfo_Main::Instance->Page() ||
           UI_RankInfo_Main::Instance->Page()->MainArea()->Cards().size() < 2)
        driver.Frames();
    const Ref<UI_RankInfo_MainPage> page = UI_RankInfo_Main::Instance->Page();
    RankInfoCtrl::Instance->SwitchRankInfoRankArea(RankSortType::MIGHT, PERSONAL);
    const Ref<InfiniteScrollView> list = page->RankArea()->List();
    const std::vector<RankingData>& shown =
        RankMgr::Instance().GetClassifyRankData(static_cast<int>(RankSortType::MIGHT), PERSONAL)->rankingDataList;
    std::vector<std::any> rows;
    // Continues after the rows already listed, repeating the real ones under new ranks: with 50 of
    // them, entry 50 copies row 0 and gets rank 51. The modulo needs at least one real row.
    for (int i = list->GetDataListDataCount(); i < kRows; ++i) {
        RankingData row = shown.at(i % shown.size());
        row.rank = static_cast<uint16_t>(i + 1);
        rows.emplace_back(row);
    }
    list->AppendDataList(std::move(rows));
    driver.Frames(30);

    list->ui_ScrollView->OnDragStart();
    double total = 0, furthest = 0, nearest = 1;
    int frames = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 2000; ++frame) {
            constexpr int kFramesEachWay = 500;
            list->ui_ScrollView->OnDrag({0, frame / kFramesEachWay % 2 == 0 ? 10.0f : -10.0f});
            // The clock starts after the drag call, so only the frame that follows it is counted.
            const Clock::time_point start = Clock::now();
            driver.Frames();
            total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            ++frames;
            const double at = list->ui_ScrollView->Fraction().y;
            furthest = std::max(furthest, at);
            nearest = std::min(nearest, at);
        }
    }
    // The span of positions reached; a value near 0 means the list hardly moved and the time says
    // little about scrolling.
    state.counters["ranking.scrolled_fraction"] = furthest - nearest;
    state.counters["ranking.rows"] = list->GetDataListDataCount();
    state.counters["ranking.scroll_ms"] = total / frames;
}
