#pragma once

#include <span>
#include <vector>

#include "core_api/records/TechRecords.h"
#include "offline_core/player/Queues.h"

namespace offline {

/// The queue that researches a row: the stations' pages have their own.
int QueueOf(const TechData& row);

/// The row of a technology group at a level, or null.
const TechData* TechRow(int group, int level);
int TopTechLevel(int group);

struct ResearchState {
    std::vector<int> held;  ///< For each group begun, the row of the level reached.
    FIELDS(held);
};

/// The player's technologies. A research job's id is the row being researched.
class Research : public SavedDomain<ResearchState> {
public:
    const std::vector<int>& Held() const { return m_State.held; }
    int Level(int group) const;
    bool Has(int techId) const;
    /// Those of these technology rows that the player has not reached.
    std::vector<int> Missing(std::span<const int> required) const;

    Quote QuoteFor(const TechData& row) const;
    /// The credits that finish the row's running job or, with no job, buy it outright.
    int InstantPrice(const TechData& row) const;
    /// Whether the row is the next level of its group and its buildings and technologies are there.
    Result CheckPrerequisites(const TechData& row) const;

    /// Starts a research. For the one that is running, it finishes it: for credits, or free within the free time.
    Result Start(int techId, bool withCredits);
    void Learn(const TechData& row);

    void Connect() override;
};

}  // namespace offline
