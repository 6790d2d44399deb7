#include "client/battle/camera/BattleTouch2.h"

#include <algorithm>

#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleOnUnitClick.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"

REGISTER_COMPONENT(BattleTouch2);

using engine::Input;

void BattleTouch2::OnCreated() {
    Instance = this;
}

void BattleTouch2::OnDestroyed() {
    if (Instance.Get() == this) Instance = nullptr;
}

std::pair<Vec3, Vec3> BattleTouch2::FreePlacement(bool mine, bool home) const {
    if (mine && home) return {FreeCam_Home_Orig_Pos_Mine, FreeCam_Home_Orig_Angle_Mine};
    if (mine) return {FreeCam_Orig_Pos_Mine, FreeCam_Orig_Angle_Mine};
    return {FreeCam_Orig_Pos_Enemy, FreeCam_Orig_Angle_Enemy};
}

void BattleTouch2::SetCurrCamera(const Ref<Node>& rig, const Ref<Node>& refTarget) {
    m_CamTransform = rig;
    m_RefTarget = refTarget;
}

void BattleTouch2::OnFrame() {
    if (Input::TouchCount() >= 1) FollowTap(Input::TouchAt(0));
    if (!m_CamTransform || !m_CamTransform->IsActiveInHierarchy() || m_RefTarget) return;
    if (const float wheel = Input::Wheel(); wheel != 0 && !ui::Events::IsPointerOverUi()) {
        Input::ClaimWheel();
        Tilt(wheel);
    }
    if (Input::TouchCount() != 1) return;
    const engine::Touch& touch = Input::TouchAt(0);
    if (!touch.fromWheel && !m_TouchOverHud && touch.phase == engine::TouchPhase::Moved) Pan(touch.delta);
}

void BattleTouch2::FollowTap(const engine::Touch& touch) {
    constexpr float kTapSlop = 5;
    if (touch.fromWheel) return;
    if (touch.phase == engine::TouchPhase::Began) {
        m_TouchOverHud = ui::Events::IsPointerOverUi();
        m_DownPos = touch.position;
        m_IsTap = !m_TouchOverHud;
        return;
    }
    if (Vec2::Distance(touch.position, m_DownPos) > kTapSlop) m_IsTap = false;
    if (touch.phase != engine::TouchPhase::Ended || !m_IsTap || !CameraControl::CurrentCamera) return;
    m_IsTap = false;
    const Maybe<engine::RayHit> hit = engine::CastRay(CameraControl::CurrentCamera->ScreenRay(touch.position));
    if (!hit || !hit->node) return;
    if (const Ref<BattleOnUnitClick> unit = hit->node->GetComponent<BattleOnUnitClick>())
        unit->OnTapped(Input::TouchCount());
}

void BattleTouch2::Pan(Vec2 delta) {
    // Along the ground, whatever the pitch: right and forward flattened to the horizontal.
    Vec3 right = m_CamTransform->Right();
    Vec3 forward = m_CamTransform->Forward();
    right.y = 0;
    forward.y = 0;
    const Vec3 move = (right.Normalized() * -delta.x + forward.Normalized() * -delta.y) * m_PanPerPixel;
    m_CamTransform->SetPosition(m_CamTransform->Position() + move);
}

void BattleTouch2::Tilt(float notches) {
    Vec3 angles = m_CamTransform->LocalEuler();
    const float pitch = angles.x > 180 ? angles.x - 360 : angles.x;
    angles.x = std::clamp(pitch - notches * m_TiltPerNotch, m_CameraAngleRestrict.min, m_CameraAngleRestrict.Max);
    m_CamTransform->SetLocalEuler(angles);
}
