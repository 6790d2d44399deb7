/*
 * Handles guild membership: founding, joining, leaving, expulsion, changes of rank and leader,
 * defence support, freight, and the sorting of members into groups. Requests go to the core, and
 * what follows from them mostly happens in handlers set up by ListenToMembership, since news also
 * arrives about what other members did. Two kinds of wait need care: the general one for founding
 * and queries, and g_Leaving for departures; each must be ended on an unsent request, on a refusal
 * and on the final news. Fields such as data.expelling carry the player's own request over to the
 * news that answers it. Member lists are read afresh from the core and sorted by Place.
 */
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/chat/UI_ChatMgr.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/events/RankMgr.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/guild/GuildConsultant.h"
#include "client/guild/GuildManager.h"
#include "client/guild/GuildManagerData.h"
#include "client/guild/GuildOwner.h"
#include "client/guild/UI_Guild_HelpMgr.h"
#include "client/guild/UI_Guild_MainMgr.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/startup/system/MessageBoard.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/Chat.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/GuildEnums.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"

namespace {

constexpr TextId kLeaderCannotLeave{955000091};

constexpr TextId kGuildFounded{208000039};
constexpr TextId kJoinedGuild{208000037};
constexpr TextId kMemberJoined{199000015};
constexpr TextId kMemberExpelled{208109002};
constexpr TextId kMemberLeft{208109003}, kGuildDisbanded{208109005}, kSelfLeft{208109008};
constexpr TextId kConsultantNamed{208109004};
constexpr TextId kNewLeader{208109006};
constexpr TextId kRankChanged{208109007};
constexpr TextId kNewChief{900925};
constexpr TextId kFreightReceived{203100005};
constexpr TextId kFreightDelivered{203100006};
constexpr int kHelpRedPoint = 9;
constexpr int kTransportRedPoint = 26;
// Groups 1 to 3 hold the plain ranks and 4 the officers. Index 0 is kept for the leader, so
// vectors are made with one more entry than there are groups.
constexpr int kRankGroups = 4;
// A key for GetModulusValue, not the limit itself: HandOverQuestion looks up there how many
// officers a guild may have.
constexpr int kMostOfficersConstant = 642;
constexpr TextId kHandOverRankFull{208100012};
constexpr int kArmyGroups = 5;

std::vector<GuildMemberInfo> Members() {
    return CopyByIndex(SysPluginGuild::GetGuildMemberCount(), SysPluginGuild::GetGuildMemberDataByIndex);
}

// R1 gives 1, and the job next above it 2. A job that IsJobMember rejects gives 4, the leader's
// too, so callers must tell the leader apart by job.
int RankGroupOf(const GuildMemberInfo& member) {
    return GuildManager::IsJobMember(member.job) ? member.job - eGuildJob::R1 + 1 : kRankGroups;
}

void CountInto(ArmyGroup& group, int index, const GuildMemberInfo& member) {
    // The first member counted also gives the group its number and title. This relies on a new
    // group starting with a count of 0.
    if (group.members++ == 0) {
        group.armyGroupIndex = index;
        group.armyGroupTitle = GuildManager::GetArmyNameByIndex(index);
    }
    group.contribution += member.Contribution;
}

/// An officer listed in a group of a lower rank is its chief.
bool HeadsLowerGroup(const GuildMemberInfo& member) {
    // With four rank groups this means an army_group of 1, 2 or 3; an officer in group 4 is an
    // ordinary entry there.
    return GuildManager::IsJobChief(member.job) && member.army_group >= 1 && member.army_group < kRankGroups;
}

/// Puts the leader in group 0, and anybody else in the group of that number if there is one.
void Place(ArmyGroups& groups, int index, const GuildMemberInfo& member, bool asChief) {
    // The leader's test comes first, so the index given for a leader does not matter. Leaders are
    // not counted into a group's members or contribution.
    if (GuildManager::IsJobLeader(member.job)) {
        groups.front().Emplace().leaderMemberInfo = member;
        return;
    }
    // Index 0 belongs to the leader and is refused for others. With five entries, 1 to 4 are
    // accepted; a member with another number is left out of the result.
    if (index < 1 || index >= engine::Count(groups)) return;
    // A group is made when its first member arrives. One without members stays empty, and readers
    // must test it before use.
    ArmyGroup& group = groups[index] ? *groups[index] : groups[index].Emplace();
    CountInto(group, index, member);
    // A chief is counted but not listed: a group with a chief and three others has a count of 4
    // and a list of 3.
    if (asChief) {
        group.chiefMemberInfo = member;
    } else {
        group.guildMemberInfoList.push_back(member);
    }
}

/// True, after showing the reason, when an answer has no player but a result code.
bool ShowRefusal(int64_t playerID, int64_t result) {
    // The core's answers reuse their second number: it is a result code only when the player id is
    // 0, and otherwise a rank or another player's id. Handlers therefore call this before they
    // read it.
    if (playerID == 0) SysPlugin::ShowResultCode(static_cast<int>(result));
    return playerID == 0;
}

/// False for somebody who is no member.
bool Announce(TextId news, int64_t playerID) {
    // The result lets handlers drop the rest of their work when the player named is not in the
    // member list.
    const Maybe<GuildMemberInfo> member = GuildManager::GetGuildMemberInfo(playerID);
    if (member) Msg::Show(Format::Text(news, std::string(member->name)));
    return static_cast<bool>(member);
}

// The main UI and the chat plugin each keep a current channel, and both are set here so that they
// agree. SysPlugin::instance must exist by the time this is called.
void SwitchChatTo(int channel) {
    if (MainUIMgr::instance) MainUIMgr::instance->currentChannel = channel;
    const Ref<SyspluginChat> chat = SysPlugin::instance->Chat;
    chat->currentChannel() == channel ? chat->OnChat(channel) : chat->SetCurrentChannel(channel);
}

void WelcomePlayer() {
    SwitchChatTo(ChatChannel::kGuild);
    // Requests for help may already be waiting in the guild when the player comes in, and the
    // button has to show them at once.
    if (SysPluginGuild::GetHelpCount() > 0 && MainUIMgr::instance) MainUIMgr::instance->TurnHelpBtn(true);
    if (const Maybe<GuildInfo> guild = GuildManager::GetSelfGuildInfo()) {
        // A guild that took the player while the game was closed says so as it signs in.
        MessageBoard::ShowOnceLoaded(
            Format::Text(kJoinedGuild, std::string(guild->short_name), std::string(guild->name)));
    }
}

void RefreshMiniMap() {
    if (GalaxyMain::instance) GalaxyMain::instance->RefreshMiniMapMarks();
}

// Both the marks on the mini map and the player's march on the galaxy map depend on guild
// membership. Outside the galaxy nothing is done.
void RefreshMapFor(int64_t playerID) {
    RefreshMiniMap();
    if (GalaxyMain::instance) GalaxyMain::instance->RefreshPlayerMarchObject(playerID);
}

/// Of everybody, for -1.
void ClearRedPointsOf(int64_t playerID) {
    if (!RedPointMgr::instance) return;
    RedPointMgr::instance->Clear(kHelpRedPoint, playerID, -1);
    RedPointMgr::instance->Clear(kTransportRedPoint, playerID, -1);
}

}  // namespace

