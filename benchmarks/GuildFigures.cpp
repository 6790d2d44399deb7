#include <chrono>

#include "Figure.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildMain.h"
#include "client/guild/windows/UIGuildList.h"
#include "client/startup/flow/FlowMgr.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Ref<UIGuildMain> MainWindow() {
    const Ref<engine::Scene> scene = FlowMgr::instance->GetScene(Scene::GuildMain);
    return scene ? scene->FindComponent<UIGuildMain>() : nullptr;
}

Ref<UIGuildList> GuildList() {
    const Ref<engine::Scene> scene = FlowMgr::instance->GetScene(Scene::GuildList);
    return scene ? scene->FindComponent<UIGuildList>() : nullptr;
}

}  // namespace

// From the guild button to the first frame of the guild's main window with its figures, announcement and red points,
// without GL; the mean over many openings. The home base runs behind it.
FIGURE_ONCE(GuildOpen, "guild.open", 20) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        GuildManager::Instance().OpenGuildScene();
        while (!MainWindow()) driver.Frames();
        driver.Frames();
        total += Since(start);
        FlowMgr::instance->CloseAllUI(true);
        while (MainWindow()) driver.Frames();
        driver.Frames(5);
    }
    state.counters["guild.open_ms"] = total / static_cast<double>(state.iterations());
}

// From a search sent in the open guild list to the first frame that shows its page of guilds with the first chosen,
// without GL: the core's answer, the rows made and laid out.
FIGURE_ONCE(GuildSearch, "guild.search", 20) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    FlowMgr::instance->ShowScene<UIGuildList>(Scene::GuildList, [](Ref<UIGuildList> list) { list->SetUp(0); });
    while (!GuildList() || GuildList()->ShownGuilds().empty()) driver.Frames();
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        GuildList()->SearchGuildList();
        while (GuildList()->ShownGuilds().empty()) driver.Frames();
        driver.Frames();
        total += Since(start);
    }
    state.counters["guild.search_ms"] = total / static_cast<double>(state.iterations());
}
