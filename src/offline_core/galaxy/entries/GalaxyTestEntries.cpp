#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "offline_core/captains/Captains.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/events/MonsterEvent.h"
#include "offline_core/galaxy/events/Stellars.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/Generator.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/map/Teleports.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/NeighbourLife.h"
#include "offline_core/galaxy/marches/Pirates.h"
#include "offline_core/player/Player.h"
#include "offline_core/session/Notices.h"

using namespace offline;

// Places are given in tiles from the player's base, and neighbours by their number from 0.

namespace {

Cell PlaceAt(const TestArguments& arguments, std::size_t index) {
    return The<Neighbours>().Home().PlusTiles(arguments.Int(index), arguments.Int(index + 1));
}

/// An attack on a fleet is aimed at the one that is nearest to the place.
Order OrderFor(int state, Cell place, PlayerId sender) {
    if (state != FreeGoState::GO_BARBARIAN && state != FreeGoState::GO_PLAYER) return Order::To(state, place);
    const std::vector<March*> targets = The<Marches>().Where([&](const March& march) {
        return march.map == place.map && march.IsTroop() == (state == FreeGoState::GO_PLAYER) && march.owner != sender;
    });
    Require(!targets.empty(), "there is no fleet to attack");
    const auto distance = [&](const March* march) {
        return Distance(The<Marches>().PositionOf(*march), place.ToSpot());
    };
    return Order::Against(state, std::ranges::min(targets, {}, distance)->id);
}

/// The first captain who is free, with up to `ships` of the first design that has any idle.
TroopOrder HandyTroop(int ships) {
    const auto& captains = The<Captains>().Owned();
    const auto captain =
        std::ranges::find_if(captains, [](const Captain& it) { return !The<Troops>().WithCaptain(it.id); });
    const auto& stacks = The<Hangar>().Stacks();
    const auto stack = std::ranges::find_if(stacks, [](const ShipStack& it) { return The<Hangar>().Idle(it.id) > 0; });
    Require(captain != captains.end() && stack != stacks.end(), "no captain or no ship is idle");
    return {.ships = {{stack->id, std::min(ships, The<Hangar>().Idle(stack->id))}}, .captains = {captain->id}};
}

}  // namespace

/// March state dx dy [ships]: forms a troop of the player's and gives it that order.
OFFLINE_TEST_ENTRY(March) {
    const int state = arguments.Int(0);
    const TroopOrder troop = state == FreeGoState::GO_SCOUT ? TroopOrder{static_cast<int>(TroopKind::Scout), {}, {}}
                                                            : HandyTroop(arguments.IntOr(3, 100));
    int troopId = 0;
    RequireSuccess(
        The<Marches>().FormAndOrder(troop, OrderFor(state, PlaceAt(arguments, 1), The<Player>().Id()), {}, troopId));
}

/// Troop [ships] [kind]: forms a troop of the player's that stays at home, ready for the troop panels; kind 5 is the
/// troop that fights the alien forces' stages.
OFFLINE_TEST_ENTRY(Troop) {
    TroopOrder troop = HandyTroop(arguments.IntOr(0, 100));
    troop.kind = arguments.IntOr(1, troop.kind);
    int troopId = 0;
    RequireSuccess(The<Troops>().Create(troop, {troop.ships.at(0).instance}, troopId));
}

/// NeighbourMarch neighbour state dx dy [ships]: the same for a neighbour, with the ships that it has at home or as
/// many of them as are given.
OFFLINE_TEST_ENTRY(NeighbourMarch) {
    const PlayerId neighbour = kFirstNeighbour + arguments.Int(0);
    const Order order = OrderFor(arguments.Int(1), PlaceAt(arguments, 2), neighbour);
    RequireSuccess(LaunchNeighbour(neighbour, order, nullptr, arguments.IntOr(4, std::numeric_limits<int>::max())));
}

/// NeighboursHome: every neighbour's fleet that is out is home at once, with the ships that it has left.
OFFLINE_TEST_ENTRY(NeighboursHome) {
    const auto isNeighbours = [](const March& march) { return march.IsTroop() && !march.IsOwn(); };
    for (March* march : The<Marches>().Where(isNeighbours)) The<Marches>().Remove(*march);
}

/// NeighbourLevel neighbour level: that base is of another level, and so is the room it has for reinforcements. Its
/// fleets out on the map are home at once, for the fleet of its new level to be all there is of it.
OFFLINE_TEST_ENTRY(NeighbourLevel) {
    Require(arguments.Int(1) >= 1, "a base has a level of 1 or more");
    const PlayerId neighbour = kFirstNeighbour + arguments.Int(0);
    const auto isHis = [&](const March& march) { return march.IsTroop() && march.owner == neighbour; };
    for (March* march : The<Marches>().Where(isHis)) The<Marches>().Remove(*march);
    The<Neighbours>().Edit(neighbour).level = arguments.Int(1);
}

