/*
 * Switches a boss's smoke, effect and body nodes on and off around the base class's animation
 * triggers; it works on nodes it is given and makes none. Rest is the part of the reset that the
 * start and ForceIdle share. Attack A shoots as it starts, B and C when their animation events
 * arrive. At death the first event runs the colour animator, and the second stops it, restores the
 * glow and swaps the body for the burst.
 */
#include "client/battle/weapons/Monster9081Control.h"

#include "platform/animation/Animator.h"
#include "platform/render/Drawable.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Monster9081Control, {"AniBEventShot", &Monster9081Control::AniBEventShot},
                   {"AniCEventShot", &Monster9081Control::AniCEventShot},
                   {"AniDeadEventStart", &Monster9081Control::AniDeadEventStart},
                   {"AniDeadEventEnd", &Monster9081Control::AniDeadEventEnd});

namespace {

void ShowIfPresent(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

void ShowAll(const std::vector<Ref<Node>>& nodes, bool show) {
    for (const Ref<Node>& node : nodes) ShowIfPresent(node, show);
}

}  // namespace

// A body with fewer than two materials has none at index 1 and is left alone.
void Monster9081Control::SetStrength(float strength) {
    // The glow is the body's second material, which is this boss's own copy.
    if (m_MonsterBody && m_MonsterBody->MaterialCount() > 1)
        if (const Ref<engine::Material> glow = m_MonsterBody->OwnMaterial(1)) glow->SetFloat("_strength", strength);
}

void Monster9081Control::Rest() {
    ShowIfPresent(m_InstDeadEffect, false);
    ShowIfPresent(m_InstDeadSmoke, false);
    ShowAll(m_Atk3Effect, false);
    // Disabled before the strength is written, so that an animator still running can't write over
    // it.
    if (m_AniCtrlDeadColor) m_AniCtrlDeadColor->SetEnabled(false);
    SetStrength(kStrength);
}

void Monster9081Control::OnStarted() {
    MonsterControl::OnStarted();
    ShowIfPresent(m_InstEnterSmoke, false);
    for (const Ref<Node>& smoke : {m_InstAtk1Smoke, m_InstAtk2Smoke, m_InstAtk3Smoke}) ShowIfPresent(smoke, false);
    Rest();
}

void Monster9081Control::ForceIdle() {
    ShowIfPresent(m_InstEnterSmoke, false);
    for (const Ref<Node>& smoke : {m_InstAtk1Smoke, m_InstAtk2Smoke, m_InstAtk3Smoke}) ShowIfPresent(smoke, false);
    // Undoes AniDeadEventEnd, which hides the body.
    if (m_MonsterBody) m_MonsterBody->GetNode()->SetActive(true);
    Rest();
    MonsterControl::ForceIdle();
}

void Monster9081Control::Enter() {
    ShowIfPresent(m_InstEnterSmoke, true);
    MonsterControl::Enter();
}

void Monster9081Control::StartAtttackA() {
    ShowIfPresent(m_InstAtk1Smoke, true);
    MonsterControl::StartAtttackA();
    // Attack A has no moment of its own: it shoots from where the boss stands as it begins.
    Shot({GetNode()});
}

void Monster9081Control::AniBEventShot() {
    Shot(m_Atk1ShotPt ? std::vector<Ref<Node>>{m_Atk1ShotPt} : std::vector<Ref<Node>>{});
    ShowIfPresent(m_InstAtk2Smoke, true);
}

void Monster9081Control::StartAtttackC() {
    // The effects stay on after a shot, so those of an earlier attack C are cleared before the
    // next.
    ShowAll(m_Atk3Effect, false);
    ShowIfPresent(m_InstAtk3Smoke, true);
    MonsterControl::StartAtttackC();
}

void Monster9081Control::AniCEventShot() {
    ShowAll(m_Atk3Effect, true);
    Shot(m_Atk3ShotPt);
    // Attack C's smoke goes with its shot, while those of A and B stay until ForceIdle.
    ShowIfPresent(m_InstAtk3Smoke, false);
}

void Monster9081Control::AniDeadEventStart() {
    if (m_AniCtrlDeadColor) {
        // Rest leaves this animator disabled, so it is enabled before it gets its trigger.
        m_AniCtrlDeadColor->SetEnabled(true);
        m_AniCtrlDeadColor->SetTrigger("run");
    }
    ShowIfPresent(m_InstDeadSmoke, true);
}

void Monster9081Control::AniDeadEventEnd() {
    if (m_AniCtrlDeadColor) m_AniCtrlDeadColor->SetEnabled(false);
    SetStrength(kStrength);
    if (m_MonsterBody) m_MonsterBody->GetNode()->SetActive(false);
    ShowIfPresent(m_InstDeadEffect, true);
    if (m_InstDeadEffect)
        if (const Ref<engine::Animator> burst = m_InstDeadEffect->GetComponent<engine::Animator>())
            burst->SetTrigger("run");
}
