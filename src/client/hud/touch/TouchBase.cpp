/*
 * Runs the shared touch handling and leaves the camera's response to derived controllers.
 * FrameStep sorts a frame into a pinch, a new touch, a drag or a release, which lead to Zoom,
 * TouchBegin, TouchDown or TouchUp. A drag step is measured from downPos and stored in finPos,
 * which Flick scales on release. FollowUiBlock should run earlier in the frame, since FrameStep
 * obeys the flag it sets.
 */
#include "client/hud/touch/TouchBase.h"

#include "client/core_bridge/Debuger.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/touch/TouchSupport.h"
#include "platform/base/Format.h"
#include "platform/input/Input.h"
#include "platform/ui/Events.h"

using engine::Input;
using engine::TouchPhase;

namespace GameTouch {

TouchBase::TouchBase() : m_Camera(engine::Camera::Main()) {
    const Ref<Node> carrier = Node::FindWithTag("TagSpaceView");
    if (!carrier) return;
    m_Rigidbody = carrier->GetComponent<engine::Body>();
    // The carrier's own camera serves only when there is no main camera.
    if (const Ref<engine::Camera> own = carrier->GetComponent<engine::Camera>(); own && !m_Camera) m_Camera = own;
}

void TouchBase::FollowUiBlock() {
    if (Input::TouchCount() == 0) {
        bBlockTouch = false;
    } else if (ui::Events::IsPointerOverUi()) {
        Ref<Node> pressed = ui::Events::Selected();
        while (pressed && pressed->Tag() != "BlockTouch") pressed = pressed->Parent();
        bBlockTouch = bBlockTouch || pressed;
    }
}

void TouchBase::FrameStep() {
    constexpr float kLongestGlide = 0.6f;
    if (!m_Camera) return;
    // Following the pointer while blocked keeps the first drag step afterwards from spanning the
    // whole blocked movement.
    if (bBlockTouch) downPos = Input::Pointer();
    if (bBlockTouch || bCloseTouch) return;

    movingCnt += Time::Delta();
    if (movingCnt > kLongestGlide) {
        movingCnt = 0;
        finPos = {};
        if (m_Rigidbody) m_Rigidbody->velocity = {};
    }
    // UpdateHead comes before the finger count is tested, so its housekeeping continues between
    // touches.
    if (!UpdateHead() || Input::TouchCount() == 0) return;

    const TouchPhase phase = Input::TouchAt(0).phase;
    if (Input::TouchCount() == 2 && bScroll) {
        // Leaves the remaining finger inert after a pinch until a touch begins afresh, so no drag
        // or flick follows from it.
        bAllowTouch = MouseDown = false;
        Zoom();
    } else if (phase == TouchPhase::Began) {
        BeginTouch();
    } else if (bAllowTouch) {
        Input::TouchAt(0).IsOver() ? EndTouch() : Drag();
    }
}

void TouchBase::BeginTouch() {
    downPos = {};
    finPos = {};
    bAllowTouch = true;
    m_PressPoint = Input::Pointer();
    m_PressedOverUi = ui::Events::IsPointerOverUi();
    const engine::Ray ray = m_Camera->ScreenRay(Input::Pointer());
    const Maybe<engine::RayHit> hit = engine::CastRay(ray, layerGround, m_Camera->farClip);
    if (!hit) return CallOnTouchNone(ray);

    Debuger::Log("Down info   " + hit->node->Name());
    // A hit on a bubble goes to its hook alone and reaches neither TouchBegin nor OnTouchBegin.
    // The touch is already allowed by then, so it can still become a drag.
    if (hit->node->Layer() != engine::LayerNamed("Bubble")) {
        TouchBegin(*hit);
        OnTouchBegin(*hit);
    } else {
        FeatureCalls::Hooks().bubbleTapped(hit->node);
    }
}

void TouchBase::Drag() {
    if (downPos) {
        const Vec2 moved = Input::Pointer() - *downPos, middle = m_Camera->PixelRect().Center();
        finPos = ScreenPointToPlanePoint(middle + moved) - ScreenPointToPlanePoint(middle);
        TouchDown(finPos);
        movingCnt = 0;
        if (finPos.Length() > 1) {
            bDrag = true;
            OnTouchMove(nullptr, static_cast<int>(layerGround), Vec3(moved), false);
        }
    }
    downPos = Input::Pointer();
    MouseDown = true;
}

void TouchBase::EndTouch() {
    // TouchUp and Flick come before the reset because the flick reads downPos. Listeners of
    // OnTouchUp run after it and find bDrag already false.
    TouchUp();
    Flick();
    downPos = {};
    bAllowTouch = bDrag = MouseDown = false;
    Debuger::Log("        GameTouch : OnTouchUp");
    m_ReleaseIsTheInterfaces = !m_PressedOverUi && ui::Events::IsOverUi(m_PressPoint) && ui::Events::IsPointerOverUi();
    OnTouchUp();
    m_ReleaseIsTheInterfaces = false;
}

void TouchBase::Flick() {
    CameraMove(Vec3(Input::Pointer() - downPos.Or(Input::Pointer())), finPos * kFlickPerStep);
}

Vec3 TouchBase::ClampFlick(Vec3 flick, float limit) const {
    return ClampAlongGround(flick, limit, bRotateFloor);
}

void TouchBase::PlaceBody(Vec3 target) {
    // Sent before the move, while the body still holds its old position. A target at the origin
    // sends no event.
    if (target != Vec3{}) CallOnMoveBg(target - m_Rigidbody->Position(), false);
    m_Rigidbody->velocity = {};
    m_Rigidbody->SetPosition(target);
}

Vec3 TouchBase::ScreenPointToPlanePoint(Vec2 screenPoint) const {
    return GroundPoint(m_Camera->ScreenRay(screenPoint), bRotateFloor);
}

std::string TouchBase::DescribeState() const {
    return engine::Concat("[GameTouch]\nbCloseTouch : ", bCloseTouch, "\nbBlockTouch : ", bBlockTouch,
                          "\nbRestrictView : ", bRestrictView, "\nbScroll : ", bScroll,
                          "\nbRotateFloor : ", bRotateFloor, "\nbDrag : ", bDrag, "\nMouseDown : ", MouseDown,
                          "\nbAllowTouch :", bAllowTouch);
}

}  // namespace GameTouch
