#pragma once

#include <vector>

#include "client/content/pooling/ObjectPoolBase.h"
#include "client/galaxy/battle/GalaxyFormationEffectManager.h"

namespace ui {
class Tweener;
}

/// The timed effect behind every effect that a designer effect row names: it waits its delay with its "Content" child
/// hidden, shows it, runs for its duration and goes back to its pool. A looping one runs until its owner recovers it.
/// While it runs it stands in the budget list of its effect type.
class GalaxyEffectController : public ObjectPoolBase {
public:
    void SetUp() override;
    /// Starts it, or starts it again from its delay.
    void Play();
    /// The budget list that holds it; the caller adds it there.
    void SetEffectType(GalaxyFormationEffectManager::EffectType effectType) { m_CurrEffectType = effectType; }
    GalaxyFormationEffectManager::EffectType EffectType() const { return m_CurrEffectType; }
    /// Ends it and gives it back to its pool.
    void OnRecovery();

    bool IsPlaying() const { return m_IsPlay; }
    bool IsDelaying() const { return m_IsDelay; }
    bool IsLoop() const { return m_Loop; }

private:
    void OnUpdate() override;

    bool m_Loop = false;
    float m_Delay = 0;
    float m_Duration = 1;
    bool m_IsPlay = false;
    bool m_IsDelay = false;
    float m_CurrTime = 0;
    float m_CurrDelayTime = 0;
    std::vector<Ref<ui::Tweener>> m_Tweeners;
    Ref<Node> m_ContentObj;
    GalaxyFormationEffectManager::EffectType m_CurrEffectType = GalaxyFormationEffectManager::NONE;

    FIELDS(m_Loop, m_Delay, m_Duration);
};
