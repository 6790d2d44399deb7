#pragma once

#include <span>
#include <vector>

#include "core_api/records/HomeRecords.h"
#include "offline_core/home/Layout.h"
#include "offline_core/player/Queues.h"

namespace offline {

struct Building {
    int position = 0;
    int row = 0;  ///< Its `BuildData`.
    FIELDS(position, row);
};

struct BuildingsState {
    std::vector<Building> standing;
    Time secondQueueEnd = 0;
    FIELDS(standing, secondQueueEnd);
};

/// The row of a building type at a level, or null.
const BuildData* BuildRow(int type, int level);
/// The level-1 row of the type that belongs at a build position, or null.
const BuildData* FirstRowAt(int position);

/// The buildings of the home base and the two queues that raise them. A new building stands once its job is done.
class Buildings : public SavedDomain<BuildingsState> {
public:
    const std::vector<Building>& Standing() const { return m_State.standing; }
    /// The row of what stands at a position; null for an empty one.
    const BuildData* At(int position) const;
    /// The row that building or upgrading there would reach; null at the top level.
    const BuildData* NextAt(int position) const;
    /// The highest level among the buildings of a type; 0 when there is none.
    int Level(int type) const;
    /// Those of these building rows that the base has not reached.
    std::vector<int> Missing(std::span<const int> required) const;

    Quote QuoteFor(const BuildData& row) const;
    const Job* JobAt(int position) const;
    /// The credits that finish the job at a position or, with no job, buy its next level outright.
    int InstantPrice(int position) const;

    Result Build(int position, int rowId, bool withCredits);
    Result Upgrade(int position, bool withCredits);
    Result Cancel(int position);
    Result Remove(int position);
    /// Puts a row at a position, or clears it for null, with no checks.
    void Place(int position, const BuildData* row);

    /// When the second queue stops taking jobs; 0 when it has.
    Time SecondQueueEnd() const { return m_State.secondQueueEnd > Now() ? m_State.secondQueueEnd : 0; }
    void ExtendSecondQueue(Time seconds);

    void Connect() override;
    void StartNewPlayer() override;
    void Load(const engine::Json& saved) override;

    /// An item and its amount, given for hiring the second queue while it is still hired.
    Notification<void (*)(int item, int amount)> secondQueuePrize;

private:
    /// Raises a row at a position: the next level of what stands there, or a new building.
    Result Raise(int position, const BuildData* row, bool withCredits);
    /// Whether an empty plot takes a first level, its own or another that its area offers: the area keeps the plot for
    /// no other type and holds fewer of that type than its limit, counting those being built.
    Result Admits(int position, const BuildData& own, const BuildData& first) const;
    int IdleQueue() const;
};

}  // namespace offline
