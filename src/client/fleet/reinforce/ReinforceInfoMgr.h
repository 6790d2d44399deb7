#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/core_bridge/facades/fleet/MoveObjInfo.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/core_bridge/records/MapObjectData.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/troops/details/TroopDetailsGroup.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"

/// The guild teams that reinforce a member's base or a guild building. It turns a tapped target into a
/// `ReinforceInfo` for whoever asked for the reinforcement window, judges whether a team has room, finds the player's
/// own membership and builds the player's own member row, sends kicks and leader changes, and keeps when the workers
/// at guild construction sites began. The teams live in the core; every capacity decision uses the ship count of the
/// last in-battle query, never the core's current power.
///
/// Its callbacks are single slots: registering replaces the one listener, registering nothing clears it.
class ReinforceInfoMgr {
public:
    using ReinforceShow = ReinforceInfoEnums::ReinforceShow;

    static ReinforceInfoMgr& Instance();
    /// Once after each login: forgets the workers and registers the core's team answers.
    void SetUp();

    // Opening the window

    /// Asks the core which team holds the target, then reads it; the show callback gets the record.
    void DetectShowNormalReinforceScene(const FreeGoInfo& order, const MapPlayerData& base);
    void DetectShowNormalReinforceScene(const FreeGoInfo& order, const MapObjectData& object);
    /// The team at the player's own base; `OnShowReinforcePage` gets the record.
    void DetectShowManageReinforceScene();
    static int GetMyGuildTeamID();
    void DetectTarget(int64_t& targetID, std::string& targetName, uint8_t& targetType) const;

    // Capacity

    /// Asks the core for the team's ships in battle; true when the team is in battle. The answer comes later.
    static bool QueryReinforceShipCountInBattle(int reinforceID);
    static int g_QueryReinforceShipCount() { return m_QueryReinforceShipCount; }
    /// Only for an order to reinforce; reaching the limit exactly is not full.
    static bool IsReinforceFullAfterAddShip(const FreeGoInfo& order, const Shared<ReinforceInfo>& reinforce,
                                            int addedShips);
    static bool IsFullReinforce(int reinforceID);
    /// The cached ship count as the current one, and the core's limit.
    static void GetReinforcePowerLimit(uint32_t reinforceID, uint32_t& currPower, uint32_t& powerLimit);

    // The player's membership

    /// Scans the members. With `buildMine` it also asks for their marches, and then builds the player's own row (or,
    /// for a non-member, refreshes the count). `movObjIDs` gets the members' marches.
    bool IsMineJoinReinforce(int reinforceID, bool buildMine, int64_t targetObjID, uint8_t targetType,
                             int64_t leaderMovObjID, std::vector<int64_t>& movObjIDs);
    bool IsMineJoinReinforce(int reinforceID, bool buildMine, int64_t targetObjID, uint8_t targetType,
                             int64_t leaderMovObjID) {
        std::vector<int64_t> movObjIDs;
        return IsMineJoinReinforce(reinforceID, buildMine, targetObjID, targetType, leaderMovObjID, movObjIDs);
    }
    /// Whether the player has a troop in the team; false without a current record.
    bool IsMineJoinReinforce(int reinforceID, int64_t targetObjID, uint8_t targetType) const;
    /// Whether the player may send one more troop to the team.
    bool IsMineJoinMoreTimesReinforce(int reinforceID) const;
    /// One of the player's troops, the given one, stays in the team at a building.
    static bool IsMineJoinBuildReinforceToCheckMovObjID(int reinforceID, int troopID);
    /// Recounts the team's ships and the player's own row.
    void UpdateReinforceMineShip(int reinforceID);
    /// The total of the last count, whichever team it was for.
    int GetReinforceTotalShipCount(int reinforceID) const;
    Maybe<TroopDetailsGroup> GetTroopDetailsGroupByMine() const;
    Shared<TroopDetailsUnit> GetTroopDetailsUnitByMine() const;

    // Managing a team, and construction workers

    static void KickGuildTeamMember(int reinforceID, int64_t playerID, int64_t movObjID, bool kickByMyself);
    static void ChangeGuildTeamLeader(int reinforceID, int64_t playerID, int64_t movObjID, int64_t targetObjID,
                                      uint8_t targetType);
    static void QueryConstructionWorkers(int64_t guildBuildingID);
    /// The server time at which the player began working there; 0 when unknown.
    uint32_t GetConstructionWorkerStartTime(int64_t guildBuildingID, int64_t playerID) const;

    // Orders and names

