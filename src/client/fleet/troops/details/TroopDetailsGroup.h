#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/troops/TroopDetailsEnums.h"
#include "platform/base/Shared.h"

class RallyInfoTimeCtrl;
class ReinforceInfoTimeCtrl;

/// One ship design of a member troop.
struct TroopDetailsShipInfo {
    int32_t m_ShipID = 0;
    int32_t m_ShipCount = 0;
};

/// The ship list of one member troop, shown by a ship row.
struct TroopDetailsUnit {
    /// The key of the owning group.
    int32_t m_GroupIndex = 0;
    /// The target's map object type.
    uint8_t m_ObjType = 0;
    TroopDetailsEnums::TroopDetailsScene m_TroopDetailsScene = TroopDetailsEnums::TroopDetailsScene::NULL_;
    ReinforceInfoEnums::ReinforceShow m_ReinforceShow = ReinforceInfoEnums::ReinforceShow::NULL_;
    /// In the core's order.
    Shared<std::vector<TroopDetailsShipInfo>> m_TroopDetailsShipInfoList =
        MakeShared<std::vector<TroopDetailsShipInfo>>();
    /// Set by the list when it lays its rows out.
    TroopDetailsEnums::TroopDetailsSubItemHeight m_TroopDetailsSubItemHeight =
        TroopDetailsEnums::TroopDetailsSubItemHeight::HEIGHT_1;
};

/// One member troop of a rally or of a reinforcement team.
struct TroopDetailsGroup {
    /// The rally or the team.
    int32_t m_ID = 0;
    /// Its key in the group map.
    int32_t m_GroupIndex = 0;
    /// The team's leader; 0 in rally groups.
    int64_t m_LeaderID = 0;
    /// In a team: this member leads it. In a rally: the viewing player opened the rally, the same in every group.
    bool m_IsLeader = false;
    int64_t m_PlayerID = 0;
    /// Empty when the player is not in the own guild's member list.
    std::string m_PlayerName;
    int32_t m_Hero1ID = 0, m_Hero1Lv = 0;
    std::string m_Hero1Name;
    int32_t m_Hero2ID = 0, m_Hero2Lv = 0;
    std::string m_Hero2Name;
    int32_t m_ShipCount = 0;
    TroopDetailsEnums::ExpandItemUseIn m_ExpandItemUseIn = TroopDetailsEnums::ExpandItemUseIn::NULL_;
    ReinforceInfoEnums::ReinforceShow m_ReinforceShow = ReinforceInfoEnums::ReinforceShow::NULL_;
    /// Rally members only: counts the member's march to the rally point.
    Shared<RallyInfoTimeCtrl> m_RallyInfoTimeCtrl;
    /// Team members only: counts the member's march to the reinforced target.
    Shared<ReinforceInfoTimeCtrl> m_ReinforceInfoTimeCtrl;
    /// The member's march, the reinforced object and its type; 0 in rally groups.
    int64_t m_MovObjID = 0;
    int64_t m_ObjID = 0;
    uint8_t m_ObjType = 0;
    /// A `FreeGoState`; 0 in rally groups.
    int32_t m_MoveState = 0;
    /// Rally members: the whole march from `m_CreateTime`. Team members: the seconds still to go when it was read.
    int32_t m_MoveTime = 0;
    /// Rally members: the server time at which the march to the rally began.
    int32_t m_CreateTime = 0;
    /// Not to be shown.
    bool m_IsRemove = false;
    Shared<TroopDetailsUnit> m_TroopDetailsUnit = MakeShared<TroopDetailsUnit>();
};
