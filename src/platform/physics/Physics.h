#pragma once

#include <span>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

namespace engine {

struct RayHit {
    Ref<Node> node;
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The nearest collider along a ray, among those whose node is on one of the layers.
Maybe<RayHit> CastRay(const Ray& ray, LayerMask layers = kAllLayers, float maxDistance = math::kInfinity);
/// All of them, nearest first.
std::vector<RayHit> CastRayThrough(const Ray& ray, LayerMask layers = kAllLayers, float maxDistance = math::kInfinity);
/// The nearest along each of several rays, as CastRay finds it, in one walk of the colliders.
std::vector<Maybe<RayHit>> CastRays(std::span<const Ray> rays, LayerMask layers = kAllLayers,
                                    float maxDistance = math::kInfinity);

}  // namespace engine
