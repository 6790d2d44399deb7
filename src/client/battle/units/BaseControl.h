#pragma once

#include "client/battle/weapons/MonsterControl.h"
#include "platform/tween/Tween.h"

/// The defender's base in the battle replay: it idles, turns its gun to our fleet to shoot, and when destroyed shows
/// its death effect and vanishes a while later. Put to idle again, it is whole at once.
class BaseControl : public MonsterControl {
public:
    /// How long after its destruction the base vanishes, and how long its death effect stays.
    static constexpr float kVanishSeconds = 8;
    static constexpr float kDeathEffectSeconds = 15;

    void ForceIdle() override;
    void StartAtttackA() override;
    void Dead() override;

    Ref<Node> m_BaseRendererRoot;
    Ref<Node> m_WeaponEffectRoot;
    Ref<Node> m_WeaponEffect1;
    Ref<Node> m_PrefabWeaponEffectDead;

private:
    void Vanish();

    Ref<Node> m_DeadEffect;
    engine::Tween m_PendingHide;

    FIELDS(m_BaseRendererRoot, m_WeaponEffectRoot, m_WeaponEffect1, m_PrefabWeaponEffectDead);
};
