#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace engine {

/// A ribbon through a list of points, with its width in world units whatever the node's scale.
class Line : public Drawable {
public:
    Line() : Drawable(Pattern::Stroke, Blend::Alpha) {}

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColors(const Color& both) { startColor = endColor = both; }

    Bounds WorldBounds() const override;
    /// `width` sets both widths.
    bool ReadAttribute(std::string_view name, std::string_view value) override;

    std::vector<Vec3> points;
    /// Otherwise the points are in the node's space.
    bool worldSpace = true;
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// Repeats the texture once a world unit instead of stretching it over the whole line.
    bool tiled = false;
    /// Lies in its node's XZ plane instead of facing the camera.
    bool flat = false;
    /// Extra vertices that round each corner.
    int cornerVertices = 0;

private:
    Vec3 InWorld(Vec3 point) const { return worldSpace ? point : GetNode()->ToWorld(point); }
    /// The node's up in the world, kept while the node stands.
    Vec3 Up() const;
    void Submit(DrawQueue& queue) override;

    mutable Vec3 m_Up;
    mutable uint32_t m_UpVersion = 0;

    FIELDS(points, worldSpace, loop, startWidth, endWidth, startColor, endColor, tiled, flat, cornerVertices);
};

}  // namespace engine
