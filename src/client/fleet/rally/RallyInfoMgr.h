#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "client/fleet/rally/RallyInfoEnums.h"
#include "client/fleet/rally/RallyInfoWarItemInfo.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Node.h"

struct FreeGoInfo;

/// Keeps the list of the guild's rallies and of those against it, and takes the player through joining one.
/// It does not listen to the core: `GuildManager` and the rally window tell it what has changed.
class RallyInfoMgr {
public:
    using Item = Shared<RallyInfoWarItemInfo>;
    using RallyStatus = RallyInfoEnums::RallyStatus;

    static RallyInfoMgr& Instance();
    /// At each login: forgets the war list, what was seen and the portraits.
    void SetUp();

    // Read from the core. A be-rally is a rally against a member.

    static int GetRallyCount();
    static int GetBeRallyCount();
    static Maybe<RallyInfo> GetRallyInfo(int rallyID);
    static bool IsRallyCreator(int rallyID);
    static int GetRallyCreatorLordID(int64_t playerID);
    /// With the guild's tag; empty for anyone but a member.
    static std::string GetRallyMemberName(int64_t playerID);
    static int GetRallyMemberCount(int rallyID);
    /// How many of the player's troops are in rallies.
    static int GetRallyShipCount();
    static int GetRallyMemberShipTotalCount(int rallyID);
    static int GetRallyMemberShipMaxCount(int rallyID);
    static int GetRallyMemeberShipTotalCount(const Maybe<RallyInfo>& rally);
    static int GetRallyMemberShipMaxCount(const Maybe<RallyInfo>& rally);
    /// Seconds since it was opened.
    static uint32_t GetRallyCurrTime(int rallyID);
    /// The march of the rally's leader, for one that has joined another's rally; otherwise the march itself.
    static Maybe<MarchObjectData> GetRallyCreatorMarchObjectData(const Maybe<MarchObjectData>& march);

    // The war list

    /// Rebuilds it from the core.
    const std::vector<Item>& DetectRallyInfoWarItemInfoList();
    const std::vector<Item>& GetAllRallyInfoWarItemInfoList() const { return m_RallyItemInfoWarItemInfoList; }
    void GetAllRallyInfoWarItemInfoListCount(int& rallyCount, int& beRallyCount) const;
    void RefreshRallyInfoWarItemInfo(int rallyID);
    /// True when it replaced a line about the same member.
    bool SetGuildAttackByInfo(const Maybe<GuildAttackByInfo>& attack);
    void SetMoveTimeRallyInfoWarItemInfoByRallyID(int rallyID, int moveTime);
    void SetWaitTimeRallyInfoWarItemInfoByRallyID(int rallyID);
    Item GetRallyInfoWarItemInfoByRallyID(int rallyID) const;
    Item GetRallyInfoWarItemInfoByGuildAttackByInfo(const GuildAttackByInfo& attack) const;
    /// These four make a line without listing it; the last two give it nothing but the rally's record.
    static Item CreateRallyInfoWarItemInfoByRallyID(int rallyID);
    static Item CreateRallyInfoWarItemInfoByGuildAttackByInfo(const GuildAttackByInfo& attack);
    static Item GetRallyInfoRallyItemInfo(const Maybe<RallyInfo>& rally);
    static Item GetRallyInfoRallyItemInfo(int rallyID, int moveTime);
    bool RemoveRallyInfoWarItemInfoByTargetID(int64_t targetID);
    bool RemoveRallyInfoWarItemInfoByRallyID(int rallyID);
    bool RemoveRallyInfoWarItemInfoByCreatorID(int64_t attackerID);
    void SetCurrFullRallyStatusToRallyinfoWarItemInfoByRallID(int rallyID, RallyStatus status);
    void SetCurrFullRallyStatusToRallyinfoWarItemInfoByGuildAttackByInfo(const GuildAttackByInfo& attack,
                                                                         RallyStatus status);

    // Tests. The first two read the war list, which the caller should rebuild first.

