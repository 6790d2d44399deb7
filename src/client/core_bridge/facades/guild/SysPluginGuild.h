#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/facades/fleet/MoveObjInfo.h"
#include "client/core_bridge/facades/guild/RallyMemberInfo.h"
#include "client/core_bridge/records/GuildViews.h"
#include "core_api/enums/GuildEnums.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MapRecords.h"

/// The facade over guilds. It keeps nothing. A request returns whether it was sent, and is answered in its callback or,
/// if it has none, in the notification declared after it. The core keeps one callback for each notification.
class SysPluginGuild : public SysPluginBase {
public:
    using ShipSlots = std::array<int, 21>;

    /// Sets up the managers that listen to this facade.
    void InitGamePlayer() override;

    static bool IsGuildMaster();

    // The player's guild
    static Maybe<GuildInfo> GetSelfGuildData();
    static bool HasGuild();
    static bool GetIsGuildMember(int64_t id);
    static int GetGuildMemberCount();
    static Maybe<GuildMemberInfo> GetGuildMemberDataByIndex(int index);
    static Maybe<GuildMemberInfo> GetGuildMemberData(int64_t player_id);
    /// The guild, then 1 when the player has just founded it.
    static void RegisterOnGuildInfoResp(OnRespNotifyCallBack_Int2 callback);
    /// The member, then 1 for one who has just joined.
    static void RegisterOnGuildMemberInfoResp(OnRespNotifyCallBack_2Int64 callback);
    static void RegisterOnGuildMemberChangeStateResp(OnRespNotifyCallBack_Int64 callback);
    static void RegisterOnQuitGuildResp(OnRespNotifyCallBack_Int64_String callback);
    static void RegistOnUpdateGuildInfo(OnRespNotifyCallBack_Int2 callback);

    // Founding, joining and leaving
    /// Despite its name, `isFreeJoin` is true when joining needs an approved application.
    [[nodiscard]] static bool CreateGuild(const std::string& guild_name, const std::string& guild_short_name,
                                          uint16_t icon_array_size, std::span<const uint16_t> icon_array,
                                          const std::string& guild_announcement, int lang, bool isFreeJoin,
                                          OnRespNotifyCallBack_Int callback);
    static bool IsCreateGuildResourceOk();
    /// Joins an open guild, or applies to any other.
    [[nodiscard]] static bool GuildJoin(uint32_t guild_id, const std::string& desc, OnRespNotifyCallBack_Int callback);
    /// Answers with the applicant, then 0 unless they were taken in.
    [[nodiscard]] static bool GuildAcceptJoin(int64_t player_id, bool isAccept, int army_group,
                                              OnRespNotifyCallBack_2Int64 callback);
    [[nodiscard]] static bool GuildQuit(OnRespNotifyCallBack_Int callback);
    [[nodiscard]] static bool GuildKickMember(int64_t player_id, OnRespNotifyCallBack_Int callback);
    [[nodiscard]] static bool DismissGuild();
    /// The server time at which the guild ends.
    static void RegisterOnDismissGuildResp(OnRespNotifyCallBack_UInt callback);
    [[nodiscard]] static bool DismissGuildCancel(OnRespNotifyCallBack_Int callback);

