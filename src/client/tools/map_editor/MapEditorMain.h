#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/content/tables/LoadLocalData.h"
#include "client/content/tables/rows/MapRows.h"
#include "client/tools/map_editor/MapDataRecords.h"
#include "client/tools/map_editor/edit/ReturnEditSystem.h"
#include "client/tools/map_editor/ui/UIRangeCreateArtObject.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

class GalaxyMain;
namespace engine {
class Camera;
}
namespace ui {
class Root;
}

namespace SV_MapEditor {

class ArtObjectSet;
class ArtObjectUnit;
class DrawGroundSet;
class DrawSelectArtObject;
class MapDataCreater;
class MapEditorCreater;
class MapEditorTableMain;
class MapEditorTouch;
class UIControlValueViewer;
class UIMapArtObjectListWindow;
class UIMapCoordAnchorGroup;
class UIMapEditorCoordInfo;
class UIMapEditorFunctionTool;
class UIMapEditorMsg;
class UIMapGroundSetEditWindow;
class UIMapSelectDataListWindow;
class UIRangeCreateArtObject;

/// The loading veil's own component: the editor fades the veil itself (`MapEditorMain::ShowLoadingWindow`).
class UIMapEditorLoadingWindow : public engine::Component {};

/// An enumerator's name, or its number when it has none.
template <class Enum>
std::string EnumText(Enum value) {
    for (const auto& [name, named] : EnumNames(value)) {
        if (named == value) return std::string(name);
    }
    return std::to_string(static_cast<int>(value));
}

enum class MapEditorMode : int32_t { GROUND_SET_EDIT, OBJECT_ARRAY_EDIT, COORD_GROUP_EDIT, MAP_ART_OBJECT_EDIT };
ENUM_NAMES(MapEditorMode, GROUND_SET_EDIT, OBJECT_ARRAY_EDIT, COORD_GROUP_EDIT, MAP_ART_OBJECT_EDIT);
enum class MapEditorViewMode : int32_t { NORAML_VIEW, COLOR_PART_VIEW, COLOR_ALL_VIEW };
enum class ObjectEditMode : int32_t { EDIT, CREATE };
enum class ArtObjectSetMode : int32_t { CREATE, POSITION, ROTATION, SCALE, RANGE_CREATE };
ENUM_NAMES(ArtObjectSetMode, CREATE, POSITION, ROTATION, SCALE, RANGE_CREATE);

/// The designers' map editor: a scene of its own over the galaxy map, which lays out a map's ground sets, object
/// arrays, coordinate groups and scenery. Every other part of the editor reaches it through `Instance`.
///
/// Map coordinates are floats in cells of the open map; cell (x, y) of a map with global point (gx, gy) lies at world
/// (-(gx + x) w, 0, -(gy + y) h), with the galaxy's cell size w x h. The editor reads the galaxy scene only for its
/// camera, ground and touch controller, and leaves the galaxy's zoom table as it found it.
///
/// Selections and undo steps hold ids: an id that the open map no longer has is passed over.
class MapEditorMain : public engine::Component {
public:
    /// Empty until the editor has started.
    static Ref<MapEditorMain> Instance() { return _Instance; }

    // Start-up and the frame (MapEditorMain.cpp).

    void LoadMain();
    bool IsLoaded() const { return m_IsLoaded; }
    const Maybe<MapData>& CurrMapData() const { return m_CurrMapData; }
    MapEditorMode EditMode() const { return m_EditMode; }
    MapEditorViewMode ViewMode() const { return m_ViewMode; }
    ObjectEditMode ObjEditMode() const { return m_ObjEditMode; }
    ArtObjectSetMode ArtMode() const { return m_ArtObjSetMode; }
    int LoadMapID() const { return m_LoadMapID; }
    Ref<MapEditorCreater> GetMapCreater() const { return m_MapCreater; }
    Ref<MapEditorTouch> GetTouch() const { return m_MapEditorTouch; }
    Ref<UIControlValueViewer> GetValueViewer() const { return m_UIControlValueViewer; }
    Ref<UIMapGroundSetEditWindow> GetRowEditWindow() const { return m_UIMapGroundSetEditWindow; }
    Ref<UIMapSelectDataListWindow> GetDataListWindow() const { return m_UIMapSelectDataListWindow; }
    const ReturnEditSystem& History() const { return m_ReturnEditSystem; }
    /// The ids of the selected scenery, in the order of selection.
    const std::vector<int>& SelectedArtObjectIds() const { return m_CurrEditArtObjDataList; }

