#pragma once

#include <array>

#include "platform/base/Math.h"

/// The guilds' territory on the galaxy map.
class GalaxyGuildAreaLogicGridList {
public:
    /// A guild's main colour, by the low four bits of its colour choice.
    static constexpr Color GenterateColorByIconID(uint32_t colorIndex) {
        constexpr std::array<uint32_t, 16> kColors{0xC20325, 0xA03D3D, 0xEE8034, 0xF9BC8C, 0xEDCB47, 0xF3DDA4,
                                                   0xB98B1B, 0xAEE930, 0x48981E, 0x00A79B, 0x2C82CD, 0x80CFF2,
                                                   0x191D99, 0x7E246E, 0x735ABA, 0xF6A1B5};
        return Color::Rgb(kColors[colorIndex % kColors.size()]);
    }
};
