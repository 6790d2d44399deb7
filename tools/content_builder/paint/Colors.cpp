/*
 * Resolves written colours and tints drawings: a caller gives one colour, and Recolored derives
 * from it the five shades that an SVG refers to by name.
 */
#include "content_builder/paint/Colors.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/base/Strings.h"

namespace builder {
namespace {

constexpr std::pair<std::string_view, uint32_t> kPalette[] = {
    {"white", 0xffffff}, {"steel", 0x9db4d0}, {"cyan", 0x3fd4ff},   {"blue", 0x4a8cff}, {"teal", 0x2fe0c0},
    {"green", 0x4fdc78}, {"lime", 0xb2e84a},  {"amber", 0xffb12e},  {"gold", 0xffcb45}, {"orange", 0xff8434},
    {"red", 0xff5252},   {"pink", 0xff6cb8},  {"violet", 0xae72ff},
};

}  // namespace

Color ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kPalette) {
        if (name == text) return Color::Rgb(rgb);
    }
    if (const auto color = Color::Parse(text)) return *color;
    throw std::invalid_argument("\"" + std::string(text) + "\" is neither RRGGBB nor a colour of the palette");
}

std::string Recolored(std::string svg, Color color) {
    const std::pair<std::string_view, Color> shades[] = {
        {"$shine", Lighter(color, 0.82f)}, {"$light", Lighter(color, 0.42f)}, {"$base", color},
        {"$dark", Darker(color, 0.33f)},   {"$deep", Darker(color, 0.62f)},
    };
    for (const auto& [name, shade] : shades) {
        // ToRgba has alpha in its low byte, and the shift drops it: 0xff5252ff becomes #ff5252. No
        // name begins with another and no shade contains a $, so the order of replacement does not
        // matter.
        svg = engine::Replace(svg, name, fmt::format("#{:06x}", shade.ToRgba() >> 8));
    }
    return svg;
}

}  // namespace builder
