#pragma once

#include "platform/scene/Component.h"

/// Turns the background's camera a little as the player drags the scene.
class MovingBg : public engine::Component {
public:
    static inline Ref<MovingBg> instance;

    void MovingBG(Vec2 v, bool bIsForce);
    /// A gentler turn.
    void AddForce(Vec2 v);

    /// Degrees for each unit of a drag.
    float Cam_Speed = 0.05f;

private:
    void OnCreated() override { instance = this; }
    void Turn(Vec2 degrees);

    FIELDS(Cam_Speed);
};