    // Modes and keys (MapEditorMain_Modes.cpp).

    void ChangeEditMode(MapEditorMode mode);
    void ChangeObjectEditMode(ObjectEditMode mode, bool showMsg);
    void ChangeViewMode(MapEditorViewMode mode, bool showMsg);
    void ChangeArtEditMode(ArtObjectSetMode mode, bool showMsg);
    void RefreshZoom(int zoomLevel, bool isForce);
    /// Points the galaxy camera at a cell of the open map.
    void ChangeView(Point coord);
    void FitCameraBounds();
    /// The world corners of the cell rectangle that two world points span: the lower one first.
    std::array<Vec3, 2> PosToDrawRangePos(Vec3 startPos, Vec3 endPos) const;
    void CopySelectArtObjectList();
    void PasteSelectArtObjectList();
    void DestorySelectArtObjectList();

    // Pointer input (MapEditorMain_Modes.cpp).

    void RefreshTouchEvent();
    void EnableAllTouch(bool enable);
    void EnableGalaxyTouch(bool enable);

    // Map commands (MapEditorMain_Commands.cpp).

    void ShowLoadingWindow(bool enable);
    void OnCreateMap();
    void ShowEditMapSettingWindow(const Designer_MapSettingData& setting, std::string_view title, bool isCreateData);
    void OnLoadMap(int mapID);
    void OnChangeLoadMapID(int mapID) { m_LoadMapID = mapID; }
    void OnCreateMapFinished(Point coord);
    void OnSaveMap();
    void OnOutputAllMapJson();
    void OnInputAllMapJson();
    void OnOutputAllMapArtObject();

    // Coordinates and messages (MapEditorMain_Coords.cpp).

    /// The lower corner and the upper corner of a rectangle given by any two opposite corners.
    static std::array<Point, 2> GetFixedAreaCrood(float pointX1, float pointY1, float pointX2, float pointY2);
    /// Rewrites a rectangle row whose first corner is not its lower one; true when it changed.
    template <class Row>
    static bool FixCorners(Row& row);
    /// FixCorners for a ground set, with a log line when it changed; gives the same row.
    static Designer_NewGroundSetData& ProcessFixedCoordData(Designer_NewGroundSetData& data);
    /// On the editor's message line; -1 for the line's own duration. Nothing before the line is set up.
    static void ShowMsg(std::string_view text, float time = -1);

    Vec2 PosToCoord(const Designer_MapSettingData& data, Vec3 pos) const;
    Vec3 CoordToPos(const Designer_MapSettingData& data, float x, float y) const;
    Vec3 CoordToPos(const Designer_MapSettingData& data, Vec2 coord) const {
        return CoordToPos(data, coord.x, coord.y);
    }

    Ref<MapDataCreater> GetMapDataCreater() const { return m_MapDataCreater; }
    /// The application's local texts, which the editor reads at start-up.
    const LoadLocalData& TextDataLoader() const { return m_TextDataLoader; }
    Ref<MapEditorTableMain> GetTableMain() const { return m_MapTableMain; }
    /// The map data store first, then the editor tables.
    Maybe<Designer_CoordinateGroupData> GetCoordinateGroupData(uint32_t ID) const;
    Maybe<Designer_ObjectData> GetObjectData(uint32_t ID) const;

    // Rectangles (MapEditorMain_Rects.cpp).

