#pragma once

#include <functional>

#include "offline_core/galaxy/marches/March.h"

namespace offline {

/// How far a fleet that sits in a field has come; all zero for any other.
struct Harvest {
    int resource = 0;
    int seconds = 0;
    int secondsLeft = 0;
    int units = 0;  ///< What it will take in all.
    int gathered = 0;
};

Harvest HarvestOf(const March& march);

/// How long the fleet takes for that many units of a field, and what that many seconds give it.
int GatherSeconds(const ObjectData& field, int units, bool forPlayer);
int GatherUnits(const ObjectData& field, int seconds, bool forPlayer);

/// Gathering in fields, and drawing the buff of a core.
class Gathering : public Domain {
public:
    using Listener = std::function<void(const March&, Stack)>;

    /// Tells of each fleet that leaves a field, and of what it took there.
    void OnGathered(Listener listener) { m_Listeners.push_back(std::move(listener)); }
    void Connect() override;

private:
    void LeaveField(March& march) const;

    std::vector<Listener> m_Listeners;
};

}  // namespace offline
