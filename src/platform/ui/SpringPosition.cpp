/*
 * Moves a node a share of the remaining way each frame, then snaps it to the target, disables
 * itself and reports the end.
 */
#include "platform/ui/SpringPosition.h"

#include <cmath>

#include "platform/scene/ComponentType.h"

namespace ui {

REGISTER_COMPONENT(SpringPosition);

namespace {

constexpr float kThere = 0.01f;

}  // namespace

void SpringPosition::Begin(Vec3 position) {
    target = position;
    SetEnabled(true);
}

void SpringPosition::OnFrame() {
    const Ref<engine::Node> node = GetNode();
    const float delta = realTime ? Time::UnscaledDelta() : Time::Delta();
    // The exponential makes the pace independent of the frame rate: at strength 10, 0.1 seconds
    // cover about 63% of the way left, in one frame or in several.
    const float share = 1 - std::exp(-strength * delta);
    const Vec3 next = Vec3::Lerp(node->LocalPosition(), target, share);
    if (Vec3::Distance(next, target) < kThere) {
        node->SetLocalPosition(target);
        SetEnabled(false);
        // Fired from a copy and after switching off, so a handler may change `onFinished` or call
        // `Begin` again.
        const Event<> finished = onFinished;
        finished();
        return;
    }
    node->SetLocalPosition(next);
}

}  // namespace ui
