/*
 * Geometry, pinch and attribute helpers shared by the touch controllers, plus a text overlay that
 * clones its part on first use and keeps it for later.
 */
#include "client/hud/touch/TouchSupport.h"

#include <algorithm>
#include <string>

#include "client/ui/widgets/Parts.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"

namespace GameTouch {

Vec3 GroundPoint(const engine::Ray& ray, bool isFlat) {
    // From a height of 10 with a direction of -0.5 along that axis, the distance is 20. A ray
    // parallel to the plane would make the divisor zero.
    return ray.PointAt(isFlat ? -ray.origin.y / ray.direction.y : -ray.origin.z / ray.direction.z);
}

Vec3 ClampAlongGround(Vec3 move, float limit, bool isFlat) {
    for (float* along : {&move.x, isFlat ? &move.z : &move.y}) *along = std::clamp(*along, -limit, limit);
    return move;
}

float PinchSpread() {
    const engine::Touch& first = engine::Input::TouchAt(0);
    const engine::Touch& second = engine::Input::TouchAt(1);
    // The earlier positions are rebuilt from each touch's delta: 130 pixels apart now and 100
    // before gives 30, while closing fingers give a negative result.
    return Vec2::Distance(first.position, second.position) -
           Vec2::Distance(first.position - first.delta, second.position - second.delta);
}

Vec3 DirectionFromWorldCentre(Vec3 point) {
    const Ref<Node> world = Node::FindInWorld("SpaceWorld");
    return (point - (world ? world->Position() : Vec3{})).Normalized();
}

bool ReadHitLayers(std::string_view name, std::string_view value, engine::LayerMask& mask) {
    if (name != "hitLayers") return false;
    for (const std::string& layer : engine::Split(value, ' ', engine::EmptyParts::Drop))
        mask |= engine::MaskOf(engine::LayerNamed(layer));
    return true;
}

void DebugOverlay::Show(std::string_view text) {
    if (!m_Root) m_Root = LoadPart("UI/Main/TouchDebug")->Clone();
    m_Root->SetActive(true);
    m_Root->Child<ui::Label>("Box/Text")->SetText(text);
}

void DebugOverlay::Hide() {
    ShowIfPresent(m_Root, false);
}

}  // namespace GameTouch