    // Ranks. An answer that begins with a player has 0 there for a refusal, and then the result code.
    [[nodiscard]] static bool GetGuildLeaderID(uint32_t guildID, OnRespNotifyCallBack_Int64_2Int callback);
    [[nodiscard]] static bool GuildChangeArmyGroup(int64_t player_id, int army_group);
    static void RegisterOnGuildChangeArmyGroupResp(OnRespNotifyCallBack_2Int64 callback);
    [[nodiscard]] static bool GuildChangeLeader(int64_t player_id);
    static void RegisterOnGuildChangeLeaderResp(OnRespNotifyCallBack_2Int64 callback);
    [[nodiscard]] static bool GuildChangeChief(int64_t player_id);
    static void RegisterOnGuildChangeChiefResp(OnRespNotifyCallBack_2Int64 callback);
    [[nodiscard]] static bool GuildLeaderChangeChief(int64_t player_id, int64_t target_player_id,
                                                     OnRespNotifyCallBack_2Int64 callback);
    [[nodiscard]] static bool GuildAssignChief(int64_t player_id);
    static void RegisterOnGuildAssignChiefResp(OnRespNotifyCallBack_2Int64 callback);
    [[nodiscard]] static bool SetGuildMemberType(int64_t a_playerId, uint8_t a_newGuildMemberType);
    static void RegistCallback_SetGuildMemberType(OnRespNotifyCallBack_2Int64 callback);
    /// Seconds until the post can be given again.
    static uint32_t GetConsultantCoolDown(uint8_t a_type);
    static Maybe<GuildAuthorityData> GetGuildAuthorityData(int data_id);
    static Maybe<GuildAuthorityData> GetGuildAuthorityDataByIndex(int index);

    // Settings. Each notification carries the result code of its request.
    [[nodiscard]] static bool SetNeedApplication(bool isNeed);
    static void RegisterOnSetNeedApplicationResp(OnRespNotifyCallBack_Int callback);
    [[nodiscard]] static bool GuildChangeShortName(const std::string& name);
    static void RegisterOnGuildChangeShortNameResp(OnRespNotifyCallBack_Int callback);
    [[nodiscard]] static bool GuildChangeName(const std::string& name);
    static bool RegisterOnGuildChangeNameResp(OnRespNotifyCallBack_Int callback);
    [[nodiscard]] static bool GuildChangeLanguage(int lang);
    static bool RegisterOnGuildChangeLanguageResp(OnRespNotifyCallBack_Int callback);
    [[nodiscard]] static bool GuildChangeIcon(uint16_t icon_array_size, std::span<const uint16_t> icon_array);
    static void RegisterOnGuildChangeIconResp(OnRespNotifyCallBack_Int callback);
    static void GetGuildDeclaration(uint32_t guildID, bool bInner, OnRespNotifyCallBack_Declaration callback);
    [[nodiscard]] static bool SetGuildDeclaration(uint32_t guildID, bool bInner, const std::string& pDeclaration,
                                                  OnRespNotifyCallBack_Void callback);

    // Other guilds
    /// Answers with one page of guild ids.
    static bool SearchMoreGuild(const std::string& filter_name, int filter_lang, bool is_from_beginning,
                                OnRespNotifyCallBack_Array callback);
    static int GetSearchGuildCount();
    /// None until a search or `QueryGuildInfo` has brought the guild in.
    static Maybe<GuildInfo> GetSearchGuildData(int guild_id);
    static Maybe<GuildInfo> GetSearchGuildDataByIndex(int index);
    static bool QueryGuildInfo(int guildID, OnRespNotifyCallBack_Int callback);
    /// Answers with the number of members.
    static bool QueryMember(uint32_t guildId, OnRespNotifyCallBack_Int callback);
    static int GetQueryMemberCount(uint32_t guildId);
    static Maybe<GuildMemberInfo> GetQueryMemberInfoByIndex(uint32_t guildId, int index);

    // Applicants to the player's guild
    static void RegisterOnGuildApplicantResp(OnRespNotifyCallBack_Int64 callback);
    static void RegisterOnGuildDelApplicationGuildInfoResp(OnRespNotifyCallBack_Int64 callback);
    static int GetGuildApplicantInfoCount();
    static Maybe<GuildApplicantInfo> GetGuildApplicantDataByIndex(int index);
    static Maybe<GuildApplicantInfo> GetGuildApplicantInfo(int64_t player_id);

    // The player's own applications
    static void UpdateGuildApplcationOrInvitation(bool is_application);
    static void RegisterOnApplicationGuildInfoResp(OnRespNotifyCallBack_Array callback);
    static int GetApplicationGuildCount();
    static Maybe<GuildInfo> GetApplicationGuildInfoByIndex(int index);
    static Maybe<GuildInfo> GetApplicationGuildInfo(int guild_id);
    [[nodiscard]] static bool RemoveApplicationGuildInfo(const GuildInfo& guildInfo);
    static void RegisterOnDelApplicationGuildInfoResp(OnRespNotifyCallBack_Int callback);

