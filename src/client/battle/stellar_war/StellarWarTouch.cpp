/*
 * Turns raw touches into camera moves in two passes. The frame pass handles exactly two fingers
 * and decides between twist and pinch; the late pass runs the hold timers down, sends the camera's
 * position through SetCamPos and pans with one finger. Flags link the two: once two fingers were
 * down, the one left over does not pan, and a touch begun over the UI stops both passes.
 */
#include "client/battle/stellar_war/StellarWarTouch.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Events.h"

REGISTER_COMPONENT(StellarWarTouch);

namespace {

constexpr float kTwistFactor = 8;
constexpr float kPinchThreshold = 0.0008f;
constexpr float kPinchHold = 0.3f;
constexpr float kPinchStep = 1.5f;
constexpr float kDegreesPerRadian = 57.29578f;

float AngleBetween(Vec2 a, Vec2 b) {
    const float lengths = a.Length() * b.Length();
    // A zero vector has no direction, so it counts as no turn. The clamp below keeps rounding from
    // pushing the cosine past 1, where acos gives NaN. The result has no sign; the caller takes
    // that from the cross product.
    if (lengths == 0) return 0;
    return std::acos(std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

}  // namespace

void StellarWarTouch::OnCreated() {
    PlayerBattleTouch::OnCreated();
    Instance = this;
}

void StellarWarTouch::TurnCamera(float degree) {
    if (!m_bCanRotate || !m_CamTransform) return;
    const Ref<Node> cam = m_CamTransform;
    if (m_RefTarget) {
        const Vec3 target = m_RefTarget->Position();
        // A camDistance of 1 or more sets the orbit's radius; below that the camera keeps its
        // present distance.
        const float d = camDistance >= 1 ? static_cast<float>(camDistance) : (target - cam->Position()).Length();
        Vec3 angles = Quat::LookRotation((target - cam->Position()).Normalized()).ToEuler();
        angles.y += degree;
        cam->SetPosition(target - (Quat::Euler(angles) * Vec3(0, 0, 1)) * d);
        return;
    }
    // The pivot must be taken before the turn. Stepping back from it along the new forward
    // direction then leaves it straight ahead of the camera.
    const Vec3 pivot = cam->Position() + cam->Forward() * kRotateLength;
    Vec3 angles = cam->Euler();
    angles.y += degree;
    cam->SetEuler(angles);
    cam->SetPosition(pivot - cam->Forward() * kRotateLength);
}

void StellarWarTouch::OnFrame() {
    if (m_TouchOverUi || !m_CamTransform || !m_CamTransform->IsActiveInHierarchy()) return;
    const std::span<const engine::Touch> touches = engine::Input::Touches();
    if (touches.size() != 2) return;
    m_MultiDown = true;
    touchZero = touches[0];
    touchOne = touches[1];
    touchZeroPrevPos = touchZero.position - touchZero.delta;
    touchOnePrevPos = touchOne.position - touchOne.delta;
    prevTouchDelta = touchZeroPrevPos - touchOnePrevPos;
    touchDelta = touchZero.position - touchOne.position;
    prevTouchDeltaMag = prevTouchDelta.Length();
    touchDeltaMag = touchDelta.Length();
    // Positive when the fingers close in: 200 apart before and 180 now gives 20.
    deltaMagnitudeDiff = prevTouchDeltaMag - touchDeltaMag;
    angle = AngleBetween(touchDelta, prevTouchDelta);
    // Measures how far the other finger lies from the line this one moves along: near 0 for a move
    // straight towards it, nearly the whole gap for a sideways one. A resting finger has no such
    // line and counts as 0.
    const auto across = [](const engine::Touch& moved, const engine::Touch& other) {
        return moved.delta.LengthSquared() > 0 ? DistancePointToLine(moved.position, moved.delta, other.position)
                                               : 0.0f;
    };
    const float s = std::max(across(touchZero, touchOne), across(touchOne, touchZero));
    const float width = static_cast<float>(engine::Screen::Width());
    if (s > static_cast<float>(rotateThreshold)) {
        if (elevationTimeCnt <= 0) {
            rotateTimeCnt = 0;
            // A vector turning by 1 degree from (1, 0) towards (0, 1) makes this negative, so the
            // camera turns by +8 degrees.
            const float cross = touchDelta.x * prevTouchDelta.y - touchDelta.y * prevTouchDelta.x;
            TurnCamera(cross > 0 ? angle * -kTwistFactor : angle * kTwistFactor);
        }
    } else if (rotateTimeCnt <= 0 && std::abs(deltaMagnitudeDiff / width) > kPinchThreshold) {
        // Every pinching frame restarts the hold. The step's size does not depend on the finger
        // speed, only its sign on the direction.
        elevationTimeCnt = kPinchHold;
        CamElevation((deltaMagnitudeDiff > 0 ? kPinchStep : -kPinchStep) * HeightFactor());
    }
}

void StellarWarTouch::OnLateFrame() {
    if (!m_CamTransform || !m_CamTransform->IsActiveInHierarchy()) return;
    const float dt = Time::Delta();
    elevationTimeCnt = std::max(0.0f, elevationTimeCnt - dt);
    rotateTimeCnt = std::max(0.0f, rotateTimeCnt - dt);
    SetCamPos(m_CamTransform->Position());
    const std::span<const engine::Touch> touches = engine::Input::Touches();
    if (touches.empty()) {
        m_TouchOverUi = false;
        // After a pan that became a two-finger gesture, the first frame without touches clears
        // m_OneDown and the next one m_MultiDown.
        if (m_OneDown) {
            m_DownPos = {};
            m_OneDown = false;
        } else {
            m_MultiDown = false;
        }
        return;
    }
    if (m_TouchOverUi || touches.size() != 1 || m_MultiDown) return;
    const engine::Touch& touch = touches[0];
    if (touch.phase == engine::TouchPhase::Began) {
        // Tested only as the touch begins, so a pan that later slides over the UI goes on.
        if (ui::Events::IsOverUi(touch.position)) {
            m_TouchOverUi = true;
            m_OneDown = m_MultiDown = false;
            m_DownPos = {};
            return;
        }
        m_DownPos = touch.position;
        return;
    }
    rVector = m_CamTransform->Right();
    fVector = m_CamTransform->Forward();
    // Without their height both axes keep the pan level, and normalising them again makes its
    // speed independent of the camera's pitch.
    rVector.y = fVector.y = 0;
    rVector = rVector.Normalized();
    fVector = fVector.Normalized();
    const Vec2 moved = touch.position - m_DownPos;
    const Vec3 pan = rVector * moved.x * kPanPerPixel + fVector * moved.y * kPanPerPixel;
    SetCamPos(m_CamTransform->Position() - pan * HeightFactor());
    // Moves the start along, so that the next frame pans only by its own movement.
    m_DownPos = touch.position;
    m_OneDown = true;
}
