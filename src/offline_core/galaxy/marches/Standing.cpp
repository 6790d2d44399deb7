/*
 * Shows the player's saved attack troops at home as marches. A standing id is the troop id plus a
 * fixed offset, so it is worked out in both directions and nothing is stored. StandingTroop builds
 * a new March on each call, and changes to that March do not reach the troop.
 */
#include "offline_core/galaxy/marches/Standing.h"

#include "offline_core/frame/Core.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/player/Player.h"

namespace offline {
namespace {

// Far above any id that a march that is out is given.
constexpr ObjectId kStandingIds = ObjectId{1} << 40;

bool Stands(const Troop& troop) {
    return troop.saved && troop.state == FreeGoState::IN_HOME && KindOfTroop(troop.id) == TroopKind::Attack;
}

}  // namespace

ObjectId StandingTroopId(int troopId) {
    return kStandingIds + troopId;
}

std::vector<ObjectId> StandingTroopIds() {
    std::vector<ObjectId> ids;
    for (const Troop& troop : The<Troops>().All()) {
        if (Stands(troop)) ids.push_back(StandingTroopId(troop.id));
    }
    return ids;
}

std::optional<March> StandingTroop(ObjectId id) {
    // The range is tested before the subtraction, so the cast to int gets a small number: the
    // offset plus 3 is troop 3. The offset itself is no valid id.
    if (id <= kStandingIds || id >= kStandingIds + kTroopIdsPerKind) return std::nullopt;
    const Troop* troop = The<Troops>().Find(static_cast<int>(id - kStandingIds));
    // Tested anew, because the troop may have left since its id was listed.
    if (!troop || !Stands(*troop)) return std::nullopt;
    const Cell home = The<Neighbours>().HomeOf(The<Player>().Id());
    March standing;
    standing.id = id;
    standing.owner = The<Player>().Id();
    standing.troop = troop->id;
    standing.fleet = FleetOf(*troop);
    standing.state = FreeGoState::IN_HOME;
    standing.map = home.map;
    standing.path = {home.ToSpot()};
    standing.target = {.map = home.map, .spot = home.ToSpot()};
    return standing;
}

}  // namespace offline
