/*
 * Defines the two paid actions as bare NotBuilt calls; linking these beside the full definitions
 * would define both twice.
 */
#include "client/home/defence/Def_Shell_GameLogic.h"
#include "platform/base/NotBuilt.h"

void Def_Shell_GameLogic::Fix_ByRuby() {
    NotBuilt("Def_Shell_GameLogic::Fix_ByRuby");
}

void Def_Shell_GameLogic::OutFire() {
    NotBuilt("Def_Shell_GameLogic::OutFire");
}
