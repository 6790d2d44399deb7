#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

/// Keeps the stage's hull where the step's lists leave room: slides its camera sideways, after the camera's motion
/// has moved it for the frame, so that the pivot shows at `screenX` of the screen's width whatever the screen's
/// shape. A wider screen needs a longer slide for the same place.
class StageFraming : public engine::Component {
public:
    /// Where across the screen the pivot shows, 0 at the left edge and 1 at the right.
    float screenX = 0.5f;
    /// The point kept in place, in world space.
    Vec3 pivot;

    /// The sideways slide, in world units, that puts the pivot at `screenX` for a camera at a distance from it.
    static float SlideFor(float distance, float fieldOfView, float aspect, float screenX);

protected:
    void OnLateFrame() override;

private:
    /// Where the camera's motion left it, and where the slide put it: a camera found elsewhere has been moved again.
    Vec3 m_Unslid;
    Vec3 m_Slid;
    bool m_HasSlid = false;

    FIELDS(screenX, pivot);
};
