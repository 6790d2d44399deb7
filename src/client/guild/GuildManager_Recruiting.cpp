#include <algorithm>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/events/RankMgr.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildIntro.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Log.h"

namespace {

constexpr TextId kAlreadyInvited{208112010};

bool Lists(const auto& list, auto field, auto id) {
    return std::ranges::find(list, id, field) != list.end();
}

/// The list of the guilds that invite the player comes also unasked, as a guild invites: its news ends only the wait
/// for the list asked for, and no other's, as an upgrade's.
TimeoutManager::Waits g_InvitationsAsked;
/// The invitations that the guild sends or withdraws come also as another officer sends or withdraws one, or as the one
/// invited answers: their news ends only the wait for the player's own. Each of the player's own is answered once, in
/// the order sent, so that the late answer of one whose veil ran out leaves the wait of one sent since.
TimeoutManager::Waits g_Inviting;
/// Another guild's info is asked for unveiled too, by the map: only the answer to a veiled ask ends its wait.
TimeoutManager::Waits g_GuildInfoAsked;
/// The guilds of the veiled asks still unanswered, oldest first, one for each of their waits.
std::deque<int> g_VeiledGuildAsks;

std::vector<GuildInfo> InvitingGuilds() {
    return CopyByIndex(SysPluginGuild::GetInvitationGuildCount(), SysPluginGuild::GetInvitationGuildInfoByIndex);
}

/// Keeps of the veiled asks those whose answers are still to come: a lost connection took the answers of those before.
std::deque<int>& VeiledGuildAsks() {
    while (g_VeiledGuildAsks.size() > g_GuildInfoAsked.Awaited()) g_VeiledGuildAsks.pop_front();
    return g_VeiledGuildAsks;
}

}  // namespace

void GuildManager::ListenToRecruiting() {
    SysPluginGuild::RegisterOnApplicationGuildInfoResp(CoreCallback<&ApplicationGuildInfoResp_>);
    SysPluginGuild::RegisterOnInvitationGuildInfoResp(CoreCallback<&InvitationGuildInfoResp_>);
    SysPluginGuild::RegisterOnGuildInviteInfoResp(CoreCallback<&OnGuildInviteInfoResp_>);
    SysPluginGuild::RegisterOnDelGuildInviteResp(CoreCallback<&OnDelGuildInviteResp_>);
    SysPluginGuild::RegisterOnGuildApplicantResp(CoreCallback<&GuildApplicantResp_>);
    SysPluginGuild::RegisterOnGuildDelApplicationGuildInfoResp(CoreCallback<&OnGuildDelApplicationGuildInfoResp_>);
    SysPluginGuild::RegisterOnDelApplicationGuildInfoResp(CoreCallback<&OnDelApplicationGuildInfoResp_>);
    SysPluginGuild::RegisterOnSetNeedApplicationResp(CoreCallback<&OnSetNeedApplicationCallback>);
}

void GuildManager::JoinGuild(uint32_t guildID, const std::string& description) {
    StartWaiting();
    if (!SentOrTold(SysPluginGuild::GuildJoin(guildID, description, CoreCallback<&OnGuildJoinCallBack_>)))
        StopUnsentWait();
}

void GuildManager::OnGuildJoinCallBack_(int result) {
    // The join's answer, done or refused, ends the wait that it raised.
    StopWaiting();
    // A refused join says why, unless a lost connection has just said so.
    if (result != GameResult::BASIC_SUCCESS) {
        engine::Log::Warning("[OnGuildJoinCallBack_] - result_id : {}", result);
        if (!Msg::ToldLostThisFrame()) ShowResultMsg(result);
        return;
    }
    OnJoinGuildApplication();
    RankMgr::Instance().CleanGuildCacheRankInfo();
}

void GuildManager::RecvPlayerApplyGuildList() {
    SysPluginGuild::UpdateGuildApplcationOrInvitation(true);
    data.playerApplyGuildList =
        CopyByIndex(SysPluginGuild::GetApplicationGuildCount(), SysPluginGuild::GetApplicationGuildInfoByIndex);
}

void GuildManager::ApplicationGuildInfoResp_(int count, const int* guildIDs) {
    if (guildIDs) OnRecvApplicationGuildInfo_(CopyList<int>(count, guildIDs));
}

