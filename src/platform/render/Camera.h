#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Texture.h"
#include "platform/render/Viewpoint.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace engine {

/// What a camera wipes before it draws.
enum class ClearMode { Backdrop, Color, Depth, Nothing };
ENUM_NAMES(ClearMode, Backdrop, Color, Depth, Nothing)

/// Looks along its node's +Z and draws the layers of its mask, each frame, to the screen or a render texture.
/// Screen points are pixels and viewport points 0..1, both from the bottom left; their z is the distance in front of
/// the camera.
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera", or else the first that draws the default layer to the screen.
    static Ref<Camera> Main();
    /// The enabled cameras, by rising depth.
    static std::vector<Ref<Camera>> All();
    /// The first of All that sees the layer.
    static Ref<Camera> ForLayer(int layer);

    bool Sees(int layer) const { return (layerMask >> layer & 1) != 0; }
    /// The viewport in pixels of the screen or the target.
    Rect PixelRect() const;
    int PixelWidth() const { return math::RoundToInt(PixelRect().width); }
    int PixelHeight() const { return math::RoundToInt(PixelRect().height); }
    float Aspect() const;

    /// World to camera space; the node's scale plays no part.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Viewpoint View() const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(Vec3(point)).XY()); }
    /// Whether any of the box may be in view.
    bool IsInView(const Bounds& world) const;

    /// Takes over every setting and the pose of another camera.
    void CopyFrom(const Camera& other);
    /// Draws into `texture` now, enabled or not.
    void RenderInto(const Ref<RenderTexture>& texture);

    /// `sees="Default Effect"` and `ignores="UI"` give the mask by layer names.
    bool ReadAttribute(std::string_view name, std::string_view value) override;

    /// Cameras draw by rising depth; those with a target draw before those without.
    float depth = 0;
    LayerMask layerMask = kAllLayers;
    ClearMode clear = ClearMode::Backdrop;
    Color background = Color::Rgb(0x050914);
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Rect viewport{0, 0, 1, 1};
    /// Empty means the screen.
    Ref<RenderTexture> target;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Its place and turn in the world, kept while its transform stands, since a frame maps many points through them.
    struct Pose {
        uint32_t version = 0;
        Vec3 position;
        Quat rotation;
        Quat inverse;
    };

    Vec2 TargetSize() const;
    /// Half the width and height of what is seen at a distance.
    Vec2 HalfExtentAt(float distance) const;
    const Pose& WorldPose() const;

    mutable Pose m_Pose;
    /// The tangent of half the field of view, and the field it was worked out for.
    mutable float m_TangentOf = -1;
    mutable float m_Tangent = 0;

    FIELDS(depth, layerMask, clear, background, orthographic, orthographicSize, fieldOfView, nearClip, farClip,
           viewport, target);
};

}  // namespace engine
