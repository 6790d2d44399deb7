#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace builder {

/// What one row of an art sheet asks a painter for.
struct Motif {
    int width = 0;
    int height = 0;
    /// Never empty.
    std::vector<std::string> subject;
    std::optional<Color> color{};
    std::string badge{};
    /// The folder of sources.
    std::filesystem::path assets{};

    /// The number at that place of the subject. Throws std::invalid_argument when there is something else.
    float Number(size_t index, float fallback = 0) const;
    bool Mentions(std::string_view word) const;
};

// One for each kind of docs/assets.md. They throw std::exception at a subject they do not know.
engine::Image PaintGlyph(const Motif& motif);
engine::Image PaintEmblem(const Motif& motif);
engine::Image PaintTile(const Motif& motif);
engine::Image PaintHex(const Motif& motif);
engine::Image PaintMedal(const Motif& motif);
engine::Image PaintObject(const Motif& motif);
engine::Image PaintPortrait(const Motif& motif);
engine::Image PaintFigure(const Motif& motif);
engine::Image PaintModel(const Motif& motif);
engine::Image PaintNebula(const Motif& motif);

}  // namespace builder
