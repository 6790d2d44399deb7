/*
 * Converts points and rectangles between a node's own space, another node's space and window
 * pixels. A node under a Root goes through the root's mapping and any other through a world
 * camera; both directions choose by the same test, so they undo each other.
 */
#include "platform/ui/Geometry.h"

#include "platform/ui/Root.h"

namespace ui {
namespace {

// The main camera wins if it sees the node's layer. The result can be null, which both callers
// check.
Ref<engine::Camera> WorldCameraFor(const Node& node) {
    const Ref<engine::Camera> main = engine::Camera::Main();
    return main && main->Sees(node.Layer()) ? main : engine::Camera::ForLayer(node.Layer());
}

Maybe<engine::Ray> RayThrough(const Node& node, Vec2 screenPoint) {
    if (node.FindInParents<Root>()) return engine::Ray(Root::ScreenToWorld(screenPoint), Vec3::Forward());
    const Ref<engine::Camera> camera = WorldCameraFor(node);
    if (!camera) return {};
    return camera->ScreenRay(screenPoint);
}

}  // namespace

Rect Transformed(Rect rect, const engine::Mat4& matrix) {
    const Vec2 center = matrix.TransformPoint(Vec3(rect.Center())).XY();
    // Half the extent along one axis, as the sum of what each side adds. A 4 by 2 rectangle turned
    // by 90 degrees reaches 1 in x and 2 in y, so it becomes 2 by 4.
    const auto reach = [&](int row) {
        return (std::abs(matrix.At(row, 0)) * rect.width + std::abs(matrix.At(row, 1)) * rect.height) / 2;
    };
    const Vec2 half{reach(0), reach(1)};
    return {center - half, half * 2};
}

engine::Mat4 SpaceChange(const Node& node, const Node* space) {
    engine::Mat4 change = engine::Mat4::Identity();
    for (const Node* step = &node; step != space; step = step->Parent().Get()) {
        // The walk left the top without meeting `space`, so `change` now leads to the world and
        // the last step is taken from there. A null `space` ends the loop by itself and never gets
        // here.
        if (!step) return space->WorldToLocal() * change;
        change = engine::Mat4::TRS(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * change;
    }
    return change;
}

Rect Enclosing(Rect a, Rect b) {
    return Rect::MinMax(Vec2::Min(a.Min(), b.Min()), Vec2::Max(a.Max(), b.Max()));
}

Rect Grown(Rect rect, Vec2 margin) {
    return {rect.Min() - margin, rect.Size() + margin * 2};
}

std::array<Vec2, 4> CornersOf(Rect rect) {
    return {rect.Min(), Vec2{rect.x, rect.YMax()}, rect.Max(), Vec2{rect.XMax(), rect.y}};
}

Maybe<Vec2> ToScreen(const Node& node, Vec2 localPoint) {
    const Vec3 world = node.ToWorld(Vec3(localPoint));
    if (node.FindInParents<Root>()) return Root::WorldToScreen(world);
    const Ref<engine::Camera> camera = WorldCameraFor(node);
    const Vec3 point = camera ? camera->WorldToScreen(world) : Vec3{};
    // A missing camera gave z = 0 above, so this one test covers it as well as a point that is not
    // in front.
    if (point.z <= 0) return {};
    return point.XY();
}

Rect ToScreen(const Node& node, Rect localRect) {
    Maybe<Rect> found;
    for (const Vec2 corner : CornersOf(localRect)) {
        const Maybe<Vec2> point = ToScreen(node, corner);
        if (!point) return {};
        // The first corner starts the rectangle at itself, so that the origin is not drawn in.
        found = Enclosing(found.Or({*point, {}}), {*point, {}});
    }
    return *found;
}

Maybe<Vec2> FromScreen(const Node& node, Vec2 screenPoint) {
    const Maybe<engine::Ray> ray = RayThrough(node, screenPoint);
    if (!ray) return {};
    // Solved from the x and y axes alone, as flat things often have a z scale of 0.
    const engine::Mat4& world = node.LocalToWorld();
    const Vec3 right = world.Column(0).XYZ();
    const Vec3 up = world.Column(1).XYZ();
    // Solves origin + t * direction = translation + x * right + y * up. A dot product with this
    // cross product removes both up and the direction, which leaves x times the volume; the other
    // one does the same for y.
    const Vec3 acrossUp = Vec3::Cross(up, ray->direction);
    const Vec3 acrossRight = Vec3::Cross(ray->direction, right);
    const float volume = Vec3::Dot(right, acrossUp);
    // Zero when the ray runs along the plane or an axis is scaled to nothing: there is no single
    // point then.
    if (volume == 0) return {};
    const Vec3 reach = ray->origin - world.Translation();
    return Vec2{Vec3::Dot(reach, acrossUp), Vec3::Dot(reach, acrossRight)} / volume;
}

}  // namespace ui
