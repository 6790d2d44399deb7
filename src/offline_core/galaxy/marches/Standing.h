#pragma once

#include "offline_core/galaxy/marches/March.h"

#include <optional>
#include <vector>

namespace offline {

/// A saved attack troop that is at home is listed among the player's marches, standing at the base in `IN_HOME`, so
/// that the troop panel can offer it for an order as it offers a troop that is out. Its id lies apart from those of
/// the fleets that are out, and it goes from the list while the troop is away.
ObjectId StandingTroopId(int troopId);
/// The player's saved attack troops that are at home, by their standing ids.
std::vector<ObjectId> StandingTroopIds();
/// The troop of a standing id as a march at the base; none once it has left or is no longer saved.
std::optional<March> StandingTroop(ObjectId id);

}  // namespace offline
