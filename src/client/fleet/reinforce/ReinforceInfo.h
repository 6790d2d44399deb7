#pragma once

#include <cstdint>

struct ReinforceInfoEnums {
    /// How the reinforcement window presents a reinforcement.
    enum class ReinforceShow { NULL_, NORMAL, MANAGE, BE_RALLY, CONSTRUCT, MINING };
};

/// A reinforcement that the player may join.
struct ReinforceInfo {
    uint32_t m_ReinforceID = 0;
    /// The march of the team's leader.
    int64_t m_LeaderMovObjID = 0;
    uint8_t m_TargetObjType = 0;
    /// A player, map object or monster.
    int64_t m_TargetID = 0;
    ReinforceInfoEnums::ReinforceShow m_ReinforceShow = ReinforceInfoEnums::ReinforceShow::NULL_;
};