    // Invitations that the player's guild has sent
    [[nodiscard]] static bool GuildInvite(int64_t player_id);
    static void RegisterOnGuildInviteInfoResp(OnRespNotifyCallBack_Int64Array callback);
    [[nodiscard]] static bool GuildRemoveInvite(int64_t player_id);
    static void RegisterOnDelGuildInviteResp(OnRespNotifyCallBack_Int64 callback);
    static int GetGuildInviteInfoCount();
    static Maybe<GuildInvitationInfo> GetGuildInviteInfoByIndex(int index);
    static Maybe<GuildInvitationInfo> GetGuildInviteInfoById(int64_t player_id);

    // Invitations that the player has received
    static void RegisterOnInvitationGuildInfoResp(OnRespNotifyCallBack_Array callback);
    static int GetInvitationGuildCount();
    static Maybe<GuildInfo> GetInvitationGuildInfoByIndex(int index);
    static Maybe<GuildInfo> GetInvitationGuildInfo(int guild_id);
    /// Answers with the choice, the guild and the result code.
    [[nodiscard]] static bool AceptInvitation(uint32_t guild_id, bool is_accept, OnRespNotifyCallBack_Int3 callback);

    // Players to invite
    [[nodiscard]] static bool SearchUserInfo(const std::string& name, OnRespNotifyCallBack_Int callback);
    /// Searches for players worth inviting, whatever their names.
    [[nodiscard]] static bool GetInviteUserCount(OnRespNotifyCallBack_Int callback);
    static int GetSearchUserInfoCount();
    static Maybe<::SearchUserInfo> GetSearchUserInfoByIndex(int index);

    // Help with queues
    static bool CanAddHelp(uint8_t seqType, uint16_t seqID);
    /// Answers with the result code, then the player.
    [[nodiscard]] static bool AddHelp(uint8_t seqType, uint16_t seqID, OnRespNotifyCallBack_2Int64 callback);
    static void RegisterOnAddHelp(OnRespNotifyCallBack_Int callback);
    static void RegisterOnHelpDelete(OnRespNotifyCallBack_Int callback);
    static int GetHelpCount();
    /// Always of that length; entries that the core does not fill are 0.
    static HelpPair GetHelpList(int array_size);
    static Maybe<HelpInfo> GetHelpInfo(int64_t UserID, int HelpID);
    [[nodiscard]] static bool HelpOne(int64_t UserID, uint8_t seqType, uint16_t seqID);
    static void RegisterOnHelpOne(OnRespNotifyCallBack_Int callback);
    /// Answers with the result code, then 1 when anybody was helped.
    [[nodiscard]] static bool HelpAll(OnRespNotifyCallBack_Int2 callback);
    /// Who helped, whom, and with which type of queue.
    static void RegisterOnAHelpB(OnRespNotifyCallBack_3Int64 callback);
    static void GetHelpCreditUIInfo(int& currCredit, int& maxCredit, int& resetTime, uint32_t& countDownSecs);

