/*
 * Turns calls to enter, attack and die into animator triggers, and gives the derived bosses their
 * helpers for shots and effects. Shots go to the callback in m_CBAtkShot, which ForceIdle drops,
 * so it must be bound again before a later attack can shoot. Without an animator the triggers do
 * nothing.
 */
#include "client/battle/weapons/MonsterControl.h"

#include "platform/animation/Animator.h"
#include "platform/base/Maybe.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(MonsterControl);

namespace {

constexpr const char* kAttackTriggers[] = {"atk_a", "atk_b", "atk_c", "atk_a_end", "atk_b_end", "atk_c_end"};

}  // namespace

MonsterControl::MonsterControl() : m_EffectID{1001, 2001, 3001} {}

void MonsterControl::OnStarted() {
    m_Animator = GetComponent<engine::Animator>();
}

void MonsterControl::SetTrigger(const std::string& trigger) {
    if (m_Animator) m_Animator->SetTrigger(trigger);
}

void MonsterControl::Enter() {
    SetTrigger("enter");
}

void MonsterControl::ForceIdle() {
    SetTrigger("idle");
    if (m_TempCamTrans) m_TempCamTrans->Destroy();
    m_TempCamTrans = nullptr;
    StopAllTasks();
    CancelAllCalls();
    m_CBAtkShot = nullptr;
    if (!m_Animator) return;
    // A trigger stays set until a transition uses it, so one left over could start or end an
    // attack after the return to idle.
    for (const char* trigger : kAttackTriggers) m_Animator->ResetTrigger(trigger);
}

void MonsterControl::StartAtttackA() {
    SetTrigger("atk_a");
}

void MonsterControl::EndAtttackA() {
    SetTrigger("atk_a_end");
}

void MonsterControl::StartAtttackB() {
    SetTrigger("atk_b");
}

void MonsterControl::EndAtttackB() {
    SetTrigger("atk_b_end");
}

void MonsterControl::StartAtttackC() {
    SetTrigger("atk_c");
}

void MonsterControl::EndAtttackC() {
    SetTrigger("atk_c_end");
}

void MonsterControl::Dead() {
    SetTrigger("dead");
}

Ref<Node> MonsterControl::GetCamObjInstance() {
    if (!m_IntroCamObj) return nullptr;
    m_TempCamTrans = m_IntroCamObj->Clone();
    m_TempCamTrans->SetActive(true);
    return m_TempCamTrans;
}

void MonsterControl::Pause() {
    // Only the animation halts; waiting tasks are not touched here.
    if (m_Animator) m_Animator->speed = 0;
}

void MonsterControl::Resume() {
    if (m_Animator) m_Animator->speed = 1;
}

void MonsterControl::Shot(std::vector<Ref<Node>> firePoints) {
    if (m_CBAtkShot) m_CBAtkShot(std::move(firePoints));
}

Maybe<Vec3> MonsterControl::OurMiddle() {
    if (!m_GetMidPosFunc) return {};
    return m_GetMidPosFunc(true);
}

Ref<Node> MonsterControl::MakeEffect(const Ref<Node>& prefab, const Ref<Node>& parent, Vec3 at, Vec3 forward,
                                     float life) {
    if (!prefab) return nullptr;
    const Ref<Node> effect = prefab->Clone(parent);
    effect->SetPosition(at);
    // A zero direction gives no rotation, so the clone keeps the one it has.
    if (forward.Length() > 0) effect->SetRotation(Quat::LookRotation(forward));
    // Replaces whatever local scale the template had.
    effect->SetLocalScale(1);
    effect->SetActive(true);
    if (life > 0) effect->Destroy(life);
    return effect;
}

// Takes the handle by reference and clears it, so a second call does nothing.
void MonsterControl::DestroyEffect(Ref<Node>& effect) {
    if (effect) effect->Destroy();
    effect = nullptr;
}
