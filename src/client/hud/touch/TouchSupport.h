#pragma once

#include <string_view>

#include "platform/base/Math.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Node.h"

namespace GameTouch {

/// Where a ray meets the ground: the plane y = 0 when `isFlat`, else z = 0.
Vec3 GroundPoint(const engine::Ray& ray, bool isFlat);
/// Limits the two components that lie in the ground.
Vec3 ClampAlongGround(Vec3 move, float limit, bool isFlat);
/// By how many pixels the first two fingers have moved apart in this frame.
float PinchSpread();
/// The unit vector to a point from the node "SpaceWorld" or, without one, from the origin.
Vec3 DirectionFromWorldCentre(Vec3 point);
/// Adds the layers that a template's `hitLayers` names; false for any other attribute.
bool ReadHitLayers(std::string_view name, std::string_view value, engine::LayerMask& mask);

/// A box of text over the scene, made when it is first shown.
class DebugOverlay {
public:
    void Show(std::string_view text);
    void Hide();

private:
    Ref<Node> m_Root;
};

}  // namespace GameTouch
