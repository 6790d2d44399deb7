#pragma once

#include "client/core_bridge/records/TroopInfo.h"
#include "core_api/records/BattleRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"

class BattleReportBase;

/// The ship battle replay: what it is to play next.
class BattleMain {
public:
    /// The report and which of its fights; none is ignored.
    static void SetSourceStateReport(Shared<BattleReportBase> report, int index);
    /// A battle of one of the player's troops against a designer fleet; a missing one is ignored.
    static void SetSourceStatePvEData(const Maybe<TroopInfoPlugin>& troop, const Maybe<FleetData>& fleet, int index);
};