void GuildManager::ListenToMembership() {
    SysPluginGuild::RegisterOnGuildInfoResp(CoreCallback<&GuildInfoResp_>);
    SysPluginGuild::RegisterOnGuildMemberInfoResp(CoreCallback<&GuildMemberInfoResp_>);
    // This answer and the change of army group further down lead to the same handler, since both
    // carry a player and a new value.
    SysPluginGuild::RegistCallback_SetGuildMemberType(CoreCallback<&OnGuildChangeArmyGroupResp_>);
    SysPluginGuild::RegisterOnGuildMemberChangeStateResp(CoreCallback<&GuildMemberChangeStateResp_>);
    SysPluginGuild::RegisterOnQuitGuildResp(CoreCallback<&QuitGuildResp_>);
    SysPluginGuild::RegisterOnGuildChangeArmyGroupResp(CoreCallback<&OnGuildChangeArmyGroupResp_>);
    SysPluginGuild::RegisterOnGuildAssignChiefResp(CoreCallback<&GuildAssignChiefResp_>);
    SysPluginGuild::RegisterOnGuildChangeChiefResp(CoreCallback<&OnTransferChiefResp_>);
    SysPluginGuild::RegisterOnGuildChangeLeaderResp(CoreCallback<&OnTransferLeaderResp_>);
    SysPluginGuild::Regist_TransportResDone(CoreCallback<&TransportResDone>);
}