/// BurnBase: the player's base burns on the map, as after a lost defence.
OFFLINE_TEST_ENTRY(BurnBase) {
    Base& base = The<Neighbours>().Edit(The<Player>().Id());
    base.defeats = 1;
    base.defeated = Now();
}

/// RecallMarches: sends all of the player's fleets home.
OFFLINE_TEST_ENTRY(RecallMarches) {
    for (March* march : The<Marches>().Where(&March::IsOwn)) The<Marches>().SendHome(*march);
}

/// NeighbourLife on: with 0 the neighbours start nothing by themselves.
OFFLINE_TEST_ENTRY(NeighbourLife) {
    The<NeighbourLife>().SetEnabled(arguments.Int(0) != 0);
}

/// MoveNeighbour neighbour dx dy: teleports that base.
OFFLINE_TEST_ENTRY(MoveNeighbour) {
    The<Neighbours>().Move(kFirstNeighbour + arguments.Int(0), PlaceAt(arguments, 1));
}

/// PlaceObject row dx dy: puts an object, a pirate or a monster there. An object goes only where nothing else stands
/// (a landmark of the map, an outpost, a base), since one laid over another hides it or is hidden by it.
OFFLINE_TEST_ENTRY(PlaceObject) {
    const ObjectData& row = objectTable.Get(arguments.Int(0));
    const Cell cell = PlaceAt(arguments, 1);
    if (row.m_Type == ObjectType::BARBARIAN || row.m_Type == ObjectType::USE_MONSTER) {
        The<Pirates>().Spawn(row.m_ID, cell, kDay);
        return;
    }
    Require(The<MapObjects>().IsFree(cell, SizeOfObject(row.m_ID)), "that place is taken; choose a free one");
    The<MapObjects>().Place(cell, row.m_ID);
}

/// Firework item [neighbour [count]]: sets off one, or that many, over the player's base, or a neighbour's; a
/// neighbour of -1 is the player.
OFFLINE_TEST_ENTRY(Firework) {
    const int neighbour = arguments.Count() > 1 ? arguments.Int(1) : -1;
    const PlayerId player = neighbour >= 0 ? kFirstNeighbour + neighbour : The<Player>().Id();
    notices.effectItemUsed.Post(player, arguments.Int(0), arguments.Count() > 2 ? arguments.Int(2) : 1);
}

/// OccupyStellar x y guild: the guild begins to occupy the stellar object at that cell of the player's map.
OFFLINE_TEST_ENTRY(OccupyStellar) {
    The<Stellars>().Occupy({The<Neighbours>().Home().map, arguments.Int(0), arguments.Int(1)}, arguments.Int(2));
}

/// RefuseCrossing condition code: that condition of a move to another map fails with the code until given 0.
OFFLINE_TEST_ENTRY(RefuseCrossing) {
    The<Teleports>().RefuseCrossing(arguments.Int(0), arguments.Int(1));
}

/// MonsterScore percent: fills the monster event's gauge by that much.
OFFLINE_TEST_ENTRY(MonsterScore) {
    The<MonsterEvent>().Score(arguments.Int(0));
}

