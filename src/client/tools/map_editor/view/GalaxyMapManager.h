#pragma once

#include <map>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/core_bridge/records/MapSettingData.h"
#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/scene/TaskHandle.h"

namespace engine {
class Material;
class VectorLine;
}  // namespace engine

/// A cell marker of the grid viewer.
class MapGrid : public engine::Component {
public:
    int ID = 0;
    int Coord_X = 0;
    int Coord_Y = 0;
};

/// A debug viewer of the galaxy map's cell grid, for a scene that places it on a camera: one marker a cell on
/// request, grid lines on the key G, and the pointer's screen, world and map cell in the debug panel. Nothing in the
/// game creates it.
class GalaxyMapManager : public engine::Component {
public:
    static constexpr float GRID_WIDTH = 1;
    static constexpr float GRID_HEIGHT = 1;

    /// Set in the scene.
    Ref<Node> GridPrefab;
    Ref<engine::Material> GridLineMat;

    static Ref<GalaxyMapManager> Instance() { return _instance; }
    /// The map of the core's setting; nothing without a core.
    void CreateMap(int MapID);
    void CleanGrids();
    void CreateGrids(int width, int height);
    void AddGrid(int id, int x, int y);
    void ToggleGridLine() { m_bShowGridLine = !m_bShowGridLine; }
    bool IsShowingGridLine() const { return m_bShowGridLine; }
    Vec3 GetMapCoordFormMousePos(Vec3 mousePos) const;
    void SaveMap() {}
    void LoadMap() {}
    void UpdateCamera() {}
    void DrawTest();
    void DrawGridLine();
    const std::map<int, std::map<int, Ref<MapGrid>>>& Grids() const { return m_mapGridDict; }
    Ref<Node> GridContainer() const { return m_GridContainer; }

private:
    static inline Ref<GalaxyMapManager> _instance;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    Task IAddGrid(int width, int height);
    void DrawPanel();

    Maybe<MapSettingData> mapSettingData;
    Ref<Node> m_GridContainer;
    Ref<engine::VectorLine> m_GridLines;
    std::map<int, std::map<int, Ref<MapGrid>>> m_mapGridDict;
    bool m_bShowGridLine = false;
    bool m_bTouched = false;
    Vec2 m_startMousePos;

    FIELDS(GridPrefab, GridLineMat);
};
