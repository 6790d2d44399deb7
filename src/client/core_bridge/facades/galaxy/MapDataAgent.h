#pragma once

#include <vector>

/// A world, a map or an area.
struct MapBase {
    int DataID = 0;  ///< The first `MapServerData` row that names it.
    int ID = 0;
    int NameID = 0;
    bool operator==(const MapBase&) const = default;
};

/// A node of the tree of worlds, their maps and the maps' areas.
class MapDataAgent {
public:
    explicit MapDataAgent(MapBase data) : m_Data(data) {}

    int ID() const { return m_Data.ID; }
    MapBase SelfData() const { return m_Data; }
    void SetSelfData(MapBase data) { m_Data = data; }

    /// The new child, which stays where it is until the next is added.
    MapDataAgent& AddMapData(MapBase data) { return m_DataList.emplace_back(data); }

    /// The first child with that id, or null.
    const MapDataAgent* GetData(int id) const {
        for (const MapDataAgent& child : m_DataList) {
            if (child.ID() == id) return &child;
        }
        return nullptr;
    }

    std::vector<MapBase> GetAll() const {
        std::vector<MapBase> all;
        for (const MapDataAgent& child : m_DataList) all.push_back(child.m_Data);
        return all;
    }

private:
    MapBase m_Data;
    std::vector<MapDataAgent> m_DataList;
};
