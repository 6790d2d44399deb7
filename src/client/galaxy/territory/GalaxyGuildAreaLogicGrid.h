#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "client/galaxy/GridPoint.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Shared.h"

/// One holder of territory: the square of cells round a guild building, a star circle or a gate, keyed by the
/// holder's map object id. Its record is shared with the territory manager, so a change of flags shows here at once.
class GalaxyGuildAreaLogicGrid {
public:
    static constexpr int GRID_REAL_SIZE = 10;
    static constexpr int GRID_PLANE_WIDTH = 1200;

    GalaxyGuildAreaLogicGrid() = default;
    GalaxyGuildAreaLogicGrid(int64_t guid, Shared<GuildBuildingObjInfo> info);

    /// Takes a new id and record and measures again; the connections stay.
    void SetUp(int64_t guid, Shared<GuildBuildingObjInfo> info);
    void Release();
    GalaxyGuildAreaLogicGrid GenerateMaskGrid() const;
    /// Measures the side and the centre; leaves both when the record or its object data is missing.
    void CaculateCenterPoint();
    void CaculateOutsidePoint();

    /// Squares that overlap or share a piece of an edge are connected; those that meet at a corner are not.
    bool CheckConnection(const GalaxyGuildAreaLogicGrid& other) const;
    bool AddConnectionGrid(int64_t id);
    void RemoveGrid(int64_t id);
    /// Records the connection on this side only, when the plane holds the other and the two are connected.
    bool SetGridConnection(int64_t id);
    const std::vector<int64_t>& GetConnectionGrid() const { return m_ConnectionGrids; }

    bool CheckIsValid() const;
    /// Replaces every flag: connected or nothing.
    void SetValid(bool valid);
    bool CheckIsStarCircleOrGate() const;
    bool CheckIsGuildBase() const;
    /// Replaces the record; side, centre and corners stay as they were measured.
    void UpdateGridData(Shared<GuildBuildingObjInfo> info) { m_guildBuildingObjInfo = std::move(info); }
    void BuildingInfo(Shared<GuildBuildingObjInfo> info) { UpdateGridData(std::move(info)); }
    const Shared<GuildBuildingObjInfo>& BuildingInfo() const { return m_guildBuildingObjInfo; }

    /// The side in cells of a holder of that object type; 0 for a type that holds none.
    static int GetGuildBuildingObjRangeByType(int type);
    static int GetGuildBuildingObjRangeByObjID(int objDataID);

    int64_t Guid() const { return m_Guid; }
    uint32_t GuildID() const { return m_guildBuildingObjInfo ? m_guildBuildingObjInfo->GuildId : 0; }
    uint32_t SerialNo() const { return m_guildBuildingObjInfo ? m_guildBuildingObjInfo->Sn : 0; }
    /// In map units; 0 without a record or object data.
    int SideLength() const { return m_SideLength; }
    GridPoint CenterPoint() const { return m_CenterPoint; }
    GridPoint TopLeftPoint() const;
    /// Top left, top right, bottom left, bottom right.
    const std::vector<GridPoint>& OutPoints() const { return m_OutsidePoints; }
    bool IsMaskGrid() const { return m_IsMaskGrid; }
    void IsMaskGrid(bool mask) { m_IsMaskGrid = mask; }
    /// The square's x from its left edge to one past its right edge, in map units.
    std::pair<int, int> BoundX() const;
    /// Its y from the bottom edge to one past the top.
    std::pair<int, int> BoundY() const;

private:
    /// The object type of the record's object data; none without either.
    int ObjectTypeOfRecord() const;

    int64_t m_Guid = 0;
    Shared<GuildBuildingObjInfo> m_guildBuildingObjInfo;
    std::vector<GridPoint> m_OutsidePoints;
    std::vector<int64_t> m_ConnectionGrids;
    int m_SideLength = 0;
    GridPoint m_CenterPoint;
    bool m_IsMaskGrid = false;
};
