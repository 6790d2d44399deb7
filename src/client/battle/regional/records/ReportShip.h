#pragma once

#include <vector>

#include "core_api/records/MailRecords.h"
#include "platform/base/Maybe.h"

/// A ship of a battle report as a replay places it: its design and quality, and the modules it carries, each by its
/// slot, up to the first empty slot. A record that names no design is no ship.
struct ReportShip {
    struct Module {
        int id = 0;
        int quality = 0;
        int slot = 0;
    };
    int design = 0;
    int quality = 0;
    std::vector<Module> modules;

    static Maybe<ReportShip> Read(const BattleReport_ShipTypeInfo& record);
};
