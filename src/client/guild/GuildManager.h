#pragma once

#include <map>
#include <source_location>
#include <span>
#include <string>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/records/ChatInfo.h"
#include "client/core_bridge/records/GuildViews.h"
#include "client/core_bridge/records/MapSettingData.h"
#include "client/guild/GuildListeners.h"
#include "client/guild/GuildManagerData.h"
#include "core_api/enums/GuildEnums.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/TechRecords.h"
#include "platform/base/Event.h"
#include "platform/render/Texture.h"

class UIGuildIntro;
struct LangInfo;

/// Sends the guild requests, hears the core's guild news, tells the player and passes it on to the listener slots.
/// It and its state last for the whole run, across reconnects.
class GuildManager : public GuildListeners {
public:
    /// The rows of the guild authority table.
    enum EAuthorityType {
        CHENNAL = 1,
        HELP,
        MAIL,
        ONLINE_CHECK,
        INVITE,
        CHECK,
        ADJUST,
        ASSIGN_SP,
        REMOVE,
        TAG,
        BUILD,
        OUTFIRE,
        GARRISON,
        CHANGE_SETTING,
        QUIT,
        DISSOVE,
    };

    static GuildManager& Instance();
    /// Listens to the core. Runs again after every reconnect, and resets nothing.
    void SetUp();

    static inline GuildManagerData data;
    /// The guild whose territory has changed.
    Event<uint32_t> OnRecvGuildMapInfoChangeEvent;
    /// Set while the reactor plays its filling, during which the guild pages ignore their buttons.
    bool IsUILock = false;
    bool mIsGuildStoreSysOpen = true;

    // The player and the members

    static int64_t GetSelfPlayerID();
    static Maybe<GuildInfo> GetSelfGuildInfo();
    /// 0 outside a guild.
    static uint32_t GetSelfGuildID();
    static Maybe<GuildMemberInfo> GetSelfGuildMemberInfo();
    static Maybe<GuildMemberInfo> GetGuildMemberInfo(int64_t playerID);
    /// 0 outside a guild.
    static int GetSelfJob();
    static bool IsSelfGuildInfoExist();
    static bool IsSameGuild(int64_t playerID);
    /// 0 outside a guild, and for the leader.
    static int64_t GetSelfGuildLeader();
    static Maybe<GuildMemberInfo> GetGuildMemberInfoByConsultant(int job);
    static bool IsJobLeader(int job) { return job == eGuildJob::R5; }
    static bool IsJobChief(int job) { return job == eGuildJob::R4; }
    static bool IsJobMember(int job) { return job >= eGuildJob::R1 && job <= eGuildJob::R3; }
    static bool IsConsultant(int job) { return job >= eGuildJob::Consultant_0 && job <= eGuildJob::Consultant_3; }
    static bool CheckJobAuthority(int authorityID, int job);
    /// The authority row whose id is the player's job; none while guild bookmarks are switched off.
    static Maybe<GuildAuthorityData> GetSelfGuildAuthority();
    static bool isOpenBookmark();

    // Helpers for the windows

    static std::string GetTabelText(TextId id);
    static std::string GetArmyNameByIndex(int index);
    /// The question before the lead goes to `successor`: it names them and says where the former leader is placed.
    static std::string HandOverQuestion(TextId question, const GuildMemberInfo& successor);
    /// "3 h ago".
    static std::string ConvertToLogoutTime(int seconds);
    static Maybe<UserMapInfo> GetUserMapInfo();
    static Maybe<MapSettingData> GetMapSettingData(int mapID);
    /// One of the depository's ten amounts.
    static int64_t GetResourceValue(int resourceType);
    static int GetShipsWeight(std::span<const RallyMemberShipInfo> ships);
    static int GetShipsPower(std::span<const int> shipIDs, std::span<const int> captainIDs);
    static void ShowResultMsg(int result);
    /// What the guild's screen does when the countdown runs out over a wait of the guild's own requests.
    static void OnWaitRunOut(Action<> action);
    /// The server's clock, run on by the real time since it was last asked.
    static uint32_t GetCurrentTimeSecond();

    // Scenes

    /// The guild's window on that tab (0, its main page), or the guilds' intro for a player without a guild.
    void OpenGuildScene(int tab = 0);
    static void OpenGuildOtherMainScene(uint32_t /*guildID*/) {}
    static void CloseGuildScene();
    static void ShowGuildUI();
    static void HideGuildUI();
    static void RefreshGuildRedPoint();

