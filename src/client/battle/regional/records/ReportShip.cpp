/*
 * Turns one ship of a battle report into its design, quality and modules, or into nothing if its
 * design id is 0.
 */
#include "client/battle/regional/records/ReportShip.h"

#include <algorithm>

Maybe<ReportShip> ReportShip::Read(const BattleReport_ShipTypeInfo& record) {
    if (record.DataID == 0) return {};
    ReportShip ship{.design = record.DataID, .quality = record.Quality};
    // Ids and qualities are paired by position, so the shorter list sets the limit.
    const std::size_t slots = std::min(record.ModuleDataId.size(), record.ModuleQuality.size());
    for (std::size_t slot = 0; slot < slots && record.ModuleDataId[slot] != 0; ++slot) {
        ship.modules.push_back({record.ModuleDataId[slot], record.ModuleQuality[slot], static_cast<int>(slot)});
    }
    return ship;
}
