/*
 * Maps a quality to its name, colour and icon background.
 */
#include "client/core_bridge/Quality.h"

#include "client/core_bridge/SysPlugin.h"

namespace {

constexpr int kBestQuality = 6;
/// The texts of quality 0, which the others follow.
constexpr TextId kNames{10};
constexpr TextId kColours{500};

}  // namespace

std::string Quality::GetString(int quality) {
    return SysPlugin::Sys_GetTextData(kNames + quality);
}

Color Quality::GetColor(int quality) {
    // Colours are kept as texts: quality 3 parses text 503, and one that does not parse gives
    // white.
    return Color::Parse(SysPlugin::Sys_GetTextData(kColours + quality)).value_or(Color::White());
}

std::string Quality::GetQuality_IconBaseColor(int quality) {
    // Quality 3 gives "rank03_bg".
    return quality >= 1 && quality <= kBestQuality ? fmt::format("rank{:02}_bg", quality) : "";
}
