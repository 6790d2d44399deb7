/*
 * Turns each row of the CSV sheets under art/ into a Picture that is not yet drawn. A table of
 * kinds gives the painter, default size and scale; the row itself becomes a Motif, and the two are
 * bound into the picture's draw function. The ingredients join the row's text with a fingerprint
 * of the folder its painter reads, so a change to either alters them. Faults in the kind, size,
 * color or a blank subject surface while reading, with the row's place, but a subject the painter
 * rejects fails only when the picture is drawn.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "content_builder/art/Painters.h"
#include "content_builder/art/Picture.h"
#include "content_builder/paint/Colors.h"
#include "content_builder/sources/Words.h"

namespace builder {
namespace {

struct Kind {
    std::string_view name;
    engine::Image (*paint)(const Motif&);
    std::string_view defaultSize;
    /// The folder of sources that its painter reads, if any.
    std::string_view reads{};
    float pixelsPerUnit = kPixelsPerUnit;
};

constexpr Kind kKinds[] = {
    {"glyph", PaintGlyph, "32"},
    {"emblem", PaintEmblem, "72"},
    {"tile", PaintTile, "72"},
    {"hex", PaintHex, "72"},
    {"medal", PaintMedal, "72"},
    {"object", PaintObject, "72", "art/objects"},
    {"portrait", PaintPortrait, "128"},
    {"figure", PaintFigure, "300 400"},
    {"model", PaintModel, "128", "models"},
    {"nebula", PaintNebula, "1136 640", {}, 1.25f},
};

const Kind& KindOf(const Row& row) {
    const auto kind = std::ranges::find(kKinds, row.Require("kind"), &Kind::name);
    if (kind == std::end(kKinds)) throw SourceError(row.place, "there is no kind of picture " + row.Get("kind"));
    return *kind;
}

// One word of size makes a square, two give width and height. The units are scaled by kind: "72"
// at 2 gives 144 by 144 pixels, and the nebula's "1136 640" at 1.25 gives 1420 by 800.
Motif MotifOf(const Row& row, const Kind& kind, const Sources& sources) {
    const std::vector<std::string> size = Words(row.Get("size").empty() ? kind.defaultSize : row.Get("size"));
    const auto pixels = [&](const std::string& units) {
        // Text that is no number counts as 0, which the range check below then rejects.
        const double count = ToNumber(units).value_or(0) * kind.pixelsPerUnit;
        if (count < 1 || count > engine::Image::kMaxSide) throw std::invalid_argument(units + " is not a size");
        return static_cast<int>(count);
    };
    try {
        // Braces evaluate from left to right, so for a blank size at(0) throws before back()
        // touches the empty vector.
        Motif motif{pixels(size.at(0)), pixels(size.back()), Words(row.Require("subject"))};
        if (motif.subject.empty()) throw std::invalid_argument("the subject is blank");
        if (!row.Get("color").empty()) motif.color = ParseColor(row.Get("color"));
        motif.badge = row.Get("badge");
        motif.assets = sources.Root();
        return motif;
    } catch (const std::logic_error& problem) {
        throw SourceError(row.place, problem.what());
    }
}

}  // namespace

float Motif::Number(size_t index, float fallback) const {
    // The fallback stands in only for a missing word; a word that is there but is no number
    // throws.
    if (index >= subject.size()) return fallback;
    if (const auto number = ToNumber(subject[index])) return static_cast<float>(*number);
    throw std::invalid_argument(fmt::format("expected a number, not \"{}\"", subject[index]));
}

bool Motif::Mentions(std::string_view word) const {
    return std::ranges::count(subject, word) > 0;
}

std::vector<Picture> ReadGeneratedPictures(const Sources& sources) {
    std::map<std::string_view, std::string> fingerprints;
    for (const Kind& kind : kKinds) {
        if (!kind.reads.empty()) fingerprints[kind.name] = sources.Fingerprint(kind.reads);
    }
    std::vector<Picture> pictures;
    for (const Source& source : sources.Find("art", ".csv")) {
        for (const Row& row : source.ReadRows()) {
            row.AllowOnly("picture kind subject color badge size");
            const Kind& kind = KindOf(row);
            const Motif motif = MotifOf(row, kind, sources);
            const std::string ingredients = row.ToString() + fingerprints[kind.name];
            // The lambda may keep a reference to the kind because kKinds lives as long as the
            // program, but it needs its own copy of the motif, which ends with this pass of the
            // loop.
            pictures.push_back(
                {row.Require("picture"), row.place, motif.width, motif.height, {}, ingredients, [&kind, motif] {
                     return kind.paint(motif);
                 }});
        }
    }
    return pictures;
}

}  // namespace builder
