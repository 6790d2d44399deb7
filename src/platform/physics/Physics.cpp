/*
 * Casts rays by testing every enabled collider whose node is on a wanted layer. CastRay is a batch
 * of one ray, while CastRayThrough has its own walk, since it keeps all hits and sorts them
 * afterwards.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

namespace engine {

Maybe<RayHit> CastRay(const Ray& ray, LayerMask layers, float maxDistance) {
    // There is one entry for each ray, hit or not, so front exists.
    return CastRays({&ray, 1}, layers, maxDistance).front();
}

std::vector<Maybe<RayHit>> CastRays(std::span<const Ray> rays, LayerMask layers, float maxDistance) {
    std::vector<Maybe<RayHit>> nearest(rays.size());
    // Colliders make the outer loop, so that each node and its layer are looked up once for all
    // rays.
    for (Collider* collider : Collider::All()) {
        const Ref<Node> node = collider->GetNode();
        if (!(layers & MaskOf(node->Layer()))) continue;
        for (size_t i = 0; i < rays.size(); ++i) {
            const Ray& ray = rays[i];
            const auto crossing = collider->Cross(ray);
            // A hit at exactly maxDistance counts; a NaN distance does not.
            if (!crossing || !(crossing->distance <= maxDistance)) continue;
            // Strictly nearer, so that of two as near the first in the walk stays, as a stable sort would leave it.
            if (nearest[i] && !(crossing->distance < nearest[i]->distance)) continue;
            nearest[i] = RayHit{node, collider, ray.PointAt(crossing->distance), crossing->normal, crossing->distance};
        }
    }
    return nearest;
}

std::vector<RayHit> CastRayThrough(const Ray& ray, LayerMask layers, float maxDistance) {
    std::vector<RayHit> hits;
    for (Collider* collider : Collider::All()) {
        const Ref<Node> node = collider->GetNode();
        if (!(layers & MaskOf(node->Layer()))) continue;
        if (const auto crossing = collider->Cross(ray); crossing && crossing->distance <= maxDistance) {
            hits.push_back({node, collider, ray.PointAt(crossing->distance), crossing->normal, crossing->distance});
        }
    }
    // Stable, so that equal distances keep the order of the walk and the first hit is the one that
    // CastRay returns.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace engine
