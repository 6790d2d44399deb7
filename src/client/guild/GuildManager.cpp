/*
 * Answers the guild windows' questions about the player, the members, their rights and the
 * depository by asking the core's facades afresh at each call. Lookups that may fail return an
 * empty Maybe, and those that return a plain number fall back on a blank record through Or({}), so
 * that "none" reads as 0. The player's own id leads to the member record, and that to the job and
 * the authority row. The wait functions share g_Asked: a wait is started before its request, then
 * ended by the answer or, if nothing was sent, at once. The scene functions choose a window by
 * membership and touch an open window only while its instance exists.
 */
#include "client/guild/GuildManager.h"

#include <utility>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/guild/UIGuildIntro.h"
#include "client/guild/UIGuildMain.h"
#include "client/guild/UI_Guild_HelpMgr.h"
#include "client/guild/UI_Guild_MainMgr.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/DateTime.h"

namespace {

constexpr TextId kFirstArmyName{208101003};
constexpr TextId kDays{100000005};
constexpr TextId kHours{100000006};
constexpr TextId kMinutes{100000007};
constexpr TextId kJustNow{100000008};
constexpr TextId kAgo{899};

// Walks the member list in the core's order and returns the first match, or nothing when the list
// is empty or nobody fits.
Maybe<GuildMemberInfo> FindMember(auto matches) {
    for (const GuildMemberInfo& member :
         CopyByIndex(SysPluginGuild::GetGuildMemberCount(), SysPluginGuild::GetGuildMemberDataByIndex)) {
        if (matches(member)) return member;
    }
    return {};
}

/// The waits that the guild's own requests began: their answers end only those, not another part's, as an upgrade's.
TimeoutManager::Waits g_Asked;

}  // namespace

GuildManager& GuildManager::Instance() {
    static GuildManager instance_;
    return instance_;
}

void GuildManager::SetUp() {
    ListenToMembership();
    ListenToRecruiting();
    ListenToSettings();
    ListenToRallies();
    ListenToHelp();
    ListenToReactor();
    ListenToBuildings();
}

void GuildManager::StartWaiting() {
    g_Asked.Start(true);
}

void GuildManager::OnWaitRunOut(Action<> action) {
    g_Asked.OnRunOut(std::move(action));
}

void GuildManager::StopWaiting(std::source_location by) {
    g_Asked.EndOne(by);
}

void GuildManager::StopUnsentWait(std::source_location by) {
    g_Asked.EndLast(by);
}

int64_t GuildManager::GetSelfPlayerID() {
    return SysPluginPlayer::GetUserID();
}

Maybe<GuildInfo> GuildManager::GetSelfGuildInfo() {
    return SysPluginGuild::GetSelfGuildData();
}

uint32_t GuildManager::GetSelfGuildID() {
    const Maybe<GuildInfo> guild = GetSelfGuildInfo();
    return guild ? guild->guild_id : 0;
}

Maybe<GuildMemberInfo> GuildManager::GetSelfGuildMemberInfo() {
    return GetGuildMemberInfo(GetSelfPlayerID());
}

Maybe<GuildMemberInfo> GuildManager::GetGuildMemberInfo(int64_t playerID) {
    return SysPluginGuild::GetGuildMemberData(playerID);
}

int GuildManager::GetSelfJob() {
    return GetSelfGuildMemberInfo().Or({}).job;
}

bool GuildManager::IsSelfGuildInfoExist() {
    return SysPluginGuild::GetIsGuildMember(GetSelfPlayerID());
}

// Compares no guild ids: a player counts as a guild mate when the member lookup finds them.
bool GuildManager::IsSameGuild(int64_t playerID) {
    return static_cast<bool>(GetGuildMemberInfo(playerID));
}

int64_t GuildManager::GetSelfGuildLeader() {
    if (!IsSelfGuildInfoExist()) return 0;
    // The player's own id is read once, before the scan. Leaving the player out is what makes the
    // answer 0 for a leader, since no other member then matches.
    const auto leadsPlayer = [self = GetSelfPlayerID()](const GuildMemberInfo& member) {
        return member.player_id != self && IsJobLeader(member.job);
    };
    return FindMember(leadsPlayer).Or({}).player_id;
}

Maybe<GuildMemberInfo> GuildManager::GetGuildMemberInfoByConsultant(int job) {
    // A job outside the consultant range ends here without a scan; a consultant post that nobody
    // holds gives an empty result too.
    if (!IsConsultant(job)) return {};
    return FindMember([job](const GuildMemberInfo& member) { return member.job == job; });
}

bool GuildManager::CheckJobAuthority(int authorityID, int job) {
    // An unknown authority id yields a blank row, whose zeros refuse the right to every job.
    const GuildAuthorityData row = SysPluginGuild::GetGuildAuthorityData(authorityID).Or({});
    switch (job) {
        case eGuildJob::R1: return row.m_Authority1 > 0;
        case eGuildJob::R2: return row.m_Authority2 > 0;
        case eGuildJob::R3: return row.m_Authority3 > 0;
        case eGuildJob::R4: return row.m_Authority4 > 0;
        case eGuildJob::R5: return row.m_Authority5 > 0;
        // All the consultant posts share the one column m_AuthoritySP, and a job that is neither a
        // rank nor a consultant has no rights.
        default: return IsConsultant(job) && row.m_AuthoritySP > 0;
    }
}

Maybe<GuildAuthorityData> GuildManager::GetSelfGuildAuthority() {
    const Maybe<GuildMemberInfo> self = GetSelfGuildMemberInfo();
    if (!isOpenBookmark() || !self) return {};
    return SysPluginGuild::GetGuildAuthorityData(self->job);
}

