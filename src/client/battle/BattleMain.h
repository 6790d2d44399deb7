#pragma once

#include "platform/base/Shared.h"

class BattleReportBase;

/// The ship battle replay: what it is to play next.
class BattleMain {
public:
    /// The report and which of its fights; none is ignored.
    static void SetSourceStateReport(Shared<BattleReportBase> report, int index);
};
