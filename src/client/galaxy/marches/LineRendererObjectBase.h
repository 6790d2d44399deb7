#pragma once

#include <vector>

#include "client/content/pooling/ObjectPoolBase.h"
#include "client/galaxy/GridPoint.h"
#include "platform/base/Math.h"

namespace engine {
class Line;
}

/// A pooled closed outline drawn on map cells: the base of the territory outlines and of the placement squares.
class LineRendererObjectBase : public ObjectPoolBase {
public:
    /// No parent, map or guild; red to draw with, a blue line of width 4.
    void SetUp() override;
    /// Forgets the parent and the line.
    virtual void Clear();
    /// Clears it and gives it back to its pool.
    void OnRecovery();
    void SetParent(Ref<Node> inParent);
    /// A white square of `gridNum` cells round a centre cell.
    virtual void DrawGridArea(int mapID, GridPoint cell, int gridNum);
    /// The square of `gridNum` cells round a centre cell, which it remembers.
    void DrawGridFromCenter(int mapID, GridPoint cell, int gridNum, Color color);
    /// The square of `gridNum` cells whose top left corner is the point.
    void DrawGridAreaFromLeftUp(int mapID, GridPoint cell, int gridNum, Color color);
    /// A closed outline through the map points, which it reverses in place.
    void DrawArea(int mapID, std::vector<Vec2>& inPointList, Color color);
    void SetColor(Color color);
    void SetWidth(float inWidth);

    uint32_t GuildID() const { return m_guildID; }
    void GuildID(uint32_t guildID) { m_guildID = guildID; }
    int mapID() const { return m_mapID; }
    void mapID(int id) { m_mapID = id; }
    uint32_t gridSize() const { return m_gridSize; }
    void gridSize(uint32_t size) { m_gridSize = size; }

protected:
    uint32_t m_guildID = 0;
    Ref<Node> m_Parent;
    Ref<engine::Line> m_lineRenderer;
    /// The centre cell of the last square drawn from its centre.
    GridPoint m_previousBuildingPos;
    int m_adjustAreaSize = 0;
    int m_mapID = 0;
    uint32_t m_gridSize = 0;
    Color m_currentColor = Color::Red();
};
