#include "offline_core/frame/TestEntry.h"
#include "offline_core/simulators/BattleLog.h"
#include "offline_core/simulators/Skirmish.h"

/// The number that the dice of the battles to come start from.
OFFLINE_TEST_ENTRY(BattleSeed) {
    offline::battleSeed = arguments.Int64(0);
}

/// 1 to have the battles that ask for a report send a log, 0 to stop that.
OFFLINE_TEST_ENTRY(BattleLog) {
    offline::BattleLog::enabled = arguments.Int(0) != 0;
}
