#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Drawable;
}

/// The idle drift of a ship in its formation slot: now and then it glides to a random point of a box round its slot,
/// turns along its way and banks into sideways moves. It waits for the opening to end, and turns only while seen.
class ShipRandomMove : public engine::Component {
public:
    /// A new place to drift round; a new target is chosen in the next frame.
    void RelocateOriPos(Vec3 newLocalPos);
    /// Stops the move and levels the ship.
    void Stop();
    /// Takes the ship's renderer, whose being seen gates the turning.
    void GetSelfRender();

    float movingSpeed = 50;
    float rotateXYSpeed = 0.1f;
    float rotateZSpeed = 5;
    float maxRotateDegree = 20;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void OnFrame() override;
    /// Stops every step-wise task of the drift.
    void ResetStep() { StopAllTasks(); }
    void ChooseTarget();
    void MoveTo(Vec3 target, float seconds);
    void Relevel();
    void OnBecameVisible();
    void OnBecameInvisible() { bVisible = false; }
    void Turn(float delta);
    void Bank(float delta);

    Vec3 origPos;
    Vec3 origRot;
    float timeCntForPath = 0;
    float rotateLeftTime = 0;
    bool bRotateLeft = false;
    Vec3 newPos;
    float deltaTime = 0;
    float nextMoveTime = 0;
    engine::Tween tp;
    Vec3 movingRestrictMin{500, 500, 500};
    Vec3 movingRestrictMax{500, 500, 500};
    Vec3 prevShipPos;
    Ref<engine::Drawable> thisRender;
    bool bVisible = false;
    float minDistToRot = 10;
    float forceStopTime = 0;
    Vec3 forceStopPos;

    FIELDS(movingSpeed, rotateXYSpeed, rotateZSpeed, maxRotateDegree, movingRestrictMin, movingRestrictMax);
};
