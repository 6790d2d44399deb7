#include <chrono>
#include <string>

#include "Figure.h"
#include "client/chat/UI_ChatMgr.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/hud/MainUIMgr.h"
#include "driver/Driver.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 500;
constexpr int kFramesEachWay = 60;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The chat window open on a world channel of 500 lines.
Ref<UI_ChatMgr> OpenOnLongChannel(Driver& driver) {
    driver.Play("until HeliumPlant\nwait 3");
    driver.Core("NeighbourLife", {"0"});
    SyspluginChat::ChatLog& log = SysPlugin::instance->Chat->GetChatLog(ChatChannel::kWorld);
    for (int i = 0; i < kLines; ++i) {
        SyspluginChat::ChatData line;
        line.chatID = static_cast<int16_t>(10000 + i);
        line.chatInfo.playerID = 900'000'002;
        line.chatInfo.name = "[SOL]Ada Ibarra";
        line.chatInfo.message = "Line " + std::to_string(i) + ": the fields get richer towards the centre.";
        line.chatInfo.time = SysPlugin::GetServerTime();
        log.push_back(std::move(line));
    }
    MainUIMgr::instance->ShowChatPage(ChatChannel::kWorld, "");
    driver.WaitFor("the chat window", [] { return static_cast<bool>(UI_ChatMgr::instance); });
    driver.Frames(60);
    return UI_ChatMgr::instance;
}

}  // namespace

// A new line of another player's at the end of a world channel of 500, from the facade's notice to the cells that
// show it, without GL and without the frame that then draws it; the mean over many lines.
FIGURE_ONCE(ChatAppend, "chat.append", 200) {
    Driver driver;
    const Ref<UI_ChatMgr> chat = OpenOnLongChannel(driver);
    SyspluginChat::ChatLog& log = SysPlugin::instance->Chat->GetChatLog(ChatChannel::kWorld);
    double total = 0;
    int next = 0;
    for (auto _ : state) {
        SyspluginChat::ChatData line = log.back();
        line.chatID = static_cast<int16_t>(20000 + next++);
        log.push_back(std::move(line));
        const Clock::time_point start = Clock::now();
        chat->OnRespChatChange(ChatChannel::kWorld);
        total += Since(start);
        driver.Frames(15);
    }
    state.counters["chat.lines"] = static_cast<double>(log.size());
    state.counters["chat.append_ms"] = total / static_cast<double>(state.iterations());
}

// What dragging the list of a long channel adds to a frame of the game, without GL: the mean frame while dragging,
// less the mean frame of the same window at rest, measured alternately.
FIGURE_ONCE(ChatScroll, "chat.scroll", 2000) {
    Driver driver;
    const Ref<UI_ChatMgr> chat = OpenOnLongChannel(driver);
    const Ref<ui::ScrollView> list = chat->Child<ui::ScrollView>("Panel_Main/Panel_List/Scrollview");
    double dragging = 0;
    double resting = 0;
    int frame = 0;
    list->OnDragStart();
    for (auto _ : state) {
        const bool drag = frame / kFramesEachWay % 2 == 0;
        const bool up = frame / (2 * kFramesEachWay) % 2 == 0;
        ++frame;
        const Clock::time_point start = Clock::now();
        if (drag) list->OnDrag({0, up ? -12.0f : 12.0f});
        driver.Frames();
        (drag ? dragging : resting) += Since(start);
    }
    const double half = static_cast<double>(state.iterations()) / 2;
    state.counters["chat.frame_ms"] = resting / half;
    state.counters["chat.scroll_ms"] = (dragging - resting) / half;
}
