#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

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
    /// The stars it drew in the last frame, some just out of view.
    int StarsDrawn() const { return m_Drawn; }
    /// How many times it has made its triangles.
    int Makings() const { return m_Makings; }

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
    /// What the last triangles were made for: the view's turn and projection, without its place, and the settings.
    struct Made {
        Mat4 turned;
        /// The largest value of the view's projection with its place.
        float placed = 0;
        float eyeHeight = 0;
        float pixelSize = 0;
        bool orthographic = false;
        float height = 0;
        Vec4 settings;
        Color tint;
        Vec2 shift;
    };
    /// The first corner of each row of squares, in order of z.
    struct Row {
        float z = 0;
        int firstCorner = 0;
    };

    static Mat4 Turned(const Viewpoint& view);
    /// Whether the triangles made last serve a view of these settings from this eye.
    bool Holds(const Made& made, Vec3 eye) const;
    /// How far the eye may move along the plane from where triangles are made for it.
    float MarginFor(const Viewpoint& view, float height) const;
    /// The corners of the rows that the view may see, [first, end).
    std::pair<int, int> RowsSeen(const Viewpoint& view, float height) const;
    /// The triangles round the stars that an eye within the margin of the view's may see, three corners each, row by
    /// row.
    void MakeTriangles(const Viewpoint& view, float height, std::vector<Vertex>& corners);

    Made m_Made;
    Vec3 m_MadeEye;
    float m_Margin = 0;
    std::vector<Row> m_Rows;
    int m_MadeCorners = 0;
    int m_Makings = 0;
    std::array<std::unique_ptr<gpu::Buffer>, 2> m_Buffers;
    size_t m_MadeBuffer = 0;

    FIELDS(cell, pixels, brightness, tint, shift, keep);
};

}  // namespace engine