bool GuildManager::isOpenBookmark() {
    return DataTableManager::GetLevelFlagData(LevelFlagENUM::GuildBookmark);
}

std::string GuildManager::GetTabelText(TextId id) {
    // Before the plugin exists the callers get this fixed text instead of a call into it.
    return SysPlugin::instance ? SysPlugin::Sys_GetTextData(id) : "SysPlugin is NULL";
}

std::string GuildManager::GetArmyNameByIndex(int index) {
    // The army names have consecutive text ids, so the index counts from 0: index 2 reads text
    // 208101005.
    return GetTabelText(kFirstArmyName + index);
}

// Shows only the largest unit that is not zero and drops the rest: 7500 seconds are 2 hours and 5
// minutes, and come out as 2 hours ago. The tests must therefore run from days down to minutes.
std::string GuildManager::ConvertToLogoutTime(int seconds) {
    const engine::TimeSpan away(0, 0, seconds);
    const auto ago = [](TextId unit, int count) {
        // Filled from the inside out: the count goes into the unit's text, and that result into
        // the "ago" text.
        return Format::Fill(GetTabelText(kAgo), Format::Fill(GetTabelText(unit), count));
    };
    if (away.Days() >= 1) return ago(kDays, away.Days());
    if (away.Hours() >= 1) return ago(kHours, away.Hours());
    if (away.Minutes() >= 1) return ago(kMinutes, away.Minutes());
    // The seconds, too, are a time ago: bare, "13 s" beside "1 min ago" reads as a count-down.
    return ago(kJustNow, away.Seconds());
}

Maybe<UserMapInfo> GuildManager::GetUserMapInfo() {
    return SysPluginGalaxy::GetUserMapInfo();
}

Maybe<MapSettingData> GuildManager::GetMapSettingData(int mapID) {
    return SysPlugin::instance->Galaxy->GetMapSettingData(mapID);
}

int64_t GuildManager::GetResourceValue(int resourceType) {
    // Starts zeroed, so an amount that the facade does not write reads as 0. The resource type is
    // the index into it, from 0 to 9.
    GuildTerritoryUIManager::Resources amounts{};
    SysPluginGuild::GetGuildDepository(amounts);
    return amounts.at(resourceType);
}

int GuildManager::GetShipsWeight(std::span<const RallyMemberShipInfo> ships) {
    int weight = 0;
    // Ships are counted by entry, so two of the same data id weigh twice, and an empty list weighs
    // 0.
    for (const RallyMemberShipInfo& ship : ships) weight += Format_Manager::GetShipWeightByDataID(ship.ship_data_id);
    return weight;
}

int GuildManager::GetShipsPower(std::span<const int> shipIDs, std::span<const int> captainIDs) {
    int power = 0;
    for (int i = 0; i < CountOfPairs(shipIDs, captainIDs); ++i) {
        // Ships and captains are matched by position, so both lists must be in the same order.
        // Ship ids have to fit in 16 bits, as the cast keeps no more: 65537 would be looked up as
        // 1.
        power += SysPluginShip::GetShipCombatPoint_A(static_cast<uint16_t>(shipIDs[i]), captainIDs[i]);
    }
    return power;
}

void GuildManager::ShowResultMsg(int result) {
    SysPlugin::ShowResultCode(result);
}

uint32_t GuildManager::GetCurrentTimeSecond() {
    return static_cast<uint32_t>(SysPlugin::CurServerDateTime().UnixSeconds());
}

void GuildManager::OpenGuildScene(int tab) {
    // Membership is asked of the core at the moment of opening. The tab matters only to a member;
    // the intro takes none.
    if (IsSelfGuildInfoExist()) {
        FlowMgr::instance->ShowScene<UIGuildMain>(
            Scene::GuildMain,
            Action<Ref<UIGuildMain>>::Ownerless([tab](Ref<UIGuildMain> window) { window->SetUp(tab); }));
        return;
    }
    FlowMgr::instance->ShowScene<UIGuildIntro>(Scene::GuildIntro, [](Ref<UIGuildIntro> window) {
        // Keeps the window in the manager before setting it up.
        Instance().m_UIGuildIntro = window;
        window->SetUp();
    });
}

void GuildManager::CloseGuildScene() {
    // Pop-ups go first, then the shared scene number is reset, and last the whole UI is closed,
    // not just the guild's window.
    PopWindowManager::instance->CloseAllPop();
    data.current_scene = 0;
    FlowMgr::instance->CloseAllUI(true);
}

void GuildManager::ShowGuildUI() {
    // Only switches the window's node on, as HideGuildUI switches it off; neither opens nor closes
    // the window, and without one both do nothing.
    if (UI_Guild_MainMgr::instance) UI_Guild_MainMgr::instance->GetNode()->SetActive(true);
}

void GuildManager::HideGuildUI() {
    if (UI_Guild_MainMgr::instance) UI_Guild_MainMgr::instance->GetNode()->SetActive(false);
}

void GuildManager::RefreshGuildRedPoint() {
    if (UI_Guild_MainMgr::instance) UI_Guild_MainMgr::instance->RefreshMainRedPoint();
    // The main window and the help window are refreshed independently, since either may be absent.
    // The instance is read once and held for all three calls.
    if (const Ref<UI_Guild_HelpMgr> help = UI_Guild_HelpMgr::instance) {
        help->RefreshTransRedPoint();
        help->RefreshTabRedPoint();
        help->ClearRedPointBySelf();
    }
}
