/*
 * Holds the map's objects in sectors, which SectorOf generates the first time something touches
 * them, even a mere lookup. Changes go through Edit, which marks the sector for saving and tells
 * the View, while Restock clears out expired objects and fills the gaps. Each sector finds objects
 * by cell through a sorted index, so code that adds, removes or moves objects must reset
 * `indexed`. Save writes the changed sectors, and the rest can be generated again.
 */
#include "offline_core/galaxy/map/MapObjects.h"

#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/Generator.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/map/View.h"
#include "platform/base/RecordJson.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace offline {

OFFLINE_DOMAIN(MapObjects, Stage::World);

namespace {

/// No footprint reaches further than this from its object, in cells.
constexpr int kLargestReach = 6 * kCellsPerTile;
constexpr int kPlacementTries = 40;

}  // namespace

// A crowded sector holds a thousand objects, and a map answer looks each of them up by its cell.
const MapObject* Sector::Find(Cell cell) {
    if (!indexed) {
        index.clear();
        for (size_t i = 0; i < objects.size(); ++i) index.emplace_back(CellIndex(objects[i].cell), i);
        // Sorts by cell and then by position, so that the search below, starting from position 0,
        // meets the earliest object of a cell first.
        std::ranges::sort(index);
        indexed = true;
    }
    // The first object of the cell, as a walk would find it.
    const int64_t wanted = CellIndex(cell);
    const auto found = std::ranges::lower_bound(index, std::pair<int64_t, size_t>(wanted, 0));
    return found == index.end() || found->first != wanted ? nullptr : &objects.at(found->second);
}

const MapObject* MapObjects::Find(Cell cell) {
    // Has to come before SectorOf, which would otherwise generate a sector for a place outside the
    // map.
    if (!The<Charts>().Contains(cell)) return nullptr;
    return SectorOf(cell).Find(cell);
}

void MapObjects::ForEachIn(int map, const Box& box, const std::function<void(const MapObject&)>& visit) {
    VisitSectors(map, box, [&](const Sector& sector) {
        for (const MapObject& object : sector.objects) {
            if (box.Contains(object.cell)) visit(object);
        }
    });
}

const MapObject* MapObjects::Nearest(Cell from, int reach, const std::function<bool(const MapObject&)>& wanted) {
    const MapObject* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    ForEachIn(from.map, Box::Around(from, reach), [&](const MapObject& object) {
        const float distance = Distance(from.ToSpot(), object.cell.ToSpot());
        // The cheap distance test spares most calls of `wanted`, and on a tie the object visited
        // first stays. The search area is a square: with reach 100, an object 100 cells off in
        // both x and y, about 141 away, is still found.
        if (distance < least && wanted(object)) {
            nearest = &object;
            least = distance;
        }
    });
    return nearest;
}

bool MapObjects::IsFree(Cell cell, int size, PlayerId ignoredBase) {
    if (!The<Charts>().Contains(cell)) return false;
    const Box footprint = Box::Footprint(cell, size);
    bool free = The<Charts>().Find(cell.map)->IsOpenSpace(footprint) &&
                !The<Neighbours>().HasBaseIn(cell.map, footprint, ignoredBase);
    // ForEachIn goes by an object's own cell, so the box is widened to catch objects that stand
    // outside the footprint but extend into it.
    ForEachIn(cell.map, footprint.Grown(kLargestReach), [&](const MapObject& object) {
        free = free && !Box::Footprint(object.cell, SizeOfObject(object.dataId)).Overlaps(footprint);
    });
    return free;
}

std::optional<Cell> MapObjects::FreeCellNear(Cell centre, int nearest, int farthest, int size, Dice& dice) {
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        const Cell cell = RandomTile(centre.map, Box::Around(centre, farthest), dice);
        // `nearest` is a straight distance, while `farthest` is half the side of a square. Running
        // out of tries does not prove that no free cell exists.
        if (Distance(cell.ToSpot(), centre.ToSpot()) >= static_cast<float>(nearest) && IsFree(cell, size)) return cell;
    }
    return std::nullopt;
}