void GuildManager::CreateGuild(const GuildInfo& guild) {
    // The wait starts before the request, and is taken back if the request is not sent, because no
    // answer would then come to end it.
    StartWaiting();
    if (!SentOrTold(SysPluginGuild::CreateGuild(guild.name, guild.short_name, static_cast<uint16_t>(guild.icon.size()),
                                                guild.icon, guild.inner_declaration, guild.language,
                                                guild.is_need_application != 0, CoreCallback<&OnCreateGuildCallback>)))
        StopUnsentWait();
}

void GuildManager::OnCreateGuildCallback(int result) {
    // A founded guild's wait ends with its news; a refused one's with the refusal.
    if (result != GameResult::BASIC_SUCCESS) StopWaiting();
    ShowResultMsg(result);
}

void GuildManager::GuildInfoResp_(int guildID, int isCreated) {
    // Ends the wait that CreateGuild started. Other values of isCreated are plain updates: they
    // raise the event and clear the cached rankings without a message.
    if (isCreated == 1) {
        StopWaiting();
        Msg::Show(kGuildFounded);
    }
    OnRecvGuildInfo_(guildID, isCreated);
    RankMgr::Instance().CleanGuildCacheRankInfo();
}

void GuildManager::GuildMemberInfoResp_(int64_t playerID, int64_t isNew) {
    const bool isSelf = playerID == GetSelfPlayerID();
    // Information on players of other guilds also stops here, before it can raise the event or
    // touch the map.
    if (!isSelf && !IsSameGuild(playerID)) return;
    // Only new members are greeted or announced. An update of a known member skips this and just
    // raises the event.
    if (isNew == 1) {
        if (isSelf) {
            WelcomePlayer();
        } else {
            Announce(kMemberJoined, playerID);
        }
        RefreshMapFor(playerID);
    }
    OnRecvGuildMemberInfo_(playerID);
}

void GuildManager::GuildMemberChangeStateResp_(int64_t) {
    RefreshMiniMap();
}

namespace {

/// The wait for the player's own going or for a member's expulsion: the news of another member's going ends no wait.
TimeoutManager::Waits g_Leaving;

}  // namespace

// Without a guild the request is dropped silently, and a leader is told why they cannot go. Both
// tests come before the wait starts, so neither has one to end.
void GuildManager::QuitGuild() {
    if (!IsSelfGuildInfoExist()) return;
    if (IsJobLeader(GetSelfJob())) return Msg::Show(kLeaderCannotLeave);
    g_Leaving.Start(true);
    if (!SentOrTold(SysPluginGuild::GuildQuit(CoreCallback<&OnGuildQuitCallback_>))) g_Leaving.End();
}

void GuildManager::OnGuildQuitCallback_(int result) {
    // After a success the wait goes on until QuitGuildResp_ brings the news of the departure; only
    // a refusal ends it here.
    if (result != GameResult::BASIC_SUCCESS) g_Leaving.End();
    result == GameResult::BASIC_SUCCESS ? RankMgr::Instance().CleanGuildCacheRankInfo() : ShowResultMsg(result);
}

