/*
 * Holds caption text ids as fixed arrays in display order, with vector copies for callers and two
 * lookups from a code to its word. InfoWindow lays out the leading ids three to a row and gives
 * the last three a full-width row each.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/core_bridge/TextId.h"

/// The fixed captions of the older info window, and the words for two module values.
class InfoFormat {
public:
    static constexpr std::array<int, 17> ModuleInfoTitle{740, 724, 723, 730, 728, 732, 738, 739, 729,
                                                         736, 735, 727, 727, 727, 733, 734, 737};
    // Sixteen ids leave 13 grid cells, matching the 13 texts of GetAllContentListByShipID in the
    // same order.
    static constexpr std::array<int, 16> ShipInfoTitle{718, 703, 704, 705, 706, 708, 709, 710,
                                                       711, 712, 713, 714, 715, 716, 717, 719};

    static std::vector<int> GetModuleInfoTitle() { return {ModuleInfoTitle.begin(), ModuleInfoTitle.end()}; }
    static std::vector<int> GetShipInfoTitle() { return {ShipInfoTitle.begin(), ShipInfoTitle.end()}; }
    static std::string GetModuleAttributesByInt(int atr);
    static std::string GetModuleTargetTypeByInt(int atr);
};
