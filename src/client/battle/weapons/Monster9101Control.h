#pragma once

#include <array>
#include <string_view>

#include "client/battle/weapons/MonsterControl.h"

/// The boss 9101: a long body whose attack A fires from a point held out before its core, attack B from its core
/// under a circle of light, and attack C from six of its bones at once, each lit as it fires.
class Monster9101Control : public MonsterControl {
public:
    static constexpr std::array<std::string_view, 6> NodePath{
        "Bone_zhixin/Bone003/Bone001/Bone122/Bone123", "Bone_zhixin/Bone003/Bone001/Bone176",
        "Bone_zhixin/Bone003/Bone001/Bone162/Bone163", "Bone_zhixin/Bone003/Bone070/Bone071/Bone072",
        "Bone_zhixin/Bone003/Bone089/Bone090",         "Bone_zhixin/Bone003/Bone001/Bone179/Bone180"};

    void Enter() override;
    void ForceIdle() override;
    void StartAtttackC() override;

    // Animation events.
    void AniAEventCharge();
    void AniAEventShot();
    void AniBEventLight();
    void AniBEventShot();
    void AniDeadEventEffect();

    Ref<Node> PrefabFireEffect;
    Ref<Node> PrefabLightEffect;
    Ref<Node> PrefabCircleEffect;
    Ref<Node> PrefabDeadEffect;
    Ref<Node> EnterEffect;
    Ref<engine::Animator> DeadEffectAnimator;

private:
    Task ShowEnterEffect();

    Ref<Node> m_EventAShotPoint;
    Ref<Node> m_InstFireEffectA;
    Ref<Node> m_InstFireEffectB;

    FIELDS(PrefabFireEffect, PrefabLightEffect, PrefabCircleEffect, PrefabDeadEffect, EnterEffect, DeadEffectAnimator);
};