void GuildManager::QuitGuildResp_(int64_t playerID, const char* playerName) {
    // The name is copied into a string of its own first, as the messages and events below use it
    // after other calls have been made.
    const std::string name = CopyText(playerName);
    const bool self = playerID == GetSelfPlayerID();
    // This comparison has to come before data.expelling is reset below, or the wait for an
    // expulsion would not be recognised and would go on.
    if (self || data.expelling == playerID) g_Leaving.End();
    // The player is told of their own going in the second person, and of a disbanding as such.
    // One whom the player expels is told of as removed, by the answer to the player's request.
    if (!self) {
        if (std::exchange(data.expelling, 0) != playerID) Msg::Show(Format::Text(kMemberLeft, name));
    } else {
        // A nonzero disbandingUntil means that the guild was being disbanded. It is reset in the
        // same step, so that leaving a later guild is told as an ordinary departure.
        Msg::Show(Format::GetTextData(std::exchange(data.disbandingUntil, 0) != 0 ? kGuildDisbanded : kSelfLeft));
    }
    self ? OnSelfLeft(playerID) : OnMemberLeft(playerID, name);
    RefreshMapFor(playerID);
}

// Takes the guild out of the client's state: red points, rankings, chat and bookmarks. The chat is
// back on the world channel before the event is raised, so listeners already find it there.
void GuildManager::OnSelfLeft(int64_t playerID) {
    ClearRedPointsOf(-1);
    RankMgr::Instance().CleanGuildCacheRankInfo();
    SysPlugin::instance->Chat->GetAllGuildChat();
    if (const Ref<UI_ChatMgr> chat = UI_ChatMgr::instance) {
        chat->ShowPage("", 0);
        chat->InitTabLeft(1);
    }
    SwitchChatTo(ChatChannel::kWorld);
    OnRecvSelfQuitGuild_(playerID);
    // The home is redrawn only while it is the current scene.
    if (PlayerData::GetCurrSceneIdx() == Scene::Home && MyHome::instance) MyHome::instance->OnRefresh();
    ClearGuildBookMark();
}

// Here only the red points of the one who left are cleared, and the main and help windows are
// refreshed if they are open.
void GuildManager::OnMemberLeft(int64_t playerID, const std::string& name) {
    if (std::exchange(GuildOwner::ChangePlayerID, 0) == playerID) Msg::Show(Format::Text(kMemberExpelled, name));
    ClearRedPointsOf(playerID);
    if (UI_Guild_MainMgr::instance) UI_Guild_MainMgr::instance->RefreshMainRedPoint();
    if (UI_Guild_HelpMgr::instance) UI_Guild_HelpMgr::instance->RefreshTabRedPoint();
    OnRecvMemberQuitGuild_(playerID);
}

void GuildManager::ClearGuildBookMark() {
    // The guild's bookmarks go with the guild that the player left: the list is emptied whether or not the core hears.
    Unawaited(SysPluginGuild::ClearGuildBookmark());
    OnRegistGuildBookmarkList(0);
}

void GuildManager::KickGuildMember(int64_t playerID) {
    g_Leaving.Start(true);
    // Remembered before sending, so that QuitGuildResp_ can tell this departure from one by
    // choice: it then leaves out the message that the member left, and ends the wait.
    data.expelling = playerID;
    if (!SentOrTold(SysPluginGuild::GuildKickMember(playerID, CoreCallback<&OnKickGuildMemberResp_>))) g_Leaving.End();
}

void GuildManager::OnKickGuildMemberResp_(int result) {
    ShowResultMsg(result);
    if (result == GameResult::BASIC_SUCCESS) {
        Msg::Show(kMemberExpelled);
    } else {
        // A refused expulsion is forgotten, so that the same member leaving later by choice is
        // announced as such. After a success the id and the wait stay until the departure news.
        data.expelling = 0;
        g_Leaving.End();
    }
}

// Passes no callback: the outcome arrives at OnGuildChangeArmyGroupResp_, which is registered once
// for all such changes.
void GuildManager::AssignChangeArmy(int64_t playerID, int64_t armyGroup) {
    SentOrTold(SysPluginGuild::GuildChangeArmyGroup(playerID, static_cast<int>(armyGroup)));
}