MapObject& MapObjects::Place(Cell cell, int dataId) {
    const MapObject object = MakeObject(cell, objectTable.Get(dataId));
    if (!Find(cell) && The<Charts>().Contains(cell)) {
        Sector& sector = SectorOf(cell);
        sector.objects.push_back(object);
        // Edit looks the cell up again below and would throw if it used the old index.
        sector.indexed = false;
    }
    // An object already at the cell is overwritten, and the View is told its old type. A cell
    // outside the map gets nothing added, so Edit throws.
    return Edit(cell) = object;
}

MapObject& MapObjects::Edit(Cell cell) {
    const MapObject* object = Find(cell);
    if (!object) throw std::out_of_range("There is no map object at that cell");
    // Marked and announced before the caller writes anything. The reference lasts until the
    // sector's list changes, and its `cell` must stay as it is, because the index is not reset
    // here.
    SectorOf(cell).changed = true;
    The<View>().CellChanged(cell, object->type);
    return const_cast<MapObject&>(*object);
}

void MapObjects::Remove(Cell cell) {
    if (!Find(cell)) return;
    // Called for its side effects while the object and its type can still be read.
    Edit(cell);
    Sector& sector = SectorOf(cell);
    std::erase_if(sector.objects, [&](const MapObject& object) { return object.cell == cell; });
    sector.indexed = false;
}

void MapObjects::Restock(int map, const Box& box) {
    VisitSectors(map, box, [](Sector& sector) {
        if (Now() < sector.restocks) return;
        sector.indexed = false;
        std::erase_if(sector.objects, [](const MapObject& object) {
            // An occupied object outlives its expiry and still counts towards its type's share.
            const bool expired = object.expires != 0 && object.expires <= Now() && object.occupant == 0;
            if (expired) The<View>().CellChanged(object.cell, object.type);
            return expired;
        });
        const std::size_t kept = sector.objects.size();
        // Comes after the erasing, so that AddShare counts the expired objects as missing.
        FillSector(sector, Roll());
        // Reset once more, as a lookup since the first reset would have built an index without the
        // new objects.
        sector.indexed = false;
        // FillSector appends, so the new objects are those from `kept` on. The span is taken
        // afterwards because growing may have moved the list.
        for (const MapObject& added : std::span(sector.objects).subspan(kept)) {
            The<View>().CellChanged(added.cell, added.type);
        }
    });
}

void MapObjects::ForEachSector(int map, const Box& box, const std::function<void(Sector&)>& visit) {
    VisitSectors(map, box, [&](Sector& sector) {
        visit(sector);
        // The visitor may have changed the list, so the index is dropped in any case.
        sector.indexed = false;
    });
}

void MapObjects::VisitSectors(int map, const Box& box, const std::function<void(Sector&)>& visit) {
    const Chart* chart = The<Charts>().Find(map);
    if (!chart) return;
    // Rounds down to a sector's corner, so a box that begins in the middle of a sector still
    // includes it; edges below 0 start at the first sector.
    const auto firstCorner = [](int edge) { return std::max(edge, 0) / Sector::kCells * Sector::kCells; };
    for (int y = firstCorner(box.bottom); y < std::min(box.top, chart->bounds.top); y += Sector::kCells) {
        for (int x = firstCorner(box.left); x < std::min(box.right, chart->bounds.right); x += Sector::kCells) {
            visit(SectorOf({map, x, y}));
        }
    }
}

Sector& MapObjects::SectorOf(Cell cell) {
    // Each cell of a sector leads to the same corner, whose key is the sector's key. The map must
    // have a chart, which Find and VisitSectors check beforehand.
    const Cell corner{cell.map, cell.x / Sector::kCells * Sector::kCells, cell.y / Sector::kCells * Sector::kCells};
    auto found = m_Sectors.find(corner.Key());
    if (found == m_Sectors.end()) found = m_Sectors.emplace(corner.Key(), GenerateSector(corner)).first;
    return found->second;
}

engine::Json MapObjects::Save() const {
    engine::Json::Array saved;
    for (const auto& [key, sector] : m_Sectors) {
        if (sector.changed) saved.push_back(engine::ToJson(sector));
    }
    return saved;
}

void MapObjects::Load(const engine::Json& saved) {
    std::vector<Sector> sectors;
    engine::FromJson(saved, sectors);
    // Saved sectors take the place of generated ones; those not saved are generated when next
    // visited.
    for (Sector& sector : sectors) m_Sectors[sector.corner.Key()] = std::move(sector);
}

}  // namespace offline
