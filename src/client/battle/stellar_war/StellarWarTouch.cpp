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
        const float d = camDistance >= 1 ? static_cast<float>(camDistance) : (target - cam->Position()).Length();
        Vec3 angles = Quat::LookRotation((target - cam->Position()).Normalized()).ToEuler();
        angles.y += degree;
        cam->SetPosition(target - (Quat::Euler(angles) * Vec3(0, 0, 1)) * d);
        return;
    }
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
    const engine::Touch& zero = touches[0];
    const engine::Touch& one = touches[1];
    const Vec2 zeroBefore = zero.position - zero.delta, oneBefore = one.position - one.delta;
    const Vec2 prevDelta = zeroBefore - oneBefore, delta = zero.position - one.position;
    const float magnitudeDiff = prevDelta.Length() - delta.Length();
    const float angle = AngleBetween(delta, prevDelta);
    const float across =
        std::max(zero.delta.LengthSquared() > 0 ? DistancePointToLine(zero.position, zero.delta, one.position) : 0.0f,
                 one.delta.LengthSquared() > 0 ? DistancePointToLine(one.position, one.delta, zero.position) : 0.0f);
    const float width = static_cast<float>(engine::Screen::Width());
    if (across > width / 8) {
        if (elevationTimeCnt <= 0) {
            rotateTimeCnt = 0;
            const float cross = delta.x * prevDelta.y - delta.y * prevDelta.x;
            TurnCamera(cross > 0 ? angle * -kTwistFactor : angle * kTwistFactor);
        }
    } else if (rotateTimeCnt <= 0 && std::abs(magnitudeDiff / width) > kPinchThreshold) {
        elevationTimeCnt = kPinchHold;
        CamElevation((magnitudeDiff > 0 ? kPinchStep : -kPinchStep) * HeightFactor());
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
        if (ui::Events::IsOverUi(touch.position)) {
            m_TouchOverUi = true;
            m_OneDown = m_MultiDown = false;
            m_DownPos = {};
            return;
        }
        m_DownPos = touch.position;
        return;
    }
    Vec3 right = m_CamTransform->Right(), forward = m_CamTransform->Forward();
    right.y = forward.y = 0;
    const Vec2 moved = touch.position - m_DownPos;
    const Vec3 pan = right.Normalized() * moved.x * kPanPerPixel + forward.Normalized() * moved.y * kPanPerPixel;
    SetCamPos(m_CamTransform->Position() - pan * HeightFactor());
    m_DownPos = touch.position;
    m_OneDown = true;
}