void GuildManager::OnGuildChangeArmyGroupResp_(int64_t playerID, int64_t value) {
    // From here on value is the new job or group; in a refusal it would have been the result code.
    if (ShowRefusal(playerID, value)) return;
    OnArmyGroupChange_(playerID, value);
    OnArmyGroupChange_Setting_(playerID, value);
    m_OnGuildJobChangeForGuildMainPage(playerID, value);
    if (playerID == GetSelfPlayerID()) OnSelfJobChanged_();
    if (std::exchange(GuildOwner::ChangePlayerID, 0) == playerID) Msg::Show(kRankChanged);
    const std::string title = GuildConsultant::GetJobString(static_cast<int>(value));
    const Maybe<GuildMemberInfo> member = GetGuildMemberInfo(playerID);
    // Numbers for which GetJobString has no title give an empty string, and then no appointment is
    // announced.
    if (member && !title.empty()) Msg::Show(Format::Text(kConsultantNamed, std::string(member->name), title));
}

// Returns whether the request was sent and shows nothing itself, so the caller has to deal with a
// failure. TransferChief, by contrast, passes it to SentOrTold.
bool GuildManager::TransferLeader(int64_t playerID) {
    return SysPluginGuild::GuildChangeLeader(playerID);
}

void GuildManager::OnTransferLeaderResp_(int64_t leaderID, int64_t result) {
    // A leader who is not in the member list stops the handler as a refusal does: no map refresh
    // and no events.
    if (ShowRefusal(leaderID, result) || !Announce(kNewLeader, leaderID)) return;
    RefreshMiniMap();
    OnTransferLeader_(leaderID);
    // The former leader and the new one both have another job now.
    OnSelfJobChanged_();
}

void GuildManager::TransferChief(int64_t playerID) {
    SentOrTold(SysPluginGuild::GuildChangeChief(playerID));
}

// On success the first id is the former chief and the second the new one. With a first id of 0 the
// second is a result code, which is why the refusal is tested before a name is looked up.
void GuildManager::OnTransferChiefResp_(int64_t oldChiefID, int64_t newChiefID) {
    if (!ShowRefusal(oldChiefID, newChiefID) && Announce(kNewChief, newChiefID)) OnTransferChief_();
}

// Like TransferLeader, leaves an unsent request for the caller to report. The answer comes to
// GuildAssignChiefResp_.
bool GuildManager::LeaderAssignChief(int64_t playerID) {
    return SysPluginGuild::GuildAssignChief(playerID);
}

void GuildManager::GuildAssignChiefResp_(int64_t playerID, int64_t result) {
    if (!ShowRefusal(playerID, result) && Announce(kNewChief, playerID)) OnGuildAssignChiefResp_(playerID, result);
}

// The count is the caller's own and is passed on as given; it is not worked out from the two
// spans.
void GuildManager::SupportDefense(int64_t playerID, int count, std::span<const int> ships,
                                  std::span<const int> captains) {
    SentOrTold(SysPluginGuild::SupportDefense(playerID, count, ships, captains, CoreCallback<&SupportDefenceResp_>));
}

void GuildManager::SupportDefenceResp_(int64_t playerID, int64_t result) {
    if (!ShowRefusal(playerID, result)) OnSupportDefenceResp_(playerID);
}

namespace {

/// Who hears the answer to the freight on its way.
Action<int> freightAnswered;

}  // namespace

// The handler is kept only if the freight was sent. On false it is never called, and the caller
// must act on the return value instead.
bool GuildManager::Freight(int64_t playerID, std::span<const int> pairs, Action<int> answered) {
    const bool sent =
        SysPluginGuild::FreightToAlly(playerID, engine::Count(pairs), pairs, CoreCallback<&OnFreightToAllyResp_>);
    engine::Log::Info("Freight to {} was {}.", playerID, sent ? "Done" : "failed");
    if (sent) freightAnswered = std::move(answered);
    return sent;
}

void GuildManager::OnFreightToAllyResp_(int result) {
    ShowResultMsg(result);
    // The handler is taken out of its slot before it runs, so it is called once, and may itself
    // start another freight without its new handler being wiped.
    if (const Action<int> answered = std::exchange(freightAnswered, {})) answered(result);
}

void GuildManager::TransportResDone(int64_t, int64_t playerID) {
    // The second id is the one who receives the freight. For another receiver, the text speaks of
    // a delivery.
    Msg::Show(playerID == GetSelfPlayerID() ? kFreightReceived : kFreightDelivered);
}

