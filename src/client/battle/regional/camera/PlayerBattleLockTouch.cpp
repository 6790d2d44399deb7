/*
 * Keeps the camera in orbit round a locked unit and decides when that lock moves or ends. Lock
 * switches the free camera component off, and Unlock switches it on again. In between, OnFrame
 * turns taps and drags into orbit angles and distance, while OnLateFrame moves the camera toward
 * the point those values give. Both frame steps do nothing while the lock is off, and a lost
 * target ends the lock in either OnGesture or OnLateFrame.
 */
#include "client/battle/regional/camera/PlayerBattleLockTouch.h"

#include <algorithm>
#include <cmath>

#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/camera/PlayerBattleTouch.h"
#include "client/battle/regional/hud/MainBattleUI.h"
#include "platform/input/Gestures.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Events.h"

REGISTER_COMPONENT(PlayerBattleLockTouch);

namespace {

constexpr float kRadians = 0.017453292f;

}  // namespace

void PlayerBattleLockTouch::OnCreated() {
    Instance = this;
}

void PlayerBattleLockTouch::OnDestroyed() {
    // A later instance may have taken the slot already, so it is cleared just when it still points
    // here.
    if (Instance.Get() == this) Instance = nullptr;
}

Ref<Node> PlayerBattleLockTouch::CamNode() {
    // Borrows the free camera's node on first need, so callers test this call's result before they
    // use m_CamTransform.
    if (!m_CamTransform && PlayerBattleTouch::Instance) m_CamTransform = PlayerBattleTouch::Instance->m_CamTransform;
    if (m_CamTransform && !camera_) camera_ = m_CamTransform->FindInChildren<engine::Camera>(true);
    return m_CamTransform;
}

void PlayerBattleLockTouch::Lock(const Ref<Node>& target) {
    if (!target) return;
    if (PlayerBattleTouch::Instance) PlayerBattleTouch::Instance->SetEnabled(false);
    SetLock(true);
    SetTarget(target);
}

void PlayerBattleLockTouch::Unlock() {
    if (const Ref<PlayerBattleTouch> free = PlayerBattleTouch::Instance) {
        free->SetEnabled(true);
        // The component is enabled first, then handed the position; SetCamPos also stops a
        // leftover glide, and it moves nothing while m_bCanMove is off.
        if (CamNode()) free->SetCamPos(m_CamTransform->Position());
    }
    SetLock(false);
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) hud->SetLock(false, nullptr);
}

void PlayerBattleLockTouch::SetLock(bool isLock) {
    const bool was = isLock_;
    isLock_ = isLock;
    // The clean-up below runs just on the change from locked to unlocked, so repeated releases
    // leave the battle's selection alone.
    if (isLock || !was) return;
    lockTarget_ = nullptr;
    if (MainBattle::instance) {
        MainBattle::instance->ClearAllBattleShipSelect();
        MainBattle::instance->SetAllBattleShipLocationIconActive(false);
    }
}

void PlayerBattleLockTouch::SetTarget(const Ref<Node>& target) {
    lockTarget_ = target;
    if (!target || !CamNode()) return;
    const Vec3 camera = m_CamTransform->Position(), t = target->Position();
    // atan2 gives −180 to 180 and negatives gain 360: a camera 100 below the target in z, with
    // equal x, gives −90, stored as 270. OrbitPoint then puts it on that same side, so locking
    // does not swing the view round.
    float bearing = std::atan2(camera.z - t.z, camera.x - t.x) / kRadians;
    if (bearing < 0) bearing += 360;
    m_CurrentAngleH = bearing;
}

Vec3 PlayerBattleLockTouch::OrbitPoint() const {
    const Vec3 t = lockTarget_ ? lockTarget_->Position() : Vec3();
    const float h = m_CurrentAngleH * kRadians, v = m_CurrentAngleV * kRadians, d = m_CurrentDist;
    // The ground radius stays d at any vertical angle. At 25 degrees and 3500 the height is about
    // 0.436 * 3500 = 1527, so the straight distance to the target is about 3819.
    return {std::cos(h) * d + t.x, v * d + t.y, std::sin(h) * d + t.z};
}

bool PlayerBattleLockTouch::Blocked() const {
    for (Ref<Node> pressed = ui::Events::Selected(); pressed; pressed = pressed->Parent()) {
        if (pressed->Tag() == "BlockTouch") return true;
    }
    return ui::Events::IsPointerOverUi();
}

void PlayerBattleLockTouch::OnFingerTap(Vec2 screenPosition) {
    if (!isLock_ || Blocked() || !CamNode() || !camera_) return;
    const engine::Ray ray = camera_->ScreenRay(screenPosition);
    const Maybe<engine::RayHit> hit = engine::CastRay(ray);
    if (!hit) {
        Unlock();
        return;
    }
    // The collider sits somewhere inside the unit's model.
    for (Ref<Node> node = hit->node; node; node = node->Parent()) {
        if (node == lockTarget_) return;
    }
    if (MainBattle::instance) {
        if (MainBattle::instance->IsTouchMonster(hit->node)) return;
        MainBattle::instance->OnFingerTap(ray);
    }
}

void PlayerBattleLockTouch::OnGesture(int fingers, Vec2 drag, float pinchScale) {
    if (!isLock_ || fingers < 1 || Blocked()) return;
    if (!lockTarget_) {
        Unlock();
        return;
    }
    if (fingers == 1) {
        // A drag of 100 pixels at 0.3 takes 10 degrees to −20, which wraps to 340.
        float h = m_CurrentAngleH - drag.x * m_RotateSpeedH;
        if (h > m_MaxAngleH)
            h -= m_MaxAngleH;
        else if (h < m_MinAngleH)
            h += m_MaxAngleH;
        m_CurrentAngleH = h;
        m_CurrentAngleV = std::clamp(m_CurrentAngleV - drag.y * m_RotateSpeedV, m_MinAngleV, m_MaxAngleV);
        return;
    }
    // A pinch scale of 1.2 gives −0.2 * 1500, so 3500 becomes 3200; the inner clamp limits one
    // frame's change to a single m_ZoomSpeed.
    m_CurrentDist =
        std::clamp(m_CurrentDist + std::clamp(1 - pinchScale, -1.0f, 1.0f) * m_ZoomSpeed, m_MinDist, m_MaxDist);
}

void PlayerBattleLockTouch::OnFrame() {
    if (!isLock_) return;
    for (const engine::Tap& tap : engine::Gestures::Taps()) OnFingerTap(tap.position);
    // A tap above may have ended the lock, and the free camera then owns the gestures.
    if (!isLock_) return;
    const int fingers = engine::Gestures::FingerCount();
    if (fingers > 0) OnGesture(fingers, engine::Gestures::Drag(), engine::Gestures::PinchScale());
}

void PlayerBattleLockTouch::OnLateFrame() {
    if (!isLock_) return;
    if (!lockTarget_) {
        Unlock();
        return;
    }
    if (!CamNode()) return;
    const Vec3 target = lockTarget_->Position();
    // Covers a share of the remaining way, 4 * 0.05 = 0.2 in a frame of 0.05 seconds, so the
    // camera eases in. LookAt comes after the move so that it aims from the new place.
    m_CamTransform->SetPosition(Vec3::Slerp(m_CamTransform->Position(), OrbitPoint(), m_Speed * engine::Time::Delta()));
    m_CamTransform->LookAt(target);
}