    // Membership. An answer that begins with a player has 0 there for a refusal, and then the result code.

    static void CreateGuild(const GuildInfo& guild);
    static void QuitGuild();
    static void KickGuildMember(int64_t playerID);
    static bool TransferLeader(int64_t playerID);
    static void TransferChief(int64_t playerID);
    static bool LeaderAssignChief(int64_t playerID);
    static void AssignChangeArmy(int64_t playerID, int64_t armyGroup);
    static void QueryArmyGroupsByGuildID(uint32_t guildID);
    static void SupportDefense(int64_t playerID, int count, std::span<const int> ships, std::span<const int> captains);
    /// Sends resources to a guild mate, as (kind, amount) pairs. False, with nothing sent, when the core took no
    /// request; otherwise `answered` hears the core's result once it has been told to the player.
    static bool Freight(int64_t playerID, std::span<const int> pairs, Action<int> answered);
    static void QueryGuildResource();
    /// Regroups `data.armyGroupInfoMap` by rank, and finds `data.leaderInfo`.
    static void RecvArmyGroupInfo();
    /// The leader, then the five army groups with their chiefs set apart.
    static ArmyGroups RecvArmyGroups();
    static void ClearGuildBookMark();

    // Applications, invitations and searches. A `Recv...List` reloads its list of `data`.

    static void JoinGuild(uint32_t guildID, const std::string& description);
    static bool RemoveApplicationGuildInfo(const GuildInfo& guild);
    static void GuildAcceptJoin(int64_t playerID, bool isAccept, int armyGroup);
    static bool SetNeedApplication(bool isNeed);
    /// Refuses, with a toast, a player who is already invited.
    static bool GuildInvite(int64_t playerID);
    static bool GuildRemoveInvite(int64_t playerID);
    static bool AceptInvitation(uint32_t guildID, bool isAccept);
    static void NewSearchGuilds(const std::string& name, int language);
    static void ContinueSearchGuilds(const std::string& name, int language);
    static void SearchUserInfo(const std::string& name);
    static void SearchInviteUserInfo();
    /// Asks for a guild's info; a veiled ask holds the network-wait veil until its answer.
    static void QueryGuildInfo(int guildID, bool veiled = false);
    static void QueryGuildLeaderID(uint32_t guildID);
    /// Unlike the others, this one reloads only when the core has answered, but at once while the connection is being
    /// restored, whose sign-in drops that answer.
    static void RecvPlayerGuildInviteList();
    static void RecvPlayerApplyGuildList();
    static void RecvApplicationInfoList();
    static void RecvInviteInfoList();
    static std::vector<::SearchUserInfo> RecvSearchUserInfoList();
    static const std::vector<GuildInfo>& GetPlayerApplyGuildList() { return data.playerApplyGuildList; }
    static const std::vector<GuildApplicantInfo>& GetApplicationInfoList() { return data.guildApplyInfoList; }
    static const std::vector<GuildInvitationInfo>& GetInvitInfoList() { return data.guildInviteInfoList; }
    static bool IsPlayerApplyGuild(uint32_t guildID);
    static bool IsPlayerGuildInviteExist(uint32_t guildID);
    static bool IsGuildApplicationInfoExist(int64_t playerID);
    static void TriggerJoinGuildIsFull() { OnJoinGuildIsFull_(); }
    static void TriggerJoinGuildIsCancelInvite() { OnJoinGuildIsCancelInvite_(); }
    static void TriggerJoinGuildIsDismiss() { OnJoinGuildIsDismiss_(); }

    // Rallies, and attacks on members