    // The reactor and its gift boxes, called cores
    static int GetGuildReactorLV(uint32_t exp);
    static bool GetGuildReactorInfo(int& lv, int& currEXP, int& maxEXP, int& guildEnergy, int& guildEnergyMax,
                                    int& giftDropID);
    static bool GetMyReactorInfo(int& currCoreQty, int& maxCoreQty, int& myEnergy, int& myEnergyMax, int& canFillTimes,
                                 int& fillEnergyOneTime);
    static int GetCoreListCount();
    static std::vector<int16_t> GetCoreList(int out_size);
    static Maybe<CoreData> GetCoreData(uint16_t coreID);
    [[nodiscard]] static bool UseCore(uint16_t coreID, bool bUseAll, OnRespNotifyCallBack_Int2 callback);
    /// What opened cores gave, as pairs of item and count.
    static void RegisterOnFillEnergyNotify(OnRespNotifyCallBack_Array callback);
    /// Answers with the player, then the count and the item of the reward.
    [[nodiscard]] static bool FillEnergy(int16_t fillTimes, OnRespNotifyCallBack_Int64_2Int callback);
    static void RegisterOnFillEnergyFullNotify(OnRespNotifyCallBack_Int64_2Int callback);
    /// The player, the old level and the new.
    static void RegisterOnReactorLVUPNotify(OnRespNotifyCallBack_Int64_2Int callback);
    static void RegisterOnAddCoreNotify(OnRespNotifyCallBack_Int2 callback);
    /// The member, the kind of deed and the core's item.
    static void RegisterOnGiveGiftNotify(OnRespNotifyCallBack_Int64_2Int callback);
    /// Claims it; answers with the result code and the drop group.
    [[nodiscard]] static bool GetGuildTreasure(OnRespNotifyCallBack_Int2 callback);
    static void RegistGetGuildTreasureNotify(OnRespNotifyCallBack_IntArray callback);
    static int GetGuildTreasureCount();
    static uint32_t GetGuildTreasureEndTime();
    static int GetGuildTreasureLevel();

    // Technology
    static void GetGuildTechGatherRange(int& gatherIDMin, int& gatherIDMax);
    static int GetGuildTechGroupCount(int gatherID);
    static std::vector<uint16_t> GetGuildTechList(int gatherID, int out_size);
    static std::vector<int> GetGuildTechGroupList(int gatherID, int group_size);
    static float GetGuildTechPercentage(int16_t gatherID);
    static uint32_t GetGuildCredit();
    static uint32_t GetGuildDonate();
    static bool GetGuildTechUIData(uint16_t techID, int& currLV, int& maxLV, int& currExp, int& maxExp, int& techExp,
                                   int& credit, int& donateValue);
    static bool GetDonateUI_Gem(uint16_t techID, int& needStar, int& needCredit, int& resetTime,
                                uint32_t& countDownSecs);
    static bool GetDonateUI_Res(uint16_t techID, int& needResType, int& needAmount, int& canUseTimes, int& maxUseTimes,
                                uint32_t& countdownTime);
    /// `type` is an `eGuildTechDonateType`. Answers like the notification below.
    [[nodiscard]] static bool Donate(uint8_t type, uint16_t techID, OnRespNotifyCallBack_Int64_IntArray callback);
    /// The donor, then: 1 for a new level, the result code, the technology.
    static void RegisterOnDonateNotify(OnRespNotifyCallBack_Int64_IntArray callback);
    /// Brings the count of donations left up to date.
    static void GetGuildDonateTimes();

    // The log and the badges
    /// Pages like a chat channel, whose lines they are.
    static void GetGuildLeagueLog(int16_t dataID, OnRespNotifyCallBack_Int3 callback);
    static void RegisterOnLeagueLogResp(OnRespNotifyCallBack_Int3 callback);
    static Maybe<LeagueLogData> GetLeagueLogData(int dataID);
    static Maybe<BadgeData> GetBadgeDataByIndex(int index);
    static Maybe<BadgeData> GetBadgeData(int data_id);
    static int GetBadgeDataCount();

    // The depository and the store
    static bool QueryGuildResource(OnRespNotifyCallBack_Void callback);
    /// Fills the whole list, or leaves it alone and returns false.
    static bool GetGuildDepository(std::span<int64_t> amounts);
    static bool GetGuildDepositoryResAddRate(std::span<int> rates);
    /// 1 for the whole list or 0 after a purchase, the discount, the reset time, then pairs of goods and times
    /// bought.
    static void RegisterGuildStoreResp(OnRespNotifyCallBack_4IntArray callback);
    [[nodiscard]] static bool GamePlayerGuildStoreGet();
    [[nodiscard]] static bool GamePlayerGuidStoreBuy(int goodsID, int count);
    /// 1 when the store is open.
    static void RegisterGuildStoreOpenCloseResp(OnRespNotifyCallBack_Int2 callback);

