/*
 * Finds an icon's path data by name in an SVG font and returns it scaled and placed. The font is
 * parsed at the first request and then kept in a map for later ones.
 */
#include "content_builder/art/IconFont.h"

#include <map>

#include "platform/base/Files.h"
#include "platform/base/Xml.h"

namespace builder {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg";
constexpr float kUnitsPerEm = 512;
constexpr Vec2 kEmCentre{256, 192};

using PathDataByName = std::map<std::string, std::string>;

void CollectGlyphs(const engine::XmlElement& element, PathDataByName& glyphs) {
    if (element.name == "glyph") glyphs[element.Attribute("glyph-name")] = element.Attribute("d");
    for (const engine::XmlElement& child : element.children) CollectGlyphs(child, glyphs);
}

PathDataByName LoadGlyphs() {
    PathDataByName glyphs;
    CollectGlyphs(engine::ParseXml(engine::ReadFile(kFontFile), kFontFile), glyphs);
    return glyphs;
}

std::string SimilarNames(const PathDataByName& glyphs, const std::string& name) {
    // "arrow-left" searches for "arrow"; a name without a hyphen is searched for whole, since find
    // then returns npos.
    const std::string firstWord = name.substr(0, name.find('-'));
    std::string similar;
    for (const auto& [known, data] : glyphs) {
        if (known.find(firstWord) != std::string::npos) similar += (similar.empty() ? "; there are: " : " ") + known;
    }
    return similar;
}

}  // namespace

Path IconOutline(const std::string& name, Vec2 centre, float side) {
    // Should loading throw, the static stays uninitialised and the next call tries again.
    static const PathDataByName kGlyphs = LoadGlyphs();
    const auto glyph = kGlyphs.find(name);
    if (glyph == kGlyphs.end())
        throw std::invalid_argument("the icon font has no " + name + SimilarNames(kGlyphs, name));
    // The font's y axis points up and the canvas's down, hence the negative scale. With a side of
    // 100 round the origin, the point (256, 448) moves to (0, 256) and lands at (0, -50), the top
    // edge.
    return Path(glyph->second).Moved(-kEmCentre).Placed(Vec2{side, -side} / kUnitsPerEm, centre);
}

}  // namespace builder
