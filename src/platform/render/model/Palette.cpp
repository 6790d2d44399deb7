/*
 * Turns short colour texts into finishes by way of two tables of names. Parse splits a text into
 * its coats, ParseCoat strips the glow and shade marks, and ParseColor looks up the rest,
 * overrides first, and then reads it as hex. Define and Override go through ParseCoat too, so a
 * name may be given in terms of names known by then, and keeps that value if they change later.
 */
#include "platform/render/model/Palette.h"

#include "platform/base/ParseError.h"
#include "platform/render/AttributeReader.h"

namespace engine {
namespace {

constexpr std::pair<const char*, uint32_t> kStandardColors[] = {
    {"hull", 0xA3B0C2},   {"plate", 0x62738F}, {"dark", 0x2F3A50},   {"black", 0x141926}, {"white", 0xDDE4EE},
    {"glass", 0x1D5578},  {"solar", 0x1F3A8A}, {"rock", 0x776C64},   {"rust", 0x8C4E32},  {"gold", 0xC9993F},
    {"accent", 0x2C74C9}, {"cyan", 0x4FE3FF},  {"blue", 0x4A8CFF},   {"amber", 0xFFB648}, {"orange", 0xFF7A2E},
    {"red", 0xFF4545},    {"green", 0x58FF9A}, {"violet", 0xB872FF}, {"trim", 0x4FE3FF},
};

}  // namespace

Palette::Palette() {
    for (const auto& [name, rgb] : kStandardColors) m_Colors[name] = Color::Rgb(rgb);
}

Finish Palette::Parse(std::string_view text) const {
    const size_t slash = text.find('/');
    const Coat even = ParseCoat(text.substr(0, slash));
    return {even, slash == text.npos ? even : ParseCoat(text.substr(slash + 1))};
}

// Only the colour is stored: a "!" is dropped, and a shade is already worked in.
void Palette::Define(const std::string& name, std::string_view color) {
    m_Colors[name] = ParseCoat(color).color;
}

void Palette::Override(std::string_view assignments) {
    for (const auto& [name, color] : SplitAssignments(assignments)) m_Overrides[name] = ParseCoat(color).color;
}

// The "!" must come last, as in "hull*.7!", because it is cut off before the star is looked for.
// The shade leaves alpha as it was.
Coat Palette::ParseCoat(std::string_view text) const {
    const bool glows = text.ends_with('!');
    if (glows) text.remove_suffix(1);
    const size_t star = text.find('*');
    const Color color = ParseColor(text.substr(0, star));
    const float shade = star == text.npos ? 1 : RequireNumber(text.substr(star + 1));
    return {(color * shade).WithAlpha(color.a), glows};
}

Color Palette::ParseColor(std::string_view text) const {
    for (const auto* names : {&m_Overrides, &m_Colors}) {
        if (const auto named = names->find(text); named != names->end()) return named->second;
    }
    if (text.starts_with('#')) {
        // Four characters are the short form: "#c33" is passed on as "cc3333".
        const auto color = text.size() == 4
                               ? Color::Parse(std::string{text[1], text[1], text[2], text[2], text[3], text[3]})
                               : Color::Parse(text);
        if (color) return *color;
    }
    throw ParseError("\"" + std::string(text) + "\" is not a colour");
}

}  // namespace engine
