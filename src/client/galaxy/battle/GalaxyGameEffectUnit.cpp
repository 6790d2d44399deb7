/*
 * Plays a formation's battle effects from the pool, keeping attack and hit effects in slots so
 * that repeated calls do not stack copies. Spawn fetches and starts an effect and adds it to the
 * shared manager, while the Play methods decide whether a new one is needed. SetUp has to run
 * first, since Spawn returns nothing without the parent node it stores.
 */
#include "client/galaxy/battle/GalaxyGameEffectUnit.h"

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/galaxy/battle/GalaxyEffectController.h"
#include "client/galaxy/battle/GalaxyGameEffectBase.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"

void GalaxyGameEffectUnit::SetUp() {
    m_CacheCurrTransform = GetNode();
}

bool GalaxyGameEffectUnit::IsRunning(const Ref<GalaxyEffectController>& effect) {
    // A held reference can outlast its run, so being non-null is not enough: the node must also be
    // active and playing.
    return effect && effect->GetNode()->IsActive() && effect->IsPlaying();
}

void GalaxyGameEffectUnit::Recover(Ref<GalaxyEffectController>& effect) {
    // An effect that has already stopped is not recovered again, but its slot is emptied either
    // way.
    if (IsRunning(effect)) effect->OnRecovery();
    effect = nullptr;
}

Ref<GalaxyEffectController> GalaxyGameEffectUnit::Spawn(std::string_view effectName,
                                                        GalaxyFormationEffectManager::EffectType effectType) {
    if (effectName.empty() || !m_CacheCurrTransform) return nullptr;
    const Ref<Node> node = ObjectPoolManager::Instance()->GetSceneNodeFromPool(
        engine::Concat(EFFECT_FOLDER_PATH, effectName), m_CacheCurrTransform, true);
    if (!node) return nullptr;
    GalaxyGameEffectBase::SetLookAtCtrl(node, m_CacheCameraTransform);
    const Ref<GalaxyEffectController> effect = node->GetComponent<GalaxyEffectController>();
    if (!effect) return nullptr;
    effect->Play();
    effect->SetEffectType(effectType);
    GalaxyFormationEffectManager::Instance().AddEffect(effectType, effect);
    return effect;
}

void GalaxyGameEffectUnit::PlayNormalAtk(std::string_view effectName) {
    if (effectName.empty() || IsRunning(m_NormalAtkCtrl)) return;
    m_NormalAtkCtrl = Spawn(effectName, GalaxyFormationEffectManager::ATTACK);
}

void GalaxyGameEffectUnit::PlayHeldHit(Ref<GalaxyEffectController>& held, Vec3 pos, std::string_view effectName) {
    if (effectName.empty()) return;
    // A running hit is kept even when another name is passed; the new name counts only once the
    // old effect has stopped.
    if (!IsRunning(held)) held = Spawn(effectName, GalaxyFormationEffectManager::HIT);
    if (held) held->GetNode()->SetPosition(pos);
}

void GalaxyGameEffectUnit::PlaySelfNormalHit(Vec3 pos, std::string_view effectName) {
    PlayHeldHit(m_SelfNormalHitCtrl, pos, effectName);
}

void GalaxyGameEffectUnit::PlayTargetNormalHit(Vec3 pos, std::string_view effectName) {
    PlayHeldHit(m_TargetNormalHitCtrl, pos, effectName);
}

void GalaxyGameEffectUnit::PlaySkill(Vec3 spawnPos, std::string_view effectName) {
    if (const Ref<GalaxyEffectController> effect = Spawn(effectName, GalaxyFormationEffectManager::MAIN)) {
        effect->GetNode()->SetPosition(spawnPos);
    }
}

void GalaxyGameEffectUnit::StopGameEffect() {
    Recover(m_NormalAtkCtrl);
    Recover(m_SelfNormalHitCtrl);
    Recover(m_TargetNormalHitCtrl);
    if (!m_CacheCurrTransform) return;
    // Skill effects have no slot, so they are found by searching the children. The loop variable
    // is a copy because Recover clears the reference it is given.
    for (Ref<GalaxyEffectController> effect : m_CacheCurrTransform->FindAllInChildren<GalaxyEffectController>()) {
        Recover(effect);
    }
}

REGISTER_COMPONENT(GalaxyGameEffectUnit);
