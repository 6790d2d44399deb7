/*
 * Holds three small components for effects in battle: one hides a projectile after its hit and
 * hands it back, one keeps an effect on a node, and one fits an impact to the size of a ship. Only
 * BulletHide has an order to respect: OnHit starts a timer, which leads to RecycleSelf, then
 * Reset, then the m_OnHide callback.
 */
#include "client/battle/weapons/EffectScripts.h"

#include "client/battle/units/ShipSpecPoint.h"
#include "client/startup/helpers/Extension.h"
#include "platform/base/Checked.h"
#include "platform/render/effects/Particles.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BulletHide);
REGISTER_COMPONENT(FollowTarget);
REGISTER_COMPONENT(BuffEffect);

void BulletHide::Reset() {
    m_IsWork = false;
    for (const Ref<Node>& part : m_HideObjOnHit) {
        if (part) part->SetActive(true);
    }
}

void BulletHide::OnHit() {
    for (const Ref<Node>& part : m_HideObjOnHit) {
        if (part) part->SetActive(false);
    }
    for (const Ref<engine::Particles>& particles : GetNode()->FindAllInChildren<engine::Particles>()) particles->Stop();
    m_IsWork = true;
    // A second hit during the wait restarts the timer, so the projectile is handed back once and
    // not twice.
    HideSeq.Kill();
    HideSeq = engine::Tween::After(m_RecycleTime, {this, &BulletHide::RecycleSelf});
}

void BulletHide::RecycleSelf() {
    m_IsWork = false;
    // The hidden parts are shown again before the callback, so whoever takes the node gets it
    // complete.
    Reset();
    m_OnHide(GetNode());
}

// Stops a pending timer, so a projectile switched off early does not report itself later.
void BulletHide::OnDisabled() {
    if (m_IsWork) HideSeq.Kill();
}

void FollowTarget::OnFrame() {
    if (!m_Target) return;
    GetNode()->SetPosition(m_Target->Position());
    if (!m_Target->IsActiveInHierarchy()) GetNode()->SetActive(false);
}

void BuffEffect::OnEnabled() {
    Extension::ReTween(GetNode(), false, 0);
}

void BuffEffect::SetSize(const Ref<Node>& target) {
    constexpr int kLargestVariant = 2;
    constexpr float kLargestScale = 4;
    int chosen = 0;
    float factor = 1;
    if (const Ref<ShipSpecPoint> anchors = target ? target->FindInChildren<ShipSpecPoint>() : nullptr) {
        // A ship scale of 1, 2 or 3 picks variant 0, 1 or 2 at normal size. A scale of 4 or more
        // uses variant 2 enlarged four times. Without anchors the first variant is shown unscaled.
        const int size = engine::ToInt(anchors->m_ShipScale) - 1;
        chosen = size < 3 ? size : kLargestVariant;
        factor = size < 3 ? 1 : kLargestScale;
    }
    for (size_t index = 0; index < m_Objects.size(); ++index) {
        if (!m_Objects[index]) continue;
        const bool shown = static_cast<int>(index) == chosen;
        m_Objects[index]->SetActive(shown);
        if (shown) m_Objects[index]->SetLocalPosition({});
    }
    GetNode()->SetLocalScale(factor);
}
