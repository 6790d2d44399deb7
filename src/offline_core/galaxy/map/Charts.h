#pragma once

#include "offline_core/frame/Domain.h"
#include "offline_core/galaxy/map/Geometry.h"

#include <vector>

namespace offline {

constexpr int kHomeMap = 1;
/// The last map of the tables. Every higher id is a match of the hunter event, laid out like it.
constexpr int kHunterSystemMap = 3;
/// Where a new player's base stands.
constexpr Cell kStartCell{kHomeMap, 2605, 3005};

/// An object that the tables place for good: a star circle or a gate.
struct Landmark {
    int dataId = 0;
    int x = 0;
    int y = 0;

    Cell On(int map) const { return {map, x, y}; }
};

/// The fixed layout of one map.
struct Chart {
    struct Zone {
        Box box;
        int richness = 0;
    };

    /// Whether the box lies on the map and touches no barrier.
    bool IsOpenSpace(const Box& box) const;
    /// From 1 at the rim to 3 at the centre: how rich the fields are, and how strong the pirates.
    int RichnessAt(Cell cell) const;

    Box bounds;
    std::vector<Box> barriers;
    std::vector<Zone> zones;
    std::vector<Landmark> landmarks;
};

/// The layouts of all maps, read from the tables.
class Charts : public Domain {
public:
    /// Null for a map that does not exist.
    const Chart* Find(int map) const;
    bool Contains(Cell cell) const;
    /// The maps on which bases may stand.
    std::vector<int> SettledMaps() const;

    void Reset() override { m_Charts.clear(); }

private:
    mutable std::vector<std::pair<int, Chart>> m_Charts;
};

}  // namespace offline