    static void QueryRallyMemberShipInfo(int rallyID);
    static void QueryRallyMemberShipInfoByPlayerID(int rallyID, int playerID);
    static void KickRallyMember(int rallyID, int64_t playerID);
    /// Calls off `data.self_rallyInfo`, if there is one.
    static void DismissRally();
    static Maybe<RallyInfo> GetRallyInfo(int rallyID);
    static std::vector<RallyInfo> RecvRallyInfoList();
    static void RecvRallyMemberInfoList(int rallyID);
    static std::vector<RallyMemberShipInfo> RecvRallyMemberShipInfoList(int rallyID, int64_t playerID);
    static bool IsRallyCreator(const RallyInfo& rally, int64_t playerID) { return rally.creator_id == playerID; }
    /// Whether it is still gathering.
    static bool IsRallying(const RallyInfo& rally);
    static bool IsRallyJoined(const RallyInfo& rally, int64_t playerID);
    static bool IsRallyInfoExist(const RallyInfo& rally);
    static int GetRallyTroopMoveTime(int fromMapID, int fromX, int fromY, int toMapID, int toX, int toY, int shipCount,
                                     std::span<const int> shipDataIDs);
    static Maybe<GuildAttackByInfo> GetGuildAttackByInfo(int64_t playerID);
    static void SetRallyTimeType(GuildManagerData::RallyTimeType type) { data.current_rallyTimeType = type; }
    static void ShowWhoCreateRallyMsg(int64_t creatorID, const std::string& targetName);
    static void ShowGuildAttackMsg(const Maybe<GuildAttackByInfo>& attack, int64_t troopID);

    // Help with queues

    static void AddHelp(int sequenceType, int sequenceID);
    /// The same under the command wait (`SysPluginNet::SendWaiting`), which its answer ends, and says that help is on
    /// its way once the ask is in. False when it is not sent, as while another command waits; the lost connection is
    /// told.
    static bool AddHelpWaiting(int sequenceType, int sequenceID);
    static void HelpOne(int64_t playerID, int sequenceType, int sequenceID);
    static void HelpAll();
    /// Asks the guild for help or, failing that, finishes the queue if that is free. False when the queue of that
    /// type is not the one named: a building's by its area and slot (from 1), any other by its id or -1.
    /// Both under the command wait, as `AddHelpWaiting`.
    static bool CheckAddHelpAndVipFree(int sequenceType, int sequenceID, int areaID, int slotNumber);
    /// Finishes the running job of that type, within the free time, under the command wait, which its answer ends; a
    /// refusal is told. False when it is not sent, as while another command waits.
    static bool FreeDoneWaiting(int sequenceType);

    // The reactor, its cores and the guild's technology

    static int GetReactorLevel(uint32_t exp);
    static ReactorInfo GetGuildReactorInfo();
    static MyReactorInfo GetMyReactorInfo();
    static std::vector<int16_t> GetCoreIDs();
    static bool IsCoreIDExist(int coreID);
    static Maybe<CoreData> GetCoreData(int coreID);
    static std::vector<Maybe<CoreData>> GetCoreDatas();
    static void UseCore(int coreID, bool useAll);
    static void FillEnergy(int fillTimes);
    static bool IsGuildTech(const Maybe<TechData>& tech);
    static bool IsGuildTechMaxLV(const TechData& tech);
    static Maybe<TechData> GetNextLVTechData(const TechData& tech);
    static GuildTechInfo GetGuildTechInfo(const TechData& tech);
    /// One row for each group, at the guild's level.
    static std::vector<TechData> GetCurGuildTechDataArray(int gather);
    static bool CheckGuildTechFinished(const Maybe<TechData>& tech, std::span<const TechData> current);
    static bool CheckGuildTechFinished(const Maybe<TechData>& tech);
    static bool CheckGuildTechCanResearch(int techID);
    /// From 0 to 1.
    static float GetGuildCountProgressByGather(int gather);
    bool CanSendDonate() const { return !_IsDonateLock; }
    /// Does nothing while another donation is on its way.
    void Donate(int donateType, int techID);
    static void GetGuildDonateTimes();

    // Settings and the log

    static void GetGuildDeclaration(uint32_t guildID, bool isInner);
    /// The same through a slot of its own, for a second window.
    static void GetGuildDeclaration02(uint32_t guildID, bool isInner);
    /// Whether it went; when it did not, the player has been told.
    [[nodiscard]] static bool SetGuildDeclaration(uint32_t guildID, bool isInner, const std::string& text);
    static void SetGuildChangeName(const std::string& name);
    static void SetGuildChangeCodeName(const std::string& shortName);
    static void SetGuildChangeLanguage(int language);
    static void SetGuildChangeIcon(int count, std::span<const uint16_t> parts);
    static void DismissGuild();
    static void DismissGuildCancel();
    /// The whole seconds left before the own guild goes, 0 while it is not being disbanded.
    static int DisbandSecondsLeft();
    static void ShowGuildChangeLanguageWindow(Action<> onClose, Action<const LangInfo&> onConfirm);
    static void ShowGuildChangeIconWindow(const GuildInfo& guild, int depth, Action<> onClose,
                                          Action<const std::vector<uint16_t>&> onConfirm, int creditPrice,
                                          bool isCreate);
    static const std::map<std::string, Ref<engine::Texture>>& GetIconMaskMap();
    /// Starts the log over from its newest page, and takes the chat facade's listener to follow it.
    void LoadFirstGuildLeagueLog();
    void LoadMoreGuildLeagueLog();
    const std::vector<ChatInfo>& GetLeagueLogList() const { return _LeagueLogList; }
    /// A live line has the id -1.
    void AddChatInfoForLog(const ChatInfo& line, int chatID);

