/*
 * Creates the objects of a sector, both when it is first needed and when it is restocked.
 * GenerateSector puts down the landmarks and starter objects first, then lets FillSector top up
 * each type to its share with random tiles, levels and resources. A Plot, built anew for each
 * filling, records the ground already taken, so that new objects keep clear of old ones, bases and
 * barriers. The sector's map must have a chart, because the pointer from Charts is used unchecked.
 */
#include "offline_core/galaxy/map/Generator.h"

#include "offline_core/economy/Wallet.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Charts.h"

#include <algorithm>

namespace offline {
namespace {

constexpr std::uint64_t kGalaxySeed = 0x46617268'6f6c6431;
constexpr int kRestockPeriod = 2 * kHour;
constexpr int kBusyReach = 400;
// Bounds the search in a crowded sector, which may therefore end up below its share.
constexpr int kTriesPerObject = 6;

/// How many objects of a type a sector holds.
struct Share {
    int type = 0;
    int quiet = 0;
    int busy = 0;
};

constexpr Share kSettledShares[] = {
    {ObjectType::BARBARIAN_BASE, 1, 2},
    {ObjectType::CORE, 1, 1},
    {ObjectType::RESOURCE_POINT, 26, 56},
};

// `busy` stays 0 in these rows, because IsBusy holds on the start map alone and that map uses the
// settled shares.
constexpr Share kHunterShares[] = {
    {ObjectType::RUINS, 2},          {ObjectType::RELIC_RECIEVER, 1}, {ObjectType::RELIC, 2},
    {ObjectType::TREASURE_CHEST, 4}, {ObjectType::DRIFT_CARGO, 6},    {ObjectType::TELEPORT_STATION, 1},
    {ObjectType::RESCUE_BOAT, 2},    {ObjectType::BUFF_CORE, 2},
};

constexpr int kFieldResources[] = {kHelium, kIron, kGold, kDarkMatter, kCredits};
// Each weight belongs to the resource at the same index above, so the two lists must change
// together.
constexpr int kFieldWeights[] = {34, 34, 18, 11, 3};

/// What a new player finds next door, in tiles from the base.
struct StarterObject {
    int dx = 0;
    int dy = 0;
    int type = 0;
    int level = 0;
    int resource = 0;
};

// The offsets reach 8 tiles at most, 80 cells, and so lie within the 90 cells of kStartClearing
// that Plot closes to random objects.
constexpr StarterObject kStarterObjects[] = {
    {3, 1, ObjectType::RESOURCE_POINT, 1, kHelium},  {-3, 2, ObjectType::RESOURCE_POINT, 1, kIron},
    {5, -3, ObjectType::RESOURCE_POINT, 1, kGold},   {-6, -1, ObjectType::RESOURCE_POINT, 1, kDarkMatter},
    {1, 5, ObjectType::RESOURCE_POINT, 2, kHelium},  {-1, -5, ObjectType::RESOURCE_POINT, 2, kIron},
    {4, -7, ObjectType::RESOURCE_POINT, 3, kHelium}, {-3, 8, ObjectType::RESOURCE_POINT, 3, kIron},
    {7, 6, ObjectType::BARBARIAN_BASE, 1},           {-8, 5, ObjectType::CORE, 1},
};

/// The ground of one sector that is spoken for.
class Plot {
public:
    explicit Plot(const Sector& sector) : m_Chart(*The<Charts>().Find(sector.corner.map)), m_Bounds(sector.Bounds()) {
        const int map = sector.corner.map;
        for (const Landmark& landmark : m_Chart.landmarks) Take(landmark.On(map), landmark.dataId);
        for (const MapObject& object : sector.objects) Take(object.cell, object.dataId);
        for (const Base& base : The<Neighbours>().All()) {
            if (base.cell.map == map) Take(base.cell, base.level);
        }
        // Closes the start area to random objects; the starter objects get in because
        // AddFixedObjects never asks a Plot.
        if (map == kStartCell.map) m_Taken.push_back(Box::Around(kStartCell, kStartClearing));
    }

    bool Fits(Cell cell, int size) const {
        const Box footprint = Box::Footprint(cell, size);
        return m_Bounds.Contains(footprint) && m_Chart.IsOpenSpace(footprint) &&
               std::ranges::none_of(m_Taken, [&](const Box& taken) { return taken.Overlaps(footprint); });
    }

    /// Keeps a tile's gap round the object as well, so that name plates stay apart.
    void Take(Cell cell, int dataId) {
        // One tile more than the object's own size. Fits tests a newcomer without that extra, so
        // the gap between two neighbours is one tile, not two.
        const Box box = Box::Footprint(cell, SizeOfObject(dataId) + 1);
        if (box.Overlaps(m_Bounds)) m_Taken.push_back(box);
    }

