#pragma once

#include "platform/ui/text/TextLayout.h"

namespace ui {

/// Lines of text aligned in a rectangle.
struct TextPlacement {
    const TextLayout& layout;
    Rect area;
    Vec2 alignment;  ///< 0 is left or bottom, 1 right or top.

    /// Round all the lines.
    Rect Block() const;
    Rect LineRect(size_t line) const;
    /// The line nearest to a height.
    size_t LineAt(float y) const;

    /// The address of the link under a point; empty when there is none.
    std::string LinkAt(Vec2 point) const;
    Rect CaretRect(size_t offset) const;
    size_t OffsetAt(Vec2 point) const;
};

}  // namespace ui
