/*
 * Hands the method's name to NotBuilt and leaves Report unchanged.
 */
#include "client/battle/stellar_war/StellarWarMain.h"
#include "platform/base/NotBuilt.h"

void StellarWarMain::SetWarReport(Shared<ReportBase>) {
    NotBuilt("StellarWarMain::SetWarReport");
}