    bool IsRallyToTargetID(int64_t targetID) const;
    bool IsRallyCreatorMe() const;
    static bool HasEnoughHeroToCreateRally();
    static bool CheckTargetHasBeenRally(int64_t targetID, int targetType);
    static bool HasJoinedRally(int rallyID, int64_t playerID);
    static bool IsBeRallyPlayer(int64_t objectID);
    static bool IsRallyFull(int rallyID);
    bool IsRallyFullAfterAddShip(int rallyID, int addedShips) const;
    /// From the end of its gathering until it sets out; also true for a rally that is gone.
    static bool IsRallyInWaitTime(int rallyID);

    // What the player has seen, and what the views remember

    bool CheckHaveReadAllRallyInfo() const;
    void SetHaveReadAllRallyInfo();
    void RemoveHaveReadRally(int rallyID);
    void RemoveHaveReadBeRally(int64_t attackerID);
    /// The first id given for a target holds until it is read, once.
    void SetRallyTargetIDToObjectDataID(int64_t targetID, int objectDataID);
    int GetRallyTargetIDToObjectDataID(int64_t targetID);
    static void QueryLordDetail(int64_t playerID);
    static void RegisterOnQueryLordDetailsAfterCallback(Action<> callback);
    static void RegisterOnSynRallyMemberShipCallback(Action<int> callback);

    /// The portrait of each player whose details some window has fetched.
    static inline std::unordered_map<int64_t, int> m_PlayerLordIDMap;
    static inline Action<int> OnSynRallyMemberShipCallback;

    // Joining: the action points are checked, war fever is confirmed, the core counts the rally's ships, and the
    // troop panel opens.

    void JoinTroopRallyByRallyID(int rallyID, const MarchObjectData& march);
    void JoinRallyByRallyInfo(const Maybe<RallyInfo>& rally, int targetType, const Maybe<MarchObjectData>& march,
                              int64_t targetID, Ref<Node> window);
    /// When they are not, it opens the window that sells them.
    static bool CheckIsEnoughRallyActionPoint(const RallyInfo& rally, int targetType, int64_t targetID,
                                              Ref<Node> window);
    void CheckRallyWarFever(const RallyInfo& rally, int targetType, const Maybe<MarchObjectData>& march);
    void JoinRallyByRallyInfoAfter(const Maybe<RallyInfo>& rally, int targetType, const Maybe<MarchObjectData>& march);
    void QueryRallyShipCountInBattle(int rallyID);
    static Shared<FreeGoInfo> DetectFreeGoInfo(const Maybe<RallyInfo>& rally, int targetType,
                                               const Maybe<MarchObjectData>& march);

    void DismissRally(int rallyID, int64_t targetID);
    static void KickRallyMember(int rallyID, int64_t playerID);

private:
    static void OnRespQueryLordDetail();
    static void OnQueryRallyShipCountInBattleResp(int rallyID, int shipCount);
    static void ShowResultMsg(int result);
    static void OnKickRallyMember(int result);

    /// In place of the line with the same target, if there is one; otherwise false.
    bool Replace(const Item& item);
    /// True when it replaced a line.
    bool Put(const Item& item);
    void OpenTroopPanel() const;

    static inline Action<> OnQueryLordDetailsAfterCallback;

    std::vector<Item> m_RallyItemInfoWarItemInfoList;
    /// From the last count in battle; 0 while one is awaited.
    int m_QueryRallyShipCount = 0;
    Maybe<RallyInfo> m_JoinRallyInfo;
    int m_JoinRallyTargetObjectType = 0;
    Maybe<MarchObjectData> m_JoinRallyMarchObjectData;
    int64_t m_DismissRallyTargetID = 0;
    std::vector<int> m_HaveReadRallyIDList;
    std::vector<int64_t> m_HaveReadBeRallyPlayerIDList;
    std::unordered_map<int64_t, int> m_RallyTargetIDToObjectDataIDMap;
};
