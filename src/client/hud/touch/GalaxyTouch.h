#pragma once

#include <vector>

#include "client/hud/touch/CameraSetting.h"
#include "client/hud/touch/TouchBase.h"
#include "client/hud/touch/TouchSupport.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace GameTouch {

/// Pans the galaxy map by its camera's body, zooms by moving the camera, the body's child, along its own z, and lets
/// a finger place one map object.
class GalaxyTouch : public TouchBase {
public:
    static constexpr int ZOOM_TOTAL_LEVEL = 4;

    /// The newest one.
    static inline Shared<GalaxyTouch> instance;
    static inline float zoomspeed = 200;
    static inline int Bgzoomspeed = 1;
    /// The camera's local z at the edges of the zoom levels, falling from the closest view to the widest.
    static inline std::vector<int> ZoomDistance = std::vector<int>(ZOOM_TOTAL_LEVEL + 1);
    /// The background camera's local z at the widest view and at the closest.
    static inline int Bg_min = 0, Bg_max = 0;
    /// While it is set the camera ignores the fingers.
    static inline bool Zooming = false;

    void SetZoomSpeed(int speed) { zoomspeed = static_cast<float>(speed) / 20; }
    /// Clamps the distance. Leaving level 1 ends placement.
    void SetCamZoom(float zoomDist, bool triggerEvent);
    /// From 1, the closest, to the number of levels.
    static int ZoomLevelCheck(float dis);
    void BackgroundZoom(float degree);
    void ResetCameraZoomDir();
    /// This camera has neither a default zoom nor a pitch that changes.
    void ResetZoomCamera() {}
    void CamElevation(float /*degree*/, float /*CustomZoomDef*/) {}
    Ref<engine::Camera> GetCamObj() const { return m_Camera; }
    GalaxyCameraSetting& GetCamSettingData() { return CamSettingData; }
    void CameraMove(Vec3 offset, Vec3 movePos) override;

    /// Begins placement, ending any other. With an id other than 0, letting go opens the object's pop-up.
    void SetDragableObj(Ref<Node> inObj, int inObjID);
    /// Lets a finger pick only the object, so that a touch anywhere else pans the map.
    void SetLayerMaskToDrag();
    void OpenDragableObjPopupUI();
    /// Once a frame: keeps the object on the screen and below the HUD's top bar.
    void SetDragableObjFollowCamera();
    /// Ends placement and returns the object to its pool; the map's own HUD comes back unless another ghost is about
    /// to take its place.
    void DestroyDragableObj(bool hudBack = true);
    bool CheckInDragMode() const { return static_cast<bool>(m_DragingObj); }
    bool CheckInDragObjectMode() const { return CheckInDragMode() && m_DragableObjID != 0; }
    Ref<Node> GetDragingObj() const { return m_DragingObj; }
    int GetDragingObjID() const { return m_DragableObjID; }
    /// The finger moves the object, not the map.
    bool IsInDraging() const { return m_IsDraging; }
    void DragStart() { m_IsDraging = true; }
    void DragFinish() { m_IsDraging = false; }

    /// The level after a zoom step.
    Event<int> Zoomevent;
    Event<> hideAllOverlapAreaEvent;
    Event<int, Ref<Node>> openDragModeUIEvent;
    Event<> leaveDragModeEvent;

    bool m_DisableBoundary = false;
    /// No flicks and no springing back.
    bool m_DisableCameraAddMove = false;
    /// Something else steers the camera, so its bounds are not watched.
    bool autoMove = false;
    float BackMoveSpeed = 0.75f;
    /// Set by ResetCameraZoomDir: the direction from the world's centre to the body, and where the body was.
    Vec3 zoomDir, zoomOrigPos;

private:
    bool UpdateHead() override;
    void Zoom() override;
    void TouchBegin(const engine::RayHit& hit) override;
    void TouchDown(Vec3 step) override;
    void TouchUp() override;

    bool CanMove() const { return m_EnableCameraMove && !Zooming && m_Rigidbody; }
    void CheckBoundary();
    void BackMove();
    void CamZoom(float degree);
    void SyncBGZoom(float ratio);

    Ref<Node> BGCamObj = Node::FindInWorld("BGCameraObj");
    GalaxyCameraSetting CamSettingData;
    /// The way back inside the bounds.
    Vec3 MoveBack;
    /// This touch has met the interface, and drags nothing more.
    bool m_IsOnUI = false;

    Ref<Node> m_DragingObj;
    int m_DragableObjID = 0;
    bool m_IsDraging = false;
    /// Where in the viewport the object was last allowed to be.
    Maybe<Vec3> m_LastViewPos;
};

}  // namespace GameTouch

using GameTouch::GalaxyTouch;
