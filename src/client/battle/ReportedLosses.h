#pragma once

#include <set>
#include <vector>

/// How a replay that fights a battle again keeps to the losses that its report tells. A troop of `before` ships that
/// lost `lost` of them is shown by a few of its ships, and as many of those fall as its share of losses; the
/// simulator's own dead fall first, deaths past the count are spared, and the living make up a count not reached.
namespace ReportedLosses {

/// Of the `shown` ships placed for such a troop, how many fall: none when it lost none, all when it lost all, else its
/// share of them, at least one and, where more than one is shown, never the last.
int ShownDead(int before, int lost, int shown);
/// The whole percent of the troop that is left.
float ShareLeft(int before, int lost);
/// What the troop's bar reads once `fallen` of the `dead` that are to fall have fallen: from 100 down to its share.
float Reading(int fallen, int dead, float share);

/// One troop's deaths counted against the number that are to fall.
class Quota {
public:
    explicit Quota(int dead = 0) : dead_(dead) {}
    /// Whether the simulator's death of that unit stands: the first ones do, up to the count. A unit already counted
    /// does not fall twice.
    bool Admit(int unit);
    /// Of `units`, in their order, those that fall to make up the count; they are counted.
    std::vector<int> Short(const std::vector<int>& units);
    const std::set<int>& Fallen() const { return fallen_; }
    int Dead() const { return dead_; }

private:
    int dead_;
    std::set<int> fallen_;
};

}  // namespace ReportedLosses
