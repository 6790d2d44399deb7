#pragma once

#include <limits>

#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/March.h"

namespace offline {

/// A fleet of a neighbour's that has not set out yet; none when the neighbour has no troop left.
std::optional<March> NeighbourMarch(PlayerId neighbour, int mostShips = std::numeric_limits<int>::max());
/// Sends a fleet of a neighbour's out. `id` becomes the march's.
Result LaunchNeighbour(PlayerId neighbour, const Order& order, ObjectId* id = nullptr,
                       int mostShips = std::numeric_limits<int>::max());

/// Keeps the neighbours in view busy gathering and hunting, and now and then has one raid the player. They act only
/// while the map is being looked at, so nothing happens behind the back of a player who stays at home.
class NeighbourLife : public Domain {
public:
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }

    void Connect() override;
    void Tick() override;
    void Reset() override { m_NextErrand = m_NextRaid = 0; }

private:
    void SendErrands(int map, const Box& box, int atMost);
    void Raid();

    bool m_Enabled = true;
    Time m_NextErrand = 0;
    Time m_NextRaid = 0;
};

}  // namespace offline