    int RichnessAt(Cell cell) const { return m_Chart.RichnessAt(cell); }

private:
    const Chart& m_Chart;
    Box m_Bounds;
    std::vector<Box> m_Taken;
};

Time NextRestock() {
    return Now() + kRestockPeriod;
}

void AddFixedObjects(Sector& sector) {
    const auto add = [&](Cell cell, const ObjectData* row) {
        // The bounds test gives a landmark to the sector that holds its cell, and to no other. An
        // object without a table row is left out.
        if (row && cell.map == sector.corner.map && sector.Bounds().Contains(cell)) {
            sector.objects.push_back(MakeObject(cell, *row));
        }
    };
    for (const Landmark& landmark : The<Charts>().Find(sector.corner.map)->landmarks) {
        add(landmark.On(sector.corner.map), objectTable.Find(landmark.dataId));
    }
    if (!IsBusy(sector)) return;
    for (const StarterObject& starter : kStarterObjects) {
        add(kStartCell.PlusTiles(starter.dx, starter.dy), FindObjectRow(starter.type, starter.level, starter.resource));
    }
}

void AddShare(Sector& sector, const Share& share, Plot& plot, Dice& dice) {
    const auto present = static_cast<int>(std::ranges::count(sector.objects, share.type, &MapObject::type));
    const int highest = HighestObjectLevel(share.type, kHelium);
    // Objects already present count towards the share: a busy sector with the 8 starter fields
    // lacks 48 of its 56 and gets 288 tries. A surplus makes this negative, and the loop does not
    // run.
    int missing = (IsBusy(sector) ? share.busy : share.quiet) - present;
    for (int tries = missing * kTriesPerObject; missing > 0 && tries > 0; --tries) {
        const Cell cell = RandomTile(sector.corner.map, sector.Bounds(), dice);
        const int level = RandomLevel(plot.RichnessAt(cell), highest, dice);
        const ObjectData* row = FindObjectRow(share.type, level, kFieldResources[dice.Weighted(kFieldWeights)]);
        // A failed try still uses up its rolls and one of the tries.
        if (!row || !plot.Fits(cell, row->m_Size)) continue;
        sector.objects.push_back(MakeObject(cell, *row));
        // Without this, the next object could be put on the same ground.
        plot.Take(cell, row->m_ID);
        --missing;
    }
}

}  // namespace

Sector GenerateSector(Cell corner) {
    Sector sector;
    sector.corner = corner;
    AddFixedObjects(sector);
    // The seed depends on the corner alone, so the rolls do not change with the order in which
    // sectors are first visited.
    Dice dice(Dice(kGalaxySeed ^ static_cast<std::uint64_t>(corner.Key())).Next());
    FillSector(sector, dice);
    return sector;
}

void FillSector(Sector& sector, Dice& dice) {
    Plot plot(sector);
    const bool settled = sector.corner.map < kHunterSystemMap;
    for (const Share& share : settled ? std::span<const Share>(kSettledShares) : kHunterShares) {
        AddShare(sector, share, plot, dice);
    }
    sector.restocks = NextRestock();
}

bool IsBusy(const Sector& sector) {
    return sector.corner.map == kStartCell.map && sector.Bounds().Overlaps(Box::Around(kStartCell, kBusyReach));
}

MapObject MakeObject(Cell cell, const ObjectData& row) {
    MapObject object{.cell = cell, .dataId = row.m_ID, .type = row.m_Type};
    if (row.m_Type == ObjectType::RESOURCE_POINT || row.m_Type == ObjectType::CORE) {
        object.value = row.m_Variable[kReservesVariable];
    }
    // Set before FillSector sets `restocks` by the same period, so these objects have run out by
    // the time their sector is next due.
    if (row.m_Type == ObjectType::BARBARIAN_BASE || row.m_Type == ObjectType::CORE) object.expires = NextRestock();
    return object;
}

Cell RandomTile(int map, const Box& box, Dice& dice) {
    const int x = dice.Between(box.left, box.right - 1);
    const int y = dice.Between(box.bottom, box.top - 1);
    return Cell{map, x, y}.TileCentre();
}

int RandomLevel(int richness, int highest, Dice& dice) {
    // Each zone has four tenths of the levels, and shares one tenth with the next.
    const int low = highest * 3 * (richness - 1) / 10 + 1;
    const int high = std::max(low, highest * (3 * richness + 1) / 10);
    const int first = dice.Between(low, high);
    // Keeping the smaller of two rolls makes low levels the more common.
    return std::min(first, dice.Between(low, high));
}

}  // namespace offline
