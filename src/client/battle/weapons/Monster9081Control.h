#pragma once

#include <vector>

#include "client/battle/weapons/MonsterControl.h"

namespace engine {
class Drawable;
}

/// The boss 9081: it smokes as it enters and attacks, fires attack A from where it stands at once, attack B from its
/// one gun and attack C from a row of them, and at its death its body burns out and bursts.
class Monster9081Control : public MonsterControl {
public:
    /// How strongly its body glows at rest.
    static constexpr float kStrength = 3;

    void Enter() override;
    void ForceIdle() override;
    void StartAtttackA() override;
    void StartAtttackC() override;

    // Animation events.
    void AniBEventShot();
    void AniCEventShot();
    void AniDeadEventStart();
    void AniDeadEventEnd();

    Ref<engine::Drawable> m_MonsterBody;
    Ref<Node> m_InstEnterSmoke;
    Ref<Node> m_InstAtk1Smoke;
    Ref<Node> m_InstAtk2Smoke;
    Ref<Node> m_InstAtk3Smoke;
    Ref<Node> m_Atk1ShotPt;
    std::vector<Ref<Node>> m_Atk3ShotPt;
    std::vector<Ref<Node>> m_Atk3Effect;
    Ref<engine::Animator> m_AniCtrlDeadColor;
    Ref<Node> m_InstDeadEffect;
    Ref<Node> m_InstDeadSmoke;

protected:
    void OnStarted() override;

private:
    void Rest();
    void SetStrength(float strength);

    FIELDS(m_MonsterBody, m_InstEnterSmoke, m_InstAtk1Smoke, m_InstAtk2Smoke, m_InstAtk3Smoke, m_Atk1ShotPt,
           m_Atk3ShotPt, m_Atk3Effect, m_AniCtrlDeadColor, m_InstDeadEffect, m_InstDeadSmoke);
};
