#pragma once

#include "core_api/Entry.h"
#include "core_api/records/BattleRecords.h"

// The stellar-war simulator: two sides are loaded, fought to the end at once, and read back.

namespace core_api {

CORE_ENTRY(void, StellarWar_Reset);
CORE_ENTRY(void, StellarWar_AddUnit, Bool isAttack, int id, int shipType, int power, int hp);
CORE_ENTRY(void, StellarWar_Run);
CORE_ENTRY(int, StellarWar_GetUnitCount, Bool isAttack);
CORE_ENTRY(const WarUnit*, StellarWar_GetUnit, Bool isAttack, int index);

}  // namespace core_api
