#include "platform/physics/Physics.h"

#include <algorithm>

namespace engine {

Maybe<RayHit> CastRay(const Ray& ray, LayerMask layers, float maxDistance) {
    const std::vector<RayHit> hits = CastRayThrough(ray, layers, maxDistance);
    if (hits.empty()) return {};
    return hits.front();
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
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace engine
