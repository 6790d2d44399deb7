/*
 * Turns touches and the wheel into motion of the battle camera and hands taps to the units they
 * hit. SetCurrCamera has to supply a rig before the camera gestures do anything. OnFrame handles
 * taps, the wheel and two fingers; OnLateFrame handles one finger, the glide that follows it and
 * the lifting of the fingers. With a target set, turns and tilts orbit it; without one they work
 * round a point in the line of sight. The flags oneDown, multiDown and m_TouchOverHud carry a
 * gesture from frame to frame and keep one kind from running into another.
 */
#include "client/battle/camera/BattleTouch2.h"

#include <algorithm>

#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleOnUnitClick.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Events.h"

REGISTER_COMPONENT(BattleTouch2);

using engine::Input;

void BattleTouch2::OnCreated() {
    Instance = this;
}

void BattleTouch2::OnDestroyed() {
    // A newer instance may have taken the slot already, and it must survive the end of this one.
    if (Instance.Get() == this) Instance = nullptr;
}

std::pair<Vec3, Vec3> BattleTouch2::FreePlacement(bool mine, bool home) const {
    if (mine && home) return {FreeCam_Home_Orig_Pos_Mine, FreeCam_Home_Orig_Angle_Mine};
    if (mine) return {FreeCam_Orig_Pos_Mine, FreeCam_Orig_Angle_Mine};
    // The home flag makes no difference here: it counts only together with mine.
    return {FreeCam_Orig_Pos_Enemy, FreeCam_Orig_Angle_Enemy};
}

void BattleTouch2::OnStarted() {
    oneDown = multiDown = m_TouchOverHud = false;
    downPos = {};
}

void BattleTouch2::SetCurrCamera(const Ref<Node>& rig, const Ref<Node>& refTarget, bool bCanMove, bool bCanRotate,
                                 bool bCanElevation) {
    m_CamTransform = rig;
    m_RefTarget = refTarget;
    m_bCanMove = bCanMove;
    m_bCanRotate = bCanRotate;
    m_bCanElevation = bCanElevation;
    m_CamRigidbody = rig ? rig->GetComponent<engine::Body>() : nullptr;
    // A rig that brings its own body keeps that body's mass and damping; the values below are for
    // a body added here.
    if (rig && !m_CamRigidbody) {
        m_CamRigidbody = rig->AddComponent<engine::Body>();
        m_CamRigidbody->mass = 1;
        m_CamRigidbody->damping = 5;
    }
    const Ref<Node> cam = CamObj();
    // Tilts work on the camera's pitch in the world, whichever node of the rig carries it.
    const Vec3 angles = cam ? cam->Euler() : Vec3();
    // Folds the pitch into -180..180, so that 350 becomes -10 and compares properly with the angle
    // limits.
    currAngle = angles.x > 180 ? angles.x - 360 : angles.x;
    const Ref<engine::Camera> camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    // An eighth of the screen's width, 240 pixels on a screen of 1920; TwoFingers tells a twist
    // from a pinch by it.
    rotateThreshold = camera ? camera->PixelWidth() / 8 : 0;
}

void BattleTouch2::RefreshCameraPos() {
    // A turn of nought still places the camera anew, at the orbit distance or at the distance that
    // belongs to its pitch.
    CamRotate(0);
    CamElevation(0);
}

void BattleTouch2::SetCamPos(Vec3 position) {
    if (!m_bCanMove || !m_CamRigidbody) return;
    // A glide still running would otherwise carry the rig on from its new place.
    m_CamRigidbody->velocity = {};
    m_CamRigidbody->SetPosition(position);
}

void BattleTouch2::CameraMove(Vec3 /*offset*/, Vec3 movePos) {
    if (!m_CamTransform || !m_bCanMove || !m_CamRigidbody) return;
    m_CamRigidbody->velocity = {};
    // The push goes against the finger's step, as Drag's own moves do, so the ground keeps
    // following the finger.
    m_CamRigidbody->Push(-movePos);
}

void BattleTouch2::StopGlide() {
    finPos = {};
    if (m_CamRigidbody) m_CamRigidbody->velocity = {};
    movingCnt = 0;
}

Ref<Node> BattleTouch2::CamObj() const {
    if (!m_CamTransform) return nullptr;
    // Falls back on the rig itself when it holds no camera, so the answer is null only without a
    // rig.
    const Ref<engine::Camera> camera = m_CamTransform->FindInChildren<engine::Camera>(true);
    return camera ? camera->GetNode() : m_CamTransform;
}

