#pragma once

#include <string>

#include "client/hud/touch/CameraSetting.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"

namespace GameTouch {

/// Turns fingers into picks, drags, flicks and pinches for a scene's camera, which rides on the body of the node
/// tagged "TagSpaceView". Drags are measured in world units on the ground.
class TouchBase {
public:
    /// For all controllers.
    static inline bool m_EnableZoom = true;
    static inline bool m_EnableCameraMove = true;
    static void SwitchZoomAndCamMove(bool bValue) { m_EnableZoom = m_EnableCameraMove = bValue; }

    TouchBase();
    virtual ~TouchBase() = default;

    /// Blocks the scene from the press of a widget at or below a node tagged "BlockTouch" until no finger is left.
    void FollowUiBlock();
    /// Once a frame.
    void FrameStep();
    Vec3 ScreenPointToPlanePoint(Vec2 screenPoint) const;
    /// During OnTouchUp: the finger, pressed beside the interface, lifted over a part of it that has come over the
    /// spot pressed since, such as the veil over an awaited answer. The release belongs to that part, and is no tap
    /// on what lies under it. A touch that began on a part that lets it through is the scene's as before.
    bool ReleaseIsTheInterfaces() const { return m_ReleaseIsTheInterfaces; }
    /// The switches below, for a debug overlay.
    std::string DescribeState() const;
    /// Applies a flick. `offset` is the finger's last move on the screen.
    virtual void CameraMove(Vec3 offset, Vec3 movePos) = 0;

    /// The camera was dragged by the vector or, with true, is being pushed back inside its limits.
    Event<Vec3, bool> CallOnMoveBg;
    /// A touch began on something of the ground layers, or on nothing.
    Event<engine::RayHit> OnTouchBegin;
    Event<engine::Ray> CallOnTouchNone;
    /// A flick.
    Event<Vec3> OnTouchDown;
    /// A drag step of more than a unit: no node, the ground layers, the finger's move on the screen, and false.
    Event<Ref<Node>, int, Vec3, bool> OnTouchMove;
    /// The finger lifted. While it runs, ReleaseIsTheInterfaces() tells a release that is no tap on the scene.
    Event<> OnTouchUp;
    /// The amount, and the camera's angles.
    Event<float, Vec3> OnZoom;

    engine::LayerMask layerGround = 0;
    bool bCloseTouch = false;
    /// The interface owns the finger.
    bool bBlockTouch = false;
    bool bRestrictView = false;
    /// Two fingers zoom.
    bool bScroll = true;
    /// The ground is the plane y = 0, and not z = 0.
    bool bRotateFloor = false;
    /// This touch has moved the camera by more than a unit in one step.
    bool bDrag = false;
    bool MouseDown = false;

protected:
    static constexpr float kFlickPerStep = 50;

    /// Housekeeping; false skips this frame's input.
    virtual bool UpdateHead() = 0;
    virtual void Zoom() = 0;
    virtual void TouchBegin(const engine::RayHit& hit) = 0;
    /// One step of a drag.
    virtual void TouchDown(Vec3 step) = 0;
    virtual void TouchUp() = 0;

    /// The flick that letting go now would give.
    void Flick();
    Vec3 ClampFlick(Vec3 flick, float limit) const;
    /// Stops the body there.
    void PlaceBody(Vec3 target);

    Ref<engine::Camera> m_Camera;
    Ref<engine::Body> m_Rigidbody;

private:
    void BeginTouch();
    void Drag();
    void EndTouch();

    /// Where the finger was in the frame before; nothing at the start of a drag.
    Maybe<Vec2> downPos;
    /// The last drag step.
    Vec3 finPos;
    float movingCnt = 0;
    bool bAllowTouch = false;
    /// Where the finger went down, and whether the interface was under it there.
    Vec2 m_PressPoint;
    bool m_PressedOverUi = false;
    bool m_ReleaseIsTheInterfaces = false;
};

}  // namespace GameTouch

using GameTouch::TouchBase;
