/*
 * Turns a list of points into one ribbon for the queue, with width and colour blended by the
 * distance covered rather than by the point's number.
 */
#include "platform/render/effects/Line.h"

#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Line);

Bounds Line::WorldBounds() const {
    // Starting at the first point keeps the world's origin out of the box.
    Bounds bounds(points.empty() ? Vec3() : InWorld(points.front()), {});
    for (const Vec3 point : points) bounds.Include(InWorld(point));
    bounds.extents += Vec3::One() * std::max(startWidth, endWidth);
    return bounds;
}

Vec3 Line::Up() const {
    // The node's turn in the world walks its parents.
    const Node& node = *GetNode();
    // The version stands for the node's transform, so the cached direction is worked out again
    // only when that changes.
    if (const uint32_t version = node.TransformVersion(); version != m_UpVersion) {
        m_Up = node.Up();
        m_UpVersion = version;
    }
    return m_Up;
}

bool Line::ReadAttribute(std::string_view name, std::string_view value) {
    if (name != "width") return Drawable::ReadAttribute(name, value);
    SetWidth(ParseAs<float>(value));
    return true;
}

void Line::Submit(DrawQueue& queue) {
    if (points.size() < 2) return;
    // Kept from line to line, so that a frame of many lines makes no lists of its own.
    thread_local std::vector<RibbonPoint> ribbon;
    ribbon.clear();
    float length = 0;
    // A loop adds one more round, which the remainder leads back to the first point. Repeated
    // positions are skipped; the first is always pushed, so `back()` is valid afterwards.
    for (size_t i = 0; i < points.size() + loop; ++i) {
        const Vec3 position = InWorld(points[i % points.size()]);
        if (i > 0 && position == ribbon.back().position) continue;
        if (i > 0) length += Vec3::Distance(position, ribbon.back().position);
        ribbon.push_back({.position = position, .u = length});
    }
    // This needs a second pass because shares of the length are known only once the whole length
    // is.
    for (RibbonPoint& point : ribbon) {
        const float along = math::InverseLerp(0, length, point.u);
        point.width = math::Lerp(startWidth, endWidth, along);
        point.color = Color::Lerp(startColor, endColor, along) * color;
        if (!tiled) point.u = along;
    }
    queue.AddRibbon(*SharedMaterial(), ribbon, {loop, flat ? Up() : Vec3(), math::Clamp(cornerVertices, 0, 16)});
}

}  // namespace engine
