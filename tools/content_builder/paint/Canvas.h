#pragma once

#include <vector>

#include "content_builder/paint/Mask.h"
#include "platform/render/Image.h"

namespace builder {

/// A colour, or a gradient from the height `top` down to `bottom`, in units.
struct Brush {
    Brush(Color color) : Brush(color, color, 0, 1) {}
    Brush(Color topColor, Color bottomColor, float top, float bottom)
        : topColor(topColor), bottomColor(bottomColor), top(top), bottom(bottom) {}

    Color topColor, bottomColor;
    float top, bottom;
};

/// A picture being painted through masks. Shapes are given in units, so one drawing serves every size.
class Canvas {
public:
    /// The point `origin`, in pixels, is (0, 0); `scale` is pixels per unit.
    Canvas(int width, int height, float scale, Vec2 origin);

    Mask Everything() const;
    Mask Fill(const Path& path) const { return Mask::Inside(InPixels(path), m_Scale); }
    Mask Stroke(const Path& path, float width, float taper = 0) const {
        return Mask::Along(InPixels(path), m_Scale, width, taper);
    }
    /// A soft spot that is full in its centre and gone at its radii.
    Mask Spot(Vec2 centre, Vec2 radii) const;
    /// The opacity of a picture of the canvas's size.
    Mask Silhouette(const engine::Image& image) const;

    void Paint(const Mask& mask, const Brush& brush);
    /// Adds light to what is there.
    void Light(const Mask& mask, const Brush& brush);
    /// Lays a picture of the canvas's size over it.
    void Paint(const engine::Image& image);

    /// Clear pixels take the colour of a visible neighbour, so that filtering leaves no dark fringe.
    engine::Image ToImage() const;

private:
    Path InPixels(const Path& path) const { return path.Placed({m_Scale, m_Scale}, m_Origin); }
    template <class Blend>
    void Apply(const Mask& mask, const Brush& brush, Blend blend);
    Color NeighbourhoodOf(int x, int y) const;

    int m_Width;
    int m_Height;
    float m_Scale;
    Vec2 m_Origin;
    /// Premultiplied.
    std::vector<Color> m_Pixels;
};

}  // namespace builder