float BattleTouch2::DistancePointToLine(Vec2 ptA, Vec2 directionA, Vec2 ptB) {
    const Vec3 direction = Vec3(directionA.x, directionA.y, 0).Normalized();
    // A finger that did not move has no line and counts as 0, which leaves the other finger's
    // distance to decide in TwoFingers.
    if (direction.Length() == 0) return 0;
    return Vec3::Cross(direction, Vec3(ptB.x - ptA.x, ptB.y - ptA.y, 0)).Length();
}

Vec3 BattleTouch2::CamDirToPlanePoint(const Ref<Node>& cam) const {
    const Vec3 at = cam->Position();
    const Vec3 forward = cam->Forward();
    // The pitch limits keep the view line off the horizontal; a level one looks nowhere on the floor.
    if (std::abs(forward.y) < 1e-4f) return at;
    // Follows the view line to the height m_CameraMinHeight. From 100 above it with forward.y at
    // -0.5, the point lies 200 along the line.
    return at + forward * ((m_CameraMinHeight - at.y) / forward.y);
}

float BattleTouch2::OrbitDistance() const {
    const Ref<Node> cam = CamObj();
    // A camDistance of 1 or more fixes the radius; below that the present distance is kept. The
    // caller must have checked both the rig and the target.
    return camDistance >= 1 ? static_cast<float>(camDistance)
                            : Vec3::Distance(cam->Position(), m_RefTarget->Position());
}

void BattleTouch2::CamRotate(float degree) {
    const Ref<Node> cam = CamObj();
    if (!cam || !m_bCanRotate) return;
    if (m_RefTarget) {
        const Vec3 towards = m_RefTarget->Position() - cam->Position();
        if (towards.Length() == 0) return;
        Vec3 angles = Quat::LookRotation(towards).ToEuler();
        angles.y += degree;
        const float distance = OrbitDistance();
        // Only the position changes here; the camera's own rotation is left as it was.
        cam->SetPosition(m_RefTarget->Position() - Quat::Euler(angles) * Vec3::Forward() * distance);
        return;
    }
    // The camera swings round a point m_RotateLength ahead of it. From (0,0,0) looking along +Z
    // with a length of 10, half a turn ends at (0,0,20), looking back at the same point.
    const Vec3 pivot = cam->Position() + cam->Forward() * m_RotateLength;
    const float reach = Vec3::Distance(cam->Position(), pivot);
    Vec3 angles = cam->Euler();
    angles.y += degree;
    cam->SetEuler(angles);
    cam->SetPosition(pivot - cam->Forward() * reach);
}

void BattleTouch2::CamElevation(float degree) {
    const Ref<Node> cam = CamObj();
    if (!cam || !m_bCanElevation) return;
    const MinMaxSet& limit = m_CameraAngleRestrict;
    // Only the limit that the tilt heads for is applied; a degree of 0 takes the lower one.
    currAngle = degree > 0 ? std::min(limit.Max, currAngle + degree) : std::max(limit.min, currAngle + degree);
    if (m_RefTarget) {
        const Vec3 towards = m_RefTarget->Position() - cam->Position();
        if (towards.Length() == 0) return;
        const Vec3 angles = Quat::LookRotation(towards).ToEuler();
        const float distance = OrbitDistance();
        cam->SetPosition(m_RefTarget->Position() -
                         Quat::Euler(currAngle, angles.y, angles.z) * Vec3::Forward() * distance);
        return;
    }
    // Taken before the camera turns, since it depends on the old view line; the camera is then set
    // back from this point, which stays in the middle of the view.
    const Vec3 floorPoint = CamDirToPlanePoint(cam);
    // With limits 20 and 60 and currAngle 30, t is 0.25 and eased about 0.156, so the pitch
    // becomes 26.25 and the distance stands 15.6% of the way through CamDistRange. Equal limits
    // give 0 instead of a division by zero.
    const float t = limit.Max > limit.min ? (currAngle - limit.min) / (limit.Max - limit.min) : 0;
    // Both curves ease from 0 to 1 over the pitch range.
    const float eased = t * t * (3 - 2 * t);
    const Vec3 angles = cam->Euler();
    cam->SetEuler({limit.min + (limit.Max - limit.min) * eased, angles.y, angles.z});
    cam->SetPosition(floorPoint - cam->Forward() * (CamDistRange.min + (CamDistRange.Max - CamDistRange.min) * eased));
}

