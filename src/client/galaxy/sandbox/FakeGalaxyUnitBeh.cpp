/*
 * Flies one troop from its current position to a stop before its target, with its line and meshes
 * in the colour of its side. RefreshMovingObj sets everything up and starts the tween, whose end
 * calls OnMovingFinished to remove the troop. The caller sets movingLine beforehand if a line is
 * wanted.
 */
#include "client/galaxy/sandbox/FakeGalaxyUnitBeh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/galaxy/marches/CustomLine.h"
#include "client/galaxy/sandbox/FakeGalaxyManager.h"
#include "platform/render/MeshView.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(FakeGalaxyUnitBeh);

namespace {

constexpr Color kEnemyColor{1, 0.22f, 0.2f, 1};
constexpr Color kAllyColor{0.3f, 1, 0.4f, 1};

}  // namespace

void FakeGalaxyUnitBeh::FaceTowards(const Ref<Node>& node, Vec3 direction) {
    const Vec3 d = direction.Normalized();
    // The added half turn also brings the angle out of the negative range: a direction along +z
    // gives 180 degrees, one along +x gives 270.
    const float yaw = std::fmod(std::atan2(d.x, d.z) * engine::math::kRadToDeg + 180, 360.0f);
    node->SetEuler({0, yaw, 0});
}

Ref<ui::TweenPosition> FakeGalaxyUnitBeh::RefreshMovingObj(Vec3 currPos, Vec3 fromPos, Vec3 toPos, float movingTime,
                                                           bool bEnemy) {
    const Ref<Node> node = GetNode();
    node->SetLocalPosition(currPos);
    FaceTowards(node, toPos - fromPos);

    const float distance = Vec3::Distance(toPos, fromPos);
    // Over a distance of 1000 k is 0.8, so the unit stops 200 before the target and the line
    // starts 200 after the origin.
    const float k = distance > 0 ? (distance - STOP_SHORT) / distance : 0;
    const Vec3 stop = fromPos * (1 - k) + toPos * k;
    const Vec3 lineStart = fromPos * k + toPos * (1 - k);

    const Color color = bEnemy ? kEnemyColor : kAllyColor;
    for (const Ref<engine::MeshView>& mesh : node->FindAllInChildren<engine::MeshView>(true)) {
        for (engine::Vertex& vertex : mesh->OwnMesh().EditVertices()) vertex.color = engine::Pixel::From(color);
    }

    if (movingLine) movingLine->GetNode()->SetActive(true);
    // A resumed troop may have 0 seconds left; the minimum still gives it a short tween, whose end
    // removes it.
    const Ref<ui::TweenPosition> tween =
        ui::TweenTo<ui::TweenPosition>(node, stop, std::max(MIN_MOVING_TIME, movingTime));
    tween->onFinished.Set({this, &FakeGalaxyUnitBeh::OnMovingFinished});

    if (movingLine) {
        const std::array<Color, 4> colors{color, color, color, color};
        movingLine->SetPosition(lineStart, stop, colors, false, FakeGalaxyManager::LINE_PATH,
                                FakeGalaxyManager::POINT_PATH);
    }
    return tween;
}

void FakeGalaxyUnitBeh::OnMovingFinished() {
    // The parent holds both the unit and its line, so destroying it takes the two away together.
    const Ref<Node> troop = GetNode()->Parent();
    (troop ? troop : GetNode())->Destroy();
}
