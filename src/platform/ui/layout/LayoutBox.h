#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/Pivot.h"

namespace ui {

/// One side of an element, as a template gives it.
struct Length {
    enum class Kind {
        Auto,
        Units,
        Fraction,  ///< Of the parent.
        Share,     ///< Of the room that is left.
    };

    Kind kind = Kind::Auto;
    float value = 0;
};

enum class Flow { None, Row, Column, Cells };
ENUM_NAMES(Flow, None, Row, Column);

enum class Justify { Start, Center, End, Spread };
ENUM_NAMES(Justify, Start, Center, End, Spread);

/// An element of a template while its place is worked out. Knows nothing of nodes or XML.
struct LayoutBox {
    Length size[2];
    std::optional<Pivot> anchor;
    std::optional<Vec2> offset;
    /// A local position that is kept as it is.
    std::optional<Vec2> fixedPosition;
    Pivot pivot = Pivot::Center;
    Insets margin;
    bool fills = false;
    /// The size of its art or text when it may be `width` wide (infinite for any width).
    std::function<Vec2(float width)> measure;

    Flow flow = Flow::None;
    int columns = 1;
    Vec2 gap;
    Insets padding;
    Justify justify = Justify::Start;
    Justify items = Justify::Center;
    std::vector<LayoutBox> children;

    /// The results: where its pivot is in its parent's space, and its size.
    Vec2 position;
    Vec2 extent;

    /// Places this box, and all below it, in a parent that covers `area` and lines nothing up.
    void PlaceIn(Rect area);
    /// In its own space.
    Rect Area() const { return {-extent * PivotFraction(pivot), extent}; }
};

}  // namespace ui
