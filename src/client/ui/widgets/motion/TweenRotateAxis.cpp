/*
 * Turns a node by the change in factor since the last update, so that rotation from elsewhere is
 * kept.
 */
#include "client/ui/widgets/motion/TweenRotateAxis.h"

#include <utility>

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(TweenRotateAxis);

Ref<TweenRotateAxis> TweenRotateAxis::Begin(Ref<Node> go, float duration, Quat) {
    const Ref<TweenRotateAxis> tweener = Tweener::Begin<TweenRotateAxis>(go, duration);
    if (duration <= 0) tweener->Finish();
    return tweener;
}

void TweenRotateAxis::OnUpdate(float factor, bool) {
    // With an angle of 90, going from factor 0.25 to 0.5 turns by 22.5; a falling factor turns
    // back.
    const Vec3 turn = angle * (factor - std::exchange(prevFactor_, factor));
    const Ref<Node> node = GetNode();
    if (axisX) node->Rotate({turn.x, 0, 0});
    if (axisY) node->Rotate({0, 0, turn.y});
    if (axisZ) node->Rotate({0, turn.z, 0});
}
