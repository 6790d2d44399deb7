#pragma once

#include <vector>

#include "core_api/records/ItemRecords.h"

/// A VIP level.
struct VIPData : core_api::VIPData {
    /// The positions of the level's new buffs, as texts.
    std::vector<std::string> ParserNewBuff() const;
    bool IsNewBuff(std::string_view buffIdx) const;
};
