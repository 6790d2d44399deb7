#pragma once

#include <vector>

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

/// Turns the monster model's animation events into actions. The clips call these methods by name.
class MonsterEvent : public engine::Component {
public:
    void Play_Start() { Run(OnPlayStart); }
    void Start_Complete() { Run(OnStartComplete); }
    void Play_Skill() { Run(OnPlaySkill); }
    void Emission_Skill_Effect() { Run(OnEmissionSkillEffect); }
    void Skill_Complete() { Run(OnSkillComplete); }
    void Play_Atk() { Run(OnPlayAtk); }
    void Emission_Atk_Effect() { Run(OnEmissionAtkEffect); }
    void Atk_Complete() { Run(OnAtkComplete); }
    void Play_Dead() { Run(OnPlayDead); }
    void Show_Settle_UI() { Run(OnShowSettleUI); }
    void Dead_Complete() { Run(OnDeadComplete); }

    Action<> OnPlayStart, OnStartComplete, OnPlaySkill, OnEmissionSkillEffect, OnSkillComplete, OnPlayAtk,
        OnEmissionAtkEffect, OnAtkComplete, OnPlayDead, OnShowSettleUI, OnDeadComplete;

private:
    static void Run(const Action<>& action) {
        if (action) action();
    }
};

/// Drives the monster boss's model: its animations by trigger, its attack and skill effects, and the points on a
/// sphere round its centre that incoming fire aims at.
class MonsterCtrl : public engine::Component {
public:
    void SetUp(Ref<engine::Camera> mainCamera);
    /// One of the hit points at random; it needs at least one.
    Ref<Node> GetHitPoint() const;
    void PlayStartAnim();
    void PlayIdleAnim();
    void PlayAtkAnim();
    void PlaySkillAnim();
    void PlayDeadAnim();
    bool IsPlaySkill() const { return isPlaySkill_; }
    bool IsPlayEnter() const { return isPlayEnter_; }
    bool IsPlayDead() const { return isPlayDead_; }
    const std::vector<Ref<Node>>& HitPoints() const { return hitPoints_; }

    Ref<Node> monsterCenter;
    float radius = 1;
    int hitPointCount = 1;
    Ref<Node> emissionAtkPoint;
    Ref<Node> emissionSkillPoint;
    Ref<Node> atkFx;
    Ref<Node> skillFx;
    /// Run when the skill animation ends.
    Action<> OnSkillComplete;

private:
    void Trigger(const char* name);
    void OnStartComplete_() {}
    void OnAtkComplete_() {}
    void OnEmissionSkillEffect_();
    void OnSkillComplete_();

    Ref<engine::Animator> animator_;
    Ref<engine::Camera> mainCamera_;
    Ref<engine::Camera> lookAtCamera_;
    Ref<MonsterEvent> monsterEvent_;
    std::vector<Ref<Node>> hitPoints_;
    bool isPlaySkill_ = false;
    bool isPlayEnter_ = false;
    bool isPlayDead_ = false;

    FIELDS(monsterCenter, radius, hitPointCount, emissionAtkPoint, emissionSkillPoint, atkFx, skillFx);
};