    // Bookmarks
    [[nodiscard]] static bool AddGuildBookmark(uint8_t nPage, int16_t nMapID, int16_t nMapX, int16_t nMapY,
                                               uint8_t nType, const std::string& pDesc);
    [[nodiscard]] static bool DeleteGuildBookmark(int16_t nMapID, int16_t nMapX, int16_t nMapY);
    [[nodiscard]] static bool ClearGuildBookmark();
    static void RegistGuildBookmarkList(OnRespNotifyCallBack_Int callback);
    /// The type, the map, x and y.
    static void RegistGuildBookmarkUpdate(OnRespNotifyCallBack_Int4 callback);
    static int GetGuildbookmarkCount();
    static Maybe<BookMarkInfo> GetGuildBookMarkInfo(int index);
    static int GetGuildbookmarkCountByType(uint8_t type);
    /// The bookmark at a cell; `index` becomes its place among those of its type.
    static Maybe<BookMarkInfo> GetGuildBookMarkInfo(int mapid, int x, int y, int& index);
    /// Its place among the bookmarks of its type, or -1.
    static int GetGuildBookMarkInfoIndex(const Maybe<BookMarkInfo>& info);

    // Buildings on the map
    [[nodiscard]] static bool CreateGuildBuilding(uint16_t DataId, int16_t MapX, int16_t MapY, int16_t ScopeX,
                                                  int16_t ScopeY);
    [[nodiscard]] static bool DestroyGuildBuilding(int16_t MapX, int16_t MapY);
    static int GetGuildBuildingObjRange(int ObjID);
    static int GetGuildBuildingCount();
    static Maybe<GuildBuildingObjInfo> GetGuildBuildingObjInfo(int64_t ID);
    static std::vector<int64_t> GetGuildBuildingObjInfoIdList();
    static std::vector<Maybe<GuildBuildingObjInfo>> GetMarchObjectDataList();
    static bool IsGuildBuildingUnderConstruction(int64_t ID);
    /// The building, then who placed it.
    static void RegisterOnCreateGuildBuildingResp(OnRespNotifyCallBack_2Int64 callback);
    static void RegisterOnDestroyGuildBuildingResp(OnRespNotifyCallBack_Int64 callback);
    static void RegisterOnQueryGuildBuildingObjInfoResp(OnRespNotifyCallBack_Void callback);
    static void RegistRespGuildBuildingConnectionChange(OnRespNotifyCallBack_Int64 callback);

    // Construction
    static void QueryGuildConstruction(OnRespNotifyCallBack_Void callback);
    static int GetGuildConstructionDataCount();
    static std::vector<int64_t> GetGuildConstructionDataID();
    static Maybe<GuildBuildingConstructionInfo> GetGuildConstructionDataByID(int64_t ID);
    static void GetQueryGuildOwnBuilding(OnRespNotifyCallBack_Void callback);
    static int GetGuildConstructedBaseInfoCount();
    static std::vector<int64_t> GetGuildConstructedBaseID();
    static Maybe<GuildConstructedBaseInfo> GetGuildConstructedBaseInfoByID(int64_t id);
    static void QueryGuildStellar(OnRespNotifyCallBack_Void callback);
    /// Answers with the guild that owns it, or 0.
    static void QueryStellarOwner(int64_t objID, OnRespNotifyCallBack_UInt callback);

    // One building's details, fire and repair
    static void QueryGuildBuildingClickInfo(int64_t a_objId, OnRespNotifyCallBack_Int64 callback);
    static Maybe<GuildBuildingClickInfo> GetGuildBuildingClickInfo(int64_t a_objId);
    [[nodiscard]] static bool RepairGuildBuilding(int64_t a_objId, bool a_useGem);
    static void RegistRespBurnGuildBuilding(OnRespNotifyCallBack_Int64 callback);
    /// The building, the player, 1 for success, and the time of the last repair.
    static void RegistRespRepairGuildBuilding(OnRespNotifyCallBack_4Int64 callback);