    void CreateGroundSetData(const Designer_NewGroundSetData& row);
    void RemoveGroundSetData(int id);
    void CreateObjectArrayData(const Designer_NewObjectArrayData& row);
    void RemoveObjectArrayData(int id);
    void CreateCoordinateGroupData(int ID, int groupID, Vec2 startCoord, Vec2 endCoord);
    void RemoveCoordinateGroupData(int id);
    /// Drops the row of that id when the table holds it.
    template <class Row>
    static void RemoveSingleData(int id, OrderedMap<uint32_t, Row>& table) {
        table.erase(static_cast<uint32_t>(id));
    }
    bool CheckGroundSetDataExist(int id) const;
    /// The open map's size in cells; none while no map is open.
    Maybe<Point> OpenMapSize() const {
        return HasMap() ? Maybe<Point>(Point(Setting().MapSizeX, Setting().MapSizeY)) : Maybe<Point>();
    }
    bool CheckObjectArrayDataExist(int id) const;
    void ClearDrawDragGroundSet();
    void DrawDragGroundSet(Vec2 startCoord, Vec2 endCoord);
    void DrawDragGroundSetWorld(Vec3 startPos, Vec3 endPos);
    void EditCreateGroundSet();
    void EditGroundSet(const std::vector<int>& ids);
    void EditGroundSetAt(Vec3 clickPos);
    void ShowEditNewGroundSetWindow(const Designer_NewGroundSetData& row, std::string_view title, bool isCreateData);
    void ShowEditNewObjectArrayWindow(const Designer_NewObjectArrayData& row, std::string_view title,
                                      bool isCreateData);
    void FindDataID(int inputValue);
    /// Fills an area with single-cell object arrays of the given objects, as many of each as counted, laid out in rows;
    /// cells on a barrier ground set are left out. One step a frame; the rows of the previous fill go first.
    void CreateRangeAreaObjectArray(Vec2 startAreaCoord, Vec2 endAreaCoord, int startDataID,
                                    std::vector<int> objectIdArray, std::vector<int> objectCountArray,
                                    int rowLimitCount, float randomValue);
    Task ICreateRangeAreaObjectArray(Vec2 startAreaCoord, Vec2 endAreaCoord, int startDataID,
                                     std::vector<int> objectIdArray, std::vector<int> objectCountArray,
                                     int rowLimitCount, float randomValue);
    /// Whether some centre and some check point lie within the distance of each other.
    static bool CheckGroundSetDistance(const std::vector<Vec2>& centerPoints, const std::vector<Vec2>& checkPoints,
                                       float rangeDistance);
    /// The middle of the two points farthest apart; zero for none.
    static Vec3 GetPosArrayCenter(const std::vector<Vec3>& posArray);
    Point CurrDrawStartCoord() const { return m_CurrDrawStartCoord; }
    Point CurrDrawEndCoord() const { return m_CurrDrawEndCoord; }

    // Scenery (MapEditorMain_Art.cpp).

    void CreateArtObject(const MapArtObjectData& record);
    void RemoveArtObjectData(int id);
    void RemoveArtObject(const MapArtObjectData& record);
    /// A new record with an id that the open map does not hold.
    MapArtObjectData CreateClassArtObjectData(Vec3 position, float angle, float scale, const std::string& path);
    Ref<ArtObjectUnit> GetPosArtObjectUnit(Vec3 position) const;
    void AddSelectArtObjectList(int id);
    void RemoveSelectArtObjectList(int id);
    void ClearSelectArtObjectList();
    /// Offers the scenery templates; `onChosen` gets the chosen path.
    void ShowArtObjectListWindow(Action<std::string> onChosen);
    /// A batch over the last dragged range, replacing the batch still selected.
    void CreateRangeArtObject(RangeCreateData data);
    void OnChangeRangeCreateData(RangeCreateData data) { m_TempRangeCreateData = std::move(data); }
    /// The template chosen for new scenery, or empty.
    const std::string& PendingTemplate() const { return m_PendingTemplatePath; }

    // Pointer handlers: MapEditorTouch calls them with points on the ground plane, as the modes attach them.

