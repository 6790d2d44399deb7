#pragma once

#include <vector>

#include "offline_core/frame/Clock.h"
#include "platform/base/Fields.h"

namespace offline {

/// How often each of a store's goods was bought, until its count starts again.
struct Rations {
    struct Entry {
        int goods = 0;
        int count = 0;
        Time resets = 0;  ///< 0 for never.
        FIELDS(goods, count, resets);
    };

    int Bought(int goods) const;
    /// `resets` counts only for the first purchase of a period.
    void Record(int goods, int count, Time resets);

    std::vector<Entry> entries;
    FIELDS(entries);
};

}  // namespace offline
