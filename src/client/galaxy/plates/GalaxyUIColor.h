/*
 * Supplies compile-time colour constants shared by the map's plates, each with its alpha written
 * out as 255, fully opaque.
 */
#pragma once

#include "platform/base/Math.h"

/// The fixed colours of the map's plates: names, icons by side, and resource fields by kind.
class GalaxyUIColor {
public:
    // The class only groups constants, so creating an instance is a compile error; use the values
    // through the class name.
    GalaxyUIColor() = delete;

    // Level text by side. Other players get plain white, so only the player and allies stand out.
    static constexpr Color COLOR_LV_LABEL_PLAYER_SELF = Color::Bytes(161, 255, 164, 255);
    static constexpr Color COLOR_LV_LABEL_PLAYER_ALLY = Color::Bytes(169, 234, 255, 255);
    static constexpr Color COLOR_LV_LABEL_PLAYER_OTHER = Color::Bytes(255, 255, 255, 255);
    // Icon tints are separate from the level text colours above: the player's icon is a stronger
    // green than the player's level text.
    static constexpr Color COLOR_ICON_SELF = Color::Bytes(89, 234, 84, 255);
    static constexpr Color COLOR_ICON_ENEMY = Color::Bytes(206, 77, 77, 255);
    static constexpr Color COLOR_ICON_ALLY = Color::Bytes(62, 215, 255, 255);
    static constexpr Color COLOR_ICON_OTHER = Color::Bytes(225, 225, 225, 255);
    static constexpr Color COLOR_ICON_GUILD_LEADER = Color::Bytes(176, 62, 255, 255);
    static constexpr Color COLOR_ICON_ACT_ENEMY = Color::Bytes(108, 64, 189, 255);
    // Resource colours are told apart by number alone, so reordering them would recolour the
    // plates that use them.
    static constexpr Color COLOR_RESOURCE_01 = Color::Bytes(152, 210, 244, 255);
    static constexpr Color COLOR_RESOURCE_02 = Color::Bytes(242, 191, 165, 255);
    static constexpr Color COLOR_RESOURCE_03 = Color::Bytes(231, 226, 168, 255);
    static constexpr Color COLOR_RESOURCE_04 = Color::Bytes(233, 182, 234, 255);
    static constexpr Color COLOR_RESOURCE_05 = Color::Bytes(131, 229, 202, 255);
};
