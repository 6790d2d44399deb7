#include <chrono>

#include "Figure.h"
#include "client/mail/MailManager.h"
#include "client/mail/report_views/BlockCtrl.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "driver/Driver.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 80;
constexpr int kFramesEachWay = 60;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The battle-report box of the mail window, with a battle at a base told in 80 accounts: 40 rows of fights.
Ref<UIMailMainMgr2> OpenBattleBox(Driver& driver) {
    driver.Play("until HeliumPlant\nwait 3");
    driver.Core("NeighbourLife", {"0"});
    driver.Core("ClearMail");
    driver.Core("WarReport", {std::to_string(kAccounts)});
    UIMailMainMgr2::Last_Select_Tab_Index = 1;
    MailManager::Instance().OpenMailScene();
    driver.WaitFor("the mail window",
                   [] { return UIMailMainMgr2::instance && UIMailMainMgr2::instance->IsLoadPageFinish(); });
    driver.Frames(30);
    return UIMailMainMgr2::instance;
}

bool AllRows(const Ref<BlockCtrl>& body) {
    return body->GetBlockCount(BlockID::BattleStatistics) >= kAccounts / 2 && !body->IsGettingBattleReport();
}

}  // namespace

// A base-war report of 40 rows, from the tap on its row to the frame in which every row of the body has been shown;
// the accounts come from the core two at a time, each batch a request and an answer in a later frame.
FIGURE_ONCE(ReportOpen, "report.open", 5) {
    Driver driver;
    const Ref<UIMailMainMgr2> window = OpenBattleBox(driver);
    const Ref<BlockCtrl> body = window->Child<BlockCtrl>("Detail");
    double total = 0;
    for (auto _ : state) {
        window->SwitchPage(UIMailMainMgr2::LIST);
        ReportWarpper::Currnet = {};
        driver.Frames(10);
        const Clock::time_point start = Clock::now();
        window->ShowMailDetail(0);
        while (!AllRows(body)) driver.Frames();
        total += Since(start);
    }
    state.counters["report.rows"] = body->GetBlockCount(BlockID::BattleStatistics);
    state.counters["report.open_ms"] = total / static_cast<double>(state.iterations());
}

// What dragging the body of that report adds to a frame of the game, without GL: the mean frame while dragging, less
// the mean frame at rest, measured alternately.
FIGURE_ONCE(ReportScroll, "report.scroll", 2000) {
    Driver driver;
    const Ref<UIMailMainMgr2> window = OpenBattleBox(driver);
    const Ref<BlockCtrl> body = window->Child<BlockCtrl>("Detail");
    window->ShowMailDetail(0);
    driver.WaitFor("every row", [&] { return AllRows(body); }, 60);
    const Ref<ui::ScrollView> list = body->m_ScrollView;
    double dragging = 0;
    double resting = 0;
    int frame = 0;
    list->OnDragStart();
    for (auto _ : state) {
        const bool drag = frame / kFramesEachWay % 2 == 0;
        const bool up = frame / (2 * kFramesEachWay) % 2 == 0;
        ++frame;
        const Clock::time_point start = Clock::now();
        if (drag) list->OnDrag({0, up ? 12.0f : -12.0f});
        driver.Frames();
        (drag ? dragging : resting) += Since(start);
    }
    const double half = static_cast<double>(state.iterations()) / 2;
    state.counters["report.frame_ms"] = resting / half;
    state.counters["report.scroll_ms"] = (dragging - resting) / half;
}
