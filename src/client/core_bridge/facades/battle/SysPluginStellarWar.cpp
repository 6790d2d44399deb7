/*
 * Forwards each call to the simulator in the core and keeps nothing here, so all instances share
 * one battle. Units are added before `Run`, and `GetUnit` is read after it for the outcome.
 */
#include "client/core_bridge/facades/battle/SysPluginStellarWar.h"

#include "client/core_bridge/CoreCalls.h"
#include "core_api/StellarWar.h"

void SysPluginStellarWar::Reset() {
    core_api::StellarWar_Reset();
}

void SysPluginStellarWar::AddUnit(bool isAttack, int id, int shipType, int power, int hp) {
    core_api::StellarWar_AddUnit(isAttack, id, shipType, power, hp);
}

void SysPluginStellarWar::Run() {
    core_api::StellarWar_Run();
}

// Counts one side only, and so bounds `index` in `GetUnit` for that same side.
int SysPluginStellarWar::GetUnitCount(bool isAttack) {
    return core_api::StellarWar_GetUnitCount(isAttack);
}

Maybe<WarUnit> SysPluginStellarWar::GetUnit(bool isAttack, int index) {
    return CopyRecord(core_api::StellarWar_GetUnit(isAttack, index));
}