bool GuildManager::IsPlayerApplyGuild(uint32_t guildID) {
    return Lists(data.playerApplyGuildList, &GuildInfo::guild_id, guildID);
}

bool GuildManager::RemoveApplicationGuildInfo(const GuildInfo& guild) {
    return SysPluginGuild::RemoveApplicationGuildInfo(guild);
}

void GuildManager::RecvApplicationInfoList() {
    data.guildApplyInfoList =
        CopyByIndex(SysPluginGuild::GetGuildApplicantInfoCount(), SysPluginGuild::GetGuildApplicantDataByIndex);
}

bool GuildManager::IsGuildApplicationInfoExist(int64_t playerID) {
    return Lists(data.guildApplyInfoList, &GuildApplicantInfo::player_id, playerID);
}

void GuildManager::GuildAcceptJoin(int64_t playerID, bool isAccept, int armyGroup) {
    StartWaiting();
    if (!SentOrTold(
            SysPluginGuild::GuildAcceptJoin(playerID, isAccept, armyGroup, CoreCallback<&GuildAcceptJoinResp_>)))
        StopUnsentWait();
}

void GuildManager::GuildAcceptJoinResp_(int64_t playerID, int64_t result) {
    OnGuildAcceptJoinResp_(playerID, result);
    StopWaiting();
}

bool GuildManager::SetNeedApplication(bool isNeed) {
    StartWaiting();
    if (SysPluginGuild::SetNeedApplication(isNeed)) return true;
    StopUnsentWait();
    return false;
}

void GuildManager::OnSetNeedApplicationCallback(int) {
    StopWaiting();
}

void GuildManager::RecvInviteInfoList() {
    data.guildInviteInfoList =
        CopyByIndex(SysPluginGuild::GetGuildInviteInfoCount(), SysPluginGuild::GetGuildInviteInfoByIndex);
}

bool GuildManager::GuildInvite(int64_t playerID) {
    RecvInviteInfoList();
    if (Lists(data.guildInviteInfoList, &GuildInvitationInfo::player_id, playerID)) {
        Msg::Show(kAlreadyInvited);
        return false;
    }
    g_Inviting.Start(true);
    if (SysPluginGuild::GuildInvite(playerID)) return true;
    g_Inviting.EndLast();
    return false;
}

void GuildManager::OnGuildInviteInfoResp_(int count, const int64_t* playerIDs) {
    g_Inviting.EndOne();
    if (playerIDs) OnRecvGuildInviteInfo_(CopyList<int64_t>(count, playerIDs));
}

bool GuildManager::GuildRemoveInvite(int64_t playerID) {
    g_Inviting.Start(true);
    if (SysPluginGuild::GuildRemoveInvite(playerID)) return true;
    g_Inviting.EndLast();
    return false;
}

void GuildManager::OnDelGuildInviteResp_(int64_t playerID) {
    g_Inviting.EndOne();
    OnRecvGuildRemoveInvite_(playerID);
}

void GuildManager::RecvPlayerGuildInviteList() {
    // Asked also as the lost connection answers an invitation's answer, which cleared the list: the sign-in drops the
    // news, so nothing waits for it, and the list is read at once, so that the invitation shows again.
    if (!NewsCanCome())
        data.playerGuildInviteList = InvitingGuilds();
    else
        g_InvitationsAsked.Start(true);
    SysPluginGuild::UpdateGuildApplcationOrInvitation(false);
}

void GuildManager::InvitationGuildInfoResp_(int count, const int* guildIDs) {
    g_InvitationsAsked.End();
    data.playerGuildInviteList = InvitingGuilds();
    OnRecvInvitationGuildInfo_(CopyList<int>(count, guildIDs));
    const Ref<UIGuildIntro> intro = Instance().m_UIGuildIntro;
    if (intro && FlowMgr::GetCurrUIIdx() == Scene::GuildIntro) intro->RefreshPlayerGuildInviteList();
}

bool GuildManager::IsPlayerGuildInviteExist(uint32_t guildID) {
    return Lists(data.playerGuildInviteList, &GuildInfo::guild_id, guildID);
}

