#pragma once

#include <array>
#include <memory>

#include "platform/render/Drawable.h"
#include "platform/render/Vertex.h"

namespace engine {

struct Viewpoint;
namespace gpu {
class Buffer;
}

/// A level layer of stars at its node's height, such as those far below a map: at most one star to each square of
/// `cell` units, in a place, size, hue and brightness of its own that the Scatter pattern gives, twinkling. Stars keep
/// at least `pixels` of radius on the screen, and the layer fades out where its squares come within 6 to 14 pixels.
/// Only a triangle round each star in view is drawn, as far out as its light is half a level of 255 or more, and each
/// pixel of it that lies in the star's own square is worked out as WholePlane would, with edges unsmoothed; smoothed,
/// a pixel across two squares blends their stars. Added light, drawn without a depth test, and kept as the material's
/// `keep` allows (a tenth of a second).
class StarField : public Drawable {
public:
    StarField();
    ~StarField() override;

    /// The shader that lights every square's star over a whole plane, as the field does round its stars.
    static const Shader& WholePlane();

    /// Infinite in x and z, so it is always in view of a camera that looks at its plane.
    Bounds WorldBounds() const override;
    /// The stars it drew in the last frame.
    int StarsDrawn() const { return m_Drawn; }

    float cell = 6;
    float pixels = 1.4f;
    float brightness = 1;
    /// The hue of the cooler stars; the warmer ones are pale orange.
    Color tint = Color::White();
    /// Squares are looked up in the Scatter pattern from this offset, so that layers do not share their values.
    Vec2 shift;
    float keep = 0.1f;

protected:
    Ref<Material> DefaultMaterial() const override;

private:
    void Submit(DrawQueue& queue) override;

    mutable Material m_Material;
    int m_Drawn = 0;
    /// What the last triangles were made for.
    struct Made {
        Mat4 viewProjection;
        Vec3 eye;
        float pixelSize = 0;
        float height = 0;
        Vec4 settings;
        Color tint;
        Vec2 shift;

        bool operator==(const Made&) const = default;
    };

    /// The triangles round the stars in view, three corners each; returns how many stars they are.
    int MakeTriangles(const Viewpoint& view, float height, std::vector<Vertex>& corners) const;

    Made m_Made;
    int m_MadeCorners = 0;
    std::array<std::unique_ptr<gpu::Buffer>, 2> m_Buffers;
    size_t m_MadeBuffer = 0;

    FIELDS(cell, pixels, brightness, tint, shift, keep);
};

}  // namespace engine
