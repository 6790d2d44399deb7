#pragma once

#include "client/battle/camera/BattleTouch2.h"
#include "platform/animation/Curve.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

/// The free camera of the regional battle under the player's fingers: a drag pans it over the field (the ground
/// follows the finger), two fingers twist it round the point at the screen's centre and pinch its pitch along a
/// curve of distance, and a tap locks the ship or station under it. Touches over the HUD, or on a widget tagged
/// "BlockTouch", are left alone. Pans and pinches act less the lower the camera stands.
class PlayerBattleTouch : public engine::Component {
public:
    using MinMaxSet = BattleTouch2::MinMaxSet;

    static inline Ref<PlayerBattleTouch> Instance;

    /// The camera the fingers steer, its camera component, an orbit target for the pitch, and the moves allowed. The
    /// camera gets a body for glides if it has none. Whether the free camera is the viewer's own side's changes
    /// nothing here.
    void SetCurrCamera(const Ref<Node>& currCam, const Ref<engine::Camera>& camComponent, const Ref<Node>& refObj,
                       bool bCanMove, bool bCanRotate, bool bCanElevation, bool bFreeMine = true);
    /// The camera straight to `position`, its glide stopped; nothing while moves are not allowed.
    void SetCamPos(Vec3 position);
    /// A push of −`movePos`, which the body's damping slows down.
    void CameraMove(Vec3 offset, Vec3 movePos);
    /// A turn by `degree` about the vertical line through the field point at the screen's centre.
    void CamRotate(float degree);
    /// A pitch change by `degree` within the pitch range: round the orbit target at its distance, or keeping the same
    /// point of the look plane in view at the distance that the pitch gives.
    void CamElevation(float degree);
    void RefreshCameraPos();
    /// Where the camera's forward line meets the look plane at `m_CameraMinHeight`.
    Vec3 CamDirToPlanePoint(const Ref<Node>& cam) const;
    static float DistancePointToLine(Vec2 ptA, Vec2 directionA, Vec2 ptB);
    float CurrentPitch() const { return currAngle; }
    /// 0 to 1 over the camera's height from 1000 below the least distance to the greatest.
    float HeightFactor() const;

    // The gestures of one frame, as the platform reads them
    virtual void OnFingerTap(Vec2 screenPosition);
    virtual void OnGesture(int fingers, Vec2 drag, float twist, float pinchScale);

    Vec3 FreeCam_Orig_Pos_Mine{-6512, 3111, -25289};
    Vec3 FreeCam_Orig_Angle_Mine{34, 36, 0};
    float m_CameraMinHeight = -5000;
    MinMaxSet m_CameraAngleRestrict{10, 80};
    MinMaxSet CamDistRange{2000, 10000};
    /// The pitch's share of its range gives the distance's share of its range, and the share of the pitch applied;
    /// both start and end level, 3t² − 2t³, unless the scene gives others.
    engine::Curve m_CamCurve = engine::Curve::Smooth();
    engine::Curve m_CamDegreeCurve = engine::Curve::Smooth();
    Ref<Node> m_CamTransform;
    Ref<Node> m_RefTarget;
    /// The orbit distance; below 1 the present one.
    int camDistance = -1;
    bool m_bCanMove = true, m_bCanRotate = true, m_bCanElevation = true;
    /// World units that a pixel of drag pans at full height.
    static constexpr float kPanPerPixel = 5;
    /// Degrees of pitch for a whole pinch step at full height.
    static constexpr float kPinchDegrees = 20;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    bool Blocked() const;
    /// The camera component; none before the camera is set.
    Ref<engine::Camera> Camera() const { return CamObj; }
    /// Two fingers twist the camera by `twist` and change its pitch by `pitch` times the height factor; one drags
    /// it by `drag`.
    void Steer(int fingers, Vec2 drag, float twist, float pitch);

    /// Pixels a finger must cross the line between two fingers by for a twist: an eighth of the camera's width.
    int rotateThreshold = 0;
    /// The camera's right and forward directions on the ground, as the last pan took them.
    Vec3 rVector, fVector;

private:
    Ref<engine::Body> m_CamRigidbody;
    Ref<engine::Camera> CamObj;
    bool oneDown = false, multiDown = false;
    Vec3 downPos, finPos;
    Vec3 currCamPtAtPlane;
    float currAngle = 0;

    FIELDS(FreeCam_Orig_Pos_Mine, FreeCam_Orig_Angle_Mine, m_CameraMinHeight, m_CamCurve, m_CamDegreeCurve,
           m_CamTransform, m_RefTarget, camDistance, m_bCanMove, m_bCanRotate, m_bCanElevation);
};
