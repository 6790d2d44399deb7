#pragma once

#include <array>
#include <map>
#include <vector>

#include "client/content/tables/rows/MapRows.h"
#include "client/tools/map_editor/MapDataRecords.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/TaskHandle.h"

class GalaxyMain;
namespace engine {
class Material;
}

namespace SV_MapEditor {

/// Turns the open map into scene objects and keeps them in step with its rows: the eight blocks round the map, a
/// locator for each ground set, a template for each single-cell object array, each piece of scenery, and the coloured
/// rectangles of each edit mode. A map is built over many frames, 501 rows of a kind a frame; the map-built event
/// gives the centre cell. Clearing the map removes everything it made, scenery included.
class MapEditorCreater : public engine::Component {
public:
    static constexpr int ROWS_PER_FRAME = 501;

    void SetUp(Ref<GalaxyMain> galaxyMain, float cellWidth, float cellHeight);
    /// A listener already added is not added twice.
    void AddCreateMapFisishedEvent(Action<Point> listener);
    /// Stops a build under way and builds this map.
    void CreateMapAysnc(const MapData& mapData);
    bool IsBuilding() const { return static_cast<bool>(m_CreateMapCoroutine); }
    void ClearMap();

    void RefreshSingleGroundSetObj(const Designer_NewGroundSetData& gsData);
    void ClearSingleGroundSetObj(int ID);
    void RefreshSingleObjectArray(const Designer_NewObjectArrayData& objAryData);
    void ClearSingleObjectArrayObj(int ID);
    void RefreshSingleArtObject(const MapArtObjectData& artObjData);
    void ClearSingleArtObj(int ID);
    void RefreshSingleViewMesh(MapEditorMode targetMode, int ID, Vec2 startCoord, Vec2 endCoord);
    static void ClearSingleObj(std::map<int, Ref<Node>>& map, int ID);

    Ref<Node> LoadMapObject(const Designer_ObjectData& objData, Vec2 mapCoord);
    Ref<Node> LoadArtObject(const MapArtObjectData& artObjData);
    /// A ground set's barrier area, by the galaxy's own mesh.
    Ref<Node> LoadGroundSetMesh(const Designer_NewGroundSetData& gsData, Ref<Node> targetParent,
                                const Designer_MapSettingData& mapSettingData, Ref<engine::Material> mat);
    /// The obstacle template that a ground set names, fitted to it; none for no name, "0", a name that is no safe
    /// relative path, or one the built-in resources lack.
    Ref<Node> LoadGroundSetArtPrefab(const Designer_NewGroundSetData& gsData, Ref<Node> targetParent,
                                     const Designer_MapSettingData& mapSettingData);
    float GetViewMeshHeight(Point startCoord, Point endCoord) const;
    static Color GetViewMeshColor(MapEditorMode targetMode);

    Ref<Node> GetArtObject(int ID) const;
    /// The ids of the shown scenery strictly inside the rectangle of two world corners, the lower map corner first;
    /// nothing when no scenery is shown.
    Maybe<std::vector<int>> GetArtObjectIdListForPos(Vec3 startAreaPos, Vec3 endAreaPos) const;
    std::vector<Designer_NewGroundSetData> GetGroundSetDataList(Vec2 targetCoord) const;
    std::vector<int> GetGroundSetDataIdList(Vec2 targetCoord) const;
    std::vector<int> GetBarrierGroundSetDataIdList(Vec2 targetCoord) const;
    Maybe<Designer_NewGroundSetData> GetMinCoordRangeGroundSetData(Vec2 targetCoord) const;
    std::vector<Designer_NewObjectArrayData> GetObjectArrayDataList(Vec2 targetCoord) const;
    std::vector<int> GetObjectArrayDataIdList(Vec2 targetCoord) const;
    Maybe<Designer_NewObjectArrayData> GetMinCoordRangeObjectArrayData(Vec2 targetCoord) const;

    void SetMapViewMode(MapEditorMode viewMode);
    void EnableMapViewObject(MapEditorMode viewMode, bool enable);
    void DisableAllViewMode();
    void ToggleViewMapObject(int objType, bool toggle);

    // What is shown, for tests and the frame figures.
    int BlockCount() const;
    const std::map<int, Ref<Node>>& GroundSetObjects() const { return m_MapGroundSetMap; }
    const std::map<int, Ref<Node>>& ArtObjects() const { return m_MapArtObjectMap; }
    const std::map<int, Ref<Node>>& ViewMeshes(MapEditorMode mode) const;
    Ref<Node> ViewMeshParent(MapEditorMode mode) const;

private:
    Task ICreateMapAysnc(MapData mapData);
    Ref<Node> MakeBlock(int key);

    Ref<MapEditorMain> m_MapEditorMain;
    Ref<GalaxyMain> m_SceneGalaxyMain;
    Ref<Node> m_MapBoundGroupParent;
    Ref<Node> m_MapGroundSetParent;
    Ref<Node> m_MapObjectParent;
    Ref<engine::Material> m_GroundSetMat;
    Ref<engine::Material> m_CurrGroundSetMat;
    Ref<Node> m_MapViewMeshParent;
    std::map<MapEditorMode, Ref<Node>> m_MapViewMeshParnetMap;
    Ref<Node> m_MapArtObjParnet;
    Maybe<MapData> m_CurrMapData;
    TaskHandle m_CreateMapCoroutine;
    std::map<int, Ref<Node>> m_MapGroundSetMap;
    std::map<int, Ref<Node>> m_MapObjectMap;
    std::map<int, std::map<int, Ref<Node>>> m_MapObjectTypeMap;
    std::map<MapEditorMode, std::map<int, Ref<Node>>> m_MapViewMeshMap;
    std::map<int, Ref<Node>> m_MapArtObjectMap;
    Event<Point> _OnCreateMapFisishedEvent;
    float m_CellWidth = 4;
    float m_CellHeight = 4;
};

}  // namespace SV_MapEditor
