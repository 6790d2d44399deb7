/*
 * Builds each map's fixed layout from the tables and answers questions about ground, borders and
 * richness. The first Find reads all maps into m_Charts, and later calls search that list until
 * Reset empties it. Contains goes through Find as well, so a map without a chart contains no cell.
 */
#include "offline_core/galaxy/map/Charts.h"

#include "offline_core/galaxy/GalaxyTables.h"

#include <algorithm>

namespace offline {

OFFLINE_DOMAIN(Charts, Stage::Basics);

namespace {

Chart ReadChart(const core_api::MapSettingData& setting) {
    Chart chart;
    // Sizes count tiles and OfTiles includes both ends, hence the -1: 1200 tiles give the cells 0
    // to 11999.
    chart.bounds = Box::OfTiles(0, 0, setting.m_MapSizeX - 1, setting.m_MapSizeY - 1);
    for (const core_api::NewGroundSetData& ground : groundSetTable) {
        if (ground.m_Group != setting.m_GroundGroup) continue;
        const Box box = Box::OfTiles(ground.m_PointX1, ground.m_PointY1, ground.m_PointX2, ground.m_PointY2);
        if (ground.m_Barrier == 1) {
            chart.barriers.push_back(box);
        } else {
            chart.zones.push_back({box, ground.m_Resourcedensity});
        }
    }
    for (const core_api::NewObjectArrayData& placement : objectArrayTable) {
        if (placement.m_Group != setting.m_ObjectGroup) continue;
        // The middle is rounded down in whole tiles before it becomes cells: tiles 10 and 13 give
        // 11, so cell 110.
        const CoordinateGroupData& place = coordinateGroupTable.Get(placement.m_CoordinateGroup);
        // The map draws stellar objects half a tile further on, so they stand at their tile's corner.
        chart.landmarks.push_back({placement.m_ObjectID, (place.m_PointX1 + place.m_PointX2) / 2 * kCellsPerTile,
                                   (place.m_PointY1 + place.m_PointY2) / 2 * kCellsPerTile});
    }
    return chart;
}

}  // namespace

bool Chart::IsOpenSpace(const Box& box) const {
    return bounds.Contains(box) && std::ranges::none_of(barriers, [&](const Box& wall) { return wall.Overlaps(box); });
}

int Chart::RichnessAt(Cell cell) const {
    // Ground outside the zones counts as 1, and where zones overlap the richest wins.
    int richness = 1;
    for (const Zone& zone : zones) {
        if (zone.box.Contains(cell)) richness = std::max(richness, zone.richness);
    }
    return richness;
}

const Chart* Charts::Find(int map) const {
    if (m_Charts.empty()) {
        for (const core_api::MapSettingData& setting : mapSettingTable)
            m_Charts.emplace_back(setting.m_ID, ReadChart(setting));
    }
    for (const auto& [id, chart] : m_Charts) {
        // Ids above kHunterSystemMap share its chart: 7 is looked up as 3. The pointer leads into
        // m_Charts, so it must not be kept across a Reset.
        if (id == std::min(map, kHunterSystemMap)) return &chart;
    }
    return nullptr;
}

bool Charts::Contains(Cell cell) const {
    const Chart* chart = Find(cell.map);
    return chart && chart->bounds.Contains(cell);
}

std::vector<int> Charts::SettledMaps() const {
    std::vector<int> maps;
    for (const core_api::MapSettingData& setting : mapSettingTable) {
        if (setting.m_ID < kHunterSystemMap) maps.push_back(setting.m_ID);
    }
    return maps;
}

}  // namespace offline
