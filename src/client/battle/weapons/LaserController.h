#pragma once

#include "platform/scene/Component.h"

/// One beam: it charges, burns and fades between its two ends.
class LaserController : public engine::Component {
public:
    void SetFromPosition(Vec3 position);
    void SetToPosition(Vec3 position);
    /// `penetrate` lets the beam run its whole length; `hitShip` reports a hit when it burns.
    void Fire(bool penetrate, bool hitShip);

    float chargeDuration = 0;
    float burnDuration = 0;
    float hideDuration = 0;
    float startWidth = 1;
    float endWidth = 1;
};
