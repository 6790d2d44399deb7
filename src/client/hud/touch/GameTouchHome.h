#pragma once

#include "client/hud/touch/CameraSetting.h"

#include <array>

#include "client/hud/touch/CameraSetting.h"
#include "client/hud/touch/TouchBase.h"
#include "platform/physics/Physics.h"

namespace GameTouch {

/// Drags and flicks the home base's camera, springs it back inside its limits, and raises or lowers it by a pinch.
/// The camera sits on its body's own node.
class GameTouchHome : public TouchBase {
public:
    /// While it is set the camera ignores the fingers.
    static inline bool Zooming = false;

    /// Takes the setting and puts the camera at its default place. An empty one is ignored.
    void ResetCameraZoomDir(Shared<CameraSetting> setdata);
    void ResetCameraSetData(Shared<CameraSetting> setdata) { CamSettingData = setdata; }
    Shared<CameraSetting> GetCamSettingData() const { return CamSettingData; }
    /// Blocks flicks; once unblocked, they come back after the next drag step, which is swallowed.
    void BlockForceMove(bool flag);
    /// Sets the camera's height, and the angle and field of view that go with it.
    void SetCameradegree(float y);
    void CameraMove(Vec3 offset, Vec3 movePos) override;
    /// Where the camera's line of sight reaches the height m_CameraMinHeight.
    Vec3 CamDirToPlanePoint(Ref<Node> cam) const;
    /// By how much two fingers have come closer.
    static float isEnlarge(Vec2 oP1, Vec2 oP2, Vec2 nP1, Vec2 nP2) {
        return Vec2::Distance(oP1, oP2) - Vec2::Distance(nP1, nP2);
    }

    float m_CameraMinHeight = 784.9f;
    /// The share of the height's range for each unit of pinch.
    float ZoomOffset = 0.05f;
    float BackMoveSpeed = 7.5f;

private:
    bool UpdateHead() override;
    void Zoom() override;
    void TouchBegin(const engine::RayHit&) override {}
    void TouchDown(Vec3 step) override;
    void TouchUp() override;

    /// Measures MoveBack; true when the camera is outside its limits.
    bool CheckBoundary();
    void BackMove();
    void SetCamPos(Vec3 position, Vec3 step);
    void CamElevation(float degree, bool Init);
    void SetHeight(float y);
    void ResetZoomTouch() { m_OldPinch = {}; }

    Shared<CameraSetting> CamSettingData;
    /// Where the two fingers were.
    Maybe<std::array<Vec2, 2>> m_OldPinch;
    bool bBlockForceMove = false;
    bool bBlockForceMoveStep2 = false;
    /// The way back inside the limits.
    Vec3 MoveBack;
};

}  // namespace GameTouch
