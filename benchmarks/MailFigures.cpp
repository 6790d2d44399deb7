#include <chrono>
#include <string>

#include "Figure.h"
#include "client/mail/MailManager.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "driver/Driver.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLetters = 600;
constexpr int kFramesEachWay = 60;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A player with 600 letters from the allied leader, and the mail window set to open on them.
void FillTheBox(Driver& driver) {
    driver.Play("until HeliumPlant\nwait 3");
    driver.Core("NeighbourLife", {"0"});
    for (int i = 1; i <= kLetters; ++i) driver.Core("NeighbourLetter", {"0", "Letter " + std::to_string(i), "Hello"});
    driver.Frames(5);
    UIMailMainMgr2::Last_Select_Tab_Index = 0;
}

bool Shown() {
    return UIMailMainMgr2::instance && !UIMailMainMgr2::instance->Warppers().empty() && ReportWarpper::Currnet;
}

}  // namespace

// From the mail button to the first frame that shows the newest page of 600 letters with the newest one open,
// without GL; the mean over many openings. The home base runs behind it.
FIGURE_ONCE(MailOpen, "mail.open", 20) {
    Driver driver;
    FillTheBox(driver);
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        MailManager::Instance().OpenMailScene();
        while (!Shown()) driver.Frames();
        total += Since(start);
        MailManager::Instance().CloseMailScene();
        while (UIMailMainMgr2::instance) driver.Frames();
        driver.Frames(5);
    }
    state.counters["mail.open_ms"] = total / static_cast<double>(state.iterations());
}

// What dragging the list of 100 letters (all that one box shows) adds to a frame of the game, without GL: the mean
// frame while dragging, less the mean frame of the same window at rest, measured alternately.
FIGURE_ONCE(MailScroll, "mail.scroll", 2000) {
    Driver driver;
    FillTheBox(driver);
    MailManager::Instance().OpenMailScene();
    driver.WaitFor("every page", [] { return Shown() && UIMailMainMgr2::instance->IsLoadPageFinish(); }, 120);
    driver.Frames(30);
    const Ref<InfiniteScrollView> list = UIMailMainMgr2::instance->Child<InfiniteScrollView>("Main/List");
    state.counters["mail.rows"] = list->GetDataListDataCount();

    double dragging = 0;
    double resting = 0;
    int frame = 0;
    list->ui_ScrollView->OnDragStart();
    for (auto _ : state) {
        const bool drag = frame / kFramesEachWay % 2 == 0;
        const bool down = frame / (2 * kFramesEachWay) % 2 == 0;
        ++frame;
        const Clock::time_point start = Clock::now();
        if (drag) list->ui_ScrollView->OnDrag({0, down ? 12.0f : -12.0f});
        driver.Frames();
        (drag ? dragging : resting) += Since(start);
    }
    const double half = static_cast<double>(state.iterations()) / 2;
    state.counters["mail.frame_ms"] = resting / half;
    state.counters["mail.scroll_ms"] = (dragging - resting) / half;
}
