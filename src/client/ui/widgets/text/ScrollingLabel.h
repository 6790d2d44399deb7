#pragma once

#include "platform/scene/Component.h"

/// Lets its label creep to the left until its end has passed, and then begin again.
class ScrollingLabel : public engine::Component {
public:
    /// Units a frame.
    float OffsetPoint = 0.9f;
    /// The wait at the end.
    float ResetSecond = 0.5f;

    void Reset();

private:
    void OnStarted() override;
    void OnFrame() override;

    Vec3 StratPosition;
    Vec3 EndPosition;
    bool beenReset = false;
    FIELDS(OffsetPoint, ResetSecond);
};