    // Buildings on the map

    static void QueryGuildBuildingClickInfo(int64_t key);
    static void QueryGuildConstruction();
    static void QueryGuildOwnBuilding();

    // The core's notifications

    static void GuildInfoResp_(int guildID, int isCreated);
    static void GuildMemberInfoResp_(int64_t playerID, int64_t isNew);
    static void GuildMemberChangeStateResp_(int64_t playerID);
    static void QuitGuildResp_(int64_t playerID, const char* playerName);
    static void OnGuildChangeArmyGroupResp_(int64_t playerID, int64_t value);
    static void GuildAssignChiefResp_(int64_t playerID, int64_t result);
    static void OnTransferChiefResp_(int64_t oldChiefID, int64_t newChiefID);
    static void OnTransferLeaderResp_(int64_t leaderID, int64_t result);
    static void TransportResDone(int64_t result, int64_t playerID);

    static void ApplicationGuildInfoResp_(int count, const int* guildIDs);
    static void InvitationGuildInfoResp_(int count, const int* guildIDs);
    static void OnGuildInviteInfoResp_(int count, const int64_t* playerIDs);
    static void OnDelGuildInviteResp_(int64_t playerID);
    static void GuildApplicantResp_(int64_t playerID) { OnRecvGuildApply_(playerID); }
    static void OnGuildDelApplicationGuildInfoResp_(int64_t playerID) { OnRecvGuildRemoveApply_(playerID); }
    static void OnDelApplicationGuildInfoResp_(int guildID) { OnRecvPlayerRemoveApply_(guildID); }
    static void OnSetNeedApplicationCallback(int result);

    static void CreateRallyResp_(int rallyID);
    static void DismissRallyResp_(int rallyID, int dismissType);
    static void RallyMemberJoinResp_(int rallyID);
    static void RallyMemberChangeResp_(int rallyID, int result);
    static void RallyMemberQuitResp_(int64_t rallyID, int64_t playerID);
    static void RallyTimeOutResp_(int rallyID, int moveTime);
    static void UpdateRallyTargetPosResp_(int rallyID) { OnRecvUpdateRallyTargetPos_(rallyID); }
    static void GuildAttackByInfoResp_(int64_t attackerID, int64_t troopID);
    static void OnJoinRallyResp_(int /*rallyID*/, int result) { ShowResultMsg(result); }

    static void HelpOneResp_(int result) { OnHelpOneComplet_(result); }
    static void HelpDeleteResp_(int value);
    static void AddHelpResp_(int value);
    static void AHelpBResp_(int64_t helperID, int64_t helpedID, int64_t sequenceType);

    static void OnFillEnergyNotify_(int count, const int* pairs);
    static void OnFillEnergyFullNotify_(int64_t userID, int itemCount, int itemID);
    static void OnReactorLVUPNotify_() {}
    static void OnAddCoreNotify_(int coreID, int amount);
    static void OnGiveGiftNotify_(int64_t giverID, int sourceType, int giftItemID);
    static void OnDonateNotify_(int64_t playerID, std::span<const int> values);

    static void OnGuildChangeNameResp_(int result);
    static void OnGuildChangeCodeNameResp_(int result);
    static void OnGuildChangeLanguageResp_(int result);
    static void OnGuildChangeIconResp_(int result);
    static void OnDismissGuildResp_(uint32_t endTime);
    static void OnUpdateGuildInfo_(int type, int value) { OnUpdateGuild_(type, value); }
    static void OnLeagueLogResp_(int channel, int chatID, int guildID) { OnRecvLeagueLog_(channel, chatID, guildID); }
    static void OnRespGuildStoreOpenClose(int isOpen, int);
    static void OnRegistGuildBookmarkList(int value);
    static void OnRegistGuildBookmarkUpdate(int type, int mapID, int x, int y);