    /// Whether the open map has a group, not 0, to file what the current mode draws under.
    bool HasGroupToDrawIn() const;
    void OnDrawGroundSetStart(Vec3 pos);
    void OnDrawGroundSet(Vec3 start, Vec3 pos);
    void OnDrawGroundSetEnd(Vec3 pos);
    void OnMoveGroundSetStart(Vec3 pos);
    void OnMoveGroundSet(Vec3 start, Vec3 pos);
    void OnMoveGroundSetEnd(Vec3 pos);
    void OnSelectGroundSet(Vec3 pos);
    void OnEditGroundSet(Vec3 pos);
    void OnClickCreateArtObject(Vec3 pos);
    void OnCreateSingleArtObject(Vec3 pos);
    void OnCreateSingleArtObjectDone(Vec3 pos);
    void OnSelectArtObjectList(Vec3 pos);
    void OnSelectArtObjectListEnd(Vec3 pos);
    void OnEditArtObjectSetStart(Vec3 pos);
    void OnEditArtObjectSet(Vec3 start, Vec3 pos);
    void OnEditArtObjectSetEnd(Vec3 pos);
    void OnRangeSelectArtObjectListStart(Vec3 pos);
    void OnRangeSelectArtObjectList(Vec3 start, Vec3 pos);
    void OnRangeSelectArtObjectListEnd(Vec3 pos);
    void OnRangeCreateArtObjectStart(Vec3 pos);
    void OnRangeCreateArtObject(Vec3 start, Vec3 pos);
    void OnRangeCreateArtObjectEnd(Vec3 pos);

private:
    static inline Ref<MapEditorMain> _Instance;

    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    Task ILoadMain();
    Task ILoadGalaxyBackgroundScene(Action<> onFinished);
    Task ISetUpEditorSystem(Action<> onFinished);
    void SetDone() { m_StageDone = true; }
    void LoadFinished();
    void BindToolButtons();
    void UpdateMapGridPos(Ref<Node> mapGridObj, const Designer_MapSettingData& mapSettingData);
    /// The coordinate bar: the open map and the point at the middle of the view.
    void ShowCoordView();
    /// Whether the open map may be left for `next` (0 for a new map): yes when nothing of it is unsaved, or when the
    /// designer, told what would be dropped, asks again; no, with the question on the bar, the first time.
    bool MayLeaveOpenMap(int next);
    /// Whether a map is open; if none is, the bar says so.
    bool HasOpenMap();
    void UpdateFastKeyCode();
    void NextViewMode();
    /// F8: the whole open map filled with guild resources, a test of their arrangement.
    void AreaFillTest();
    void OnTablesInput();

    // Undo handlers.
    void OnReturnEditCreateGroundSet(std::vector<Designer_NewGroundSetData> rows);
    void OnReturnEditDeleteGroundSet(std::vector<Designer_NewGroundSetData> rows);
    void OnReturnEditCreateObjectArray(std::vector<Designer_NewObjectArrayData> rows);
    void OnReturnEditDeleteObjectArray(std::vector<Designer_NewObjectArrayData> rows);
    void OnReturnEditCreateArtObject(std::vector<MapArtObjectData> rows);
    void OnReturnEditDeleteArtObject(std::vector<MapArtObjectData> rows);
    /// Puts back the values of pieces that the map still holds.
    void OnReturnEditEditArtObject(std::vector<MapArtObjectData> rows);

    std::vector<MapArtObjectData> SelectedRecords() const;
    Maybe<MapArtObjectData> ArtRecord(int id) const;
    bool HasMap() const { return static_cast<bool>(m_CurrMapData); }
    const Designer_MapSettingData& Setting() const { return m_CurrMapData->MapSetting; }
    std::vector<std::string> ArtTemplatePaths() const;

