#pragma once

#include <string_view>

#include "platform/base/Math.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

/// A whole camera control in one component, for a scene that needs no controller of its own: it drags and flicks the
/// body tagged "TagSpaceView", pulls it back between marker nodes, and turns a pinch into pitch and a dolly.
class MainTouch : public engine::Component {
public:
    static inline Ref<MainTouch> instance;
    /// This touch has moved by more than ten units in one step.
    static inline bool bDrag = false;

    void Init();
    Vec3 ScreenPointToPlanePoint(Vec2 screenPoint) const;
    void SetCamPos(Vec3 position);
    /// Applies a flick. `offset` is the finger's last move on the screen.
    void CameraMove(Vec3 offset, Vec3 movePos);
    /// Measures how far the camera's parent is past the markers; false while the view is not restricted.
    bool CheckBoundary();
    void BackMove();
    /// Lowers the pitch by `degree`, unless that leaves its window. Under two fingers it also dollies.
    void CamElevation(float degree, float CustomZoomDef);
    void ResetCameraZoomDir();
    void RotateFloorSet(bool set) { bRotateFloor = set; }
    /// Whether the point lies above the line through the other two.
    static bool IsPointInsideVector(Vec2 p1, Vec2 p2, Vec2 currPoint);
    /// Where the camera's line of sight reaches the height m_CameraMinHeight.
    Vec3 CamDirToPlanePoint(Ref<Node> cam) const;
    /// For an event that a scene must bind to something.
    void NullCall() {}

    bool ReadAttribute(std::string_view name, std::string_view value) override;

    /// Every frame of a one-finger touch, and its release unless it became a drag.
    Event<> CallOnUpdate;
    Event<Vec3> CallOnMoveBg;
    /// A touch began on something of the ground layers, or on nothing.
    Event<engine::RayHit> OnTouchBegin;
    Event<engine::Ray> CallOnTouchNone;
    /// A flick or, while SelectBuilding is set, a drag step.
    Event<Vec3> OnTouchDown;
    /// A long drag step: the selected node and the ground layers.
    Event<Ref<Node>, int> OnTouchMove;
    Event<> OnTouchUp;
    Event<float> OnZoom;

    /// The layers that a finger picks; `hitLayers` in a template names them.
    engine::LayerMask HitLayerMask = 0;
    /// The ground is the plane y = 0, and not z = 0.
    bool bRotateFloor = false;
    bool bBlockTouch = false;
    bool bRestrictView = false;
    /// Two fingers pinch.
    bool bScroll = true;
    /// Until the finger lifts, its steps are reported and the camera stays.
    bool SelectBuilding = false;
    bool MouseDown = false;
    Ref<Node> BoundaryLeft, BoundaryRight, BoundaryTop, BoundaryBottom, BoundaryNear, BoundaryFar;
    float BackMoveSpeed = 0.75f;
    float m_CameraMinHeight = 784.9f;
    /// The greatest and the least pitch, each less 90 degrees.
    Vec2 m_CameraAngleRestrict{-44, -70};
    /// Set by ResetCameraZoomDir: the direction from the world's centre to the body, and where the body was.
    Vec3 zoomDir, zoomOrigPos;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;

    void Glide();
    void BeginTouch();
    void FollowTouch();
    void DragBy(Vec2 pixels);
    void EndTouch();
    void Dolly(float degree);

    engine::LayerMask layerGround = 0;
    Ref<engine::Camera> CamObj;
    Ref<engine::Body> MoveView;
    Ref<Node> ClickObj;
    /// Where the finger was in the frame before; nothing at the start of a drag.
    Maybe<Vec2> downPos;
    /// The last drag step.
    Vec3 finPos;
    /// How far past the markers the view is, across and in depth.
    Vec2 MoveBack;
    float movingCnt = 0;
    bool bAllowTouch = false;

    FIELDS(HitLayerMask, bRotateFloor, bRestrictView, bScroll, BoundaryLeft, BoundaryRight, BoundaryTop, BoundaryBottom,
           BoundaryNear, BoundaryFar, BackMoveSpeed, m_CameraMinHeight, m_CameraAngleRestrict);
};