    static void OnCreateGuildBuilding_(int64_t key, int64_t playerID) { OnRecvCreateGuildBuilding_(key, playerID); }
    static void OnDestroyGuildBuilding_(int64_t key) { OnRecvDestroyGuildBuilding_(key); }
    static void OnQueryGuildBuildingObjInfo_() { OnRecvQueryGuildBuildingObjInfo_(); }
    static void OnRespConstructionFinished_(int64_t key) { OnRecvRespConstructionFinished_(key); }
    static void OnRespBurnGuildBuilding_(int64_t key) { OnRecvRespBurnGuildBuilding_(key); }
    static void OnRespGuildBuildingConnectionChange_(int64_t key) { OnRecvRespGuildBuildingConnectionChange_(key); }
    static void OnRespGuildMapInfoChange_(uint32_t guildID) { Instance().OnRecvGuildMapInfoChangeEvent(guildID); }
    static void OnRespRepairGuildBuildingEvent_(int64_t key, int64_t playerID, int64_t success, int64_t lastRepairTime);

private:
    static void StartWaiting();
    /// Ends the wait of the request answered, the oldest still standing: one begun under a veil that ran out since ends
    /// nothing, so that its late answer leaves the wait of a request sent since.
    static void StopWaiting(std::source_location by = std::source_location::current());
    /// Ends the wait just begun, for a request that could not be sent.
    static void StopUnsentWait(std::source_location by = std::source_location::current());

    static void ListenToMembership();
    static void ListenToRecruiting();
    static void ListenToRallies();
    static void ListenToHelp();
    static void ListenToReactor();
    static void ListenToSettings();
    static void ListenToBuildings();

    static void OnSelfLeft(int64_t playerID);
    static void OnMemberLeft(int64_t playerID, const std::string& name);
    static void AppendLiveLeagueLog(int channel);

    // The answers to requests
    static void OnCreateGuildCallback(int result);
    static void OnGuildQuitCallback_(int result);
    static void OnKickGuildMemberResp_(int result);
    static void OnQueryMemberResp_(int memberCount);
    static void SupportDefenceResp_(int64_t playerID, int64_t result);
    static void OnFreightToAllyResp_(int result);
    static void OnGuildJoinCallBack_(int result);
    static void GuildAcceptJoinResp_(int64_t playerID, int64_t result);
    static void OnAceptInvitationCallback_(int isAccept, int guildID, int result);
    static void RecvSearchGuilds_(int count, const int* guildIDs);
    static void OnSearchUserInfoResp_(int result);
    static void RecvQueryGuildInfo_(int guildID);
    static void RecvQueryGuildLeaderID_(int64_t leaderID, int guildID, int);
    static void QueryRallyMemberShipInfoComplet_(int rallyID) { OnQueryRallyMemberShipInfoComplet_(rallyID); }
    static void QueryRallyMemberShipInfoCompletByPlayerID(int value);
    static void OnAddHelpResp_(int64_t result, int64_t playerID);
    static void OnAddHelpWaitedResp_(int64_t result, int64_t playerID);
    static void OnHelpAllResp_(int result, int hasHelped);
    static void OnFreeDoneWaitedResp_(int result);
    static void OnUseCoreResp_(int result, int coreID);
    static void OnFillEnergyResp_(int64_t userID, int itemCount, int itemID);
    static void OnGetGuildDeclarationResp_(uint32_t guildID, int isInner, const char* text);
    static void OnGetGuildDeclarationResp02_(uint32_t guildID, int isInner, const char* text);
    static void OnSetGuildDeclarationResp_() {}
    static void OnDismissGuildCancelResp_(int result);
    static void OnProcessGuildLeagueLogResp_(int channel, int chatID, int guildID);
    static void OnQueryGuildBuildingClickInfo_(int64_t key);
    static void OnQueryGuildConstruction_() { OnRecvQueryGuildConstruction_(); }
    static void OnQueryGuildOwnBuilding_() { OnRecvQueryGuildOwnBuilding_(); }

    Ref<UIGuildIntro> m_UIGuildIntro;
    bool _IsDonateLock = false;
    std::vector<ChatInfo> _LeagueLogList;
    /// How many lines of the log's chat channel have been taken; -1 before the first load.
    int _LastUpdateLogCount = -1;
    /// Where the next page of history begins.
    int _LastUpdateChatID = -1;
    bool _IsNeedUpdateLeagueLog = true;
    bool _IsLoadingLeagueLog = false;
};
