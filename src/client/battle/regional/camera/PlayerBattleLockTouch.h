#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

/// The lock camera of the regional battle: it orbits the locked ship or station, a one-finger drag turns the orbit
/// and two fingers pinch its distance. A tap on another unit moves the lock there, a tap on empty space (or the loss
/// of the target) goes back to the free camera. Touches on a widget tagged "BlockTouch" are left alone.
class PlayerBattleLockTouch : public engine::Component {
public:
    static inline Ref<PlayerBattleLockTouch> Instance;

    /// Locks on `target`, or moves the lock to it: the free camera steps aside.
    void Lock(const Ref<Node>& target);
    /// Back to the free camera, placed where the lock camera stands; selections, location icons and the HUD's lock
    /// view go away.
    void Unlock();
    void SetLock(bool isLock);
    bool IsLocked() const { return isLock_; }
    /// The orbit turns from the camera's present bearing to the target; distance and height keep their values.
    void SetTarget(const Ref<Node>& target);
    Ref<Node> Target() const { return lockTarget_; }
    /// Where the orbit wants the camera: the height over the target is the vertical angle in radians times the
    /// distance.
    Vec3 OrbitPoint() const;

    // The gestures of one frame, as the platform reads them
    void OnFingerTap(Vec2 screenPosition);
    void OnGesture(int fingers, Vec2 drag, float pinchScale);

    /// How fast the camera follows its orbit point, a second.
    float m_Speed = 4;
    float m_MinDist = 1500, m_CurrentDist = 3500, m_MaxDist = 9000;
    /// Distance for a whole pinch step.
    float m_ZoomSpeed = 1500;
    /// Degrees; the horizontal angle wraps round its bounds.
    float m_MinAngleH = 0, m_CurrentAngleH = 0, m_MaxAngleH = 360;
    float m_RotateSpeedH = 0.3f;
    float m_MinAngleV = 5, m_CurrentAngleV = 25, m_MaxAngleV = 60;
    float m_RotateSpeedV = 0.1f;
    /// The battle camera; without one, the free camera's.
    Ref<Node> m_CamTransform;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    bool Blocked() const;
    Ref<Node> CamNode();

    bool isLock_ = false;
    Ref<engine::Camera> camera_;
    Ref<Node> lockTarget_;

    FIELDS(m_Speed, m_MinDist, m_CurrentDist, m_MaxDist, m_ZoomSpeed, m_MinAngleH, m_CurrentAngleH, m_MaxAngleH,
           m_RotateSpeedH, m_MinAngleV, m_CurrentAngleV, m_MaxAngleV, m_RotateSpeedV, m_CamTransform);
};
