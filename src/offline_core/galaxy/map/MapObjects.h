#pragma once

#include "offline_core/frame/Dice.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/galaxy/map/Geometry.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace offline {

/// Something fixed to a cell, other than a player's base.
struct MapObject {
    Cell cell;
    int dataId = 0;  ///< Its row of `ObjectData`.
    int type = 0;    ///< That row's `ObjectType`.
    int value = 0;   ///< What is left in a field or a core; the guild of a guild building.
    ObjectId occupant = 0;
    PlayerId owner = 0;
    Time expires = 0;  ///< 0 for an object that stays.
    FIELDS(cell, dataId, type, value, occupant, owner, expires);
};

/// One square of the spatial index.
struct Sector {
    static constexpr int kTiles = 32;
    static constexpr int kCells = kTiles * kCellsPerTile;

    Box Bounds() const { return {corner.x, corner.y, corner.x + kCells, corner.y + kCells}; }

    Cell corner;
    std::vector<MapObject> objects;
    Time restocks = 0;
    bool changed = false;
    FIELDS(corner, objects, restocks, changed);

    /// Each object's `CellIndex` and place in `objects`, in order; made when first asked for, and dropped by whatever
    /// adds or removes objects. Not saved.
    std::vector<std::pair<int64_t, size_t>> index;
    bool indexed = false;

    static int64_t CellIndex(Cell cell) {
        return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32 |
                                    static_cast<uint32_t>(cell.y));
    }
    /// The object at a cell of this sector, or none.
    const MapObject* Find(Cell cell);
};

/// The fixed objects of all maps. A sector is generated from the seed when it is first looked at, and saved only once
/// it has changed. A pointer to an object is good until the next `Place`, `Remove` or `Restock`.
class MapObjects : public Domain {
public:
    const MapObject* Find(Cell cell);
    const MapObject* Find(ObjectId key) { return Find(Cell::FromKey(key)); }
    void ForEachIn(int map, const Box& box, const std::function<void(const MapObject&)>& visit);
    const MapObject* Nearest(Cell from, int reach, const std::function<bool(const MapObject&)>& wanted);

    /// Whether something of this size may stand there: on the map, and clear of barriers, objects and bases.
    bool IsFree(Cell cell, int size, PlayerId ignoredBase = 0);
    /// A free tile's centre between two distances from `centre`, if a few tries find one.
    std::optional<Cell> FreeCellNear(Cell centre, int nearest, int farthest, int size, Dice& dice);

    // Each of these tells the client when the cell is in view.
    /// Adds an object as its row describes it, in place of any at that cell.
    MapObject& Place(Cell cell, int dataId);
    /// The object, for changing it. Throws when there is none.
    MapObject& Edit(Cell cell);
    void Remove(Cell cell);

    /// Where it is due, clears expired objects away and replaces those that were used up.
    void Restock(int map, const Box& box);
    /// Calls `visit` with each sector that the box touches, which may change its objects.
    void ForEachSector(int map, const Box& box, const std::function<void(Sector&)>& visit);

    void Reset() override { m_Sectors.clear(); }
    engine::Json Save() const override;
    void Load(const engine::Json& saved) override;

private:
    Sector& SectorOf(Cell cell);
    /// ForEachSector for a visit that changes no objects, and so keeps the sectors' indexes.
    void VisitSectors(int map, const Box& box, const std::function<void(Sector&)>& visit);

    std::map<ObjectId, Sector> m_Sectors;
};

}  // namespace offline
