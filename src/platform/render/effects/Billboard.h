#pragma once

#include "platform/render/Drawable.h"

namespace engine {

/// Which way a flat thing in space is turned.
enum class Facing {
    Camera,
    /// It stands in its node's XY plane.
    Node,
    /// It lies in its node's XZ plane.
    Ground,
};
ENUM_NAMES(Facing, Camera, Node, Ground)

/// One picture in space, centred on its node.
class Billboard : public Drawable {
public:
    Bounds WorldBounds() const override;

    Vec2 size = Vec2::One();
    Facing facing = Facing::Camera;
    /// The part of the texture that is shown.
    Rect uv{0, 0, 1, 1};

private:
    void Submit(DrawQueue& queue) override;

    FIELDS(size, facing, uv);
};

}  // namespace engine
