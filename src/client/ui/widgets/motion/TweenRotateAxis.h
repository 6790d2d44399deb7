#pragma once

#include "platform/ui/tweeners/Tweener.h"

/// Turns its node about the node's own axes, adding to whatever rotation it has.
class TweenRotateAxis : public ui::Tweener {
public:
    /// About its right, forward and up direction, in that order.
    bool axisX = false, axisY = false, axisZ = false;
    /// Degrees over the whole tween.
    Vec3 angle;

    /// Plays it with the angles that it has.
    static Ref<TweenRotateAxis> Begin(Ref<Node> go, float duration, Quat rot = {});

private:
    void OnUpdate(float factor, bool isFinished) override;

    float prevFactor_ = 0;
    FIELDS(axisX, axisY, axisZ, angle);
};
