#pragma once

#include "client/core_bridge/records/MapObjectData.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/galaxy/marches/FreeGoInfo.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Shared.h"

/// Keeps the reinforcements sent and received.
class ReinforceInfoMgr {
public:
    static ReinforceInfoMgr& Instance();
    void RegisterOnShowReinforcePage(Action<> listener);
    void DetectShowManageReinforceScene();
    void SetUp();
    /// Each keeps one callback, the last registered.
    void RegisterOnCloseReinforceInfoScene(Action<> callback);
    void RegisterOnShowReinforceInfoSceneCallback(Action<Shared<ReinforceInfo>> callback);
    /// Asks the core which guild team holds the target; the answer calls the show callback.
    void DetectShowNormalReinforceScene(const FreeGoInfo& order, const MapPlayerData& base);
    void DetectShowNormalReinforceScene(const FreeGoInfo& order, const MapObjectData& object);
    void QueryConstructionWorkers(int64_t guildBuildingGuid);
    /// Asks how many ships are in the reinforcement's battle already, and keeps the answer.
    int QueryReinforceShipCountInBattle(int reinforceID);
    /// The reinforcement's ships now and the most it may hold.
    void GetReinforcePowerLimit(uint32_t reinforceID, uint32_t& currPower, uint32_t& powerLimit);
    /// The player's own troop stays in that team at a guild building.
    bool IsMineJoinBuildReinforceToCheckMovObjID(int reinforceID, int troopID);
    void RegisterOnRefreshSelectTroopItemFreeGoInfoToDescriptionCallback(Action<> callback);
    bool IsReinforceFullAfterAddShip(const FreeGoInfo& order, const Shared<ReinforceInfo>& reinforce, int addedShips);
    bool IsFullReinforce(int reinforceID);
    /// The player has a troop in that team, which defends that target.
    bool IsMineJoinReinforce(int reinforceID, bool buildOwnRow, int64_t targetID, uint8_t targetType,
                             int64_t leaderMovObjID);
    /// The order that sends a troop to join the team.
    Shared<FreeGoInfo> DetectFreeGoInfo(const ReinforceInfo& reinforcement);
    /// The order that sends a troop to defend the member whom that attack is aimed at.
    Shared<FreeGoInfo> DetectFreeGoInfo(const GuildAttackByInfo& attack, int reinforceID);

    /// The team's ships as last counted.
    int g_QueryReinforceShipCount = 0;
};
