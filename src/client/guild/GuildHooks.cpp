// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/AllianceInfoWindow.h"
#include "client/guild/GuildArmyManageWindow.h"
#include "client/guild/GuildAuthorityWindow.h"
#include "client/guild/GuildChangeArmyWindow.h"
#include "client/guild/GuildConsultant.h"
#include "client/guild/GuildGiftMgr.h"
#include "client/guild/GuildManager.h"
#include "client/guild/GuildMemberManageWindow.h"
#include "client/guild/UIGuildGiftMain.h"
#include "client/guild/UI_Guild_HelpMgr.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/hud/FeatureCalls.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/RaisedPage.h"
#include "client/startup/red_points/RedPointManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/widgets/portraits/PlayerInfo.h"
#include "core_api/enums/GameResult.h"

namespace {

using M = PopWindowManager;

// Passes the result of a join on to the matching GuildManager trigger. Any other code is dropped,
// and no listener hears of it.
void TellJoinNews(int code) {
    switch (code) {
        case GameResult::CHECK_SUCCESS: GuildManager::TriggerJoinGuildIsFull(); break;
        case GameResult::GUILD_INVITE_CANCELLED: GuildManager::TriggerJoinGuildIsCancelInvite(); break;
        case GameResult::GUILD_DISMISSED: GuildManager::TriggerJoinGuildIsDismiss(); break;
        default: break;
    }
}

// The lambda is called on the spot to initialise this constant, which is what installs the hooks
// without a caller. The value true carries no meaning; it only gives the constant something to
// hold.
[[maybe_unused]] const bool kHooked = [] {
    FeatureCalls& hud = FeatureCalls::Hooks();
    // Instance is reached inside the lambda, so the manager is asked for when the guild opens, not
    // while the hooks are being set.
    hud.openGuild = [](int tab) { GuildManager::Instance().OpenGuildScene(tab); };
    hud.helpAllMembers = &GuildManager::HelpAll;
    hud.guildHelpLoaded = [](Ref<Node> root) {
        // A root without the help component is passed over. SetUp goes before PageEnter, which
        // opens the speed-up page.
        if (const Ref<UI_Guild_HelpMgr> help = root->GetComponent<UI_Guild_HelpMgr>()) {
            help->SetUp();
            help->PageEnter(UI_Guild_HelpMgr::SPEED_UP, false);
        }
    };
    hud.createGuild = &GuildManager::CreateGuild;
    hud.guildJobName = &GuildConsultant::GetJobString;
    // The guild's managers start first, then the fleet's (FleetHooks.cpp).
    SysPluginBase::SetUps<SysPluginGuild>().Add(1, [] { GuildManager::Instance().SetUp(); });
    // The lambda puts off the first use of the gift manager until the set-ups run.
    SysPluginBase::SetUps<SysPluginGuild>().Add(2, [] { GuildGiftMgr::Instance().SetUp(); });
    // The accessor returns the slot itself, so this assignment replaces whatever handler was
    // there.
    SysPlugin::GuildJoinNews() = &TellJoinNews;
    // Each HostAt call ties a window field of PopWindowManager to the window's close and set-up
    // methods, under a number and a name. The members are template arguments, so renaming one
    // without changing it here stops the build.
    M::HostAt<&M::guildMemberManageWindow, &GuildMemberManageWindow::OnClose, &GuildMemberManageWindow::SetUp>(
        4, "GuildMemberManageWindow");
    M::HostAt<&M::guildArmyManageWindow, &GuildArmyManageWindow::OnClose, &GuildArmyManageWindow::SetUp>(
        5, "GuildArmyManageWindow");
    M::HostAt<&M::guildChangeArmyWindow, &GuildChangeArmyWindow::OnClose, &GuildChangeArmyWindow::SetUp>(
        6, "GuildChangeArmyWindow");
    M::HostAt<&M::guildAuthorityWindow, &GuildAuthorityWindow::OnClose, &GuildAuthorityWindow::SetUp>(
        7, "GuildAuthorityWindow");
    M::HostAt<&M::allianceInfoWindow, &AllianceInfoWindow::OnClose, &AllianceInfoWindow::SetUp>(30,
                                                                                                "AllianceInfoWindow");
    M::Hooks().allianceInfoWindow = [](M& manager, int guild) {
        const Ref<AllianceInfoWindow> window = manager.allianceInfoWindow;
        // The field may hold a window that isn't hosted; the request is then dropped. SetUp comes
        // before OpenUI fills the window for the guild.
        if (!M::IsHosted(window)) return;
        window->SetUp();
        window->OpenUI(guild);
    };
    FlowMgr::Hooks().guildGift = [](FlowMgr& flow) {
        ShowOrRaisePage<UIGuildGiftMain>(flow, Scene::GuildGift, FlowMgr::Calling(&UIGuildGiftMain::SetUp), nullptr);
    };
    RedPointManager::FeatureHooks& dots = RedPointManager::Hooks();
    dots.followTerritory = [](void (*refresh)()) {
        // Adds to the event instead of assigning, so listeners already there keep getting the
        // news.
        GuildTerritoryUIManager::Instance().QueryDataCompleteEvent += refresh;
    };
    dots.territoryNeedsCare = [] {
        const GuildTerritoryUIManager& territory = GuildTerritoryUIManager::Instance();
        // One reason is enough for the dot: full resources, or else a building on fire.
        return territory.CheckIsResourceFull() || territory.CheckBuildingIsInFire();
    };
    // Handed over as function pointers, so the rule for who counts as member or leader stays in
    // GuildManager.
    PlayerInfo::Hooks().isMember = &GuildManager::IsJobMember;
    PlayerInfo::Hooks().isLeader = &GuildManager::IsJobLeader;
    return true;
}();

}  // namespace
