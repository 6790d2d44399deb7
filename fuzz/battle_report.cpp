// The ships of a battle report as the core hands them to a replay: records of any content, cut short or foreign.
#include <cstring>

#include "client/battle/regional/records/ReportShip.h"
#include "fuzz/Reader.h"

FUZZ_READER(text) {
    for (size_t at = 0; at + sizeof(BattleReport_ShipTypeInfo) <= text.size();
         at += sizeof(BattleReport_ShipTypeInfo)) {
        BattleReport_ShipTypeInfo record;
        std::memcpy(static_cast<void*>(&record), text.data() + at, sizeof(BattleReport_ShipTypeInfo));
        const Maybe<ReportShip> ship = ReportShip::Read(record);
        // No design is no ship; a ship carries its modules slot by slot, none empty, none past the record's slots.
        if (static_cast<bool>(ship) != (record.DataID != 0)) __builtin_trap();
        if (!ship) continue;
        if (ship->modules.size() > record.ModuleDataId.size()) __builtin_trap();
        for (size_t slot = 0; slot < ship->modules.size(); ++slot) {
            const ReportShip::Module& module = ship->modules[slot];
            if (module.id == 0 || module.slot != static_cast<int>(slot)) __builtin_trap();
            if (module.quality != record.ModuleQuality.at(slot)) __builtin_trap();
        }
    }
}
