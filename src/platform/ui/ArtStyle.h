#pragma once

#include "platform/ui/Pivot.h"

namespace ui {

enum class ArtType {
    Auto,    ///< Sliced when the art has a border, else plain.
    Plain,   ///< Stretched as a whole.
    Sliced,  ///< The border keeps its size and the middle stretches.
    Tiled,   ///< Repeated at its own size.
    Filled,  ///< Like Auto, but only the fill amount of it shows.
};
ENUM_NAMES(ArtType, Auto, Plain, Sliced, Tiled, Filled);

/// The way in which a filled widget grows. The round ones start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Counterclockwise };
ENUM_NAMES(FillDirection, Right, Left, Up, Down, Clockwise, Counterclockwise);

enum class Flip { None, Horizontal, Vertical, Both };
ENUM_NAMES(Flip, None, Horizontal, Vertical, Both);

/// What happens when the art and the widget differ in shape.
enum class Fit { Stretch, Contain, Cover };
ENUM_NAMES(Fit, Stretch, Contain, Cover);

/// How a piece of art is spread over a widget.
struct ArtStyle {
    ArtType type = ArtType::Auto;
    Flip flip = Flip::None;
    Fit fit = Fit::Stretch;
    FillDirection fillDirection = FillDirection::Right;
    float fillAmount = 1;
};

/// A part of a texture, with its natural size and border in interface units.
struct ArtRegion {
    Rect uv{0, 0, 1, 1};
    Vec2 size;
    Insets border;
};

}  // namespace ui
