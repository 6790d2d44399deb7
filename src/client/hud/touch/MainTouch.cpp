/*
 * Drags, flicks and pinches a scene camera by moving the body that carries it. A late frame that
 * the interface does not claim first ages the glide and pulls the view back inside the markers,
 * then handles a pinch, a new touch or the rest of a touch. A drag step is kept in finPos, which
 * the release turns into a flick. CheckBoundary stores the overshoot in MoveBack and BackMove
 * pushes against it, so the measurement has to come first.
 */
#include "client/hud/touch/MainTouch.h"

#include <algorithm>
#include <utility>

#include "client/content/utilities/MovingBg.h"
#include "client/core_bridge/Debuger.h"
#include "client/hud/touch/TouchSupport.h"
#include "platform/base/Format.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"

using engine::Input;

REGISTER_COMPONENT(MainTouch, {"NullCall", &MainTouch::NullCall});

namespace {

// Signed overshoot, zero inside the range: for limits of -10 and 10, 13 gives 3 and -12 gives -2.
float Excess(float value, float min, float max) {
    if (value <= min) return value - min;
    return value >= max ? value - max : 0;
}

}  // namespace

bool MainTouch::ReadAttribute(std::string_view name, std::string_view value) {
    return GameTouch::ReadHitLayers(name, value, HitLayerMask);
}

void MainTouch::OnCreated() {
    instance = this;
}

void MainTouch::OnStarted() {
    Init();
    layerGround = HitLayerMask;
}

void MainTouch::Init() {
    CamObj = engine::Camera::Main();
    if (const Ref<Node> carrier = Node::FindWithTag("TagSpaceView")) MoveView = carrier->GetComponent<engine::Body>();
}

void MainTouch::OnLateFrame() {
    if (ui::Events::IsPointerOverUi() || bBlockTouch || !CamObj) {
        // Following the pointer while blocked keeps the next drag step from spanning all the
        // movement made in the meantime.
        downPos = Input::Pointer();
        return;
    }
    Glide();
    if (Input::TouchCount() == 2 && bScroll) {
        CamElevation(GameTouch::PinchSpread() * 0.5f, 0);
        // The finger left after a pinch must not drag, so it stays inert until a touch begins
        // afresh.
        bAllowTouch = false;
        CheckBoundary();
    } else if (Input::TouchCount() > 0 && Input::TouchAt(0).phase == engine::TouchPhase::Began) {
        BeginTouch();
    } else if (Input::TouchCount() > 0 && bAllowTouch) {
        Input::TouchAt(0).IsOver() ? EndTouch() : FollowTouch();
    }
}

void MainTouch::Glide() {
    constexpr float kLongestGlide = 0.6f;
    movingCnt += Time::Delta();
    // DragBy restarts this timer when it moves the body, so a flick glides for roughly 0.6 seconds
    // after the last drag step. Halting before BackMove lets this frame's pull towards the markers
    // still act.
    if (movingCnt > kLongestGlide) {
        movingCnt = 0;
        finPos = {};
        if (MoveView) MoveView->velocity = {};
    }
    if ((MoveView && MoveView->IsMoving()) || MoveBack != Vec2{}) CheckBoundary();
    BackMove();
}

void MainTouch::BeginTouch() {
    const engine::Ray ray = CamObj->ScreenRay(Input::Pointer());
    if (const Maybe<engine::RayHit> hit = engine::CastRay(ray, layerGround, CamObj->farClip)) {
        Debuger::Log("Down info   " + hit->node->Name());
        ClickObj = hit->node;
        OnTouchBegin(*hit);
    } else {
        CallOnTouchNone(ray);
    }
    downPos = {};
    bAllowTouch = true;
    CallOnUpdate();
}

void MainTouch::FollowTouch() {
    if (downPos) DragBy(Input::Pointer() - *downPos);
    downPos = Input::Pointer();
    MouseDown = true;
    CallOnUpdate();
}

void MainTouch::DragBy(Vec2 pixels) {
    constexpr float kDragThreshold = 10;
    CheckBoundary();
    const Vec2 middle = CamObj->PixelRect().Center();
    // Both points are cast around the middle of the screen, so equal finger moves give equal steps
    // wherever the finger is.
    finPos = ScreenPointToPlanePoint(middle + pixels) - ScreenPointToPlanePoint(middle);
    if (SelectBuilding) {
        OnTouchDown(finPos);
    } else {
        SetCamPos(MoveView->Position() - finPos);
        movingCnt = 0;
        if (finPos != Vec3{}) ClickObj = nullptr;
    }
    if (finPos.Length() <= kDragThreshold) return;
    bDrag = true;
    Debuger::Log(engine::Concat("bDrag0=", bDrag));
    OnTouchMove(ClickObj, static_cast<int>(layerGround));
}

