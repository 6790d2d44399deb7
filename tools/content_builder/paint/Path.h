#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace builder {

/// Outlines made of straight pieces, in a picture's own units with y down.
class Path {
public:
    using Contour = std::vector<Vec2>;

    Path() = default;
    /// From SVG path data: M, L, H, V, C, S, Q and Z, absolute or relative. Throws std::invalid_argument.
    Path(std::string_view data);
    Path(const char* data) : Path(std::string_view(data)) {}
    static Path Ellipse(Vec2 centre, Vec2 radii);
    static Path Circle(Vec2 centre, float radius) { return Ellipse(centre, {radius, radius}); }
    /// A regular polygon with a corner at the top.
    static Path Polygon(Vec2 centre, float radius, int corners);

    /// Scaled about the origin, then moved.
    Path Placed(Vec2 scale, Vec2 offset = {}) const;
    Path Moved(Vec2 offset) const { return Placed({1, 1}, offset); }
    /// This and its mirror image in x = 0, as separate outlines.
    Path Paired() const;
    /// Takes each contour as the right half of an outline and completes it with its mirror image.
    Path Symmetric() const;

    const std::vector<Contour>& Contours() const { return m_Contours; }
    Rect Bounds() const;

private:
    std::vector<Contour> m_Contours;
};

}  // namespace builder
