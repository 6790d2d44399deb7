#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Vertex.h"
#include "platform/render/model/Palette.h"

namespace engine {

/// Triangles on their way to becoming a Mesh.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Adds a transformed copy; a mirroring transform keeps the fronts outside.
    void Append(const Geometry& other, const Mat4& transform);
    /// Makes corners that are alike to the bit one, drops those that no triangle names, and orders the rest from the
    /// most upward facing to the most downward. The renderer works out every corner between the least and the
    /// greatest that a draw names, used or not, so a smooth surface then costs it a quarter as many corners, and a
    /// draw of only the triangles that face an eye above spares it those beneath. The triangles stay as they were.
    void JoinCorners();
};

/// A skin stretched over rings of equally many points, which is what every primitive is. Rings are stacked upwards
/// and, seen from above, run counter-clockwise (from +X towards +Z).
struct Loft {
    struct Ring {
        std::vector<Vec3> points;
        /// Of the band that ends at this ring; for the first ring, of the bottom cap.
        Finish finish;
    };

    std::vector<Ring> rings;
    /// Whether each ring's last point joins its first.
    bool closed = true;
    /// Shades across the edges that go up, and across gentle bends between bands.
    bool smooth = false;
    /// Closes both ends with flat faces.
    bool capped = false;
    Coat top;

    Geometry Skin() const;
};

/// Positive when the outline runs counter-clockwise.
float SignedArea(const std::vector<Vec2>& outline);

}  // namespace engine