    // Territory
    static void QueryGuildTerritoryInfo(OnRespNotifyCallBack_Void callback);
    static int GetGuildTerritoryBaseInfoCount();
    static Maybe<GuildTerritoryBase> GetGuildTerritoryBaseInfoByIndex(int a_index);
    static int GetGuildTerritorySatelliteInfoCount();
    static Maybe<GuildTerritorySatellite> GetGuildTerritorySatelliteInfoByIndex(int a_index);
    static int GetGuildTerritoryCurrentSatelliteCount();
    static int GetGuildTerritoryMaxSatelliteCount();
    static int GetGuildTerritoryPlanetInfoCount();
    static Maybe<GuildTerritoryResourcePlanet> GetGuildTerritoryPlanetInfoByIndex(int a_index);
    /// Index 0 is the only one, and sums them all up; so too for the earnings.
    static Maybe<GuildTerritoryResourceStar> GetGuildTerritoryStarInfoByIndex(int a_index);
    static Maybe<GuildTerritoryEarning> GetGuildTerritoryEarningInfoByIndex(int a_index);
    static void TakeTerritoryEarning(OnRespNotifyCallBack_Void callback);
    static bool CanBuildSecondGuildResourcePlanet();
    static void RegisterGuildMinerProgressCallback(OnRespNotifyCallBack_Void callback);
    static Maybe<GuildMinerProgress> GetGuildMinerProgress();

    // Rallies
    static int GetRallyCount();
    static Maybe<RallyInfo> GetRallyInfoByIndex(int index);
    static Maybe<RallyInfo> GetRallyInfo(int rally_id);
    static bool IsRallyCreator(int rally_id);
    static int GetRallyMemberCount(int rally_id);
    static Maybe<RallyMemberInfo> GetRallyMemberInfoByIndex(int rally_id, int index);
    static Maybe<RallyMemberInfo> GetRallyMemberInfo(int rally_id, int64_t player_id);
    static int GetRallyMemberShipTotalCount(int rally_id);
    static int GetRallyMemberShipMaxCount(int rally_id);
    /// How many designs the member brings.
    static int GetRallyMemberShipCount(int rally_id, int64_t player_id);
    static Maybe<RallyMemberShipInfo> GetRallyMemberShipInfoByIndex(int rally_id, int64_t player_id, int ship_index);
    static bool GetRallyCreatorMarchObjId(int rally_id, int64_t creatorID, int64_t& objID);
    /// How many of the player's troops are in rallies.
    static int GetRallyTroopCount();
    static bool GetRallyTroop(int index, uint8_t& troop_id, int rally_id);
    static bool GetRallyTroopByTroopID(uint8_t troop_id, int& rally_id);
    static bool GetRallyTroopByRallyID(int rally_id, uint8_t& troop_id);
    static int GetRallyMaxShipCount(int numCaptain, std::span<const int16_t> vecCaptainId);
    /// In seconds.
    static int GetRallyTroopMoveTime(int from_map_id, int form_x, int form_y, int to_map_id, int to_x, int to_y,
                                     int array_size, std::span<const int> ship_data_id_array);
    /// `time_limit` is the id of the designer constant that holds the wait, 561 to 565.
    [[nodiscard]] static bool CreateRally(int64_t target_Id, uint8_t target_troop_Id, int target_data_id,
                                          int ship_array_size, std::span<const int> ship_id_array,
                                          std::span<const int> ship_num_array, int captain_array_size,
                                          std::span<const int> captain_array, int time_limit, uint8_t obj_type,
                                          OnRespNotifyCallBack_Int result_callback);
    /// Answers with the rally, then the result code.
    [[nodiscard]] static bool JoinRally(int rally_id, int target_data_id, int16_t troop_id,
                                        OnRespNotifyCallBack_Int2 callback);
    [[nodiscard]] static bool JoinRallyCreateTroop(int rally_id, int target_data_id, int ship_array_size,
                                                   std::span<const int> ship_id_array,
                                                   std::span<const int> ship_num_array, int captain_array_size,
                                                   std::span<const int> captain_array,
                                                   OnRespNotifyCallBack_Int2 callback);
    [[nodiscard]] static bool DismissRally(int rally_id, OnRespNotifyCallBack_Int result_callback);
    [[nodiscard]] static bool KickRallyMember(int rally_id, int64_t player_id,
                                              OnRespNotifyCallBack_Int result_callback);
    /// Answers with the rally.
    static bool QueryRallyMemberShipInfo(int rally_id, OnRespNotifyCallBack_Int result_callback);
    static bool QueryRallyMemberShipInfoByPlayerID(int rally_id, int player_id,
                                                   OnRespNotifyCallBack_Int result_callback);
    static bool QueryRallyShipCountInBattle(int rally_id);
    static bool SynRallyMemberShip(int rallyID);
    static void RegisterOnCreateRallyResp(OnRespNotifyCallBack_Int callback);
    static void RegisterOnJoinRallyResp(OnRespNotifyCallBack_Int2 callback);
    /// The rally, then 1 when its leader called it off.
    static void RegisterOnDismissRallyResp(OnRespNotifyCallBack_Int2 callback);
    static void RegisterOnRallyMemberJoinResp(OnRespNotifyCallBack_Int callback);
    /// The rally, then the player.
    static void RegisterOnRallyMemberQuitResp(OnRespNotifyCallBack_2Int64 callback);
    /// The rally, then the seconds that it will march.
    static void RegisterOnRallyTimeOutResp(OnRespNotifyCallBack_Int2 callback);
    static void RegisterOnUpdateRallyTargetPosResp(OnRespNotifyCallBack_Int callback);
    static void RegisterOnQueryRallyShipCountInBattleResp(OnRespNotifyCallBack_Int2 callback);
    /// Answers `SynRallyMemberShip` and `SynSupportMemberShip`.
    static void RegistRallyAndSupportMemberShip(OnRespNotifyCallBack_Int callback);

