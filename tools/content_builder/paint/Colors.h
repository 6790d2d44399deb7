#pragma once

#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace builder {

/// The navy that shadows and outlines tend to, in place of black.
inline constexpr Color kInk = Color::Rgb(0x070b1a);

/// From a palette name or RRGGBB. Throws std::invalid_argument.
Color ParseColor(std::string_view text);

/// Fills in the shades that a drawing names: $shine, $light, $base, $dark and $deep.
std::string Recolored(std::string svg, Color color);

constexpr Color Lighter(Color color, float amount) {
    return Color::Lerp(color, Color::White().WithAlpha(color.a), amount);
}

/// Deepens as it darkens, where mixing in black would go muddy.
constexpr Color Darker(Color color, float amount) {
    return Color::Lerp(Color::Lerp(color, color * color, amount), kInk, amount).WithAlpha(color.a);
}

}  // namespace builder
