#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/fleet/troops/details/TroopDetailsGroup.h"
#include "client/fleet/troops/details/UITroopDetailsExpandItem.h"
#include "client/fleet/troops/details/UITroopDetailsMsgItem.h"
#include "client/fleet/troops/details/UITroopDetailsSubItem.h"
#include "client/fleet/troops/details/UITroopDetailsTapToJoinItem.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

class RallyMemberInfo;

/// Turns what the core knows of the members of one rally or one reinforcement team into groups, one for each member
/// troop, keyed by their index, with the member's ships, captains and march. A rally is read at once; a team in two
/// steps, its members first and their marches when the core answers.
///
/// There is one current group map, and whoever builds last decides what it holds: the rows that poll it by group
/// index compare the player or the march of what they get with their own before they use it.
class TroopDetailsMgr {
public:
    using Groups = std::map<int, TroopDetailsGroup>;
    using ReinforceShow = ReinforceInfoEnums::ReinforceShow;
    using TroopDetailsScene = TroopDetailsEnums::TroopDetailsScene;

    /// A captain of a rally member.
    struct TroopDetailsHeroInfo {
        int32_t m_HeroID = 0;
        int32_t m_HeroLv = 0;
        /// 0 when the captain type is not in the designer data.
        int32_t m_HeroNameID = 0;
    };

    static TroopDetailsMgr& Instance();
    void SetUp() {}

    static void RegisterOnRefreshTroopDetailsItem(Action<int, ReinforceShow> callback);
    static void RegisterOnRefreshProgressCallback(Action<int> callback);
    static void RegisterOnQueryRallyMemberShipInfoCompleteCallback(Action<int> callback);
    /// Decides where the core's ship notice goes.
    void SetCurrIsRallyOrReinforce(TroopDetailsScene scene) { m_TroopDetailsScene = scene; }
    TroopDetailsScene GetCurrIsRallyOrReinforce() const { return m_TroopDetailsScene; }
    void RegistRallyAndSupportMemberShip();
    static void SynRallyMemberShip(int rallyID);
    static void SynSupportMemberShip(int reinforceID, int arrSize, const std::vector<int64_t>& movObjIDArr);

    // Building groups

    /// Builds the rally's groups and makes them the current map.
    const Groups& GetRallyInfoTroopDetailsGroupMap(int rallyID);
    /// Starts loading a team; the groups follow in `OnGetMapMoveArrayInfoCallback`. Gives the member count.
    int DetectReinforceInfoMemberData(int reinforceID, ReinforceShow reinforceShow, int64_t objID, uint8_t objType,
                                      int64_t leaderMovObjID, std::vector<int64_t>& movObjIDArr);
    static void OnGetMapMoveArrayInfoCallback();
    static void OnSynRallyOrReinforceMemberShip(int rallyOrReinforceID);
    void UpdateRallyMemberShip(int rallyID);
    void UpdateReinforceMemberShip(int reinforceID);
    void UpdateRallyMemberTime(int64_t playerID, uint32_t createTime, uint32_t moveTime);
    /// A member row reports that its march has arrived.
    void UpdateReinforceMovObjInfo(int groupIndex, int moveState);

    // Reading groups

    const Maybe<Groups>& GetTroopDetailsGroupMap() const { return m_TroopDetailsGroupMap; }
    Maybe<TroopDetailsGroup> GetTroopDetailsGroupMapByGroupIndex(int groupIndex) const;
    Shared<TroopDetailsUnit> GetTroopDetailsUnitByGroupIndex(int groupIndex) const;
    void SetTroopDetailsGroupMapByReinforceID(int reinforceID, const TroopDetailsGroup& group);
    int UpdateRallyTotalShipCount() const;
    int UpdateReinforceTotalShipCount() const;
    /// Whether the player has a troop among the current groups, which must be that rally's.
    bool IsMineRallyJoiner(int rallyID) const;
    static bool IsMineJoinRally(const Maybe<Groups>& groups);
    /// Builds the rally's groups, so the current map becomes that rally's.
    bool IsMineJoinRally(int rallyID);
    static int GetRallyMemeberShipClassCount(int rally_id, int64_t player_id);
    static std::vector<RallyMemberShipInfo> GetRallyMemeberShipInfo(int rally_id, int64_t player_id);
    static std::string GetGuildMemberName(int64_t playerID);
    /// The name of a captain type; empty when it is not in the designer data.
    static std::string GetHeroName(int heroID);

    // Row data for the list

    static Shared<UITroopDetailsTapToJoinItem::Data> GetTroopDetailsTapToJoinItemData(
        Action<> onClickTapToJoinItemCallback, const Maybe<RallyInfo>& rallyInfo);
    static Shared<UITroopDetailsMsgItem::Data> GetTroopDetailsMsgItemData(
        int msgID, TroopDetailsEnums::TroopDetailsMsgItemHeight height);
    static Shared<UITroopDetailsExpandItem::Data> GetTroopDetailsExpandItemData(const TroopDetailsGroup& group,
                                                                                bool isExpand);
    static Shared<UITroopDetailsSubItem::Data> GetTroopDetailsSubItemData(const TroopDetailsUnit& unit);
    /// Closes the reinforcement window.
    static void UnloadReinforceScene();

    static inline Action<int> OnQueryRallyMemberShipInfoCompleteCallback;
    /// A team load has finished.
    static inline Action<int, ReinforceShow> OnRefreshTroopDetailsItem;
    /// A team's ship totals have changed.
    static inline Action<int> OnRefreshProgressCallback;

private:
    /// The member's ships, as the core lists them; none when the ship ids and counts do not pair up.
    static Maybe<std::vector<TroopDetailsShipInfo>> ReadTeamShips(int64_t movObjID);
    static Shared<TroopDetailsUnit> MakeRallyUnit(int groupIndex, uint8_t objType, const RallyMemberInfo& member,
                                                  int& shipCount);

    int m_ReinforceID = 0;
    Maybe<std::map<int, ReinforceMemberSimpleData>> m_ReinforceMemberSimpleDataMap;
    Maybe<Groups> m_TroopDetailsGroupMap;
    ReinforceShow m_ReinforceShow = ReinforceShow::NORMAL;
    TroopDetailsScene m_TroopDetailsScene = TroopDetailsScene::NULL_;
};
