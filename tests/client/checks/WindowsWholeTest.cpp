/*
 * Opens the client's pages and shared pop-ups one after another in a single running world and
 * collects what goes wrong with each. Both tests pair a name with a closure that opens it, run the
 * closure, let game time pass, and then check what is on screen. The engine keeps one growing list
 * of failed look-ups, so each step remembers the list's length beforehand and NoteMisses reports
 * what was added since. Faults gather as strings and are asserted empty at the end, so one broken
 * window does not hide the next. Since the world is shared, each step has to close what it opened
 * before the next one starts.
 */
#include <gmock/gmock.h>

#include <functional>

#include "client/captains/info_window/UIHeroMedalExchangeWindow.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/events/ActivityMgr.h"
#include "client/galaxy/info/GalaxyUIInfo_Mgr.h"
#include "client/guild/GuildArmyManageWindow.h"
#include "client/guild/GuildAuthorityWindow.h"
#include "client/guild/GuildChangeArmyWindow.h"
#include "client/guild/GuildManager.h"
#include "client/guild/GuildMemberManageWindow.h"
#include "client/guild/members/UI_Guild_OthersMainMgr.h"
#include "client/home/HomePlace.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/research/BuffDetailInfoWindow.h"
#include "client/research/ResearchWindow.h"
#include "client/research/TechnologyManager.h"
#include "client/shop/GiftBoxWindow.h"
#include "client/shop/older_mall/GiftPackageWindow.h"
#include "client/shop/older_mall/MonthCardWindow.h"
#include "client/shop/vip/VipInfoWindow.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/TweenWindow.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/dialogs/PopDetailInfoWindow.h"
#include "client/ui/foundation/dialogs/PopInfoWindw.h"
#include "client/ui/foundation/dialogs/TimerWindow.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Strings.h"
#include "platform/scene/Lookups.h"

