#pragma once

#include <vector>

#include "core_api/records/HomeRecords.h"
#include "offline_core/player/Queues.h"

namespace offline {

/// What collecting gave.
struct Harvest {
    int resource = 0;
    std::vector<int> pairs;  ///< Station job id and amount.
};

/// The resource plants. Each is a job that stays in its queue when full; its value is the item that describes its
/// output: the resource in `m_ResourceType`, the full amount in `m_Value2`, the seconds to fill in `m_Value3`.
class Stations : public Domain {
public:
    std::vector<const Job*> All() const;
    int Stored(const Job& station) const;

    /// Empties the station at a position or, with `all`, every station of its resource.
    Result Collect(int position, bool all, Harvest& harvest);
    /// Follows the building at a position: pays out what was stored and starts the new level, if it is a plant.
    void Refit(int position, const BuildData* row);
    /// Makes a station as full as that many seconds of work would.
    void Prime(int position, int seconds);
    /// Makes a station hold a little more than the amount, as if it had worked that long.
    void Hold(int position, int amount);

private:
    void Restart(int jobId, int outputItem);
    int Empty(const Job& station);
};

}  // namespace offline
