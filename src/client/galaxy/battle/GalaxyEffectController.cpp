/*
 * Runs an effect through delay, display and recovery by adding up frame time. SetUp must come
 * first, as it gathers the content node and the tweeners that Play uses. Play raises the galaxy's
 * particle count, and OnRecovery lowers it and takes the effect out of its budget list.
 */
#include "client/galaxy/battle/GalaxyEffectController.h"

#include "client/galaxy/GalaxyMain.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/tweeners/Tweener.h"

void GalaxyEffectController::SetUp() {
    m_ContentObj = GetNode()->Find<Node>("Content");
    if (m_ContentObj) m_ContentObj->SetActive(false);
    m_Tweeners = GetNode()->FindAllInChildren<ui::Tweener>(true);
    for (const Ref<ui::Tweener>& tweener : m_Tweeners) tweener->SetEnabled(false);
    m_IsPlay = true;
    m_CurrTime = 0;
    m_CurrDelayTime = 0;
}

void GalaxyEffectController::Play() {
    m_IsPlay = true;
    m_CurrTime = 0;
    m_CurrDelayTime = 0;
    m_IsDelay = m_Delay != 0;
    if (m_ContentObj) m_ContentObj->SetActive(!m_IsDelay);
    for (const Ref<ui::Tweener>& tweener : m_Tweeners) {
        if (tweener) tweener->Replay(true);
    }
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) ++galaxy->m_ParticleCount;
}

void GalaxyEffectController::OnUpdate() {
    if (!m_IsPlay || m_Loop) return;
    if (m_IsDelay) {
        // The frame that ends the delay shows the content and returns, so the duration starts from
        // zero on the next frame and the delay never eats into it.
        if (m_CurrDelayTime >= m_Delay) {
            m_IsDelay = false;
            if (m_ContentObj) m_ContentObj->SetActive(true);
        } else {
            m_CurrDelayTime += Time::Delta();
        }
        return;
    }
    // With a duration of 1 and frames of 0.25 s, four frames count and the fifth recovers the
    // effect.
    if (m_CurrTime >= m_Duration) {
        m_IsPlay = false;
        OnRecovery();
    } else {
        m_CurrTime += Time::Delta();
    }
}

void GalaxyEffectController::OnRecovery() {
    // Only a shown effect goes back, so that one recovered by its owner and by itself is parked once.
    if (!GetNode()->IsActive()) return;
    m_IsPlay = false;
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) --galaxy->m_ParticleCount;
    // The list entry goes before the object is handed to its pool, so a parked effect takes no
    // place in the budget.
    GalaxyFormationEffectManager::Instance().RemoveEffect(m_CurrEffectType, this);
    OnRecoveryObject();
}

REGISTER_COMPONENT(GalaxyEffectController);