    /// The order that sends a troop to join the team; none without a record.
    static Shared<FreeGoInfo> DetectFreeGoInfo(const Shared<ReinforceInfo>& reinforce);
    static Shared<FreeGoInfo> DetectFreeGoInfo(const ReinforceInfo& reinforce);
    /// The order that sends a troop to defend the member whom that attack is aimed at.
    static Shared<FreeGoInfo> DetectFreeGoInfo(const Maybe<GuildAttackByInfo>& attack, int reinforceID);
    static Shared<FreeGoInfo> DetectFreeGoInfo(const GuildAttackByInfo& attack, int reinforceID);
    /// Empty for one who is no member of the guild.
    static std::string GetGuildMemberName(int64_t playerID);

    // Slots

    void RegisterOnShowReinforcePage(Action<Shared<ReinforceInfo>> callback) { OnShowReinforcePage = callback; }
    static void RegisterOnShowReinforceInfoSceneCallback(Action<Shared<ReinforceInfo>> callback);
    static void RegisterOnSynReinforceMemberShipCallback(Action<int> callback);
    /// The team, then 1 after a kick or 2 after a leader change.
    static void RegisterOnRefreshTroopDetailsItem(Action<int, int> callback);
    static void RegisterOnShowJoinedReinforceItem(Action<TroopDetailsGroup> callback);
    static void RegisterOnGetReinforceInfo(Action<Shared<ReinforceInfo>> callback);
    static void RegisterOnCloseReinforceInfoScene(Action<> callback);
    static void RegisterOnRefreshProgressCallback(Action<int> callback);
    static void RegisterOnRefreshSelectTroopItemFreeGoInfoToDescriptionCallback(Action<> callback);

    static inline Action<Shared<ReinforceInfo>> OnShowReinforceInfoSceneCallback;
    /// Raised by the troop details when the core says that a team's ships changed.
    static inline Action<int> OnSynReinforceMemberShipCallback;
    static inline Action<int, int> OnRefreshTroopDetailsItem;
    static inline Action<TroopDetailsGroup> OnShowJoinedReinforceItem;
    static inline Action<Shared<ReinforceInfo>> OnGetReinforceInfo;
    static inline Action<> OnCloseReinforceInfoScene;
    static inline Action<int> OnRefreshProgressCallback;
    static inline Action<> OnRefreshSelectTroopItemFreeGoInfoToDescriptionCallback;
    /// Raised after each worker record: the building, the player and the start time.
    Action<int64_t, int64_t, uint32_t> RecvGuildBuildingConstructWorkerEvent;
    Action<Shared<ReinforceInfo>> OnShowReinforcePage;

private:
    /// The sum of a march's ships; 0 when its ship ids and counts do not pair up.
    static int ShipsOf(const MoveObjInfo& march);
    static void OnAddReinforceMemeberResp(int reinforceID);
    static void OnDelReinforceMemberResp(int reinforceID);
    static void OnUpdateReinforceMemberResp(int reinforceID);
    static void OnQueryReinforceShipCountInBattleResp(int reinforceID, int shipCount);
    static void OnGetGuildTeamInfo(uint32_t reinforceID);
    static void OnShowNormalReinforceScene(int reinforceID);
    static void OnGetMapMoveArrayInfoCallback();
    static void OnShowManageReinforceScene(int reinforceID);
    static void OnGetMapMoveObjInfoCallback();
    static void OnKickGuildTeamMember(int64_t reinforceID, int64_t playerID, int64_t movObjID);
    static void OnChangeGuildTeamLeader(int64_t reinforceID, int64_t leaderID, int64_t leaderMovObjID);
    static void QueryConstructionWorkers_Callback(int64_t guildBuildingID, int64_t playerID, uint32_t startTime);

    /// A new record for the team, with its leader and the target of the kept order.
    Shared<ReinforceInfo> MakeReinforceInfo(int reinforceID) const;
    /// The player's own row from the own march; none when a captain is out of range.
    Maybe<TroopDetailsGroup> BuildMineGroup(int reinforceID) const;

    static inline bool m_IsReinforceInBattle = false;
    static inline int m_QueryReinforceShipCount = 0;

    Shared<ReinforceInfo> m_ReinforceInfo;
    Maybe<FreeGoInfo> m_FreeGoInfo;
    Maybe<MapPlayerData> m_MapPlayerData;
    Maybe<MapObjectData> m_MapObjectData;
    int m_ReinforceTotalShipCount = 0;
    bool m_IsGetMineSimpleData = false;
    Maybe<ReinforceMemberSimpleData> m_ReinforceMemberSimpleData;
    Maybe<TroopDetailsGroup> m_TroopDetailsGroup;
    Maybe<std::map<int, std::vector<int64_t>>> m_MovObjIDListMap;
    std::map<int64_t, std::map<int64_t, uint32_t>> m_GuildBuildingConstructWorkersData;
};
