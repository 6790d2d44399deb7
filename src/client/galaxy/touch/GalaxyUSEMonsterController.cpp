/*
 * Passes a monster's state changes to the animator on its own node. Each command looks the
 * animator up first and does nothing without one. Attack and Idle switch one lasting flag, while
 * appearance and death are triggers.
 */
#include "client/galaxy/touch/GalaxyUSEMonsterController.h"

#include "client/galaxy/marches/GalaxyShipUnitController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentType.h"

bool GalaxyUSEMonsterController::FindAnimator() {
    m_Animator = GetNode()->GetComponent<engine::Animator>();
    return static_cast<bool>(m_Animator);
}

void GalaxyUSEMonsterController::OnStarted() {
    if (FindAnimator()) m_Animator->SetFlag(STR_BOOL_BIDLE, true);
}

void GalaxyUSEMonsterController::PlayStartAnim() {
    if (FindAnimator()) m_Animator->SetTrigger(STR_TRIGGER_START);
}

void GalaxyUSEMonsterController::Attack() {
    if (FindAnimator()) m_Animator->SetFlag(STR_BOOL_BIDLE, false);
}

void GalaxyUSEMonsterController::Idle() {
    if (FindAnimator()) m_Animator->SetFlag(STR_BOOL_BIDLE, true);
}

void GalaxyUSEMonsterController::Die() {
    if (!FindAnimator()) return;
    // The reset covers the dead trigger as well, so it has to come before the line that sets it;
    // the other way round it would take the death back.
    ResetAllTrigger();
    m_Animator->SetTrigger(STR_TRIGGER_DEAD);
}

void GalaxyUSEMonsterController::ResetAllTrigger() {
    if (!FindAnimator()) return;
    for (const char* trigger :
         {STR_TRIGGER_START, STR_TRIGGER_IDLE, STR_TRIGGER_ATK, STR_TRIGGER_SKILL, STR_TRIGGER_DEAD}) {
        m_Animator->ResetTrigger(trigger);
    }
}

void GalaxyUSEMonsterController::DeadFinish() {
    if (const Ref<GalaxyShipUnitController> unit = GetNode()->FindInParents<GalaxyShipUnitController>()) {
        unit->RecoveryObject();
    }
}

// The death clip finds the method by this text, so the two must stay the same.
REGISTER_COMPONENT(GalaxyUSEMonsterController, {"DeadFinish", &GalaxyUSEMonsterController::DeadFinish});
