/*
 * Turns the first finger into press, drag and click callbacks for the collider under it. When a
 * touch begins, OnUpdate compares the shared pick of the frame with its own node, and the collider
 * that matches holds the finger until it lifts. Meanwhile OnDrag can cancel the click, and
 * OnClickRelease runs only if the finger ends over the same node. The shape setters create a
 * collider on first use and keep it for later calls.
 */
#include "client/galaxy/touch/GalaxyCollider.h"

#include "client/galaxy/GalaxyMain.h"
#include "client/hud/touch/LinkGalaxyTouch.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Events.h"

using engine::Input;
using engine::TouchPhase;

namespace {

/// The collider under the finger, picked once a frame for all of them.
struct FramePick {
    int frame = -1;
    Ref<Node> node;
};

Ref<engine::Camera> PickCamera() {
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) {
        if (const Ref<engine::Camera> camera = galaxy->GetGalaxyCamera()) return camera;
    }
    return engine::Camera::Main();
}

Ref<Node> NodeUnderFinger() {
    static FramePick pick;
    if (pick.frame == Time::FrameCount()) return pick.node;
    // The frame is stamped with a null node before the tests below, so a miss is remembered too
    // and the frame's other colliders get their answer without another ray.
    pick = {Time::FrameCount(), nullptr};
    if (Input::TouchCount() == 0 || ui::Events::IsOverUi(Input::TouchAt(0).position)) return nullptr;
    const Ref<engine::Camera> camera = PickCamera();
    if (!camera) return nullptr;
    if (const Maybe<engine::RayHit> hit = engine::CastRay(camera->ScreenRay(Input::TouchAt(0).position))) {
        pick.node = hit->node;
    }
    return pick.node;
}

/// A collider's frame hook sleeps while no finger is down, when it would do nothing.
bool NoFinger(uint64_t /*token*/) {
    return Input::TouchCount() == 0;
}

bool TouchIsBlocked() {
    const Ref<LinkGalaxyTouch> touch = LinkGalaxyTouch::instance;
    return touch && touch->TouchSystem && touch->TouchSystem->bBlockTouch;
}

}  // namespace

void GalaxyCollider::SetSphereCollider(float radius, Vec3 center) {
    // SetEnable acts on the current type alone, so both shapes go off first; otherwise a change
    // from box to sphere would leave the box enabled.
    OnReset();
    m_ColliderType = GalaxyColliderType::SPHERE;
    if (!m_SphereCollider) m_SphereCollider = GetNode()->AddComponent<engine::SphereCollider>();
    m_SphereCollider->radius = radius;
    m_SphereCollider->center = center;
    SetEnable(true);
}

void GalaxyCollider::SetBoxCollider(Vec3 center, Vec3 size) {
    OnReset();
    m_ColliderType = GalaxyColliderType::BOX;
    if (!m_BoxCollider) m_BoxCollider = GetNode()->AddComponent<engine::BoxCollider>();
    m_BoxCollider->center = center;
    m_BoxCollider->size = size;
    SetEnable(true);
}

// Creates no shape and leaves the other one's state alone; if the chosen shape does not exist,
// only the type changes.
void GalaxyCollider::Set(GalaxyColliderType colliderType) {
    m_ColliderType = colliderType;
    SetEnable(true);
}

void GalaxyCollider::SetEnable(bool enable) {
    if (m_ColliderType == GalaxyColliderType::SPHERE) {
        if (m_SphereCollider) m_SphereCollider->SetEnabled(enable);
    } else if (m_BoxCollider) {
        m_BoxCollider->SetEnabled(enable);
    }
}

void GalaxyCollider::OnReset() {
    if (m_SphereCollider) m_SphereCollider->SetEnabled(false);
    if (m_BoxCollider) m_BoxCollider->SetEnabled(false);
}

bool GalaxyCollider::IsEnable() const {
    if (m_SphereCollider) return m_SphereCollider->IsEnabled();
    return m_BoxCollider && m_BoxCollider->IsEnabled();
}

void GalaxyCollider::OnPress(Vec2 screenPos) {
    m_IsClickBown = true;
    m_ClickPos = Vec3(screenPos);
    if (m_OnClickDownCallback) m_OnClickDownCallback();
}

void GalaxyCollider::OnDrag(Vec2 screenPos) {
    // Measured from the press point, not from the last frame. Pressed at (100, 100), a finger at
    // (103, 104) is exactly 5 away and can still click; at (106, 100) it is 6 away and the click
    // is lost.
    if (!m_IsClickBown || Vec2::Distance(screenPos, m_ClickPos.XY()) <= DRAG_THRESHOLD) return;
    m_IsClickBown = false;
    // Runs as the drag starts, and once per press, because the flag is already cleared.
    if (m_OnDragEndCallback) m_OnDragEndCallback();
}

void GalaxyCollider::OnClickRelease() {
    // The flag stays: the next press sets it again.
    if (ClickIsAllowed() && m_OnClickUpCallback) m_OnClickUpCallback();
}

bool GalaxyCollider::ClickIsAllowed() const {
    if (TutorialFlowMgr::Instance().IsInStartTutorial() || TouchIsBlocked() || !m_IsClickBown) return false;
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance; galaxy && galaxy->IsZooming()) return false;
    // The lifting finger is still in the list, as OnUpdate has just read it: a plain tap counts 1,
    // a second finger makes 2.
    return Input::TouchCount() <= 1;
}

void GalaxyCollider::OnUpdate() {
    if (Input::TouchCount() == 0) {
        m_HoldsFinger = false;
        SleepUpdate(&NoFinger, 0);
        return;
    }
    const engine::Touch& finger = Input::TouchAt(0);
    if (finger.phase == TouchPhase::Began) {
        m_HoldsFinger = NodeUnderFinger() == GetNode();
        if (m_HoldsFinger) OnPress(finger.position);
        return;
    }
    if (!m_HoldsFinger) return;
    // Tested before the release, so a finger that jumps far in its last frame drops the click.
    OnDrag(finger.position);
    if (!finger.IsOver()) return;
    m_HoldsFinger = false;
    // A touch that finishes in another phase than Ended gives up the hold without a click.
    if (finger.phase == TouchPhase::Ended && NodeUnderFinger() == GetNode()) OnClickRelease();
}

REGISTER_COMPONENT(GalaxyCollider);
