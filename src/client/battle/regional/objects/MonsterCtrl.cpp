/*
 * Connects the monster model's animation clips to the battle. The Play methods set animator
 * triggers, and the clips answer through MonsterEvent, whose actions SetUp binds to this
 * controller. The skill effect starts on the clip's emission event rather than when the skill is
 * triggered, while the attack effect starts at once. SetUp must run before the triggers and the
 * hit points are of use.
 */
#include "client/battle/regional/objects/MonsterCtrl.h"

#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(MonsterEvent, {"Play_Start", &MonsterEvent::Play_Start},
                   {"Start_Complete", &MonsterEvent::Start_Complete}, {"Play_Skill", &MonsterEvent::Play_Skill},
                   {"Emission_Skill_Effect", &MonsterEvent::Emission_Skill_Effect},
                   {"Skill_Complete", &MonsterEvent::Skill_Complete}, {"Play_Atk", &MonsterEvent::Play_Atk},
                   {"Emission_Atk_Effect", &MonsterEvent::Emission_Atk_Effect},
                   {"Atk_Complete", &MonsterEvent::Atk_Complete}, {"Play_Dead", &MonsterEvent::Play_Dead},
                   {"Show_Settle_UI", &MonsterEvent::Show_Settle_UI}, {"Dead_Complete", &MonsterEvent::Dead_Complete});
REGISTER_COMPONENT(MonsterCtrl);

void MonsterCtrl::SetUp(Ref<engine::Camera> mainCamera) {
    animator_ = GetNode()->FindInChildren<engine::Animator>(true);
    mainCamera_ = std::move(mainCamera);
    lookAtCamera_ = GetNode()->FindInChildren<engine::Camera>(true);
    const Vec3 centre = monsterCenter ? monsterCenter->Position() : GetNode()->Position();
    for (int i = 0; i < hitPointCount; ++i) {
        const Ref<Node> point = Node::Create("hit_point", GetNode());
        // The points are children of the monster's node and so move with it. With radius 2 they
        // lie 2 away from the centre, in random directions.
        point->SetPosition(centre + engine::Random::Global().OnSphere() * radius);
        hitPoints_.push_back(point);
    }
    monsterEvent_ = GetNode()->FindInChildren<MonsterEvent>(true);
    // A model without MonsterEvent still animates, but the end of its skill is not reported.
    if (!monsterEvent_) return;
    monsterEvent_->OnStartComplete = {this, &MonsterCtrl::OnStartComplete_};
    monsterEvent_->OnAtkComplete = {this, &MonsterCtrl::OnAtkComplete_};
    monsterEvent_->OnEmissionSkillEffect = {this, &MonsterCtrl::OnEmissionSkillEffect_};
    monsterEvent_->OnSkillComplete = {this, &MonsterCtrl::OnSkillComplete_};
}

Ref<Node> MonsterCtrl::GetHitPoint() const {
    // Before SetUp, or with a hitPointCount of 0, fire aims at the centre or, without one, at the
    // node itself.
    if (hitPoints_.empty()) return monsterCenter ? monsterCenter : GetNode();
    return hitPoints_.at(
        static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(hitPoints_.size()))));
}

void MonsterCtrl::Trigger(const char* name) {
    if (animator_) animator_->SetTrigger(name);
}

void MonsterCtrl::PlayStartAnim() {
    Trigger("start");
}

void MonsterCtrl::PlayIdleAnim() {
    Trigger("idle");
}

void MonsterCtrl::PlayAtkAnim() {
    Trigger("atk");
    if (atkFx) {
        // Switching off and on again restarts an effect that is still active from the last attack.
        atkFx->SetActive(false);
        atkFx->SetActive(true);
    }
}

void MonsterCtrl::PlaySkillAnim() {
    Trigger("skill");
    // Stays set until the clip's Skill_Complete event, so a skill clip has to carry that event.
    isPlaySkill_ = true;
}

void MonsterCtrl::PlayDeadAnim() {
    Trigger("dead");
    isPlayDead_ = true;
}

void MonsterCtrl::OnEmissionSkillEffect_() {
    if (!skillFx) return;
    if (emissionSkillPoint) skillFx->SetPosition(emissionSkillPoint->Position());
    skillFx->SetActive(false);
    skillFx->SetActive(true);
}

void MonsterCtrl::OnSkillComplete_() {
    // Cleared before the callback, so a listener that asks IsPlaySkill already gets false.
    isPlaySkill_ = false;
    if (OnSkillComplete) OnSkillComplete();
}
