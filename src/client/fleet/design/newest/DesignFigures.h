#pragma once

#include <string_view>

#include "core_api/records/ShipRecords.h"
#include "platform/scene/Node.h"

/// The column of a design's figures: tonnage, durability, shields, the damage and defence of the design, cargo and
/// deployment, each a row with an icon, a title and a value.
class DesignFigures {
public:
    /// The summary shows the first ten; the detail window all twelve.
    static constexpr int kSummary = 10;
    static constexpr int kAll = 12;

    /// Drops the rows made before (the grid's first two children stay), then adds a copy of the template for each
    /// of the first `count` figures.
    static void Fill(const Ref<Node>& grid, std::string_view templateName, const ShipData& hull, int count);
};
