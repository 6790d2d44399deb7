#include <chrono>

#include "Figure.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildMain.h"
#include "client/guild/members/UI_Guild_Main_MembersPage_New.h"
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

// The member tab's list made again for a guild of 100: the leader and 99 members over the four ranks, a quarter of
// them of rank 4 in rows of four, the others two to a row; from the rows handed over to the first frame that shows
// them, without GL. The offline core's guilds hold at most 50, so the groups are made here from the guild's members.
FIGURE_ONCE(GuildMembers, "guild.members", 20) {
    Driver driver;
    driver.Play(R"(until HeliumPlant
        wait 3
        tap "Main/Bottom/Menu/TableHome/Grid/Guild"
        until MainPage/GuildInfo
        tap "Tab/TabLeft > Members"
        until "GuildMember/Owner/LabelName")");
    const Ref<UI_Guild_Main_MembersPage_New> page = UI_Guild_Main_MembersPage_New::FindOpen();
    GuildManager::RecvArmyGroupInfo();
    std::vector<GuildMemberInfo> seen;
    for (const auto& [key, group] : GuildManager::data.armyGroupInfoMap)
        seen.insert(seen.end(), group.guildMemberInfoList.begin(), group.guildMemberInfoList.end());
    std::map<int, ArmyGroup> groups;
    for (int i = 0; i < 99; ++i) {
        GuildMemberInfo member = seen.at(static_cast<size_t>(i) % seen.size());
        member.player_id = 1'000'000 + i;
        groups[1 + i % 4].guildMemberInfoList.push_back(member);
    }
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        page->ShowGroups(groups);
        driver.Frames();
        total += Since(start);
    }
    state.counters["guild.members_ms"] = total / static_cast<double>(state.iterations());
}
