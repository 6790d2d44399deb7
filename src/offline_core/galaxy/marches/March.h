#pragma once

#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/records/MapRecords.h"
#include "offline_core/galaxy/map/Geometry.h"
#include "offline_core/galaxy/marches/Fleet.h"

namespace offline {

/// What a fleet is told to do.
struct Order {
    static Order To(int state, Cell cell) { return {state, cell.map, cell.ToSpot()}; }
    static Order Against(int state, ObjectId march) { return {.state = state, .march = march}; }

    int state = 0;  ///< The `FreeGoState` that names the order, such as `GO_MINING`.
    int map = 0;
    Spot spot{};
    ObjectId march = 0;  ///< A moving target, in place of the spot.
    FIELDS(state, map, spot, march);
};

/// What an order turned out to be aimed at. Empty space has a place but no id.
struct Target {
    Cell GetCell() const { return Cell::At(map, spot); }

    ObjectId id = 0;
    int type = 0;
    int dataId = 0;  ///< Its row of `ObjectData`; 0 for a player's fleet.
    PlayerId owner = 0;
    int map = 0;
    Spot spot{};
    FIELDS(id, type, dataId, owner, map, spot);
};

/// A fleet that is out on the map: a player's troop, a pirate or a monster.
struct March {
    bool IsTroop() const { return type == ObjectType::TROOP; }
    /// Whether it is a troop of the player who is signed in.
    bool IsOwn() const;
    /// The part of the path that lies behind the fleet.
    Path Travelled(Time at) const;
    int LoadWeight() const;

    ObjectId id = 0;
    int type = ObjectType::TROOP;
    PlayerId owner = 0;  ///< For a pirate or a monster, its row of `ObjectData`.
    int troop = 0;
    Fleet fleet;
    Goods load;

    Order order;
    Target target;
    int state = 0;  ///< The `FreeGoState` that the client is shown.
    int map = 0;
    Path path;  ///< A fleet that stands still is at its end, and faces along its last leg.
    bool moving = false;
    Time since = 0;  ///< When the present state began.
    Time until = 0;  ///< When it ends, and the order's rules are next asked; 0 for never.

    ObjectId inside = 0;     ///< The object, base or march that it sits in, and helps to defend or attack with.
    ObjectId foe = 0;        ///< What it is shooting at.
    bool attacking = false;  ///< It began the fight with `foe`.
    std::uint32_t battle = 0;
    int rally = 0;
    int count = 0;     ///< For the order's rules: legs of a chase, or rounds fought.
    Time expires = 0;  ///< When a pirate or a monster leaves.
    FIELDS(id, type, owner, troop, fleet, load, order, target, state, map, path, moving, since, until, inside, foe,
           attacking, battle, rally, count, expires);
};

}  // namespace offline
