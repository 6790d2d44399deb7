#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Maybe.h"

struct ReinforceInfoEnums {
    /// How the reinforcement window presents a target, and what a reinforcement is shown for.
    enum class ReinforceShow { NULL_, NORMAL, MANAGE, BE_RALLY, CONSTRUCT, MINING };
    /// The player's own place in a team.
    enum class ReinforceMineStatus { TAP_TO_JOIN, JOIN, FULL };
    /// The arrival of one reinforcing march.
    enum class ReinforceStatus { NULL_, MARCH, ARRIVED };
};

/// One reinforcement target as the window shows it. Whoever builds it hands the same object on, and the windows that
/// keep it see what the later counts write into it.
struct ReinforceInfo {
    /// The core's support-team id.
    int32_t m_ReinforceID = 0;
    /// The troop to send; 0 until one is chosen.
    uint8_t m_TroopID = 0;
    /// The members' marches by member index, 0 where a member has no user or no march. None for a team without
    /// members and in the manage view.
    Maybe<std::vector<int64_t>> m_MovObjIDArr;
    int32_t m_CurrCount = 0;
    /// The team's limit, in ships.
    int32_t m_MaxCount = 0;
    int64_t m_LeaderMovObjID = 0;
    uint8_t m_TargetObjType = 0;
    /// A player, a map object or a monster.
    int64_t m_TargetID = 0;
    /// A player's name; empty for objects.
    std::string m_TargetName;
    int16_t m_TargetMapID = 0, m_TargetMapX = 0, m_TargetMapY = 0;
    ReinforceInfoEnums::ReinforceShow m_ReinforceShow = ReinforceInfoEnums::ReinforceShow::NORMAL;
};

/// One member of a team: the player's own membership, or a member as the troop details load it.
struct ReinforceMemberSimpleData {
    int32_t m_ReinforceID = 0;
    int32_t m_Index = 0;
    int64_t m_UserID = 0;
    int64_t m_LeaderID = 0;
    int64_t m_MovObjID = 0;
    int64_t m_ObjID = 0;
    uint8_t m_ObjType = 0;
    /// The leader's march, as the caller knew it.
    int64_t m_LeaderMoveObjID = 0;
    /// The member's ships.
    uint32_t m_Power = 0;
    ReinforceInfoEnums::ReinforceShow m_ReinforceShow = ReinforceInfoEnums::ReinforceShow::NULL_;

    void Initialize() { *this = {}; }
};
