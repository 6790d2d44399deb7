/*
 * Moves nodes each frame by their place relative to a target: a ship swings its back to it and
 * closes in backwards, while an effect is simply turned away at once.
 */
#include "client/battle/replay/BattleLookAtTarget.h"

#include <algorithm>

#include "client/battle/camera/CamAttackBaseSetting.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BattleLookAtTarget);
REGISTER_COMPONENT(BattleConnectLine);

namespace {

constexpr float kBank = 20;
constexpr float kStill = 0.001f;

float Signed(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void BattleLookAtTarget::OnFrame() {
    if (!target || !mTrans) return;
    const float delta = Time::Delta();
    dir = mTrans->Position() - target->Position();
    mag = dir.Length();
    if (mag > kStill) {
        const Quat now = mTrans->Rotation();
        // The clamp keeps a long frame from turning past the wanted direction.
        const Quat turned = Quat::Slerp(now, Quat::LookRotation(dir), std::clamp(speed * delta, 0.0f, 1.0f));
        Vec3 angles = turned.ToEuler();
        // Yaw is compared as a signed angle, so a turn from 350 to 5 reads as -10 to 5 and banks
        // by +20.
        angles.z = Signed(angles.y) > Signed(now.ToEuler().y) ? kBank : -kBank;
        mTrans->SetEuler(angles);
    }
    // Its forward points away from the target, so going backwards closes in.
    const float moveSpeed = CamAttackBaseSetting::Instance ? CamAttackBaseSetting::Instance->Ship_Move_Speed : 0;
    mTrans->SetPosition(mTrans->Position() - mTrans->Forward() * (speed * moveSpeed * delta));
}

void BattleConnectLine::OnFrame() {
    if (!m_Target) return;
    const Vec3 here = GetNode()->Position();
    GetNode()->LookAt(here + (here - m_Target->Position()));
}