void BattleTouch2::TwoFingers(const engine::Touch& zero, const engine::Touch& one) {
    constexpr float kTwistGain = 8;
    constexpr float kPinchStep = 1.5f;
    constexpr float kPinchBlocks = 0.3f;
    constexpr float kLeastPinch = 0.0008f;
    // Keeps the finger that stays down after a pinch from dragging: downPos is out of date by then
    // and the view would leap.
    multiDown = true;
    const Vec2 zeroBefore = zero.position - zero.delta;
    const Vec2 oneBefore = one.position - one.delta;
    const Vec2 before = zeroBefore - oneBefore;
    const Vec2 now = zero.position - one.position;
    const float closing = before.Length() - now.Length();
    // Fingers that pinch travel along the line between them, so each passes close to the other;
    // fingers that twist travel across it and pass far off.
    const float apart = std::max(DistancePointToLine(zero.position, zero.delta, one.position),
                                 DistancePointToLine(one.position, one.delta, zero.position));
    if (apart > static_cast<float>(rotateThreshold)) {
        // For 0.3 seconds after a pinch step no twist is taken, so a pinch that wavers does not
        // turn the view.
        if (elevationTimeCnt > 0) return;
        rotateTimeCnt = 0;
        const float turned = Vec2::Angle(now, before);
        // The cross product's sign gives the direction of the turn, and the gain makes a twist of
        // 2 a turn of 16.
        CamRotate(Vec2::Cross(now, before) > 0 ? -turned * kTwistGain : turned * kTwistGain);
        return;
    }
    const Ref<engine::Camera> camera = CamObj() ? CamObj()->GetComponent<engine::Camera>() : nullptr;
    const float width = camera ? static_cast<float>(std::max(camera->PixelWidth(), 1)) : 1;
    // Measured against the width, so the least pinch is about 1.5 pixels on a screen of 1920.
    if (rotateTimeCnt > 0 || std::abs(closing / width) <= kLeastPinch) return;
    elevationTimeCnt = kPinchBlocks;
    // A fixed step for each frame of pinching, however fast the fingers close or part.
    CamElevation(closing > 0 ? kPinchStep : -kPinchStep);
}

void BattleTouch2::OnFrame() {
    // Comes before the check of the rig, so units can be tapped while no rig is active.
    if (Input::TouchCount() >= 1) FollowTap(Input::TouchAt(0));
    if (!m_CamTransform || !m_CamTransform->IsActiveInHierarchy()) return;
    if (const float wheel = Input::Wheel(); wheel != 0 && !m_RefTarget && !ui::Events::IsPointerOverUi()) {
        Input::ClaimWheel();
        Tilt(wheel);
    }
    if (Input::TouchCount() == 2 && !m_TouchOverHud && !Input::TouchAt(0).fromWheel && !Input::TouchAt(1).fromWheel)
        TwoFingers(Input::TouchAt(0), Input::TouchAt(1));
}

void BattleTouch2::OnLateFrame() {
    // A touch that began on the interface holds all of this back until Release clears the flag,
    // once no finger is down.
    if (!m_TouchOverHud) {
        if (!m_CamTransform || !m_CamTransform->IsActiveInHierarchy()) return;
        const float delta = Time::Delta();
        elevationTimeCnt = std::max(0.0f, elevationTimeCnt - delta);
        rotateTimeCnt = std::max(0.0f, rotateTimeCnt - delta);
        const Ref<Node> cam = CamObj();
        // A fling that carries the view out of the ring stops where it is.
        if (CameraScopeSwitch && m_CamRigidbody && cam && m_CamRigidbody->IsMoving()) {
            currCamPtAtPlane = CamDirToPlanePoint(cam);
            scopeDistance = RingDistance(currCamPtAtPlane);
            if (scopeDistance < CameraMovingScopeMin || scopeDistance > CameraMovingScopeMax) StopGlide();
        }
        movingCnt += delta;
        // Drag sets the count back to 0, so a glide lasts kFlingSeconds from the last step of the
        // drag.
        if (movingCnt > kFlingSeconds) StopGlide();
        if (Input::TouchCount() == 1 && !multiDown && !Input::TouchAt(0).fromWheel) OneFinger(Input::TouchAt(0));
    }
    if (Input::TouchCount() == 0) Release();
}

