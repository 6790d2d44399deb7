/*
 * Reads the drawn pictures from the SVG sheets. Each picture in a sheet becomes a self-contained
 * SVG text, its ingredients, and a list of colours turns it into one recoloured picture per entry.
 * The draw functions are attached last and render from that same text.
 */
#include <fmt/format.h>

#include "content_builder/art/Picture.h"
#include "content_builder/paint/Colors.h"
#include "content_builder/sources/Words.h"
#include "platform/base/Strings.h"
#include "platform/base/Xml.h"

namespace builder {
namespace {

int ToPixels(std::string_view units, const Place& place) {
    const auto number = ToNumber(units);
    // The limit is checked before the cast, which is undefined for a value too large for int.
    // Fractions of a pixel are cut off.
    if (!number || *number < 0 || *number * kPixelsPerUnit > engine::Image::kMaxSide) {
        throw SourceError(place, fmt::format("\"{}\" is not a size", units));
    }
    return static_cast<int>(*number * kPixelsPerUnit);
}

Picture ToPicture(engine::XmlElement svg, const engine::XmlElement* sharedDefs, const Place& place) {
    Picture picture{svg.Attribute("picture"), place, ToPixels(svg.Attribute("width"), place),
                    ToPixels(svg.Attribute("height"), place)};
    if (picture.name.empty()) throw SourceError(place, "the picture attribute is missing");
    const std::vector<std::string> border = Words(svg.Attribute("border", "0"));
    if (border.size() != 1 && border.size() != 4) throw SourceError(place, "a border is one number or four");
    // With one number the index is always 0, so it serves all four sides; with four, each side
    // gets its own.
    for (size_t side = 0; side < 4; ++side) picture.border[side] = ToPixels(border[side % border.size()], place);

    // The picture is written out without its sheet, so shared definitions must travel with it. An
    // edit to them thereby changes the ingredients of every picture in the sheet.
    if (sharedDefs) svg.children.insert(svg.children.begin(), *sharedDefs);
    picture.ingredients = engine::WriteXml(svg, false);
    return picture;
}

/// `variant` is an entry of a `colors` list: name=colour.
Picture Variant(Picture picture, std::string_view variant) {
    // An entry without "=" has a single part, which then serves as both name and colour.
    const std::vector<std::string> parts = engine::Split(variant, '=');
    try {
        picture.ingredients = Recolored(picture.ingredients, ParseColor(parts.back()));
    } catch (const std::invalid_argument& problem) {
        throw SourceError(picture.place, problem.what());
    }
    // A picture named gate-$name becomes gate-red for an entry named red. Without $name, all
    // variants would share one name.
    picture.name = engine::Replace(picture.name, "$name", parts.front());
    return picture;
}

}  // namespace

std::vector<Picture> ReadDrawnPictures(const Sources& sources) {
    std::vector<Picture> pictures;
    for (const Source& source : sources.Find("art", ".svg")) {
        if (*source.name.begin() == "objects") continue;
        const engine::XmlElement sheet = engine::ParseXml(source.Read(), source.file.string());
        if (sheet.name != "sheet") throw SourceError({source.file.string(), sheet.line}, "expected <sheet>");
        for (const engine::XmlElement& svg : sheet.children) {
            if (svg.name == "defs") continue;
            const Picture picture = ToPicture(svg, sheet.FindChild("defs"), {source.file.string(), svg.line});
            const std::vector<std::string> variants = Words(svg.Attribute("colors"));
            // A picture with colours is itself not kept, only its variants.
            if (variants.empty()) pictures.push_back(picture);
            for (const std::string& variant : variants) pictures.push_back(Variant(picture, variant));
        }
    }
    for (Picture& picture : pictures) {
        // Captures a copy, so the function does not depend on this vector. Set any earlier, it
        // would hold the name and colours from before Variant changed them.
        picture.draw = [picture] {
            return engine::Image::DrawSvg(picture.ingredients, picture.width, picture.height, picture.name);
        };
    }
    return pictures;
}

}  // namespace builder
