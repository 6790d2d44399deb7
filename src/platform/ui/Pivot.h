#pragma once

#include "platform/base/Fields.h"
#include "platform/base/Math.h"

namespace ui {

/// One of the nine points of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Where the point lies: (0, 0) is the bottom left corner and (1, 1) the top right.
constexpr Vec2 PivotFraction(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

/// Lengths measured inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// From "all", "horizontal vertical" or "left top right bottom".
    static Insets Parse(std::string_view text);

    constexpr Vec2 Min() const { return {left, bottom}; }
    constexpr Vec2 Max() const { return {right, top}; }
    constexpr Vec2 Total() const { return Min() + Max(); }
    constexpr Rect Shrink(Rect rect) const { return {rect.Min() + Min(), Vec2::Max(rect.Size() - Total(), {})}; }
    constexpr Insets operator*(float s) const { return {left * s, top * s, right * s, bottom * s}; }
    constexpr bool operator==(const Insets&) const = default;
};

}  // namespace ui
