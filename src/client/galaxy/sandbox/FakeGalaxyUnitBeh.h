#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ui {
class TweenPosition;
}
class CustomLine;

/// One troop of the practice map on its way to the centre: it flies to a stop short of its target, drawing its line
/// in its side's colour, and takes its whole troop away when it gets there.
class FakeGalaxyUnitBeh : public engine::Component {
public:
    static constexpr float STOP_SHORT = 200;
    static constexpr float MIN_MOVING_TIME = 0.1f;

    /// Positions are in the troop's space; gives the tween that moves the unit.
    Ref<ui::TweenPosition> RefreshMovingObj(Vec3 currPos, Vec3 fromPos, Vec3 toPos, float movingTime, bool bEnemy);
    void OnMovingFinished();
    /// Turns a node to face along the direction.
    static void FaceTowards(const Ref<Node>& node, Vec3 direction);

    Ref<CustomLine> movingLine;
};
