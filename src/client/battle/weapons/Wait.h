#pragma once

#include "client/battle/weapons/Weapon.h"
#include "platform/tween/Tween.h"

namespace weapon_kinds {

/// A weapon that charges at its fire point, waits, and then strikes every target group at once: the start when it is
/// fired, one hit after the wait, then the end.
class Wait : public Weapon {
public:
    bool FireStart() override;
    void FireEnd(bool bEndByDead, bool bEndByTargetDead) override;
    void Pause() override {}
    void Resume() override {}
    int GetEffectType() const override { return WAIT; }
    void SetupEffect(const ModuleEffect& effect) override;
    void CompleteAttack() override;

    Ref<Node> ChargeEffectObj;
    Ref<Node> BombEffectObj;
    int m_ShakeLens = 0;
    int m_WaitTime = 0;
    float m_ChargeEffectTime = 0;
    float m_HitedEffectTime = 0;

private:
    void Charge();
    void WaitEnd();

    engine::Tween m_Sequence;
};

}  // namespace weapon_kinds