void MainTouch::EndTouch() {
    constexpr float kFlickPerStep = 50;
    // Runs before downPos is cleared, as the offset is measured from it. A last step of 2 units
    // along x asks for a push of 100, and CameraMove cuts each ground component at 200.
    CameraMove(Vec3(Input::Pointer() - downPos.Or(Input::Pointer())), finPos * kFlickPerStep);
    ClickObj = nullptr;
    downPos = {};
    MouseDown = SelectBuilding = bAllowTouch = false;
    const bool wasDrag = std::exchange(bDrag, false);
    Debuger::Log(engine::Concat("bDrag1=", bDrag));
    OnTouchUp();
    BackMove();
    if (!wasDrag) CallOnUpdate();
}

bool MainTouch::CheckBoundary() {
    if (!bRestrictView) return false;
    const Ref<Node> rig = CamObj->GetNode()->Parent();
    // The sideways limits compare world positions but the others compare local ones, so the bottom
    // and top markers must share the rig's parent space.
    MoveBack = {Excess(rig->Position().x, BoundaryLeft->Position().x, BoundaryRight->Position().x),
                Excess(rig->LocalPosition().y, BoundaryBottom->LocalPosition().y, BoundaryTop->LocalPosition().y)};
    return true;
}

void MainTouch::BackMove() {
    if (MoveBack == Vec2{}) return;
    MoveView->Push((bRotateFloor ? Vec3{MoveBack.x, 0, MoveBack.y} : Vec3(MoveBack)) * -BackMoveSpeed);
}

void MainTouch::SetCamPos(Vec3 position) {
    const Vec3 moved = position - MoveView->Position();
    MoveView->velocity = {};
    MoveView->SetPosition(position);
    CallOnMoveBg(moved);
}

void MainTouch::CameraMove(Vec3 offset, Vec3 movePos) {
    constexpr float kStrongestFlick = 200;
    if (!CamObj || !MoveView) return;
    movePos = GameTouch::ClampAlongGround(movePos, kStrongestFlick, bRotateFloor);
    MoveView->velocity = {};
    MoveView->Push(-movePos);
    OnTouchDown(movePos);
    if (MovingBg::instance) MovingBg::instance->AddForce(offset.XY());
}

Vec3 MainTouch::ScreenPointToPlanePoint(Vec2 screenPoint) const {
    return GameTouch::GroundPoint(CamObj->ScreenRay(screenPoint), bRotateFloor);
}

void MainTouch::CamElevation(float degree, float CustomZoomDef) {
    const Vec3 angles = CamObj->GetNode()->Euler();
    const float pitch = angles.x - degree;
    Debuger::Log(engine::Concat(degree, ",", pitch, ",", m_CameraAngleRestrict.x, ",", m_CameraAngleRestrict.y, ",",
                                angles.x, ",", angles.y, ",", angles.z));
    // The limits are pitch less 90, so the defaults of -44 and -70 allow 20 to 46 degrees. A step
    // past them is refused whole, not clamped.
    if (pitch - 90 < m_CameraAngleRestrict.y || pitch - 90 > m_CameraAngleRestrict.x) return;
    CamObj->GetNode()->SetEuler({pitch, angles.y, angles.z});

    // PinchSpread reads two touches, and ResetCameraZoomDir can arrive here with none.
    if (Input::TouchCount() < 2) return;
    OnZoom(CustomZoomDef > 0 ? CustomZoomDef * 50 : GameTouch::PinchSpread() * 200);
    Dolly(degree);
}

void MainTouch::Dolly(float degree) {
    const float nearest = BoundaryNear->LocalPosition().z, farthest = BoundaryFar->LocalPosition().z;
    // The step covers the same share of the near-to-far distance as `degree` does of the angle
    // window. With the default window of 26 degrees, near at 0 and far at -52, 13 degrees give
    // +26. The clamp below expects the far marker to have the smaller z.
    const float step = -degree / (m_CameraAngleRestrict.x - m_CameraAngleRestrict.y) * (farthest - nearest);
    Debuger::Log(engine::Concat(step));

    const Ref<Node> rig = CamObj->GetNode()->Parent();
    const Vec3 at = rig->LocalPosition();
    rig->SetLocalPosition({at.x, at.y, std::min(std::max(at.z + step, farthest), nearest)});
}

void MainTouch::ResetCameraZoomDir() {
    zoomOrigPos = MoveView->Position();
    zoomDir = GameTouch::DirectionFromWorldCentre(zoomOrigPos);
    CamElevation(50 - CamObj->GetNode()->Euler().x, 0.1f);
}

bool MainTouch::IsPointInsideVector(Vec2 p1, Vec2 p2, Vec2 currPoint) {
    const float run = p2.x - p1.x;
    return currPoint.y > currPoint.x * (p2.y - p1.y) / run + (p1.y * p2.x - p1.x * p2.y) / run;
}

Vec3 MainTouch::CamDirToPlanePoint(Ref<Node> cam) const {
    // From a height of 1000 with a forward y of -0.5, the distance to 784.9 is 430.2. A level view
    // would make the divisor zero.
    return cam->Position() + cam->Forward() * ((m_CameraMinHeight - cam->Position().y) / cam->Forward().y);
}
