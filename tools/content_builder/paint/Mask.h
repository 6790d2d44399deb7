#pragma once

#include <vector>

#include "content_builder/paint/Path.h"

namespace builder {

/// How much of each pixel a shape covers, from 0 to 1. Only the box round the shape is stored.
class Mask {
public:
    /// Pixels from left and top up to, but without, right and bottom.
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    Mask() = default;
    /// Covers nothing yet. `scale` is pixels per unit; distances passed to the methods are in units.
    Mask(Box box, float scale);
    /// The inside of outlines given in pixels.
    static Mask Inside(const Path& pixels, float scale);
    /// A line along outlines given in pixels. A `taper` of 1 thins it to nothing at both ends.
    static Mask Along(const Path& pixels, float scale, float width, float taper);

    const Box& Extent() const { return m_Box; }
    /// 0 outside the box.
    float At(int x, int y) const {
        const bool inside = x >= m_Box.left && x < m_Box.right && y >= m_Box.top && y < m_Box.bottom;
        return inside ? m_Cover[Index(x, y)] : 0;
    }
    /// The pixel must lie in the box.
    float& Cover(int x, int y) { return m_Cover[Index(x, y)]; }

    Mask Blurred(float radius) const;
    /// Spread outwards by about `distance`.
    Mask Grown(float distance) const;
    Mask Moved(Vec2 offset) const;
    /// The band inside the edges that face away from `direction`: what light or shade coming that way would catch.
    Mask Rim(Vec2 direction, float softness = 0) const { return *this - Moved(direction).Blurred(softness); }

    Mask operator&(const Mask& other) const;
    Mask operator|(const Mask& other) const;
    Mask operator-(const Mask& other) const;

private:
    int Width() const { return m_Box.right - m_Box.left; }
    size_t Index(int x, int y) const { return static_cast<size_t>(y - m_Box.top) * Width() + (x - m_Box.left); }
    template <class CoverAt>
    static Mask Generate(Box box, float scale, CoverAt coverAt);
    void AddEdge(Vec2 from, Vec2 to);

    Box m_Box;
    float m_Scale = 1;
    std::vector<float> m_Cover;
};

}  // namespace builder
