#pragma once

#include <vector>

#include "client/battle/weapons/MonsterControl.h"

/// The boss 9061: its body rises from an entry effect, its lights follow its moods, and its three attacks shoot from
/// its centre, its first barrel and its second. Its own timers run on real time.
class Monster9061Control : public MonsterControl {
public:
    static constexpr float kSelfEntrySeconds = 10;
    static constexpr float kAttackBSeconds = 12;
    static constexpr float kAttackCSeconds = 5;

    void Enter() override;
    void EnterEnd() override;
    void ForceIdle() override;
    void Dead() override;

    // Animation events.
    void AniAEventStart();
    void AniAEventShot();
    void AniBEventShot();
    void AniCEventShot();
    void ShowIdleLight();
    void HideIdleLight();
    void ShowLightA();
    void HideLightA();
    void ShowLightB();
    void HideLightB();
    void ShowLightC();
    void HideLightC();

    Ref<Node> MonsterBody;
    Ref<Node> PrefabEffectEnter;
    Ref<Node> PrefabEffectA;
    Ref<Node> PrefabEffectB;
    Ref<Node> PrefabEffectC;
    Ref<Node> PrefabEffectDead;
    std::vector<Ref<Node>> m_InstIdleEffect;
    std::vector<Ref<Node>> m_InstLightA;
    std::vector<Ref<Node>> m_InstLightB;
    std::vector<Ref<Node>> m_InstLightC;

protected:
    void OnStarted() override;

private:
    Task WaitEnter();
    Task EndAfter(float seconds, int attack);
    static void ShowAll(const std::vector<Ref<Node>>& objects, bool show);
    void DestroyFireEffects();

    Ref<Node> m_InstEnterEffect;
    Ref<Node> m_InstFireEffectA;
    Ref<Node> m_InstFireEffectB;
    Ref<Node> m_InstFireEffectC;

    FIELDS(MonsterBody, PrefabEffectEnter, PrefabEffectA, PrefabEffectB, PrefabEffectC, PrefabEffectDead,
           m_InstIdleEffect, m_InstLightA, m_InstLightB, m_InstLightC);
};
