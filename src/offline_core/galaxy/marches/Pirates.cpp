/*
 * Puts pirate fleets on the map and keeps them resting and prowling about their lairs. New
 * players, searches, summoning items and the stocking of sectors all go through Spawn, which
 * stations a march under the patrol order. From then on arrival leads to Rest, and the end of a
 * rest leads to Prowl, which flies the fleet on, lets it wait or removes it. The order's spot
 * stays the lair throughout, so a pirate counts for its home sector even while it flies elsewhere.
 */
#include "offline_core/galaxy/marches/Pirates.h"

#include <algorithm>

#include "core_api/enums/ResourceType.h"
#include "offline_core/economy/Items.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/Generator.h"
#include "offline_core/galaxy/map/View.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/Routes.h"

namespace offline {

OFFLINE_DOMAIN(Pirates, Stage::World);

namespace {

constexpr int kPiratesPerSector = 3;
constexpr int kPiratesPerBusySector = 8;
constexpr int kStockPeriod = 5 * kMinute;
constexpr int kProwlReach = 25;
constexpr int kProwlPace = 300;
constexpr int kSearchReach = 300;
constexpr int kLairTries = 8;

/// The pirates that a new player finds next door, in tiles from the base. They keep still.
struct StarterPirate {
    int dx = 0;
    int dy = 0;
    int level = 0;
};

constexpr StarterPirate kStarterPirates[] = {{2, -3, 1}, {-5, 5, 1}, {4, 4, 2}, {8, -6, 3}};

// True while the order of some march names this pirate, whether that fleet is still on its way or
// already there.
bool IsHunted(const March& pirate) {
    return !The<Marches>().Where([&](const March& march) { return march.order.march == pirate.id; }).empty();
}

// Runs on stationing as well as after each flight. The random length keeps pirates stocked
// together from waking together.
void Rest(March& pirate) {
    The<Marches>().Stay(pirate, FreeGoState::IN_BARBARIAN_IDLE, Roll().Between(15, 45));
}

void Prowl(March& pirate) {
    Marches& marches = The<Marches>();
    if (pirate.fleet.Ships() == 0) return marches.Remove(pirate);
    const Cell lair = pirate.target.GetCell();
    // Measured at the played moment, so a pirate is judged by the time its step was due, not by a
    // later clock.
    const bool expired = pirate.expires <= marches.Moment();
    const bool restless = The<View>().Shows(lair) && !Box::Around(kStartCell, kStartClearing).Contains(lair);
    // A hunted pirate neither leaves nor expires, so its hunters still find it where they were
    // sent. It is looked at again in a minute, and Repeat tells no listener.
    if ((!expired && !restless) || IsHunted(pirate)) return marches.Repeat(pirate, kMinute);
    if (expired) return marches.Remove(pirate);

    const Cell goal = RandomTile(lair.map, Box::Around(lair, kProwlReach), Roll());
    const Path path{pirate.path.back(), goal.ToSpot()};
    // The flight is a straight line that does not go through the route planner, so the space must
    // be open. The box tested reaches 50 from the lair, twice as far as the goal can lie.
    const bool open = The<Charts>().Find(lair.map)->IsOpenSpace(Box::Around(lair, 2 * kProwlReach));
    if (!open || Length(path) == 0 || !The<MapObjects>().IsFree(goal, 0)) return marches.Repeat(pirate, kMinute);
    marches.Travel(pirate, FreeGoState::GO_BARBARIAN_PATROL, path);
}

// Gives up after eight random tiles, so a crowded sector costs a bounded amount of work and may
// end up with fewer pirates.
std::optional<Cell> FindLair(const Sector& sector) {
    for (int attempt = 0; attempt < kLairTries; ++attempt) {
        const Cell cell = RandomTile(sector.corner.map, sector.Bounds(), Roll());
        if (!Box::Around(kStartCell, kStartClearing).Contains(cell) && The<MapObjects>().IsFree(cell, 1)) return cell;
    }
    return std::nullopt;
}

Result UseSummons(ItemUse& use) {
    // One item is used at a time, and its value must be an object row that has a level.
    if (use.count != 1 || !LevelOfObject(use.item.m_Value1)) return kInvalid;
    const March* march = The<Pirates>().Summon(use.item.m_Value1);
    if (!march) return kNoRoomFound;
    // The target is resolved here and captured by value, so the posted call does not depend on the
    // march still being there.
    Post([found = The<Marches>().Resolve(Order::Against(0, march->id))] {
        TellFind([](int count, const int* values) { The<Pirates>().summoned.CallNow(count, values); }, found);
    });
    return kSuccess;
}

}  // namespace

void TellFind(const std::function<void(int, const int*)>& callback, const Target& found) {
    const Cell cell = found.id != 0 ? found.GetCell() : Cell{0, -1, -1};
    // The six values are 64 bits wide although they are passed as an int pointer. The count is of
    // values, so the receiver has to read them at that width.
    const std::int64_t values[] = {cell.x, cell.y, cell.map, found.type, found.dataId, found.id};
    callback(static_cast<int>(std::size(values)), reinterpret_cast<const int*>(values));
}

March& Pirates::Spawn(int dataId, Cell lair, int seconds) {
    March pirate;
    pirate.type = objectTable.Get(dataId).m_Type;
    // Holds the object row, not a player; Search and the neighbours' hunters read it back as such.
    pirate.owner = dataId;
    pirate.fleet = FleetOfObject(dataId);
    pirate.fleet.pace = kProwlPace;
    pirate.expires = Now() + seconds;
    return The<Marches>().Station(std::move(pirate), Order::To(FreeGoState::GO_BARBARIAN_PATROL, lair));
}

const March* Pirates::Search(int level) {
    const ObjectData* row = FindObjectRow(ObjectType::BARBARIAN, level);
    if (!row) return nullptr;
    const Cell home = The<Neighbours>().Home();
    const auto distance = [&](const March* march) { return Distance(march->path.back(), home.ToSpot()); };
    // Troops are ruled out first because their `owner` is a player's id, which could equal the
    // row's number. Fleets in battle or without ships are passed over.
    const std::vector<March*> pirates = The<Marches>().Where([&](const March& march) {
        return !march.IsTroop() && march.owner == row->m_ID && march.map == home.map && march.battle == 0 &&
               march.fleet.Ships() > 0 && distance(&march) <= kSearchReach;
    });
    // With none in reach a new one is summoned, so the answer is null just when the level has no
    // row or no free cell is found.
    return pirates.empty() ? Summon(row->m_ID) : std::ranges::min(pirates, {}, distance);
}

const March* Pirates::Summon(int dataId) {
    const std::optional<Cell> lair = The<MapObjects>().FreeCellNear(The<Neighbours>().Home(), 50, 150, 1, Roll());
    return lair ? &Spawn(dataId, *lair, kHour) : nullptr;
}

void Pirates::Stock(int map, const Box& box) {
    The<MapObjects>().ForEachSector(map, box, [&](const Sector& sector) {
        // A sector seen for the first time starts at 0 and is stocked at once.
        Time& due = m_NextStock[sector.corner.Key()];
        if (Now() < due) return;
        // Set before the search for lairs, so a sector with no room is not tried again at each
        // move of the view.
        due = Now() + kStockPeriod;
        const auto present = The<Marches>().Where([&](const March& march) {
            return march.type == ObjectType::BARBARIAN && march.map == map &&
                   sector.Bounds().Contains(march.target.spot);
        });
        const int highest = HighestObjectLevel(ObjectType::BARBARIAN);
        // Tops up to the limit: one pirate present in a quiet sector leaves turns 1 and 2, so two
        // are added. A sector already above its limit gets none.
        for (int i = std::ssize(present); i < (IsBusy(sector) ? kPiratesPerBusySector : kPiratesPerSector); ++i) {
            const std::optional<Cell> found = FindLair(sector);
            // Leaves this sector alone; the visit goes on with the next.
            if (!found) return;
            const Cell lair = *found;
            const int level = RandomLevel(The<Charts>().Find(map)->RichnessAt(lair), highest, Roll());
            if (const ObjectData* row = FindObjectRow(ObjectType::BARBARIAN, level))
                Spawn(row->m_ID, lair, Roll().Between(30, 90) * kMinute);
        }
    });
}

void Pirates::Connect() {
    // Refuses the patrol as an order to a fleet that is given or launched; Spawn gets past it
    // because Station does not ask.
    const auto refuse = [](const March&, const Target&) { return kInvalid; };
    The<Marches>().SetRules(FreeGoState::GO_BARBARIAN_PATROL, {.check = refuse, .arrive = Rest, .wake = Prowl});
    The<View>().OnMoved([this](int map, const Box& box) { Stock(map, box); });
    The<Items>().SetEffect(ResourceType::SPECIAL_SUMMON, UseSummons);
}

// The offsets count from the start cell, so the first entry lies 2 tiles along x and -3 along y
// from it. These pirates last a day, while summoned ones last an hour.
void Pirates::StartNewPlayer() {
    for (const auto& [dx, dy, level] : kStarterPirates) {
        if (const ObjectData* row = FindObjectRow(ObjectType::BARBARIAN, level))
            Spawn(row->m_ID, kStartCell.PlusTiles(dx, dy), kDay);
    }
}

}  // namespace offline