void BattleTouch2::OneFinger(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Began) {
        if (ui::Events::IsPointerOverUi()) {
            multiDown = oneDown = false;
            // Set for the whole touch: sliding off the interface later does not start a drag.
            m_TouchOverHud = true;
            downPos = {};
            return;
        }
        downPos = touch.position;
        return;
    }
    if (touch.phase != engine::TouchPhase::Moved && touch.phase != engine::TouchPhase::Stationary) return;
    // The step since the last frame, as downPos moves along with the finger below.
    const Vec2 step = touch.position - downPos;
    if (m_RefTarget) {
        // On the lock camera a drag orbits the ship: half a turn across the screen's width, or its height.
        finPos = {step.x, step.y, 0};
        const Ref<engine::Camera> camera = CamObj() ? CamObj()->GetComponent<engine::Camera>() : nullptr;
        const Rect screen = camera ? camera->PixelRect() : Rect{};
        // 192 pixels on a screen 1920 wide turn the camera by 18 degrees. The floor of 1 avoids a
        // division by zero when there is no camera.
        CamRotate(step.x * 180 / std::max(screen.width, 1.0f));
        CamElevation(-step.y * 180 / std::max(screen.height, 1.0f));
    } else {
        Drag(step);
    }
    downPos = touch.position;
    oneDown = true;
}

void BattleTouch2::Drag(Vec2 step) {
    // Along the ground, whatever the pitch: right and forward flattened to the horizontal.
    Vec3 right = m_CamTransform->Right();
    Vec3 forward = m_CamTransform->Forward();
    // Without this a drag on a pitched rig would also change its height; normalizing afterwards
    // keeps the speed the same at every pitch.
    right.y = forward.y = 0;
    finPos = right.Normalized() * step.x * kPanPerPixel + forward.Normalized() * step.y * kPanPerPixel;
    finPos.y = 0;
    movingCnt = 0;
    const Ref<Node> cam = CamObj();
    currCamPtAtPlane = CamDirToPlanePoint(cam);
    scopeDistancePrev = RingDistance(currCamPtAtPlane);
    // Measured where the step would take the view, before it is taken. Release reads this value
    // too, so a step refused at the ring's edge is not followed by a fling.
    scopeDistance = RingDistance(currCamPtAtPlane - finPos);
    const bool inside = scopeDistance >= CameraMovingScopeMin && scopeDistance <= CameraMovingScopeMax;
    // Outside the ring, only a step back towards it is taken.
    const bool back = (scopeDistance < CameraMovingScopeMin && scopeDistance > scopeDistancePrev) ||
                      (scopeDistance > CameraMovingScopeMax && scopeDistance < scopeDistancePrev);
    // With a largest distance of 100 and the view at 120, a step to 115 is taken and one to 125 is
    // not.
    if (!CameraScopeSwitch || inside || back) SetCamPos(m_CamTransform->Position() - finPos);
}

void BattleTouch2::Release() {
    constexpr float kFlingGain = 10;
    m_TouchOverHud = false;
    if (oneDown) {
        // The last step, ten times over, becomes the fling. A finger that rests before it lifts
        // has made that step zero, so the view stays put.
        if (CameraScopeSwitch && scopeDistance >= CameraMovingScopeMin && scopeDistance <= CameraMovingScopeMax)
            CameraMove(finPos * kFlingGain, finPos * kFlingGain);
        downPos = {};
        oneDown = false;
    } else {
        // After a gesture that also dragged, this waits for the next frame without touches, as
        // oneDown is cleared first.
        multiDown = false;
    }
}

void BattleTouch2::FollowTap(const engine::Touch& touch) {
    constexpr float kTapSlop = 5;
    if (touch.fromWheel) return;
    if (touch.phase == engine::TouchPhase::Began) {
        m_TapDownPos = touch.position;
        m_IsTap = !ui::Events::IsPointerOverUi();
        return;
    }
    // Once the finger has strayed this far, coming back does not make it a tap again.
    if (Vec2::Distance(touch.position, m_TapDownPos) > kTapSlop) m_IsTap = false;
    if (touch.phase != engine::TouchPhase::Ended || !m_IsTap || !CameraControl::CurrentCamera) return;
    m_IsTap = false;
    // Pressed beside the interface, the finger lifts on a part of it that came over the spot meanwhile: the release is
    // that part's.
    if (ui::Events::IsOverUi(touch.position)) return;
    const Maybe<engine::RayHit> hit = engine::CastRay(CameraControl::CurrentCamera->ScreenRay(touch.position));
    if (!hit || !hit->node) return;
    if (const Ref<BattleOnUnitClick> unit = hit->node->GetComponent<BattleOnUnitClick>())
        unit->OnTapped(Input::TouchCount());
}

void BattleTouch2::Tilt(float notches) {
    Vec3 angles = m_CamTransform->LocalEuler();
    const float pitch = angles.x > 180 ? angles.x - 360 : angles.x;
    // A positive notch lowers the pitch, which stays within the same limits as the two-finger
    // tilt.
    angles.x = std::clamp(pitch - notches * m_TiltPerNotch, m_CameraAngleRestrict.min, m_CameraAngleRestrict.Max);
    m_CamTransform->SetLocalEuler(angles);
}
