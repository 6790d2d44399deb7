#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace engine {

/// Smooth lines of a fixed width on screen, such as a map's grid. On the UI layer they are drawn among the panels, by
/// `order`.
class VectorLine : public Drawable {
public:
    VectorLine() : Drawable(Pattern::Stroke, Blend::Alpha) {}

    Bounds WorldBounds() const override;

    /// In the node's space. Each two are one segment, unless they are `joined` into one path.
    std::vector<Vec3> points;
    bool joined = false;
    /// In pixels.
    float width = 1;

private:
    void Submit(DrawQueue& queue) override;

    FIELDS(points, joined, width);
};

}  // namespace engine
