#include <gmock/gmock.h>

#include <functional>

#include "client/captains/info_window/UIHeroMedalExchangeWindow.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/events/ActivityMgr.h"
#include "client/guild/GuildArmyManageWindow.h"
#include "client/guild/GuildAuthorityWindow.h"
#include "client/guild/GuildChangeArmyWindow.h"
#include "client/guild/GuildManager.h"
#include "client/guild/GuildMemberManageWindow.h"
#include "client/research/BuffDetailInfoWindow.h"
#include "client/research/ResearchWindow.h"
#include "client/research/TechnologyManager.h"
#include "client/shop/GiftBoxWindow.h"
#include "client/shop/older_mall/GiftPackageWindow.h"
#include "client/shop/older_mall/MonthCardWindow.h"
#include "client/shop/vip/VipInfoWindow.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/TweenWindow.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/dialogs/PopDetailInfoWindow.h"
#include "client/ui/foundation/dialogs/PopInfoWindw.h"
#include "client/ui/foundation/dialogs/TimerWindow.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Strings.h"
#include "platform/scene/Lookups.h"

namespace {

using WindowsWhole = WindowTest;

/// The look-ups since `before` that found nothing, each named after what was opened.
void NoteMisses(std::string_view opened, size_t before, std::vector<std::string>& faults) {
    const std::vector<engine::MissedLookup>& misses = engine::Lookups::Misses();
    for (size_t i = before; i < misses.size(); ++i)
        faults.push_back(fmt::format("{}: {} has no \"{}\"", opened, misses[i].from, misses[i].path));
}

TEST_F(WindowsWhole, EveryPageOfTheTableOpensWithEachPartItLooksFor) {
    constexpr int kIdsBelow = 4000;
    FlowMgr& flow = *FlowMgr::instance;
    std::vector<std::string> faults;
    for (int id = 1000; id < kIdsBelow; ++id) {
        const FlowMgr::SceneNameHolder* entry = flow.GetSceneData(id);
        if (!entry || entry->kind != FlowMgr::SceneNameHolder::Kind::Page || !flow.HasScene(id)) continue;
        const size_t before = engine::Lookups::Misses().size();
        std::string opened;
        try {
            flow.LoadScene(id);
            driver.WaitFor("the page", [&] { return flow.GetSceneData(id)->status == FlowMgr::Status::Complete; }, 10);
            driver.Wait(1);
        } catch (const std::exception& failure) {
            opened = std::string(" failed: ") + failure.what();
        }
        NoteMisses(fmt::format("{} {}", id, entry->path), before, faults);
        if (!opened.empty()) faults.push_back(fmt::format("{} {}{}", id, entry->path, opened.substr(0, 300)));
        flow.CloseAllUI();
        driver.Wait(1);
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
             GuildManager::NewSearchGuilds("crimson", 0);
             driver.Wait(1);
             host.SetAllianceInfoWindow(static_cast<int>(SysPluginGuild::GetSearchGuildDataByIndex(0)->guild_id));
         }},
        {"StellarListWindow", [&] { host.ShowStellarListWindow(); }},
        {"GuildIconWindow", [&] { GuildManager::ShowGuildChangeIconWindow(guild, 0, nullptr, nullptr, 0, false); }},
        {"LanguageWindow",
         [&] { host.SetLanguageWindow(1, language, nullptr, nullptr, LanguageWindowType::SYSTEM_SETTING, false); }},
        {"Timeout", [] { TimeoutManager::Instance().StartTimeout(true); }},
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
             SysPluginActivity::GetActivity(CoreCallback<+[](int) { ActivityMgr::OnRespGetActivity(0); }>);
             driver.Wait(1);
             host.ShowSvActivityWindow(0, true);
         }},
    };
    std::vector<std::string> faults;
    // Every window of the pop-up scene that fades in and out has its opener here.
    for (const Ref<TweenWindow>& popUp : host.GetNode()->FindAllInChildren<TweenWindow>(true)) {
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
            if (!window || !window->IsActiveInHierarchy()) faults.push_back(name + " did not open");
            // A title may come a moment after the window, with an answer.
            driver.ExpectTrueTexts();
            driver.Wait(3.5);
            driver.ExpectTrueTexts();
        } catch (const std::exception& failure) {
            faults.push_back(fmt::format("{} failed: {}", name, std::string(failure.what()).substr(0, 300)));
        }
        NoteMisses(name, before, faults);
        TimeoutManager::Instance().CancelTimeout();
        host.CloseAllPop();
        FlowMgr::instance->CloseAllUI();
        driver.Wait(1);
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << engine::Join(faults, "\n");
}

}  // namespace
