/*
 * Passes the setter's name to NotBuilt; Idx is not assigned here.
 */
#include "client/battle/BattleSceneCtrl.h"
#include "platform/base/NotBuilt.h"

void BattleSceneCtrl::SetIdxByString(const std::string&) {
    NotBuilt("BattleSceneCtrl::SetIdxByString");
}
