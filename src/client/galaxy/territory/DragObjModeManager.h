#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/galaxy/GridPoint.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/TaskHandle.h"

namespace engine {
class Node;
}
namespace GameTouch {
class GalaxyTouch;
}
class GalaxyObjectOverlapUnit;
class GalaxyUISpacePopUp;

/// Placement mode: the player drags a ghost of the base, a guild building or a guild resource planet over the galaxy
/// map and drops it where the rules allow. It keeps a grid of the barriers and of the footprint of every shown map
/// object, checks the ghost against the rules at every fixed step, colours its footprint green or red and the
/// footprints it meets red, and keeps the verdict with a text id for the confirm page beside the ghost. The grid is
/// shared by every use and valid between the galaxy scene's set-up and release. The galaxy touch controller owns the
/// ghost itself: it moves it with the finger and drops it.
class DragObjModeManager {
public:
    enum DragObjModeType : int {
        None = 0,
        Teleport = 1,
        GuildBuilding = 2,
        ResourcePlanet = 3,
        TeleportNewB = 4,
        TeleportTerritory = 5,
        TeleportMixed = 6,
    };

    static constexpr int OBJ_DATA_ID = 1;
    static constexpr int GRID_REAL_SIZE = 10;
    static constexpr int INT_MAX_OBJ_SIZE = 5;
    static constexpr std::string_view GALAXY_UNIT_BEH_PATH = "Prefabs/NewGalaxy/GalaxyUnitBeh";
    static constexpr std::string_view LAYER_BUILDING = "Building";
    static constexpr std::string_view PREFAB_OBJECT_OVERLAP_UNIT_PATH = "Prefabs/NewGalaxy/ObjectOverlapUnit";
    static constexpr int GRID_PLANE_MAX_WIDTH = 1200;
    static constexpr int GRID_MAX_SIZE = 3;
    static constexpr TextId ID_STR_NO_TELEPORT_OUT_OF_RANGE = 202010020;
    static constexpr int ID_ITEM_TELEPORT = 202;
    static constexpr int ID_ITEM_TELEPORT_NEWB = 214;
    static constexpr int ID_ITEM_TELEPORT_TERRITORY = 204;

    static constexpr int64_t kFree = 0;
    static constexpr int64_t kBarrier = 1;

    static DragObjModeManager& Instance();

    /// Clears the grid and reads the barriers.
    void SetUp();
    void Release();
    void AddZoomEventListener();
    void RegisterTouchAction();
    void UnRegisterTouchAction();

    /// Enters placement from the home base or the galaxy map. For a base, `objDataID` is the base's level.
    void EnterDragObjMode(DragObjModeType mode, int objDataID);
    /// A placement asked for at the home base waits for the galaxy scene.
    bool CheckToEnterObjectMode() const { return m_CachedObjID != 0; }
    void ShowUIAndCreateEditModeBuilding();
    /// The check of one fixed step while a ghost is dragged.
    void OnUpdate();
    /// While a purchase that the page sent for the placement awaits its answer, the page stays closed, whatever would
    /// open it (a tap on the map or the ghost); the answer, whatever it is, or its loss lets it open again.
    void HoldPageForAnswer(bool hold) { m_PageHeldForAnswer = hold; }
    /// Whether the confirm button may act; the text id of the refusal otherwise.
    bool CheckCanClickBtn(TextId& refusal);

    bool CreateStaticObjectOverlapArea(Ref<engine::Node> view, int objDataID, int mapID, GridPoint pos);
    void OnDestroyObjectOverlapArea(int64_t mapObjID) { DestroyObjectOverlapArea(mapObjID); }
    bool DestroyObjectOverlapArea(int64_t mapObjID);
    /// Frees the object's cells near its own cell, whatever footprint they came from.
    void ClearPlane(int64_t mapObjID);
    void ShowAllOverlapArea(bool show);
    void HideAllOverlapArea() { ShowAllOverlapArea(false); }
    void CreateStaticGuildArea(int objDataID, UserMapInfo pos);
    void DestroyStaticGuildArea();
    /// Leaving placement.
    void ClearData();
    void CheckZoomLevel(int level);
    void PlaceAfterZoom();
    static int GetGridSize(int objDataID);
    static int GetOverlapUnitGridSize(int objDataID);

    // The rules, shared with the confirm pages. Each sets the text id of its refusal.

