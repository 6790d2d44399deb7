#pragma once

#include <vector>

/// What a building's next level costs, in parallel lists.
struct BuildCostResInfo {
    std::vector<int> m_ItemIDs;
    std::vector<int> m_ResValues;
};