    Ref<ui::Root> m_Root;
    Ref<MapEditorTableMain> m_MapTableMain;
    Ref<MapEditorCreater> m_MapCreater;
    Ref<MapDataCreater> m_MapDataCreater;
    Ref<MapEditorTouch> m_MapEditorTouch;
    Ref<DrawGroundSet> m_DrawGroundSetViewer;
    Ref<ArtObjectSet> m_ArtObjectSetViewer;
    Ref<DrawSelectArtObject> m_DrawSelectArtObject;
    Ref<UIMapEditorFunctionTool> m_UIMapEditorFunctionTool;
    Ref<UIMapEditorCoordInfo> m_UIMapEditorCoordInfo;
    Ref<UIMapCoordAnchorGroup> m_UIMapCoordAnchorGroup;
    Ref<UIControlValueViewer> m_UIControlValueViewer;
    Ref<UIMapEditorMsg> m_UIMapEditorMsg;
    Ref<UIMapGroundSetEditWindow> m_UIMapGroundSetEditWindow;
    Ref<Node> m_UIMapLoadingWindow;
    Ref<UIMapSelectDataListWindow> m_UIMapSelectDataListWindow;
    Ref<UIMapArtObjectListWindow> m_UIMapArtObjectListWindow;
    Ref<UIRangeCreateArtObject> m_UIRangeCreateArtObject;
    Vec3 m_RangeDrawStartPos;
    Vec3 m_RangeDrawEndPos;
    RangeCreateData m_TempRangeCreateData;
    LoadLocalData m_TextDataLoader;
    ReturnEditSystem m_ReturnEditSystem;
    Ref<GalaxyMain> m_SceneGalaxyMain;
    Ref<Node> m_GalaxyCamera;
    Ref<engine::Camera> m_GalaxyCameraObj;
    Ref<Node> m_GalaxyGround;
    /// The galaxy's zoom table as the editor found it, put back when the editor goes.
    std::vector<int> m_OrigZoomDistance;
    bool m_ZoomTableTaken = false;
    bool m_HidMainUI = false;
    bool m_StageDone = false;
    bool m_IsLoaded = false;

    MapEditorMode m_EditMode = MapEditorMode::GROUND_SET_EDIT;
    MapEditorViewMode m_ViewMode = MapEditorViewMode::NORAML_VIEW;
    ObjectEditMode m_ObjEditMode = ObjectEditMode::EDIT;
    ArtObjectSetMode m_ArtObjSetMode = ArtObjectSetMode::CREATE;
    int m_LoadMapID = 1;
    Maybe<MapData> m_CurrMapData;
    /// The map that New map has just saved, until its load is told.
    int m_CreatedMapID = 0;
    /// What the open map held when it was loaded or last saved, which tells whether leaving it drops work.
    std::string m_SavedSnapshot;
    /// The map whose Load or New map was told that it drops work not saved, and when: the same again a moment later
    /// drops it.
    int m_DropAskedFor = -1;
    double m_DropAskedAt = 0;
    /// The unsaved work that the question was about.
    std::string m_DropAskedWork;
    Point m_CurrViewPoint;
    Vec3 m_CurrViewPos;
    Vec3 m_CurrGalaxyCamPos;
    Vec3 m_PrevGalaxyCamPos;
    int m_CurrZoomLevel = 1;
    Point m_CurrDrawStartCoord;
    Point m_CurrDrawEndCoord;
    Vec2 m_PrevMoveStartCoord;
    Vec2 m_PrevMoveEndCoord;
    Vec2 m_FinalMoveStartCoord;
    Vec2 m_FinalMoveEndCoord;
    int m_CurrMoveTargetDataID = 0;
    bool m_IsMoveTarget = false;
    std::string m_PendingTemplatePath;
    int m_LastArtObjectID = 0;
    std::vector<int> m_CurrEditArtObjDataList;
    /// The records as they were when the drag began.
    std::vector<MapArtObjectData> m_EditStartRecords;
    double m_PrevRangeCreateGameTime = -1;
    bool m_IsEditArtObj = false;
    std::vector<MapArtObjectData> m_CopyArtObjDataList;
    std::vector<Designer_CoordinateGroupData> m_RangeAreaCoordGroupDataKeys;
    std::vector<Designer_NewObjectArrayData> m_RangeAreaObjArrayDataValues;
    float m_CellWidth = 4;
    float m_CellHeight = 4;
};

template <class Row>
bool MapEditorMain::FixCorners(Row& row) {
    const auto [low, high] = GetFixedAreaCrood(static_cast<float>(row.PointX1), static_cast<float>(row.PointY1),
                                               static_cast<float>(row.PointX2), static_cast<float>(row.PointY2));
    if (low == Point(row.PointX1, row.PointY1) && high == Point(row.PointX2, row.PointY2)) return false;
    row.PointX1 = low.x;
    row.PointY1 = low.y;
    row.PointX2 = high.x;
    row.PointY2 = high.y;
    return true;
}

}  // namespace SV_MapEditor
