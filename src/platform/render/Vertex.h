#pragma once

#include "platform/base/Math.h"
#include "platform/render/Image.h"

namespace engine {

// Texture coordinates run from (0, 0) at a picture's bottom left to (1, 1) at its top right.

/// A corner of a quad in a DrawList.
struct Vertex2D {
    Vec3 position;
    Vec2 uv;
    Pixel color = kWhitePixel;
    Vec2 maskUv;
};

/// A corner of a mesh's triangle.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color = kWhitePixel;
    /// Under a lit material: 0 is shaded by the lights, 1 shines with its own colour.
    float glow = 0;
};

}  // namespace engine