void GuildManager::QueryGuildResource() {
    GuildTerritoryUIManager::QueryGuildResource();
}

// Rebuilds the stored overview by rank. An officer with army_group 2 becomes the chief of group 2
// and is missing from group 4, while an officer who heads no lower group is listed in group 4.
void GuildManager::RecvArmyGroupInfo() {
    ArmyGroups groups(kRankGroups + 1);
    // An officer who heads a lower group is listed there, as its chief: the group that names a chief shows them.
    for (const GuildMemberInfo& member : Members()) {
        const bool chief = HeadsLowerGroup(member);
        Place(groups, chief ? member.army_group : RankGroupOf(member), member, chief);
    }
    // Without a leader among the members the former leaderInfo stays, whereas the map of groups is
    // emptied and filled anew. Groups with nobody in them get no entry, so readers must not expect
    // all four.
    if (groups.front()) data.leaderInfo = groups.front()->leaderMemberInfo;
    data.armyGroupInfoMap.clear();
    for (int index = 1; index <= kRankGroups; ++index) {
        if (groups[index]) data.armyGroupInfoMap[index] = *groups[index];
    }
}

// Chooses the text to confirm a change of leader. Suppose 10 officers are allowed and there are
// 10: a successor from group 3 brings up the warning that names group 3, but one from group 4
// frees a place there, so the usual question is asked.
std::string GuildManager::HandOverQuestion(TextId question, const GuildMemberInfo& successor) {
    const auto groupOf = [](const GuildMemberInfo& member) {
        return HeadsLowerGroup(member) ? member.army_group : RankGroupOf(member);
    };
    const std::vector<GuildMemberInfo> members = Members();
    const auto officers = std::ranges::count_if(members, [&](const GuildMemberInfo& member) {
        // The leader is left out by job, since RankGroupOf would count them as an officer.
        // Officers who head a lower group are not counted either, which agrees with
        // RecvArmyGroupInfo.
        return !IsJobLeader(member.job) && groupOf(member) == kRankGroups;
    });
    const int group = groupOf(successor);
    // The former leader joins the officers, or, with their group full, takes the place the new leader leaves.
    if (group != kRankGroups && officers >= engine::ToInt(SysPluginData::GetModulusValue(kMostOfficersConstant))) {
        return Format::Text(kHandOverRankFull, successor.name.str(), GetArmyNameByIndex(group));
    }
    return Format::Text(question, successor.name.str());
}

// Sorts by the army_group stored with each member instead of by rank, so there are groups 1 to 5.
// Apart from the leader, members with a number outside that range do not appear.
ArmyGroups GuildManager::RecvArmyGroups() {
    ArmyGroups groups(kArmyGroups + 1);
    // The officers' own group lists them all: only the one who heads a lower group is that group's chief.
    for (const GuildMemberInfo& member : Members()) Place(groups, member.army_group, member, HeadsLowerGroup(member));
    return groups;
}

void GuildManager::QueryArmyGroupsByGuildID(uint32_t guildID) {
    StartWaiting();
    // The answer carries only a count, so the guild's id is kept here for reading the members
    // back.
    data.queryArmyGroupsGuildID = guildID;
    if (!SysPluginGuild::QueryMember(guildID, CoreCallback<&OnQueryMemberResp_>)) StopUnsentWait();
}

void GuildManager::OnQueryMemberResp_(int memberCount) {
    ArmyGroups groups(kRankGroups + 1);
    for (const GuildMemberInfo& member :
         CopyByIndex(memberCount, SysPluginGuild::GetQueryMemberInfoByIndex, data.queryArmyGroupsGuildID)) {
        // Sorts another guild's members by rank alone. No chiefs are marked, so officers all stay
        // in group 4 whatever their army_group says.
        Place(groups, RankGroupOf(member), member, false);
    }
    OnRecvQueryArmyGroups_(groups);
    // The wait ends after the event, when listeners have already been given the groups.
    StopWaiting();
}
