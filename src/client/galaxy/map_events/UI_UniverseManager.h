#pragma once

#include <cstdint>
#include <vector>

/// Knows the maps of the universe. The list is asked for once, on first use, and is empty until it arrives.
class UI_UniverseManager {
public:
    static UI_UniverseManager& Instance();
    /// False before the list has arrived.
    bool CheckMapIDValid(int16_t mapID) const;

private:
    std::vector<int16_t> m_MapIDs;
};