    // Teams: the troops that reinforce one base or building. Their power is counted in ships.
    static int GetMyGuildTeamId();
    /// `playerID` is a player for a base, else the key of a cell.
    static int GetGuildTeamId(int64_t playerID, uint8_t objType, OnRespNotifyCallBack_UInt callback);
    static void GetGuildTeamInfo(uint32_t teamID, OnRespNotifyCallBack_Int callback);
    static bool GetGuildTeamPowerInfo(uint32_t teamID, uint32_t& currPower, uint32_t& powerLimit);
    static bool GetGuildTeamMemberCount(uint32_t teamID, uint32_t& count);
    static bool GetGuildTeamMemberInfo(uint32_t teamID, int index, int64_t& userID, int64_t& movObjID, uint32_t& power);
    /// `leader` is a march.
    static bool GetGuildTeamLeader(uint32_t teamID, int64_t& leader);
    /// Answers with the team, the player and the march, as does the kick.
    [[nodiscard]] static bool ChangeGuildTeamLeader(uint32_t teamID, int64_t playerID, int64_t MovObjID, int64_t ObjID,
                                                    uint8_t ObjType, OnRespNotifyCallBack_3Int64 callback);
    [[nodiscard]] static bool GuildKickTeamMember(uint32_t teamID, int64_t playerID, int64_t movObjID,
                                                  bool kickByMySelf, OnRespNotifyCallBack_3Int64 callback);
    static void GetMapMoveObjArrayInfo(int Num, std::span<const int64_t> MovObjId, OnRespNotifyCallBack_Int callback,
                                       int SupportTeamId);
    static int GetMapMoveObjArrayInfoCount();
    static Maybe<MoveObjInfo> GetMapMoveObjArrayInfoByMovObjId(int64_t movObjID);
    static Maybe<MoveObjInfo> GetMapMoveObjArrayInfoByIndex(int index);
    static void GetMapMoveObjInfo(int64_t movObjId, OnRespNotifyCallBack_Int64 callback);
    static bool GetMapMoveObjStateInfo(int64_t movObjId, int& moveState, int& moveTime);
    static bool GetMapMoveObjCaptainInfo(int64_t movObjId, int& cap0, int& cap1);
    static bool GetMapMoveObjShipInfo(int64_t movObjId, ShipSlots& shipDataId, ShipSlots& shipNum);
    static bool SynSupportMemberShip(int reinforceID, int arraySize, std::span<const int64_t> idArray);
    static bool QuerySupportShipCountInBattle(int reinforceID);
    static void RegisterOnQuerySupportShipCountInBattleResp(OnRespNotifyCallBack_Int2 callback);
    static void RegisterOnAddSupportTeamMemberResp(OnRespNotifyCallBack_Int callback);
    static void RegisterOnDelSupportTeamMemberResp(OnRespNotifyCallBack_Int callback);
    static void RegisterOnUpdateSupportTeamMemberResp(OnRespNotifyCallBack_Int callback);
    /// Answers with the player, or 0, then the result code.
    [[nodiscard]] static bool SupportDefense(int64_t player_id, int array_size, std::span<const int> ship_array,
                                             std::span<const int> captain_array, OnRespNotifyCallBack_2Int64 callback);
    static int GetSupDefInfoCount();
    static bool GetSupDefInfo(int64_t player_id, uint8_t& out_troop_id);
    static bool GetSupDefInfoByIndex(int index, int64_t& out_player_id, uint8_t& out_troop_id);

