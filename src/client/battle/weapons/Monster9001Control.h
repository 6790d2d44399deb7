#pragma once

#include "client/battle/weapons/MonsterControl.h"

/// The boss 9001: attack A charges a beam at its jaw that sweeps across our fleet, attack B fires from its back slot
/// while its colours change, attack C bursts from its body; its death effect comes from a slot of its own.
class Monster9001Control : public MonsterControl {
public:
    /// The sweep of attack A's beam: from one side of our fleet's middle to the other, after the charge has stood.
    static constexpr float kSweepFrom = -35;
    static constexpr float kSweepTo = 35;
    static constexpr float kSweepDelay = 5.2f;
    static constexpr float kSweepSeconds = 0.75f;

    void ForceIdle() override;

    // Animation events.
    void AniAEventCharge();
    void AniBEventCharge();
    void AniBEventShot();
    void AniCEventShot();
    void AniDeadEventEffectStart();
    void AniDeadEventEffectEnd();

    Ref<Node> PrefabEffectA;
    Ref<Node> PrefabEffectA2;
    Ref<Node> PrefabEffectB;
    Ref<Node> PrefabEffectC;
    Ref<Node> PrefabEffectDead;
    Ref<engine::Animator> AnimatorColor;
    float LaserAngle = 0;

private:
    void OnFrame() override;

    Ref<Node> m_InstFireEffectA;
    Ref<Node> m_InstFireEffectA2;
    Ref<Node> m_InstFireEffectB;
    Ref<Node> m_InstFireEffectC;
    Ref<Node> m_InstFireEffect;

    FIELDS(PrefabEffectA, PrefabEffectA2, PrefabEffectB, PrefabEffectC, PrefabEffectDead, AnimatorColor);
};
