/*
 * Registers MonsterControl and defines three of its methods, each of which only passes its own
 * name to NotBuilt.
 */
#include "client/battle/weapons/MonsterControl.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(MonsterControl);

void MonsterControl::ForceIdle() {
    NotBuilt("MonsterControl::ForceIdle");
}

void MonsterControl::StartAtttackA() {
    NotBuilt("MonsterControl::StartAtttackA");
}

void MonsterControl::Dead() {
    NotBuilt("MonsterControl::Dead");
}
