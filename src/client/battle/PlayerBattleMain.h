#pragma once

#include <cstdint>

#include "platform/base/Maybe.h"

/// The base-war replay.
class PlayerBattleMain {
public:
    /// The report whose troops the replay shows next; none clears it.
    static void AddNextTroopByReport(const Maybe<int64_t>& reportID);
};
