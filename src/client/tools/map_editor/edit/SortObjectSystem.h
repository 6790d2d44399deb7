#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace SV_MapEditor {

/// Where a batch of objects goes inside a rectangle of the ground plane: in rows with a random jitter, or scattered.
/// The corners may come in any order; random values include both bounds.
class SortObjectSystem {
public:
    /// Rows of ceil(count / rows) cells, each position in the middle of its cell plus a jitter of up to
    /// `randomValue` on each ground axis; the rows run along the longer side. Every row but the last is full, so there
    /// may be more positions than asked for. Empty for fewer than one row.
    static std::vector<Vec3> GetSortPosArray(int posCount, int rowLimitCount, Vec3 areaStartPos, Vec3 areaEndPos,
                                             float randomValue);
    static std::vector<Vec3> GetRandomPosArray(int posCount, Vec3 areaStartPos, Vec3 areaEndPos);
};

}  // namespace SV_MapEditor
