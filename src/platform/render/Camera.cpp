/*
 * Chooses among the enabled cameras and maps points between world, viewport and screen. World and
 * viewport points are converted through the node's pose and the half extent of the view, whose
 * costly parts are cached until the transform or the field of view changes. Screen points go
 * through PixelRect, which follows the target's size or the screen's.
 */
#include "platform/render/Camera.h"

#include "platform/render/Graphics.h"
#include "platform/render/Roster.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (Camera* camera : Roster<Camera>::All()) {
        if (camera->GetNode()->Tag() == "MainCamera") return camera;
    }
    // A second walk, so that a tagged camera wins wherever it stands in the roster, even if it
    // draws to a texture.
    for (Camera* camera : Roster<Camera>::All()) {
        if (!camera->target && camera->Sees(kDefaultLayer)) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras(Roster<Camera>::All().begin(), Roster<Camera>::All().end());
    // Stable, so that cameras of equal depth stay in roster order.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Ref<Camera> Camera::ForLayer(int layer) {
    Camera* first = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        // Strictly less keeps the earlier of two equal depths, which agrees with the stable sort
        // in All.
        if (camera->Sees(layer) && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

Vec2 Camera::TargetSize() const {
    return target ? target->Size() : Screen::Size();
}

Rect Camera::PixelRect() const {
    return {viewport.Min() * TargetSize(), viewport.Size() * TargetSize()};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A viewport without height would divide by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // The tangent is worked out again only for a new field of view. At 60 degrees it is about
    // 0.577, so at distance 10 the half height is 5.77. An orthographic view has the same extent
    // at every distance.
    if (!orthographic && fieldOfView != m_TangentOf) {
        m_TangentOf = fieldOfView;
        m_Tangent = std::tan(fieldOfView / 2 * math::kDegToRad);
    }
    const float height = orthographic ? orthographicSize : distance * m_Tangent;
    return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
    return Mat4::TRS(GetNode()->Position(), GetNode()->Rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) return Mat4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
    const Vec2 half = HalfExtentAt(0);
    return Mat4::Orthographic(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Viewpoint Camera::View() const {
    return {GetNode()->Position(), GetNode()->Rotation(), ProjectionMatrix(), PixelRect().height};
}

const Camera::Pose& Camera::WorldPose() const {
    const Node& node = *GetNode();
    // The version stands for the whole transform, so the rotation and its inverse are fetched only
    // after a change. The returned reference is to the cache, which a later call may overwrite.
    if (const uint32_t version = node.TransformVersion(); version != m_Pose.version) {
        const Quat rotation = node.Rotation();
        m_Pose = {version, node.Position(), rotation, rotation.Inverse()};
    }
    return m_Pose;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Pose& pose = WorldPose();
    const Vec3 local = pose.inverse * (world - pose.position);
    const Vec2 half = HalfExtentAt(local.z);
    // In perspective the extent shrinks to zero at the camera's own plane, where no viewport point
    // exists. Behind it the extent is negative and mirrors the point, so callers should look at
    // the sign of z.
    if (half.x == 0) return {0, 0, local.z};
    // Maps -half..half to 0..1: the middle of the view gives 0.5 and its right edge (1 + 1) / 2 =
    // 1.
    return Vec3((local.XY() / half + Vec2::One()) / 2, local.z);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local((point.XY() * 2 - Vec2::One()) * HalfExtentAt(point.z), point.z);
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * local;
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const Rect pixels = PixelRect();
    // At least one pixel, so that an empty viewport does not divide by zero.
    return Vec3((point.XY() - pixels.Min()) / Vec2::Max(pixels.Size(), Vec2::One()), point.z);
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    const Rect pixels = PixelRect();
    return Vec3(pixels.Min() + point.XY() * pixels.Size(), point.z);
}

Ray Camera::ViewportRay(Vec2 point) const {
    // The slope is the sideways offset at distance 1, to go with a z of 1. Orthographic rays are
    // parallel and differ only in where they start.
    const Vec2 slope = orthographic ? Vec2() : (point * 2 - Vec2::One()) * HalfExtentAt(1);
    return {ViewportToWorld(Vec3(point, nearClip)), GetNode()->Rotation() * Vec3(slope, 1)};
}

bool Camera::IsInView(const Bounds& world) const {
    return View().Sees(world);
}

void Camera::CopyFrom(const Camera& other) {
    ComponentType::Named("Camera")->copyFields(other, *this, {});
    // The pose belongs to the node and is not among the fields, so it is copied apart. The node's
    // scale stays as it was.
    GetNode()->SetPosition(other.GetNode()->Position());
    GetNode()->SetRotation(other.GetNode()->Rotation());
}

void Camera::RenderInto(const Ref<RenderTexture>& texture) {
    // The target also decides the pixel size and the aspect, so the swap fits the projection to
    // the texture for this one drawing.
    const Ref<RenderTexture> usual = std::exchange(target, texture);
    Graphics::DrawCamera(*this);
    target = usual;
}

bool Camera::ReadAttribute(std::string_view name, std::string_view value) {
    if (name != "sees" && name != "ignores") return false;
    LayerMask named = 0;
    for (const std::string_view layer : SplitItems(value, true)) named |= MaskOf(LayerNamed(layer));
    // "sees" replaces the mask, while "ignores" takes layers from the one at hand. An "ignores"
    // that is read before a "sees" is therefore lost.
    layerMask = name == "sees" ? named : layerMask & ~named;
    return true;
}

void Camera::OnEnabled() {
    Roster<Camera>::Add(this);
}

void Camera::OnDisabled() {
    Roster<Camera>::Remove(this);
}

}  // namespace engine
