/*
 * Both methods ignore their arguments and pass their own name to NotBuilt.
 */
#include "client/battle/PlayerBattleMain.h"
#include "platform/base/NotBuilt.h"

void PlayerBattleMain::AddNextTroopByReport(const Maybe<int64_t>&) {
    NotBuilt("PlayerBattleMain::AddNextTroopByReport");
}

void PlayerBattleMain::PlayReport(Shared<BaseWarBattleReport>) {
    NotBuilt("PlayerBattleMain::PlayReport");
}
