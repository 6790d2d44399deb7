#include "client/battle/BattleMain.h"
#include "platform/base/NotBuilt.h"

void BattleMain::SetSourceStateReport(Shared<BattleReportBase>, int) {
    NotBuilt("BattleMain::SetSourceStateReport");
}