namespace {

using WindowsWhole = WindowTest;

/// The look-ups since `before` that found nothing, each named after what was opened.
void NoteMisses(std::string_view opened, size_t before, std::vector<std::string>& faults) {
    // A reference to the engine's own list, which only gets read here. The caller's count marks
    // where its step began: with 4 misses before and 6 now, entries 4 and 5 are reported, and with
    // no new ones nothing is added.
    const std::vector<engine::MissedLookup>& misses = engine::Lookups::Misses();
    for (size_t i = before; i < misses.size(); ++i)
        faults.push_back(fmt::format("{}: {} has no \"{}\"", opened, misses[i].from, misses[i].path));
}

// Each page of the flow's table opens, and finds every part it looks for. Those that show something of the player's
// world open as their openers open them, with data of its kind: a hunting point and a field of the map, a building, a
// captain, another guild, a guild mate's profile; the others as they stand.
TEST_F(WindowsWhole, EveryPageOfTheTableOpensWithDataOfItsKind) {
    // Upper end, exclusive, of the ids tried in the sweep below, which runs from 1000 to 3999. A
    // page given an id of 4000 or more is left out until this is raised.
    constexpr int kIdsBelow = 4000;
    constexpr int kPirates = 19001;
    constexpr int kHeliumField = 1001;
    // Comes to 5052, the id under which the building's row is looked up.
    constexpr int kCommandCentreLv2 = 101 * 50 + 2;
    FlowMgr& flow = *FlowMgr::instance;
    const int captain = SysPluginCaptain::GetCaptainInstanceByIndex(0)->m_DataID;
    // Copied out of the plugin's data, so the closures below hold their own value however the
    // plugin's list changes while pages open and close.
    const GuildMemberInfo mate = *SysPluginGuild::GetGuildMemberDataByIndex(1);
    // The search is answered later, so a second has to pass before its first result can be read.
    // The result is dereferenced at once, so the world must hold a guild that matches "crimson".
    GuildManager::NewSearchGuilds("crimson", 0);
    driver.Wait(1);
    const GuildInfo other = *SysPluginGuild::GetSearchGuildDataByIndex(0);
    // Builds an opener for a map object. The inner closure copies id, type and value because onMap
    // has returned, and its parameters are gone, by the time the opener runs; flow is captured by
    // reference since it outlives the whole test.
    const auto onMap = [&](int id, int type, int value) {
        return [&flow, id, type, value] {
            // The panel is filled from the load's callback, where the page's instance can be used,
            // and not straight after LoadScene.
            flow.LoadScene(Scene::GalaxyInfo, nullptr, SceneCallback::Ownerless([id, type, value](auto) {
                               MapObjectData data;
                               data.id = id;
                               data.type = type;
                               data.value = value;
                               const Ref<GalaxyUIInfo_Mgr> info = GalaxyUIInfo_Mgr::Instance();
                               // Two ways only: a hunting point gets the hunt panel and every
                               // other type the resource panel, so an opening for a further kind
                               // of object needs a branch of its own.
                               type == ObjectType::HUNTING_POINT ? info->OpenHuntUI(data, -1)
                                                                 : info->OpenResource02UI(data, {77, 3, "Vega"});
                           }));
        };
    };
    struct Opening {
        int scene;
        // Names the data in fault messages. Being non-empty, it also makes visit check the page's
        // content, so an opening that leaves it empty would have its `shows` ignored.
        std::string_view with;
        /// What shows once it has its data.
        std::string shows;
        std::function<void()> open;
    };
    // One scene may stand here more than once, as the galaxy page does for its two panels; each
    // entry is a visit of its own. The text in `shows` is either a node's path or words expected
    // on the page, such as the guild's name.
    const std::vector<Opening> openings = {
        {Scene::GalaxyInfo, "a hunting point", "Hunt > 02HP/Number/Label",
         onMap(kPirates, ObjectType::HUNTING_POINT, 2500)},
        {Scene::GalaxyInfo, "a field", "Resource > 02Remainder/Number/Label",
         onMap(kHeliumField, ObjectType::RESOURCE_POINT, 12345)},
        {Scene::BuildingInfo, "a building", "Command Centre*",
         [&] {
             flow.LoadScene(Scene::BuildingInfo, nullptr, SceneCallback::Ownerless([](auto) {
                                // The row supplies both the building and its position, from which
                                // the area and slot are worked out, so the three handed to the
                                // page agree with each other.
                                const BuildData row = *SysPluginHome::GetBuildData(kCommandCentreLv2);
                                const HomePlace place = HomePlace::OfPosition(row.m_BuildPosition);
                                UI_Home_BuildingInfo::instance->ShowBuildingInfo(
                                    row, nullptr, place.area, place.slot, UI_Home_BuildingInfo::InfoType::Upgrade);
                            }));
         }},
        {Scene::Hero, "a captain", "Hero_Page",
         [&] {
             flow.LoadScene(Scene::Hero, nullptr, SceneCallback::Ownerless([captain](auto) {
                                FlowMgr::instance->ShowHeroInfoScene(captain, nullptr);
                            }));
         }},
        {Scene::HeroInfo, "the captains", "MainDetails/Intro/Name/NameLabel", [&] { flow.ShowHeroInfoScene(); }},
        {Scene::GuildOthers, "another guild", std::string(other.name),
         [&] {
             flow.ShowScene<UI_Guild_OthersMainMgr>(Scene::GuildOthers,
                                                    Action<Ref<UI_Guild_OthersMainMgr>>::Ownerless([other](auto pages) {
                                                        pages->SetUp(600);
                                                        pages->ShowMainPage(other);
                                                    }));
         }},
        {Scene::LordInfo, "a guild mate", std::string(mate.name),
         [&] {
             // The page learns whose profile to show from this static, so it is set before the
             // load. It would stay set for later pages, which is why visit puts it back to 0.
             LordInfoNewMgr::PlayerID = mate.player_id;
             flow.LoadScene(Scene::LordInfo);
         }},
    };
    std::vector<std::string> faults;
    // Opens one page, checks it and closes it again. An exception becomes a fault and the clean-up
    // after it still runs, so the following page starts from the same state either way.
    const auto visit = [&](int id, std::string_view with, std::string_view shows, const std::function<void()>& open) {
        const FlowMgr::SceneNameHolder* entry = flow.GetSceneData(id);
        const std::string opened =
            fmt::format("{} {}{}", id, entry->path, with.empty() ? "" : fmt::format(" with {}", with));
        // Counted after the previous page was closed and had a second to go, so look-ups that
        // missed during that closing are not blamed on this page.
        const size_t before = engine::Lookups::Misses().size();
        try {
            open();
            // The load takes several frames. The status is asked for by id at each poll, and a
            // page that does not complete in time ends in the catch below.
            driver.WaitFor("the page", [&] { return flow.GetSceneData(id)->status == FlowMgr::Status::Complete; }, 10);
            driver.Wait(1);
            if (!with.empty()) {
                driver.Expect(shows);
                driver.ExpectTrueTexts();
                // The texts are checked a second after the load and again 3.5 seconds later, which
                // also catches those filled in or changed by a late answer or a timer.
                driver.Wait(3.5);
                driver.ExpectTrueTexts();
            }
        } catch (const std::exception& failure) {
            // The message is cut to 300 characters to keep the joined list readable when many
            // pages fail.
            faults.push_back(fmt::format("{} failed: {}", opened, std::string(failure.what()).substr(0, 300)));
        }
        // Stands outside the try so that a page which threw still has its missed look-ups listed,
        // and these often tell why it threw.
        NoteMisses(opened, before, faults);
        LordInfoNewMgr::PlayerID = 0;
        flow.CloseAllUI();
        driver.Wait(1);
    };
    for (const Opening& opening : openings) visit(opening.scene, opening.with, opening.shows, opening.open);
    for (int id = 1000; id < kIdsBelow; ++id) {
        const FlowMgr::SceneNameHolder* entry = flow.GetSceneData(id);
        // The null test comes first because the ids have gaps and the other two conditions read
        // the entry or rely on it. Rows that are not pages, or have no scene to load, are passed
        // over.
        if (!entry || entry->kind != FlowMgr::SceneNameHolder::Kind::Page || !flow.HasScene(id)) continue;
        // Pages opened above with their data are not opened a second time bare.
        if (std::ranges::any_of(openings, [&](const Opening& opening) { return opening.scene == id; })) continue;
        // With no data named, the page need only finish loading, throw nothing and miss no
        // look-up; its texts are not checked.
        visit(id, "", "", [&flow, id] { flow.LoadScene(id); });
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << engine::Join(faults, "\n");
}

// Each shared pop-up opens as its openers open it, with data of its kind from the player's own world: a captain, a
// blueprint, a guild member, a pack of the store. It then shows, finds every part it looks for, and has a title on
// screen when its frame has one.
TEST_F(WindowsWhole, EverySharedPopUpOpensWithDataOfItsKind) {
    PopWindowManager& host = Host();
    const CaptainInstance captain = *SysPluginCaptain::GetCaptainInstanceByIndex(0);
    const int medal = SysPluginData::GetCaptainTypeData(captain.m_DataID)->m_MedalItem;
    const TechData blueprint = *TechnologyManager::GetTechFirstLvDataByGroup(1);
    const GuildInfo guild = *SysPluginGuild::GetSelfGuildData();
    const GuildMemberInfo member = *SysPluginGuild::GetGuildMemberDataByIndex(1);
    const MallCashPackData pack = *SysPluginMall::GetMallCashPackData(8600);
    const ItemData crate = *SysPluginData::GetItemData(2021);
    LangInfo language;
    // Lives outside the map because the Timeout opener starts it and the loop ends it.
    TimeoutManager::Waits answer;
    // The key is the name of the window's node, by which the loop finds it. A std::map runs in the
    // order of its keys, not as written here, so no opener may count on another having run.
    // NoviceRewards moves the clock on by a day, and the names sorted after it, from
    // PopDetailInfoWindow on, open in that later world.
    const std::map<std::string, std::function<void()>> openers = {
        {"DoubleCheckWindow",
         [&] { host.ShowCheckWindow(PopWindowType::DoubleCheck, "Leave the guild?", {"Your donations stay."}); }},
        {"EchoWindow", [&] { host.ShowEchoWindow(PopWindowType::OKCheck, "Rally", "The rally has set out."); }},
        {"CreditConfirmWindow", [] { CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, 100, nullptr); }},
        // What the reward window shows has come, as random play holds it to.
        {"GetReward",
         [&] {
             driver.Core("Give", {"1101", "3", "2", "12000"});
             host.ui_GetReward->GetReWard({1101, 2}, {3, 12000}, true, nullptr);
         }},
        {"ResearchWindow", [&] { host.researchWindow->PopTechResearch(blueprint.m_ID); }},
        {"BuffDetailInfoWindow",
         [&] {
             host.buffDetailInfoWindow->SetGuild(false);
             host.buffDetailInfoWindow->PopUp(blueprint.m_Group, blueprint.m_ID, "Hull Plating", "");
         }},
        {"GuildMemberManageWindow",
         [&] {
             host.guildMemberManageWindow->Pop();
             host.guildMemberManageWindow->SetData({.guildMemberInfo = member});
         }},
        {"GuildArmyManageWindow", [&] { host.guildArmyManageWindow->PopAssignChiefWindow(1); }},
        {"GuildChangeArmyWindow", [&] { host.guildChangeArmyWindow->Pop(member, false); }},
        {"GuildAuthorityWindow", [&] { host.guildAuthorityWindow->Pop(); }},
        {"AllianceInfoWindow",
         [&] {
             // Searches again for itself, so that this opener does not lean on results left by
             // anything else.
             GuildManager::NewSearchGuilds("crimson", 0);
             driver.Wait(1);
             host.SetAllianceInfoWindow(static_cast<int>(SysPluginGuild::GetSearchGuildDataByIndex(0)->guild_id));
         }},
        {"StellarListWindow", [&] { host.ShowStellarListWindow(); }},
        // Above the page that opens it, as the guild's pages ask for.
        {"GuildIconWindow",
         [&] {
             const int above = FlowMgr::instance->GetCurrMaxDepth() + 1;
             GuildManager::ShowGuildChangeIconWindow(guild, above, nullptr, nullptr, 0, false);
         }},
        {"LanguageWindow",
         [&] { host.SetLanguageWindow(1, language, nullptr, nullptr, LanguageWindowType::SYSTEM_SETTING, false); }},
        {"Timeout", [&] { answer.Start(true); }},
        {"Info_Window", [&] { host.infoWindow->PopInfoWindow("Hull Plating", "Thicker plates take more hits."); }},
        {"TimerWindow",
         [&] {
             host.timerWindow->SetTitle("Disband");
             host.timerWindow->PopUp("The guild is disbanded in", 30);
         }},
        {"PopDetailInfoWindow",
         [&] { host.detailInfoWindow->PopUp("Rankings", {"Power", "Kills"}, {"The fleet's power.", "Ships sunk."}); }},
        {"HintWindow", [&] { host.ShowHeroSkillHint(captain.m_DataID, 0, host.GetNode(), false); }},
        {"Gift_Package_Window", [&] { host.giftPackageWindow->PopGiftPackage(pack, 3600); }},
        {"MonthCard_Window", [&] { host.monthCardWindow->PopWindow(); }},
        {"Gift_Box_Window", [&] { host.giftBoxWindow->Show(crate); }},
        {"VipInfoWindow", [&] { host.vipInfoWindow->PopUp(3, 200, 250, nullptr); }},
        {"ShopMonthCardWindow", [&] { host.SetShopMonthCardWindow(); }},
        {"ItemDetailsWindow", [&] { host.SetShopInfoItemDetailsWindow(pack); }},
        {"SettingNameWindow", [&] { host.SetSettingNameWindow(LordInfoChangeItem::NAME); }},
        {"ActivityIntegralScoreWindow", [&] { host.SetActivityIntegralScoreWindow(2); }},
        {"HeroMedalExchangeWindow", [&] { host.SetHeroMedalExchangeWindow(captain.m_DataID, nullptr); }},
        {"HeroPowUpItemSourceWindow",
         [&] { host.SetHeroPowUpItemSourceWindow(HeroPowUpSource::SKILL_UPGRADE, captain.m_DataID, medal, nullptr); }},
        {"PrivacyWindow",
         [&] { host.SetPrivacyWindow("Terms of Service", "Please read them.", "Accept", nullptr, false); }},
        {"AccountBindWindow", [&] { host.SetAccountBindWindow(); }},
        {"NoviceRewards",
         [&] {
             // The novice gifts run from the player's second day; the events come in an answer.
             driver.Play("wait 1d");
             // Only sends the request; the callback hands the answer to ActivityMgr during the
             // wait below, and the window is shown after that.
             EXPECT_TRUE(SysPluginActivity::GetActivity(CoreCallback<+[](int) { ActivityMgr::OnRespGetActivity(0); }>));
             driver.Wait(1);
             host.ShowSvActivityWindow(0, true);
         }},
    };
    std::vector<std::string> faults;
    // Every window of the pop-up scene that fades in and out has its opener here.
    for (const Ref<TweenWindow>& popUp : host.GetNode()->FindAllInChildren<TweenWindow>(true)) {
        // Guards against a window added or renamed without an opener. It works one way: an opener
        // whose window is not found here, as one from another scene, is still run.
        if (!openers.contains(popUp->GetNode()->Name()))
            faults.push_back(popUp->GetNode()->Name() + " has no opener in this test");
    }
    for (const auto& [name, opener] : openers) {
        const size_t before = engine::Lookups::Misses().size();
        try {
            opener();
            driver.Wait(1);
            // The credit confirmation comes in a scene of its own, over every other.
            const Ref<Node> window = name == "CreditConfirmWindow"
                                         ? engine::FindComponentInWorld<CreditConfirmWindow>()->GetNode()
                                         : host.GetNode()->FindDescendant(name);
            // Being found is not enough, since a window that is closed can still have its node; it
            // and all its parents must be active. The fault is noted without stopping, so the text
            // checks still run.
            if (!window || !window->IsActiveInHierarchy()) faults.push_back(name + " did not open");
            // A title may come a moment after the window, with an answer.
            driver.ExpectTrueTexts();
            driver.Wait(3.5);
            driver.ExpectTrueTexts();
        } catch (const std::exception& failure) {
            faults.push_back(fmt::format("{} failed: {}", name, std::string(failure.what()).substr(0, 300)));
        }
        NoteMisses(name, before, faults);
        // Run after every opener, though only Timeout starts this wait; left standing, it would
        // keep the network veil over the windows that follow.
        answer.End();
        host.CloseAllPop();
        // Some openers may bring up a page or a scene besides the pop-up, so pages are closed too
        // before the next opener runs.
        FlowMgr::instance->CloseAllUI();
        driver.Wait(1);
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << engine::Join(faults, "\n");
}

}  // namespace
