#pragma once

#include "client/hud/touch/TouchBase.h"

namespace GameTouch {

/// A home camera that a pinch tilts along a path, pitch and height together, and that springs back inside boundaries
/// given as scene nodes. The home base uses GameTouchHome; this one is kept for scenes set up with those boundaries.
class HomeTouch_CameraPath : public TouchBase {
public:
    HomeTouch_CameraPath();

    /// The last one made.
    static inline HomeTouch_CameraPath* instance = nullptr;

    /// Tilts by `degree` within 10 to 60 degrees, the camera sliding from (x, -5, 0) up to (x, 150, -50).
    void CamElevationV2(float degree, float CustomZoomDef = 0);
    /// Tilts within the angle limits, raising the camera's parent between the near and far boundaries.
    void CamElevation(float degree, float CustomZoomDef = 0);
    void CameraMove(Vec3, Vec3) override {}
    /// A push of the camera by code, within 200 units.
    void CameraMoveCustom(Vec3 offset, Vec3 movePos);
    void ResetCameraZoomDir();
    void SetCamPos(Vec3 position, Vec3 finPos);
    /// Measures MoveBack, the way back inside the boundaries; always true.
    bool CheckBoundary();
    void BackMove();
    Vec3 GetMoveBack() const { return MoveBack; }

    /// Boundaries compare world positions, and outside is past them rather than at them.
    bool TestMode = false;
    Vec3 zoomDir, zoomOrigPos;
    float m_CameraMinHeight = 784.9f;
    /// The highest and lowest pitch, less 90.
    Vec3 m_CameraAngleRestrict{-34, -80, 0};
    float CameraCurrAngleRate = 0;
    Ref<Node> BoundaryLeft, BoundaryRight, BoundaryTop, BoundaryBottom, BoundaryNear, BoundaryFar, BoundaryDef;
    float BackMoveSpeed = 0.75f;

private:
    bool UpdateHead() override;
    void Zoom() override;
    void TouchBegin(const engine::RayHit&) override {}
    void TouchDown(Vec3 step) override;
    void TouchUp() override { BackMove(); }

    Vec3 MoveBack;
};

}  // namespace GameTouch
