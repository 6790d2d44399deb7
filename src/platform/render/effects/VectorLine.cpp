/*
 * Turns each segment of its points into one quad across the line of sight. Points are taken into
 * the world, segments out of view are skipped, and the rest are queued with one material and
 * colour.
 */
#include "platform/render/effects/VectorLine.h"

#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

/// The stroke's soft edges lie outside its width.
constexpr float kSoftEdgePixels = 1;

}  // namespace

REGISTER_COMPONENT(VectorLine);

Bounds VectorLine::WorldBounds() const {
    Bounds bounds(points.empty() ? Vec3() : points.front(), {});
    for (const Vec3 point : points) bounds.Include(point);
    return bounds.Transformed(GetNode()->LocalToWorld());
}

void VectorLine::Submit(DrawQueue& queue) {
    const Mat4& world = GetNode()->LocalToWorld();
    const Viewpoint& view = queue.View();
    const Material& material = *SharedMaterial();
    const Pixel pixel = Pixel::From(color);
    // Five points make four segments when joined, but only two otherwise (0-1 and 2-3), with the
    // last point left out.
    for (size_t i = 1; i < points.size(); i += joined ? 1 : 2) {
        const Vec3 from = world.TransformPoint(points[i - 1]), to = world.TransformPoint(points[i]);
        if (!view.Sees(Bounds::MinMax(Vec3::Min(from, to), Vec3::Max(from, to)))) continue;
        const Vec3 normal = Vec3::Cross((to - from).Normalized(), view.Towards(from));
        // A width of 3 gives (3 + 1) / 2 = 2 pixels to either side of the line.
        const Vec3 side = Vec3::ProjectOnPlane(normal, view.forward).Normalized() * ((width + kSoftEdgePixels) / 2);
        // Each end is scaled by its own pixel size, which holds the width on screen as the line
        // recedes.
        const Vec3 atFrom = side * view.PixelSizeAt(from), atTo = side * view.PixelSizeAt(to);
        queue.AddQuad(material, {{{from - atFrom, -view.forward, {0, 0}, pixel},
                                  {from + atFrom, -view.forward, {0, 1}, pixel},
                                  {to + atTo, -view.forward, {1, 1}, pixel},
                                  {to - atTo, -view.forward, {1, 0}, pixel}}});
    }
}

}  // namespace engine
