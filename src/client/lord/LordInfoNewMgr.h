#pragma once

#include <cstdint>

/// What the lord profile scene is to show.
struct LordInfoNewMgr {
    /// The player whose profile opens next.
    static inline int64_t PlayerID = 0;
};
