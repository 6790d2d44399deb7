/*
 * Passes each setter's name to NotBuilt; the arguments are not read and SrcState is not assigned
 * here.
 */
#include "client/battle/BattleMain.h"
#include "platform/base/NotBuilt.h"

void BattleMain::SetSourceStateReport(Shared<BattleReportBase>, int) {
    NotBuilt("BattleMain::SetSourceStateReport");
}

void BattleMain::SetSourceStatePvEData(const Maybe<TroopInfoPlugin>&, const Maybe<FleetData>&, int) {
    NotBuilt("BattleMain::SetSourceStatePvEData");
}
