/*
 * Passes the events of an entry animation on: start and end go to the target boss, the fades to
 * the battle HUD, with the same duration both ways. A missing boss or HUD is skipped.
 */
#include "client/battle/weapons/MonsterEnterEvent.h"

#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/weapons/MonsterControl.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(MonsterEnterEvent, {"EventEnterStart", &MonsterEnterEvent::EventEnterStart},
                   {"EventEnterEnd", &MonsterEnterEvent::EventEnterEnd},
                   {"EventEnterFadeOut", &MonsterEnterEvent::EventEnterFadeOut},
                   {"EventEnterFadeIn", &MonsterEnterEvent::EventEnterFadeIn});

void MonsterEnterEvent::EventEnterStart() {
    if (m_TargetMonster) m_TargetMonster->Enter();
}

void MonsterEnterEvent::EventEnterEnd() {
    if (m_TargetMonster) m_TargetMonster->EnterEnd();
    // Set even without a target, so the end of the entry is marked either way.
    m_IsEnd = true;
}

void MonsterEnterEvent::EventEnterFadeOut() {
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->PlayFadeOut(m_FadeMs);
}

void MonsterEnterEvent::EventEnterFadeIn() {
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->PlayFadeIn(m_FadeMs);
}
