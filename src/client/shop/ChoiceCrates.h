#pragma once

#include <span>
#include <vector>

#include "core_api/enums/ResourceType.h"

/// Whether items of this kind are crates that open on the player's choice of pack.
inline bool IsChoiceCrate(int type) {
    return type >= ResourceType::OPTIONAL_BOX_RESOURCE && type <= ResourceType::OPTIONAL_BOX_OTHER;
}

/// What opened choice crates gave, as item and count pairs, less the entry the core keeps for its own bookkeeping,
/// which the reward window leaves out.
inline void ChosenRewards(std::span<const int> gained, std::vector<int>& items, std::vector<int>& counts) {
    constexpr int kBookkeeping = 101;
    for (size_t i = 0; i + 1 < gained.size(); i += 2) {
        if (gained[i] == kBookkeeping) continue;
        items.push_back(gained[i]);
        counts.push_back(gained[i + 1]);
    }
}
