#pragma once

#include "platform/scene/Component.h"

/// The window in which an officer changes a member's rank.
class GuildOwner : public engine::Component {
public:
    /// The member whose rank the player last asked to change; the answer clears it.
    static inline int64_t ChangePlayerID = 0;
};
