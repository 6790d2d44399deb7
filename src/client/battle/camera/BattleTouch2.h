#pragma once

#include <utility>

#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/scene/Component.h"

/// The player's hands on the battle camera: a drag pans the free camera over the field (the scene follows the finger)
/// and the wheel tilts it; two fingers twist it round a point ahead of it or pinch its pitch. On the lock camera a drag
/// orbits the ship, and two fingers twist round it or pinch its pitch at the same distance. With the ring limit on,
/// the point the free camera looks at keeps within a ring round the field's middle, and a drag let go flings the
/// camera on for a moment. It also holds where the free camera stands over either fleet.
class BattleTouch2 : public engine::Component {
public:
    /// A pair of limits.
    struct MinMaxSet {
        float min = 0;
        float Max = 0;
    };

    static inline Ref<BattleTouch2> Instance;

    /// The free camera's local place and angles under that side's camp.
    std::pair<Vec3, Vec3> FreePlacement(bool mine, bool home) const;
    /// The rig that the touches now steer, the ship it orbits, if any, and which gestures it allows. The rig gets a
    /// body of its own for drags and flings if it has none.
    void SetCurrCamera(const Ref<Node>& rig, const Ref<Node>& refTarget, bool bCanMove = true, bool bCanRotate = true,
                       bool bCanElevation = true);
    /// Places the camera by the present mode, distance and clamped pitch.
    void RefreshCameraPos();
    /// A drag step: the rig straight to `position`, its glide stopped.
    void SetCamPos(Vec3 position);
    /// A fling: the rig's body pushed by −`movePos`; its damping slows it down.
    void CameraMove(Vec3 offset, Vec3 movePos);
    /// How far a point lies from the field's vertical axis, along the floor.
    static float RingDistance(Vec3 point) { return Vec2(point.x, point.z).Length(); }
    /// A turn of the camera by `degree`: round the ship it orbits, or round the point `m_RotateLength` ahead.
    void CamRotate(float degree);
    /// A tilt by `degree` within the pitch limits: round the ship at the same distance, or, for the free camera,
    /// keeping the same point of the floor in view at a distance that follows the pitch.
    void CamElevation(float degree);
    /// Where the camera's view line meets the floor plane at `m_CameraMinHeight`.
    Vec3 CamDirToPlanePoint(const Ref<Node>& cam) const;
    /// How far `ptB` lies from the line through `ptA` along `directionA`; 0 for no direction.
    static float DistancePointToLine(Vec2 ptA, Vec2 directionA, Vec2 ptB);
    float CurrentPitch() const { return currAngle; }
    int RotateThreshold() const { return rotateThreshold; }

    Vec3 FreeCam_Orig_Pos_Mine{-3400, 2400, -5400};
    Vec3 FreeCam_Orig_Angle_Mine{17, 22, 0};
    Vec3 FreeCam_Home_Orig_Pos_Mine{-3300, 2600, -5000};
    Vec3 FreeCam_Home_Orig_Angle_Mine{8, 28, 0};
    Vec3 FreeCam_Home_Ship_Offset{0, 0, 4000};
    Vec3 FreeCam_Orig_Pos_Enemy{3400, 2400, -5400};
    Vec3 FreeCam_Orig_Angle_Enemy{17, -22, 0};
    MinMaxSet m_CameraAngleRestrict{4, 80};
    /// The floor plane that the free camera looks at.
    float m_CameraMinHeight = -5000;
    /// The free camera's distance from the floor point it looks at, over its pitch range.
    MinMaxSet CamDistRange{2000, 10000};
    float m_RotateLength = 3000;
    /// The distance at which the lock camera orbits; below 1 it keeps the present distance.
    int camDistance = -1;
    /// The ring within which the free camera's floor point is kept while `CameraScopeSwitch` is on.
    float CameraMovingScopeMin = 7000;
    float CameraMovingScopeMax = 30000;
    /// Switches the ring limit and the fling on.
    bool CameraScopeSwitch = false;
    /// World units a pixel of drag moves the free camera.
    static constexpr float kPanPerPixel = 5;
    /// How long a fling glides after the last drag step.
    static constexpr float kFlingSeconds = 0.6f;
    /// Degrees a wheel notch tilts it.
    float m_TiltPerNotch = 3;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnStarted() override;
    /// Two fingers, and a tap on a unit.
    void OnFrame() override;
    /// One finger, the fling, and the release.
    void OnLateFrame() override;
    void OneFinger(const engine::Touch& touch);
    void Drag(Vec2 step);
    void Release();
    void StopGlide();
    void Tilt(float notches);
    /// A press that ends where it began lands on the unit under it, unless the interface has come over the spot.
    void FollowTap(const engine::Touch& touch);
    /// Two fingers: a twist turns, a pinch tilts; a pinch holds twists back for a moment.
    void TwoFingers(const engine::Touch& zero, const engine::Touch& one);
    Ref<Node> CamObj() const;
    float OrbitDistance() const;

    Ref<Node> m_CamTransform;
    Ref<engine::Body> m_CamRigidbody;
    Ref<Node> m_RefTarget;
    bool m_bCanMove = true;
    bool m_bCanRotate = true;
    bool m_bCanElevation = true;
    bool m_TouchOverHud = false;
    float movingCnt = 0;
    Vec2 downPos;
    Vec3 finPos;
    bool oneDown = false;
    Vec2 m_TapDownPos;
    bool m_IsTap = false;
    bool multiDown = false;
    float scopeDistancePrev = 0;
    float scopeDistance = 0;
    Vec3 currCamPtAtPlane;
    float elevationTimeCnt = 0;
    float rotateTimeCnt = 0;
    int rotateThreshold = 0;
    float currAngle = 0;

    FIELDS(FreeCam_Orig_Pos_Mine, FreeCam_Orig_Angle_Mine, FreeCam_Home_Orig_Pos_Mine, FreeCam_Home_Orig_Angle_Mine,
           FreeCam_Home_Ship_Offset, FreeCam_Orig_Pos_Enemy, FreeCam_Orig_Angle_Enemy, m_TiltPerNotch,
           m_CameraMinHeight, camDistance, m_RotateLength, CameraMovingScopeMin, CameraMovingScopeMax,
           CameraScopeSwitch);
};