/// Crowd objects marches reach [spacing] [roam]: adds that many fields and travelling fleets within `reach` tiles of
/// the base. Fields stand one a tile, or with a spacing given in cells closer than that, several in a tile that was
/// free (a crowd for measuring, denser than the map's own). Fleets set out for places within `roam` tiles (40).
OFFLINE_TEST_ENTRY(Crowd) {
    const Cell home = The<Neighbours>().Home();
    const Box area = Box::Around(home, arguments.Int(2) * kCellsPerTile);
    const int spacing = std::clamp(arguments.IntOr(3, kCellsPerTile), 1, kCellsPerTile);
    const int roam = arguments.IntOr(4, 40) * kCellsPerTile;
    Dice dice(1);
    std::set<std::pair<int, int>> claimedTiles;
    std::set<std::pair<int, int>> takenCells;
    const auto randomCell = [&] {
        if (spacing == kCellsPerTile) return RandomTile(home.map, area, dice);
        return Cell{home.map, area.left + dice.Between(0, (area.right - area.left - 1) / spacing) * spacing,
                    area.bottom + dice.Between(0, (area.top - area.bottom - 1) / spacing) * spacing};
    };
    const auto openPlace = [&](int size) {
        for (int tries = 0;; ++tries) {
            Require(tries < 100'000, "there is no room left");
            const Cell cell = randomCell();
            const std::pair tile{cell.x / kCellsPerTile, cell.y / kCellsPerTile};
            if (takenCells.contains({cell.x, cell.y})) continue;
            if (claimedTiles.contains(tile) || The<MapObjects>().IsFree(cell, size)) return cell;
        }
    };
    for (int i = 0; i < arguments.Int(0); ++i) {
        const Cell cell = openPlace(0);
        The<MapObjects>().Place(cell, FindObjectRow(ObjectType::RESOURCE_POINT, 1, kHelium + i % 4)->m_ID);
        if (spacing == kCellsPerTile) continue;
        claimedTiles.insert({cell.x / kCellsPerTile, cell.y / kCellsPerTile});
        takenCells.insert({cell.x, cell.y});
    }
    // Each of a hundred neighbours, or of as many more as the fleets need since a neighbour has only so many troops,
    // sends out some of his fleet, its ships shared among his marches, which leaves them as any of his marches does.
    constexpr int kOwners = 100;
    constexpr int kTroopsEach = kTroopIdsPerKind - 1;
    const int fleets = arguments.Int(1);
    const int owners = std::max(kOwners, (fleets + kTroopsEach - 1) / kTroopsEach);
    for (int i = 0; i < fleets; ++i) {
        const PlayerId owner = kFirstNeighbour + i % owners;
        Require(The<Neighbours>().Find(owner).has_value(), "there are not enough neighbours for that many fleets");
        const int still = (fleets - 1 - i) / owners + 1;
        std::optional<March> march = NeighbourMarch(owner, The<Battles>().AtHome(owner).Ships() / still);
        Require(march.has_value() && march->fleet.Ships() > 0, "the neighbour has no fleet to spare");
        const Cell from = openPlace(0);
        March& out = The<Marches>().Station(std::move(*march), Order::To(FreeGoState::IN_CAMP, from));
        const Cell to = RandomTile(home.map, Box::Around(from, roam), dice);
        The<Marches>().Give(out, Order::To(FreeGoState::IN_CAMP, to));
    }
}

/// Fights count dx dy [level]: that many pirates of the level, in rows of five two tiles apart round the place, each
/// beside a neighbour's fleet that attacks it at once. Every fight then goes on a round a second, as any other.
OFFLINE_TEST_ENTRY(Fights) {
    constexpr int kPerRow = 5;
    constexpr int kSpacing = 2;
    const ObjectData* row = FindObjectRow(ObjectType::BARBARIAN, arguments.IntOr(3, 1));
    Require(row != nullptr, "there are no pirates of that level");
    const Cell centre = PlaceAt(arguments, 1);
    for (int i = 0; i < arguments.Int(0); ++i) {
        const Cell lair = centre.PlusTiles((i % kPerRow - kPerRow / 2) * kSpacing, i / kPerRow * kSpacing);
        const ObjectId pirate = The<Pirates>().Spawn(row->m_ID, lair, kDay).id;
        std::optional<March> hunter = NeighbourMarch(kFirstNeighbour + i);
        Require(hunter.has_value(), "the neighbour has no fleet to spare");
        March& out = The<Marches>().Station(std::move(*hunter),
                                            Order::To(FreeGoState::IN_CAMP, {lair.map, lair.x + 2, lair.y + 2}));
        RequireSuccess(The<Marches>().Give(out, Order::Against(FreeGoState::GO_BARBARIAN, pirate)));
    }
}

/// Overlaps [reach]: fails, naming them, when the footprints of two things on the player's map meet, its objects
/// and landmarks and the bases, within `reach` tiles of the player's base or else over the whole map.
OFFLINE_TEST_ENTRY(Overlaps) {
    const Cell home = The<Neighbours>().Home();
    const Chart* chart = The<Charts>().Find(home.map);
    Require(chart != nullptr, "the player's map has no chart");
    const Box area = arguments.Count() > 0 ? Box::Around(home, arguments.Int(0) * kCellsPerTile) : chart->bounds;
    struct Footprint {
        std::string what;
        Box box;
    };
    std::vector<Footprint> footprints;
    const auto where = [](Cell cell) {
        return std::to_string(cell.x / kCellsPerTile) + "," + std::to_string(cell.y / kCellsPerTile);
    };
    The<MapObjects>().ForEachIn(home.map, area, [&](const MapObject& object) {
        footprints.push_back({"object " + std::to_string(object.dataId) + " at " + where(object.cell),
                              Box::Footprint(object.cell, SizeOfObject(object.dataId))});
    });
    for (const Base& base : The<Neighbours>().All()) {
        if (base.cell.map != home.map || !area.Contains(base.cell)) continue;
        footprints.push_back({"the base of " + std::to_string(base.id) + " at " + where(base.cell),
                              Box::Footprint(base.cell, SizeOfObject(1))});
    }
    std::ranges::sort(footprints, {}, [](const Footprint& footprint) { return footprint.box.left; });
    std::string overlaps;
    for (std::size_t i = 0; i < footprints.size(); ++i) {
        for (std::size_t j = i + 1; j < footprints.size() && footprints[j].box.left < footprints[i].box.right; ++j) {
            if (footprints[i].box.Overlaps(footprints[j].box))
                overlaps += "; " + footprints[i].what + " and " + footprints[j].what;
        }
    }
    Require(overlaps.empty(), "these stand on each other" + overlaps);
}
