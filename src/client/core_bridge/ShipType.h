#pragma once

#include <array>
#include <string>

#include "client/core_bridge/TextId.h"

/// The classes of ships.
struct ShipType {
    /// As the factories count them.
    enum class UI_Ship_Type { FRIGATE = 1, CRUISER, ANNIHILATOR, BATTLESHIP, SHIP_LIST_MAX };
    /// As battles count them.
    enum class Game_Ship_type {
        FRIGATE = 1,
        CRUISER,
        BATTLESHIP,
        MONSTER,
        FORTRESS,
        FLAGSHIP_FRIGATE,
        FLAGSHIP_CRUISER,
        FLAGSHIP_BATTLESHIP
    };

    /// By `UI_Ship_Type`.
    static constexpr std::array<const char*, 5> Ship_Type_Icon{"", "icon_S_small", "icon_S_middle",
                                                               "icon_S_middleLarge", "icon_S_Large"};

    /// The name of a `UI_Ship_Type`; 0 for any other number.
    static TextId GetShip_Type_Text_ID(int type);
    /// The name itself; "????" for any other number, and while there is no hub.
    static std::string Get_Type_Text_ID(int type);
};
