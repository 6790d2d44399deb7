#pragma once

#include "client/battle/regional/actions/BaseAction.h"
#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"

class SplineCurve;

/// Flies an object to a cell along a two-key spline, quick at first; the next frame's move may join it.
class MoveAction : public BaseAction {
public:
    void Inited() override;
    void Tick(float time) override;
    void Excute(float deltaTime) override;
    void InitSplineMove();
    void InitSplineCurve();
    void PlayEnterTween(float x);
    /// Keeps the unfinished time, adds the next record's, takes its target and bends the path from here.
    void ResetActionData(const MoveData& next);

private:
    Shared<SplineCurve> m_pCurve;
    engine::Curve m_pSpeed;
    Vec3 m_prePos;
};

/// Turns a station toward its target at 80 degrees a second; the turn's length replaces the record's time.
class RotationAction : public BaseAction {
public:
    static constexpr float kDegreesPerSecond = 80;
    void Inited() override;
    void Tick(float time) override;
    void Excute(float deltaTime) override;
    void RecountSpeed();

private:
    Quat _targetRotation = Quat::Identity();
    float _angle = 0;
};

/// Hands a ship the cell it is to steer for.
class LockAction : public BaseAction {
public:
    void Excute(float deltaTime) override;
};

/// Warps a ship out; when its time is up the ship is gone.
class RevokeAction : public BaseAction {
public:
    void Tick(float time) override;
    void Excute(float deltaTime) override;

private:
    bool isPlayRevoke_ = false;
};

/// Plays an object's death. A ship goes when its time is up; a station or monster stays with its death animation.
class DeadAction : public BaseAction {
public:
    void Tick(float time) override;
    void Excute(float deltaTime) override;

private:
    bool isPlayDeaded_ = false;
};

/// Sets shield and hull in one tick, and breaks the shield's bubble when it falls to nothing.
class HpUpdateAction : public BaseAction {
public:
    void Tick(float time) override;
    void Excute(float deltaTime) override;
};

/// Steers its node toward `seekTarget` by itself, slowing its turn and braking inside `stopDistance`; outside the
/// action lists.
class SeekAction : public engine::Component {
public:
    Ref<engine::Node> seekTarget;
    float moveSpeed = 0;
    float rotateSpeed = 0;
    float stopDistance = 0;
    float Velocity() const { return velocity_; }

protected:
    void OnFrame() override;

private:
    Quat trackingTargetRot_ = Quat::Identity();
    float velocity_ = 0;
    FIELDS(seekTarget, moveSpeed, rotateSpeed, stopDistance);
};

/// One critically damped step of `current` toward `target` over `smoothTime`, with the rate carried in `rate`.
float SmoothDampStep(float current, float target, float& rate, float smoothTime, float dt);
