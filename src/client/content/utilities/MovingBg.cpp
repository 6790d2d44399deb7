/*
 * Rotates its node by a drag scaled with Cam_Speed, or by 0.15 of that when forced.
 */
#include "client/content/utilities/MovingBg.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(MovingBg);

void MovingBg::MovingBG(Vec2 v, bool bIsForce) {
    if (bIsForce) return AddForce(v);
    Turn(v * Cam_Speed);
}

void MovingBg::AddForce(Vec2 v) {
    constexpr float kForceFactor = 0.15f;
    Turn(v * Cam_Speed * kForceFactor);
}

void MovingBg::Turn(Vec2 degrees) {
    // The axes cross over: a sideways drag turns about y, an upright one about x.
    GetNode()->Rotate({std::fmod(degrees.y, 360.0f), std::fmod(degrees.x, 360.0f), 0});
}