    // Freight. A cargo is pairs of resource and amount.
    [[nodiscard]] static bool FreightToAlly(int64_t player_id, int array_size, std::span<const int> res_array,
                                            OnRespNotifyCallBack_Int callback);
    /// The sender, then the receiver.
    static bool Regist_TransportResDone(OnRespNotifyCallBack_2Int64 callback);
    /// The most that one shipment delivers.
    static int GetTransportTotal();
    /// The percentage that is lost on the way.
    static int GetTransportTariffPro();
    static int GetTransportIdleTroopID();
    [[nodiscard]] static bool FreeGo_Tranform(uint8_t troop_id, int16_t toState, int map_id, float map_x, float map_y,
                                              int array_size, std::span<const int> res_array,
                                              OnRespNotifyCallBack_Int callback);

    // Rallies against members
    /// The attacker, then the troop, which is 0 when the attack is over.
    static void RegisterOnGuildAttackByInfoResp(OnRespNotifyCallBack_2Int64 callback);
    static int GetGuildAttackByInfoCount();
    static Maybe<GuildAttackByInfo> GetGuildAttackByInfoById(int64_t player_id);
    static Maybe<GuildAttackByInfo> GetGuildAttackByInfoByIndex(int index);

    // Fights over bases
    static void RegisterOnGuildBaseWarAttackToInfoResp(OnRespNotifyCallBack_2Int64 callback);
    static void RegisterOnGuildBaseWarAttackByInfoResp(OnRespNotifyCallBack_2Int64 callback);
    static int GetGuildWarBarAtkToInfoCount();
    static Maybe<GuildBaseWarAttackInfo> GetGuildWarBarAtkToInfoByIndex(int index);
    static Maybe<GuildBaseWarAttackInfo> GetGuildWarBarAtkToInfoById(int64_t playerId);
    static int GetGuildWarBarAtkByInfoCount();
    static Maybe<GuildBaseWarAttackInfo> GetGuildWarBarAtkByInfooByIndex(int index);
    static Maybe<GuildBaseWarAttackInfo> GetGuildWarBarAtkByInfoById(int64_t playerId);
    /// The answer's length is the number of players that can then be read.
    static void QueryMultiPlayerBaseWarInfo(int Num, std::span<const int64_t> pPlayerId,
                                            OnRespNotifyCallBack_Array callback);
    static bool GetMultiPlayerBaseWarInfo(int index, int64_t& playerID, uint16_t& Wave, uint16_t& NextWaveTime,
                                          uint8_t& BattleState);
    static int GetMultiPlayerBaseWarSectionInfoCount();
    static Maybe<PlayerBaseWarSectionInfo> GetMultiPlayerBaseWarSectionInfo(int index, int secNo);

private:
    /// Keeps the guild's language within the list of guild languages.
    static Maybe<GuildInfo> IntPtrToGuildInfo_(const GuildInfo* record);
};
