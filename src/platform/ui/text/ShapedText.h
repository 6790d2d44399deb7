#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/text/LineBreaks.h"
#include "platform/ui/text/Markup.h"
#include "platform/ui/text/Typeface.h"

namespace ui {

class FontFamily;

struct ShapedGlyph : PlacedGlyph {
    Typeface* face = nullptr;
    std::uint32_t offset = 0;  ///< Of its character in the source, in bytes.
    std::uint32_t span = 0;
    BreakAfter breakAfter = BreakAfter::IfNeeded;
    bool blank = false;
    std::uint8_t level = 0;  ///< Odd where it is read right to left.
    /// Drawn as no font means it: a box for a character that no face has, or a skin tone shaped apart from the hand
    /// that it colours, which a face without colours draws as a swatch of its own.
    bool undrawn = false;
};

/// What decides the glyphs of a text. The font size does not.
struct ShapingStyle {
    const FontFamily* family = nullptr;
    bool bold = false;
    bool markup = true;
    bool uppercase = false;

    bool operator==(const ShapingStyle&) const = default;
};

/// A text as one endless line of glyphs, with the places where it may be broken.
struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    std::vector<TextSpan> spans;
    std::vector<std::string> links;
    std::uint32_t sourceLength = 0;
    bool hasRightToLeft = false;  ///< Whether any glyph has an odd level, so that a line's order is not the source's.

    /// The glyphs `first` up to `end` in the order they are drawn from left to right.
    std::vector<std::uint32_t> VisualOrder(std::uint32_t first, std::uint32_t end) const;

    /// Shapes `source`, or recalls it: the same short texts come up again and again. Of those, the last
    /// kMostRemembered asked for are kept, each until kFramesRemembered frames have passed without it being asked for.
    static std::shared_ptr<const ShapedText> Of(std::string_view source, const ShapingStyle& style);
    static constexpr std::size_t kMostRemembered = 4096;
    static constexpr int kFramesRemembered = 600;
    /// How many are kept now.
    static std::size_t RememberedCount();
};

}  // namespace ui