    bool CheckPosNotInInBarrier(GridPoint cell, int size);
    bool CheckPosNoOtherGuild(GridPoint pos, int size);
    bool CheckPosInSelfGuild(GridPoint pos, int size, bool setErrorCode);
    bool CheckPosOverlapOtherObj(GridPoint cell, int size, std::vector<int64_t>& hits);
    bool CheckPosCloseToOtherObj(GridPoint pos, int size, std::vector<int64_t>& hits);
    bool CheckDistanceBetweenOtherGuildBuilding(Ref<engine::Node> ghost, GridPoint pos);
    bool CheckNoShipOutside();
    bool CheckNotTheSameGuildID(uint32_t guildID);
    bool CheckDragObjectPos(Ref<engine::Node> ghost, std::vector<int64_t>& hits);
    /// The rules of a mode for a ghost of that object at a place of the base's map.
    bool CheckPositionForMode(DragObjModeType mode, GridPoint pos, int objDataID, Ref<engine::Node> ghost,
                              std::vector<int64_t>& hits);

    // The confirm pages

    void OpenDragableObjPopupUI(int objDataID, Ref<engine::Node> ghost);
    void ShowFixedTeleportWindow(int objDataID, Ref<engine::Node> ghost, Ref<GalaxyUISpacePopUp> menu);
    void ShowNewBTeleportWindow(int objDataID, Ref<engine::Node> ghost, Ref<GalaxyUISpacePopUp> menu);
    void ShowTerritoryTeleportWindow(int objDataID, Ref<engine::Node> ghost, Ref<GalaxyUISpacePopUp> menu);
    void ShowMixedTeleportWindow(int objDataID, Ref<engine::Node> ghost, Vec2 screenPoint,
                                 Ref<GalaxyUISpacePopUp> menu);
    bool CheckCanTeleport(std::vector<int64_t>& hits, float x, float y, int objDataID, bool inTerritory);
    /// The teleport page that a mixed teleport opens at that place.
    DragObjModeType ChooseMixedTeleport(GridPoint pos, int objDataID);
    bool CheckPathFindingFromHome(TextId& refusal, UserMapInfo target);
    /// The condition of a teleport page: the text id that disables its button, 0 when it may act.
    TextId TeleportCondition(DragObjModeType page, Ref<engine::Node> ghost, int objDataID, TextId shown);
    /// The confirm action of a teleport page.
    void ConfirmTeleport(DragObjModeType page, Ref<engine::Node> ghost);

    DragObjModeType CurrentType() const { return m_currentType; }
    TextId ErrorCode() const { return m_ErrorCode; }
    int64_t GridValue(int i, int j) const;
    bool HasFootprint(int64_t key) const { return m_MapObjectList.contains(key); }
    const std::vector<int64_t>& ColouredFootprints() const { return m_CurrentColoredStaticsObjs; }
    /// The ghost's place on the base's map, whole map units.
    GridPoint GhostPosition(Ref<engine::Node> ghost) const;

private:
    DragObjModeManager();

    void CreateDragModeObject(int objDataID);
    void CreateDragModeObjectInner(int objDataID);
    void GiveUpLostZoomIn();
    void StartPlacement(int objDataID);
    void ReadBarriers();
    void DrawPlane(int64_t key, int objDataID);
    void SetDragingObjectEnable(Ref<engine::Node> ghost, bool valid, const std::vector<int64_t>& hits);
    void KeepPageOpen(const GameTouch::GalaxyTouch& touch);
    int BaseMapID() const;
    static int SizeOf(int objDataID);
    static int64_t KeyOfCell(int mapID, int x, int y);

    static void OnZoom(int level) { Instance().CheckZoomLevel(level); }
    static void OnHideOverlap() { Instance().HideAllOverlapArea(); }
    static void OnOpenUI(int objDataID, Ref<engine::Node> ghost) {
        Instance().OpenDragableObjPopupUI(objDataID, ghost);
    }
    static void OnLeave() { Instance().ClearData(); }

    /// 0 free, 1 barrier, else the key of the shown object whose footprint covers the cell. Allocated once.
    static inline std::vector<int64_t> m_GalaxyGridPlane;

    bool m_InZoomIn = false;
    /// The zoom to the closest level that the placement waits for.
    engine::TaskHandle m_ZoomIn;
    bool m_PageHeldForAnswer = false;
    /// The zoom in has ended: the ghost is made at the next step, once the zoom's event has closed the map's menu.
    bool m_PlaceAfterZoom = false;
    DragObjModeType m_currentType = None;
    uint16_t m_EditModeObjID = 0;
    uint16_t m_CachedObjID = 0;
    bool m_bCanClickBtn = false;
    bool m_bShowOverlapArea = false;
    TextId m_ErrorCode = 0;
    std::vector<int64_t> m_CurrentColoredStaticsObjs;
    std::map<int64_t, Ref<engine::Node>> m_MapObjectList;
    Ref<engine::Node> m_StaticGuildAreaObj;
    int m_GridPlaneWidth = GRID_PLANE_MAX_WIDTH;
    int m_GridPlaneHeight = GRID_PLANE_MAX_WIDTH;
};
