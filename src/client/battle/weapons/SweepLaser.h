#pragma once

#include "client/battle/weapons/Weapon.h"
#include "platform/tween/Tween.h"

namespace weapon_kinds {

/// A boss's great beam: it stands at the first fire point and swings across the middle of its targets; when the swing
/// is over it strikes every target group at once, as a waiting weapon does, and goes back to the pool.
class SweepLaser : public Weapon {
public:
    /// The swing, from one side of the targets to the other.
    static constexpr float kSweepSeconds = 1.7f;
    /// How long the beam stays after its strike.
    static constexpr float kAfterglowSeconds = 0.3f;

    bool FireStart() override;
    void FireEnd(bool bEndByDead, bool bEndByTargetDead) override;
    void Pause() override {}
    void Resume() override {}
    int GetEffectType() const override { return SWEEP_LASER; }
    void SetupEffect(const ModuleEffect& effect) override;
    void CompleteAttack() override;
    /// The strike at the end of the swing.
    void WaitEnd();

    Ref<Node> m_PrefabMain;
    Ref<Node> BombEffectObj;
    float m_ShakeLens = 0;
    float m_HitedEffectTime = 0;

private:
    void PutAwayBeam();

    Ref<Node> m_ObjMain;
    engine::Tween m_Sequence;
};

}  // namespace weapon_kinds
