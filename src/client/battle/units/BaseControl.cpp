/*
 * Takes a base through idling, shooting and destruction. Dead starts a death effect and a delayed
 * Vanish, and ForceIdle takes both back through m_DeadEffect and m_PendingHide. The model is only
 * hidden, so it can be shown again.
 */
#include "client/battle/units/BaseControl.h"

#include "platform/animation/Animator.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BaseControl);

void BaseControl::ForceIdle() {
    // A base reset before it vanished stays: the hide still waiting from its destruction is called off.
    m_PendingHide.Kill();
    if (m_DeadEffect) m_DeadEffect->Destroy();
    m_DeadEffect = nullptr;
    if (m_BaseRendererRoot) m_BaseRendererRoot->SetActive(true);
    if (m_WeaponEffect1) m_WeaponEffect1->SetActive(false);
}

void BaseControl::StartAtttackA() {
    if (m_GetMidPosFunc && m_WeaponEffectRoot && m_WeaponEffect1) {
        const Vec3 along = (m_GetMidPosFunc(true) - m_WeaponEffect1->Position()).Normalized();
        // With no direction to aim along, the gun keeps its last rotation.
        if (along.Length() > 0) m_WeaponEffectRoot->SetRotation(Quat::LookRotation(along));
    }
    if (!m_WeaponEffect1) return;
    m_WeaponEffect1->SetActive(true);
    if (const Ref<engine::Animator> animator = m_WeaponEffect1->FindInChildren<engine::Animator>())
        animator->SetTrigger("Shot");
    m_CBAtkShot({m_WeaponEffect1});
}

void BaseControl::Dead() {
    if (const Ref<engine::Animator> animator = GetNode()->FindInChildren<engine::Animator>())
        animator->SetTrigger("dead");
    if (m_PrefabWeaponEffectDead) {
        // The effect of an earlier death makes way for the new one.
        if (m_DeadEffect) m_DeadEffect->Destroy();
        m_DeadEffect = m_PrefabWeaponEffectDead->Clone(GetNode()->Parent());
        m_DeadEffect->SetPosition(GetNode()->Position());
        m_DeadEffect->SetActive(true);
        m_DeadEffect->Destroy(kDeathEffectSeconds);
    }
    if (m_WeaponEffect1) m_WeaponEffect1->SetActive(false);
    // The wait starts over: a second death 3 s after the first hides the base at 11 s, not at 8 s.
    m_PendingHide.Kill();
    m_PendingHide = engine::Tween::After(kVanishSeconds, {this, &BaseControl::Vanish});
}

void BaseControl::Vanish() {
    if (m_BaseRendererRoot) m_BaseRendererRoot->SetActive(false);
}
