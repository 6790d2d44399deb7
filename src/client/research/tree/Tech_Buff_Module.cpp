/*
 * Controls one buff line: its texts start empty, and its two marks are switched so that one
 * replaces the other.
 */
#include "client/research/tree/Tech_Buff_Module.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Tech_Buff_Module);

void Tech_Buff_Module::OnCreated() {
    if (BuffName) BuffName->SetText("");
    if (BuffText) BuffText->SetText("");
}

void Tech_Buff_Module::SetNewBuff() {
    if (newbuff) newbuff->SetActive(true);
    if (improvebuff) improvebuff->SetActive(false);
}

void Tech_Buff_Module::SetImproveBuff() {
    if (newbuff) newbuff->SetActive(false);
    if (improvebuff) improvebuff->SetActive(true);
}

void Tech_Buff_Module::SetBuffNameCenter(bool yes) {
    // Pivot and position change together: a centred text sits at x = 100, a left-aligned one
    // starts at 0.
    BuffText->SetPivot(yes ? ui::Pivot::Center : ui::Pivot::Left);
    BuffText->GetNode()->SetLocalPosition(yes ? Vec3{100, -3, 0} : Vec3{0, -3, 0});
}