bool GuildManager::AceptInvitation(uint32_t guildID, bool isAccept) {
    StartWaiting();
    // An answer that did not go says so and keeps the invitations as they were.
    if (!SentOrTold(SysPluginGuild::AceptInvitation(guildID, isAccept, CoreCallback<&OnAceptInvitationCallback_>))) {
        StopUnsentWait();
        return false;
    }
    data.playerGuildInviteList.clear();
    return true;
}

void GuildManager::OnAceptInvitationCallback_(int isAccept, int guildID, int result) {
    StopWaiting();
    // A refused answer to an invitation says why, as the invitation stays to be answered again.
    if (result != GameResult::BASIC_SUCCESS && !Msg::ToldLostThisFrame()) ShowResultMsg(result);
    OnAceptInvitation_(isAccept, guildID, result);
}

void GuildManager::NewSearchGuilds(const std::string& name, int language) {
    SysPluginGuild::SearchMoreGuild(name, language, true, CoreCallback<&RecvSearchGuilds_>);
}

void GuildManager::ContinueSearchGuilds(const std::string& name, int language) {
    SysPluginGuild::SearchMoreGuild(name, language, false, CoreCallback<&RecvSearchGuilds_>);
}

void GuildManager::RecvSearchGuilds_(int count, const int* guildIDs) {
    if (count == 0) return OnRecvSearchGuilds_({});
    if (guildIDs) OnRecvSearchGuilds_(CopyList<int>(count, guildIDs));
}

void GuildManager::SearchUserInfo(const std::string& name) {
    StartWaiting();
    if (!SentOrTold(SysPluginGuild::SearchUserInfo(name, CoreCallback<&OnSearchUserInfoResp_>))) StopUnsentWait();
}

void GuildManager::SearchInviteUserInfo() {
    StartWaiting();
    // The proposals are asked for as the page opens: one not sent leaves the page as it was, with no veil over it.
    if (!SysPluginGuild::GetInviteUserCount(CoreCallback<&OnSearchUserInfoResp_>)) StopUnsentWait();
}

void GuildManager::OnSearchUserInfoResp_(int result) {
    StopWaiting();
    OnSearchUserInfoComplet_(result);
}

std::vector<::SearchUserInfo> GuildManager::RecvSearchUserInfoList() {
    return CopyByIndex(SysPluginGuild::GetSearchUserInfoCount(), SysPluginGuild::GetSearchUserInfoByIndex);
}

void GuildManager::QueryGuildInfo(int guildID, bool veiled) {
    if (!veiled) {
        SysPluginGuild::QueryGuildInfo(guildID, CoreCallback<&RecvQueryGuildInfo_>);
        return;
    }
    std::deque<int>& asks = VeiledGuildAsks();
    g_GuildInfoAsked.Start(true);
    asks.push_back(guildID);
    if (SysPluginGuild::QueryGuildInfo(guildID, CoreCallback<&RecvQueryGuildInfo_>)) return;
    asks.pop_back();
    g_GuildInfoAsked.EndLast();
}

void GuildManager::RecvQueryGuildInfo_(int guildID) {
    // Answers come in the order asked: a veiled ask's answer ends its own wait and those of the veiled asks before it,
    // whose answers are lost, and so the late answer of one whose veil ran out leaves the wait of an ask sent since.
    // The answer to an unveiled ask, as the map's, ends none.
    std::deque<int>& asks = VeiledGuildAsks();
    if (const auto ask = std::ranges::find(asks, guildID); ask != asks.end()) {
        for (auto ended = std::next(ask) - asks.begin(); ended > 0; --ended) {
            asks.pop_front();
            g_GuildInfoAsked.EndOne();
        }
    }
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSearchGuildData(guildID);
    if (!guild) {
        engine::Log::Warning("RecvQueryGuildInfo_ : GuildInfo = null");
        return OnRecvQueryGuildInfoInValid_(guildID);
    }
    OnRecvQueryGuildInfo_(*guild);
    OnRecvQueryGuildInfo02_(*guild);
}

void GuildManager::QueryGuildLeaderID(uint32_t guildID) {
    StartWaiting();
    if (!SentOrTold(SysPluginGuild::GetGuildLeaderID(guildID, CoreCallback<&RecvQueryGuildLeaderID_>)))
        StopUnsentWait();
}

void GuildManager::RecvQueryGuildLeaderID_(int64_t leaderID, int guildID, int) {
    StopWaiting();
    OnRecvQueryGuildLeaderID_(leaderID, guildID);
}
