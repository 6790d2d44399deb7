#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/core_bridge/records/MapObjectData.h"
#include "client/core_bridge/records/MapSettingData.h"
#include "client/core_bridge/records/StellarBuilding.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"

class BaseWarBattleReportNew;
class GalaxyMapArtObjectCreater;
class GalaxyMapObjectCreater;
class GalaxyMarchController;
class GalaxyMarchLineController;
class GalaxyUIObjectInfo;
class GalaxyUIPlayerTools;
class GalaxyUISpacePopUp;
class GalaxyUITroopInfo;
class GalaxyUnitBeh;
class TimeManager;
class UI_TargetPoint;
struct GuildBuildingObjInfo;
struct QueryUserDetailInfo;
namespace engine {
class Camera;
class VectorLine;
class Material;
class MeshView;
class Scene;
}  // namespace engine

/// The model of one map object at one zoom level.
struct PrefabInfo {
    std::string m_PrefabName;
    bool m_Is2D = false;
    Vec3 m_Scale{1, 1, 1};
    float m_ModelHeight = 0;
    float m_UIHeight = 0;
};

/// One row of the zoom table: row i is level i, and the distances fall as the level grows.
struct ZoomData {
    int m_ZoomLevel = 1;
    /// The map camera's local z at this level.
    int m_ZoomDistance = 800;
    int m_ZoomSpeed = 50;
    bool m_ShowMiniMap = false;

    FIELDS(m_ZoomLevel, m_ZoomDistance, m_ZoomSpeed, m_ShowMiniMap);
};

/// The controller of the galaxy map scene. Every other part of the map reaches it through `instance`, which is empty
/// outside the scene, so callers test it.
///
/// Map cells grow towards world -x and -z. A cell of one map is a local cell; adding the map's global point gives a
/// world cell. Zoom level 1 is the nearest, 4 the farthest. Other screens set the static entry parameters before they
/// load the scene; the start position and march are forgotten when the scene goes.
class GalaxyMain : public OverridableSceneBehaviour {
public:
    static inline Ref<GalaxyMain> instance;
    static Ref<GalaxyMain> Instance() { return instance; }

    static constexpr float UPDATE_QUERY_MAP_CD = 0.2f;
    static constexpr float MARCH_UPDATE_TIME = 1.0f;
    static constexpr float MARCH_BATTLE_UPDATE_TIME = 0.1f;
    static constexpr float STELLAR_UPDATE_TIME = 1.0f;
    /// The screen margin, in viewport units, within which plates and objects count as on screen.
    static constexpr float SHOW_MAP_OBJ_FADEOUT = 0.75f;

    // Entry parameters (GalaxyMain.cpp).

    static inline UserMapInfo INIT_GALAXY_VIEW_POS{0, 0, 0};
    static inline int64_t INIT_GALAXY_VIEW_MARCH_ID = 0;
    static inline FreeGoState INIT_GALAXY_VIEW_FREE_GO_STATE = FreeGoState::GO_HOME;
    static inline bool INIT_GALAXY_VIEW_IS_SHOW_TROOPINFO = false;
    static inline int INIT_OPEN_UI_SCENE_ID = 0;
    static inline Maybe<::MapObjectData> INIT_GALAXY_VIEW_MAP_OBJECT_DATA;
    static inline Maybe<MapPlayerData> INIT_GALAXY_VIEW_MAP_PLAYER_DATA;
    static inline Maybe<Shared<FreeGoInfo>> INIT_GALAXY_VIEW_FREE_GO_INFO;

    static void SetInitViewPos(int mapID, int mapX, int mapY) { INIT_GALAXY_VIEW_POS = {mapID, mapX, mapY}; }
    static void SetInitViewMarchObject(int64_t marchID) { INIT_GALAXY_VIEW_MARCH_ID = marchID; }
    static void SetInitGalaxyViewFreeGoState(FreeGoState state) { INIT_GALAXY_VIEW_FREE_GO_STATE = state; }
    static void SetInitViewIsShowTroopInfo(bool isShow) { INIT_GALAXY_VIEW_IS_SHOW_TROOPINFO = isShow; }
    static void SetInitOpenUiSceneID(int sceneID) { INIT_OPEN_UI_SCENE_ID = sceneID; }
    static void SetInitGalaxyViewMapObjectData(Maybe<::MapObjectData> data) {
        INIT_GALAXY_VIEW_MAP_OBJECT_DATA = std::move(data);
    }
    static void SetInitGalaxyViewMapPlayerData(Maybe<MapPlayerData> data) {
        INIT_GALAXY_VIEW_MAP_PLAYER_DATA = std::move(data);
    }
    static void SetInitGalaxyViewFreeGoInfo(Maybe<Shared<FreeGoInfo>> info) {
        INIT_GALAXY_VIEW_FREE_GO_INFO = std::move(info);
    }

    // State, start-up and teardown (GalaxyMain.cpp).

    bool IsInit() const { return m_IsInit; }
    /// Taps on map objects are ignored meanwhile.
    bool IsZooming() const;
    Ref<Node> BuildingInfoPanelObj() const { return m_BuildingInfoPanelObj; }
    Ref<Node> PlayerInfoPanelObj() const { return m_PlayerInfoPanelObj; }
    Ref<Node> TroopInfoPanelObj() const { return m_TroopInfoPanelObj; }
    Ref<Node> BattleInfoPanelObj() const { return m_BattleInfoPanelObj; }
    Ref<Node> MarkInfoPanelObj() const { return m_MarkInfoPanelObj; }
    Ref<GalaxyMapObjectCreater> GetMapObjCreater() const { return m_MapObjCreater; }
    /// Stops every task, camera moves included, and runs the after-start sequence again; while the map still sets
    /// itself up before that sequence, it does nothing, as the sequence is still to come.
    void RefreshScene();
    /// Keeps the view cell as the start position of the next entry (after a reconnect).
    void KeepViewAsStartPosition();
    void BackToMainScene();
    static PrefabInfo GetPrefabInfo(const Maybe<ObjectData>& objData, int zoomLevel);
    void SetGalaxyCameraShow(bool bShow);
    void SetBuildingInfosShow(bool bShow);
    void SetPlayerInfoShow(bool bShow);
    void SetTroopInfoShow(bool bShow);
    void SetMarkInfosShow(bool bShow);
    void SetGalaxyUIRootShow(bool bShow);
    void SetTroopInfoListShow(bool bShow);
    /// Follows a pending quest jump of the scene flow.
    void FollowQuestJump();

    // Grid, coordinates and zoom (GalaxyMain_Grid.cpp). A missing map setting gives -999999 in every component.

    float HexWidth() const { return hexWidth; }
    float HexHeight() const { return hexHeight; }
    float HexCircleOffset() const { return hexCircleOffset; }
    float TrueHexGridWidth() const { return hexGridWidth * MapScaleX; }
    float TrueHexGridHeight() const { return hexGridHeight * MapScaleY; }
    Vec3 CoordToPos(int mapGlobalPointX, int mapGlobalPointY, float x, float y) const;
    Vec3 CoordToPos(const MapSettingData& data, float x, float y) const;
    Vec3 CoordToPos(int mapID, float x, float y);
    Vec2 PosToCoord(int mapGlobalPointX, int mapGlobalPointY, Vec2 ground) const;
    Vec2 PosToCoord(const MapSettingData& data, Vec2 ground) const;
    Vec2 PosToCoord(int mapID, Vec2 ground);
    /// The map that holds a ground position, and its local cell; (0, 0, 0) when none does.
    UserMapInfo PosToCoord(Vec2 ground);
    /// The world cell, rounded half to even.
    Vec2 PosToCoordWithoutMapSetting(Vec2 ground) const;
    Vec2 PosToCoordWithoutMapSetting_Float(Vec2 ground) const;
    /// Where the camera rig stands to look at `point`.
    Vec3 WorldPointToCameraPos(Vec3 point) const;
    static Vec3 WorldPointToCameraPos(const Node& targetCamera, Vec3 point);
    /// The ground point that a camera looks at.
    static Vec3 ViewPointToCameraPos(const Node& targetCamera);
    void SetMapScale(float mapScaleX, float mapScaleY);
    void InitGalaxyZoom();
    void SetZoomData();
    /// The table's first row when no row has that level.
    const ZoomData& GetZoomData(int zoomLevel) const;
    const ZoomData& GetZoomDataFormDistance(int zoomDistance) const;
    int GetZoomSpeedByLevel(int zoomLevel) const { return GetZoomData(zoomLevel).m_ZoomSpeed; }
    int GetMaxZoomLevel() const { return static_cast<int>(m_ZoomDataArray.size()) - 1; }
    int GetCurrZoomLevel() const { return m_CurrZoomLevel; }
    void ShowZoomLevel(int zoomLevel);
    /// A size that blends from `nearValue` to `farValue` with the camera's distance between the two levels.
    float GetMapObjZoomValue(float nearValue, float farValue, int minZoomLevel, int maxZoomLevel);
    /// What GetMapObjZoomValue depends on: the zoom level and the camera's distance in whole units. Equal stamps give
    /// equal values.
    std::pair<int, int> MapObjZoomStamp() const;

    // Camera (GalaxyMain_Camera.cpp).

    void ChangeView(UserMapInfo newPos, bool forceZoom2);
    void ChangeView(Vec3 newPos, bool forceZoom2);
    void MoveView(UserMapInfo newPos);
    void ReturnViewToHome();
    void ChangeCameraPos(UserMapInfo newPos, bool bForceUpdate);
    /// One smoothed step of the rig towards a world point.
    void ChangeCameraPos(Vec3 newPosOnGrid, bool bForceUpdate);
    void ChangeCamBound(int mapID);
    void SetCamMoveAndZoomTween(UserMapInfo targetMapInfo, int zoomDist);
    TaskHandle SetCamToLerpMove(UserMapInfo targetMapInfo);
    static float GetCamToMoveTotalTime(UserMapInfo currMapInfo, UserMapInfo targetMapInfo);
    TaskHandle SetCamToZoomDist(int zoomDist);
    static float GetCamToZoomTotalTime(float currZ, float finalZ);
    void SetCamToZoomLevel(int level);
    void SetCamStartToZoomTweenDist(int zoomDist);
    void SetCameraFollowObj(Ref<Node> go) { CamFollowObj = go; }
    Ref<engine::Camera> GetGalaxyCamera();
    Ref<engine::Camera> GetGalaxyUICamera();
    bool CheckPosShowInScreen(Vec3 targetPos, float rightOffset, float leftOffset, float topOffset, float bottomOffset);
    bool CheckPosShowInScreen(Vec3 targetPos, float rangeOffset);
    bool CheckPosShowInScreen(Vec3 targetPos, float rangeOffsetX, float rangeOffsetY);
    /// The march's place in the overlay's world, or zero when the map does not show it.
    Vec3 GetTroopScreenPos(int64_t objID);

    // View synchronisation and the registry (GalaxyMain_View.cpp). Keys come from `MakeStaticMapObjId`.

    void UpdateMapView();
    void OnCameraStop();
    /// Whether the map itself asked lately for the view around this cell.
    bool AskedFor(const UserMapInfo& cell) const;
    void RefreshLocalObj(UserMapInfo newPos, bool bForceUpdate);
    bool CheckPosInLoadRange(int mapX, int mapY);
    bool CheckPosInLoadRange(Vec3 targetPos);
    int GetGenerateMapObjDistance() const;
    void OnRespQueryObjInfo(int mapID, int mapX, int mapY);
    void OnRespSetMapInfo(int map_id, int map_x, int map_y);
    static void OnNotifyMoveMapPlayer(int map_id, int map_x, int map_y);
    void OnNotifyPlayerMove(int64_t playerID, int mapx, int mapy);
    void OnNotifyUpdatePlayer(int64_t playerID);
    void OnNotifyUpdateMapObjInfo(int type, int x, int y);
    void OnNotifyGuildChange(int64_t playerID);
    static int64_t GetMapObjectKey(int mapID, int mapX, int mapY);
    int64_t GetCurrentMapObjectKey(int mapX, int mapY) const;
    static UserMapInfo GetMapObjectPoint(int64_t objID);
    bool HasExistMapObject(int mapID, int mapX, int mapY);
    bool HasExistMapObject(int64_t key);
    Ref<GalaxyUnitBeh> GetExistGalaxyUnitBeh(int mapID, int mapX, int mapY);
    Ref<GalaxyUnitBeh> GetExistGalaxyUnitBeh(int64_t objID);
    Ref<GalaxyUnitBeh> GetMapObject(int64_t key);
    Maybe<::MapObjectData> GetExistMapObjectData(int mapID, int mapX, int mapY);
    Maybe<::MapObjectData> GetExistMapObjectData(int64_t objID);
    Ref<GalaxyUnitBeh> FindMapObjectByPlayerID(int64_t playerID);
    /// The object's name plate.
    Ref<engine::Component> GetMapObjectInfo(int64_t objID);
    Ref<GalaxyMarchController> GetMapMarchController(int64_t marchID);
    Maybe<Shared<StellarBuilding>> GetStellarBuilding(int64_t objID);
    int GetMapObjectCount();
    int GetMarchObjectCount();
    int GetShipCount();
    void RefreshMapObjectInfoUI();
    void UpdatePlayerObjectFX(int64_t playerID);

    // Marches (GalaxyMain_Marches.cpp).

    void CreateNewMarchAndRemoveLeaveMarch();
    bool HasMarchObject(int64_t marchID);
    Maybe<MarchObjectData> GetMapMarchObjectData(int64_t marchID);
    void RefreshAllMarchObject(bool isRefreshData);
    void RefreshMarchObjects(const std::vector<int64_t>& marchIDs, bool isRefreshData);
    void RefreshPlayerMarchObject(int64_t playerID);
    bool IsSelfPlayerMapObject(int64_t ownerID, int objType) const;
    bool IsGuildPlayerMapObject(int64_t ownerID, int objType) const;
    bool IsEnemyPlayerMarch(const MarchObjectData& marchObjData);
    GalaxyMarchTeamTag GetGalaxyMarchTeamTag(const MarchObjectData& marchObjData);
    static float GetGalaxyMarchLineOffsetY(GalaxyMarchTeamTag teamTag);
    /// A march that fights where it stands. The state is a `FreeGoState`.
    static bool IsNoMoveBattle(int freeGoState);
    static bool IsNoMoveBattle(int freeGoState, uint32_t reportID);
    /// A march that sits inside its target.
    static bool IsHidingState(int freeGoState);
    bool IsChangePath(const Maybe<MarchObjectData>& newMarchData);
    bool CheckMarchPosInLoadRange(const Maybe<MarchObjectData>& marchObjData);
    Maybe<MarchObjectData> GetRallyCreatorMarchObjData(int rallyID);
    int64_t GetRallyCreatorMarchObjID(int rallyID);
    void OnRespSequenceChange(int64_t marchID);
    void OnRespSequenceRemove(int64_t marchID);
    void OnRespSequenceRemoveDone(int64_t marchID);
    void OnRecvBattleReport(const Shared<BaseWarBattleReportNew>& battleReport);
    void OnRefreshMarchObject(const std::vector<int64_t>& marchIDs) { RefreshMarchObjects(marchIDs, true); }
    void ReGenerateAllMarchObject();
    void StopAllMapObjectEffect();
    /// Drops a march's battle entries and its view, unless the start tutorial keeps it (CheckRemoveObj).
    void RemoveMarch(int64_t marchID);

    // Taps, object info and tool pages (GalaxyMain_Taps.cpp).

    void GroundClick(Vec3 position);
    Vec3 GetClickedPos();
    void OnMouseDrag();
    /// Whether the view is on the hunting ground of the player's match, whose objects have pop-ups of their own.
    bool OnHuntingGround() const;
    bool ShowMapObjectInfo(int mapID, int mapX, int mapY);
    /// Opens the menu of the object at that cell once the map has made it, for a few seconds while the view stays
    /// there; tells the player when nothing came.
    void ShowMapObjectInfoOnceLoaded(UserMapInfo pos);
    Ref<GalaxyUISpacePopUp> ShowPopUpTool(bool bOpen, Ref<Node> followObj);
    void ShowPopUpTool(bool show) { ShowPopUpTool(show, {}); }
    bool ShowMiniTroop(int64_t marchID, bool bOpen);
    void ShowMiniTroop(bool bOpen, Ref<Node> followObj, const Maybe<MarchObjectData>& marchObjData);
    void HideBattleInfo(int64_t objID);
    void ShowMiniTroop_FromFocus(uint8_t troop_id);
    bool CheckCameraFollowObj(const Ref<Node>& targetObj) const;
    void LoadGalaxyUI(Action<> onLoaded);
    void ResSearch(bool bShow);
    void PosSearch();
    void PopBookmark(bool bRefreshTab, int currSelectedType);
    void PopEditBookmark(UserMapInfo currPos, int page, const std::string& pointName, bool bShowDuplicateNotice,
                         int bookmarkType);
    void PopBuildSpace(UserMapInfo currPos);
    void PopBuildSpaceConfirm(UserMapInfo currPos, const ObjectData& objData, int drawData);
    void CloseGalaxyUITool();
    /// Whether one of the tools' pop-ups shows: their scene stays loaded with nothing shown between them.
    bool ShowsAToolPopUp() const;
    void PopAttackPlayer(int64_t playerID, const std::string& playerName, int mapID, int mapX, int mapY,
                         const Maybe<ObjectData>& targetObjData);
    void QueryUserDetail(int64_t playerID);
    static void OnRespQueryUserDetail();
    void AskRemoveShield(Action<> callback);
    void RefreshBookMark();
    void RefreshBookMark(int type, int mapID, int x, int y);
    /// Empties the resource search of the tool panel.
    void ClearResourceSearch();
    /// Centres the view on a cell of the own map and marks the target there.
    void ShowFoundTarget(int x, int y, int64_t targetID);

    // March orders (GalaxyMain_Orders.cpp).

    void SetFreeGo(const FreeGoInfo& freeGoInfo);
    void SetFreeGoInCamp(const MarchObjectData& selfMarchObjData, float currMapX, float currMapY);
    /// Calls the player's march home, with or without the map; returns whether the order went (one that did not has
    /// said so).
    static bool SetFreeGoInHome(int64_t marchID);
    static bool SetFreeGoInHome(const MarchObjectData& selfMarchObjData);
    Ref<GalaxyUITroopInfo> GenerateTroopInfo();
    void OnClickTroopInfoCampBtn(Ref<GalaxyMarchController> marchCtrl);
    void OnClickTroopInfoAttackBtn(Ref<GalaxyMarchController> marchCtrl);
    void OnClickTroopInfoBackBtn(Ref<GalaxyMarchController> marchCtrl);
    void OnClickTroopInfoDetectBtn(Ref<GalaxyMarchController> marchCtrl);
    void OnClickTroopInfoRallyBtn(Ref<GalaxyMarchController> marchCtrl);
    void OnClickTroopInfoReinforceBtn(Ref<GalaxyMarchController> marchCtrl);
    void ClickTroopInfoAttackBtn(Ref<GalaxyMarchController> marchCtrl) { OnClickTroopInfoAttackBtn(marchCtrl); }
    void CancelAllTroopInfoClick();
    bool CancelTroopInfoMain();
    void ClearAllTroopInfo();
    void CreateTroopFreeGoLineCtrl();
    void ShowTroopFreeGoLine(const std::vector<Vec3>& nodes, bool isTween);
    void CancelTroopFreeGoLine();
    bool CheckResourceAvalable(const Maybe<::MapObjectData>& indata);
    bool CheckActionPointObject(const Maybe<ObjectData>& Object, Ref<Node> uiObj);
    bool CheckActionPoint(const Maybe<ObjectData>& Object);
    void LoadSpeedUpScene(Ref<Node> uiObj);
    void WaitMapDataToReinforce(int64_t inKey);
    Ref<Node> GenerateRaceTarget(int& posX, int& posY);

    // March battle state and path geometry. Arrival times are seconds from the start, one for each node.

    int64_t GetMarchBattleTargetID(int64_t marchID);
    /// The marches in battle and the map objects with a live battle entry that are on screen.
    const std::vector<ObjectData>& GetInScreenBattleObjDataList();
    void UpdateMarchBattleState();
    /// The march's route in cells of its map, from its start to its end.
    std::vector<Vec2> GetMarchNodePosArray(const MarchObjectData& marchObjData);
    static std::vector<float> CalculateAllArrivalTimeByNode(float totalTime, const std::vector<Vec2>& nodes);
    std::vector<Vec3> CalculateMarchNodePosArray(int mapID, const std::vector<Vec2>& nodes);
    static int GetNowIndexByArrivalTime(float elapsed, const std::vector<float>& arrivalTimes);
    static Vec3 CalculateFormationPosition(const std::vector<float>& arrivalTimes, const std::vector<Vec3>& worldNodes,
                                           float elapsed);

    // Mini-map, grid lines, the universe list and guild placement checks (GalaxyMain_MiniMap.cpp).

    /// Shows or hides the mini-map as the current zoom row says.
    void RefreshMiniMap();
    /// Nothing without the main overlay.
    void RefreshMiniMap(bool isShow);
    /// Redraws the mini-map's marks where the zoom shows it, and leaves the rest of the HUD as it is: the map's
    /// notices come while the player has a menu open, and laying the HUD out again would close it.
    void RefreshMiniMapMarks();
    /// The markers show only on the player's own map, or on the hunter map during the hunt.
    void SetMiniMap();
    /// A grid of lines every ten cells over the first map, for finding one's way while debugging.
    void DrawGridLine();
    void ClearGridLine();
    /// Each call adds a listener that answers that call's callback once, then drops it.
    static void LoadUniverseMapInfo(Action<const std::vector<Maybe<UniverseMapInfo>>&> callback);
    /// None for a count of 0.
    static Maybe<std::vector<Maybe<UniverseMapInfo>>> GetUniverseMapInfoList(int size);
    /// False when a loaded object lies in the same block of ten by ten cells.
    bool CheckPositionOverlapOtherObject(Vec2 inPosition);

    // Map bounds, barriers and their edge models (GalaxyMain_Bounds.cpp). Corners are cells; the meshes lie flat on
    // the ground, each texture coordinate being the vertex's world (x, z).

    /// Finds the holders of the bounds and barriers and the no-entry material; hides them in the start tutorial.
    void InitGalaxyMapBound();
    /// The no-entry quad of one of the eight map-sized areas round the map; key 4 (the map itself), a key outside 0
    /// to 8 or a missing setting gives none.
    Ref<Node> CreateMapBound(int posKey, const Maybe<MapSettingData>& mapSetting, Ref<Node> targetParent,
                             Ref<engine::Material> mat);
    /// A new material like the given one, its "_mask" drawn a quarter as large.
    static Ref<engine::Material> GetCloneBarrierMaterial(const Ref<engine::Material>& targetMat);
    /// Lays the barrier areas of the ground-set table on the view map, once.
    void SetBarrier();
    void CleanBarrier();
    void EnableBarrier(bool enable);
    bool IsEnableBarrier() const;
    const std::vector<Ref<Node>>& GetBarrierList() const { return m_BarrierList; }
    Ref<Node> CreateMapBarriarMesh(const NewGroundSetData& gsData, int mapID, Ref<engine::Material> mat);
    Ref<Node> CreateMapBarriarMesh(const NewGroundSetData& gsData, const MapSettingData& mapSettingData,
                                   Ref<engine::Material> mat);
    /// A quad of |x2 - x1| by |y2 - y1| cells centred on the object.
    Ref<Node> CreateMapBarriarMesh(int ID, const MapSettingData& mapSettingData, int pointX1, int pointY1, int pointX2,
                                   int pointY2, Ref<engine::Material> mat);
    static Vec2 GetBarriarMeshCenterPoint(float pointX1, float pointY1, float pointX2, float pointY2);
    Vec3 GetBarriarMeshCenterPos(int mapID, float pointX1, float pointY1, float pointX2, float pointY2);
    Vec3 GetBarriarMeshCenterPos(const MapSettingData& mapSettingData, float pointX1, float pointY1, float pointX2,
                                 float pointY2) const;
    Vec3 GetBarriarMeshCenterPos(int globalPointX, int globalPointY, float pointX1, float pointY1, float pointX2,
                                 float pointY2) const;
    /// The row's decorative edge model, fitted along the area; none without a name or a template of that name.
    Ref<Node> LoadMapBarriarArtPrefab(const NewGroundSetData& gsData, const MapSettingData& mapSettingData,
                                      Ref<Node> targetParent);
    /// Lays the model's skin points from the side its turn faces to the opposite side of the area.
    void SetGroundSetPrefabViewer(Ref<Node> obj, const MapSettingData& mapSettingData, const NewGroundSetData& gsData);
    /// Picks the side that an edge model turned by `angle` degrees starts from.
    static Vec3 GetBarriarRotatePos(float angle, Vec3 topPos, Vec3 bottomPos, Vec3 rightPos, Vec3 leftPos);
    /// Windows with lighting of their own switch the map's light off while they show.
    void EanbleGalaxyLight(bool enable);

    // Stellar objects (GalaxyMain_Stellar.cpp). The dictionary is the galaxy facade's cache of the view map.

    void InitStellarData(int mapID);
    /// Loads the stellar objects nearer than twice the load range, drops those farther, redraws the changed ones.
    void RefreshMapStellarList();
    /// Whether the core's record differs in state from the one the scene last stored for that key.
    bool CheckStellarStateChange(const Maybe<StellarInfo>& newInfo) const;
    void RefreshSingleMapStellar(int64_t mapObjID);
    std::vector<int64_t> GetStallarKeyList();
    /// 0 for a stellar object that the scene does not hold.
    int GetStallarObjDataID(int64_t stellarID);
    void ClearStellarMapObject();

    // Guild buildings and the tutorial.

    /// Shows a guild building on the map, and gives the view that then stands there.
    Ref<GalaxyUnitBeh> SetGuildAreaBuilding(int mapID, const GuildBuildingObjInfo& guildObjInfo);
    void SetGuildResourcePlanet(UserMapInfo i_MapInfo, int i_ObjID);
    /// The views of guild bases and satellites.
    std::vector<Ref<GalaxyUnitBeh>> GetCurrentGuildBuildingInfo();
    void OnCreateStaticObjectOverlapArea(int64_t key);
    // The opening tutorial's scene on the map (GalaxyMain_Tutorial.cpp): the player's base, two pirate fleets and
    // the hero fleet that fights them, played from the tutorial's battle reports while the core sends no marches.
    // Scripted march ids: 1 the hero, 2 and 3 the pirates. The step number is the tutorial flow's `currID`; the
    // battle part is step 39 on. The tutorial overlay's step routines call the public members below.

    static constexpr int64_t kTutorialHeroID = 1;
    static constexpr int64_t kTutorialPirateID = 2;
    static constexpr int64_t kTutorialSecondPirateID = 3;

    /// Once, in the battle part: the base and the pirates.
    void CheckCreateTutorialObj();
    void CreateTutorialMyHomeObj();
    void SetupTutorialPirate();
    void InitTutorialPData();
    /// Only during the tutorial: at step 46 the view is the hero's, at any other step a pirate's.
    void CreateTutorialMarchObject(const MarchObjectData& marchObjData);
    /// Steps 46, 49 and 50 set the hero out, on, and home.
    void SetupTutorialHeroTeam();
    void InitTutorialHeroData(int Idx);
    /// Presses the attack button of pirate 0 or 1, when the map shows it.
    void AttackTutorialPirate(int Idx);
    Maybe<MarchObjectData> GetTutorialMOD(int64_t ID);
    /// The resource search's OK button, which a tutorial step points at; none while the tool panel is not loaded.
    Ref<Node> TutorialStep42Btn() const;
    /// Once per physics step, from the tutorial overlay.
    void Update_TutorialFunction();
    /// Whether the tutorial's pirates have been made; its battle work runs from then on, after the first pirate is
    /// gone.
    bool CreatedTutorialPirate() const { return m_CreatTutorialPirate; }
    void Update_TutorialWaitingInitObj();
    void Update_TutorialHeroMoveTime();
    void Update_TutorialBattleReport();
    void Update_TutorialGridPlane();
    /// Whether a march may be removed: in the tutorial only the scripted ones that are done with.
    bool CheckRemoveObj(int64_t marchID);
    /// Moves the ground to the coarse cell of the view, so that its grid lines up with the coarse cells.
    void RefreshGridPlane(bool useCamera);
    /// In the tutorial only pirates are shown, and only in its battle part.
    bool CheckTutorialObjType(int objType);
    /// Starts the trigger tutorial that the HUD asked for, half a second of physics time after it did.
    void CheckTriggerTutorial();
    void OnTutorialCreatePlayer(int64_t key);
    /// Set by the formation window when the hero's troop is made at step 46.
    bool m_TutorialWaitingInitObj = false;

    /// Own user id, read at start-up.
    int64_t SelfPlayerID = 0;
    /// Whether the player had a shield when the last shield confirmation ran.
    bool IsShiled = false;
    /// Camera zoom distances: where the opening tween starts and ends.
    int StartZoom = -300;
    int DefaultZoom = -80;
    int BGZoomspeed = 1;
    int BG_Min = 0;
    int BG_Max = 0;
    /// Load range in cells by zoom level 1 to 4.
    std::array<int, 4> GenerateMapObjDistances{120, 200, 300, 500};
    Ref<UI_TargetPoint> TargetPoint;
    Color GridPlaneOriginColor{0.3f, 0.8f, 1.0f, 0.16f};
    int m_ParticleCount = 0;
    float MapScaleX = 1;
    float MapScaleY = 1;
    static constexpr std::array<uint8_t, 4> COLOR_MINE{98, 255, 98, 255};
    static constexpr std::array<uint8_t, 4> COLOR_ALLY{116, 180, 255, 255};
    static constexpr std::array<uint8_t, 4> COLOR_ENEMY{255, 82, 82, 255};
    bool bMaintouchReady = false;
    /// The player's base.
    Maybe<UserMapInfo> currPlayerPos;
    /// The cell at the centre of the view.
    Maybe<UserMapInfo> currViewPos;
    /// The view cell that the view-change check last acted on.
    Maybe<UserMapInfo> prevViewPos;
    Vec3 cameraVelocity;
    Ref<Node> galaxyCamera;
    Ref<engine::Camera> CamObj;
    Ref<engine::Camera> mainUICam;
    Ref<Node> BGCamObj;
    Ref<Node> CamFollowObj;
    bool MiniMapShowStarCicle = true;
    bool MiniMapShowGuildBookMark = true;
    /// `DefaultZoom` while the tutorial overrides it; -1 when nothing is saved.
    int O_DefaultZoom = -1;
    Ref<Node> m_TutorialHeroObj;

protected:
    void OnAwakeMe() override;
    void OnDestroyMe() override;
    void OnDisableMe() override;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    static constexpr int kTutorialLateStep = 38;
    static constexpr int kTutorialDefaultZoom = -40;

    // Start-up (GalaxyMain.cpp).
    Task IMainInit();
    void OpenReinforceInfoForStart();
    void ReleaseManagers();
    void RefreshMapArtView(int groundGroup, float x, float z);
    /// A flat quad through four world corners, under `parent`, at the world origin.
    static Ref<Node> CreateFlatQuad(std::string name, Ref<Node> parent, const std::array<Vec3, 4>& corners,
                                    Ref<engine::Material> mat);
    void PlayTeleportParticle(Vec3 position, bool bGo);
    Task IAfterInit();
    /// The end of the first run of the after-start sequence, which makes the map ready.
    void FinishStartUp();
    void AddObjectPoolIgnoreList();
    void InitGalaxyMainObj();
    void InitGalaxyMainOtherSystem();
    void RegisterPluginCallback();
    void ClearPluginCallback();
    void DetectHomeToGalaxyAndOpenUIScene();
    Task WaitStartObject(int64_t marchID, FreeGoState state, UserMapInfo pos);
    /// Until the map holds the object at that cell, or the march when one is named, for at most a few seconds.
    Task WaitLoaded(UserMapInfo pos, int64_t marchID);
    Task OpenMenuOnceLoaded(UserMapInfo pos);
    Task MakeMapBound();
    /// Puts the no-entry ground round another map, at once, when the view goes there.
    void RefreshMapBound(int mapID);
    void ClearMapBound();

    // The per-frame loop (GalaxyMain_Loop.cpp).
    void UpdateViewStep();
    void UpdateMarchObjects();
    void UpdateStellarCountDown();
    void SetUpManagers();
    void TickManagers(float deltaTime);
    void FixedTickManagers();
    void StopBattleSoundsAndFireworks();

    // Camera tasks (GalaxyMain_Camera.cpp).
    Task SetCamMoveAndZoomStep(UserMapInfo target, int zoomDist);
    Task SetCamToLerpMoveStep(UserMapInfo target, float total);
    Task SetCamToZoomStep(int zoomDist, float total);
    Task StartZoomTween(int zoomDist);
    void StopCameraTasks();

    // Taps and orders.
    Task ShowMiniTroopStep(uint8_t troop_id);
    Task WaitMapDataStep(int64_t inKey);
    /// Calls the tool panel's page now, or once its scene has loaded; then closes the tap menu.
    void WithTools(Action<> page, bool loadWhenMissing);
    /// The march's target again from the core, after its gathering owner is cleared or set.
    void RefreshTargetOf(const MarchObjectData& march, bool clearGathering, bool setGathering);
    void RefreshPlayerBattlePage();
    void ProcessBattleReport(const Shared<BaseWarBattleReportNew>& battleReport);
    Task ReGenerateStep();

    Ref<Node> m_GalaxyUIRoot;
    Ref<Node> m_SoundCtrlRoot;
    Ref<GalaxyUIPlayerTools> m_GalaxyUIPlayerTool;
    Ref<GalaxyMapArtObjectCreater> m_MapArtCreater;
    Ref<GalaxyMapObjectCreater> m_MapObjCreater;
    float m_GridDistance = 1;
    Ref<TimeManager> m_TimeManager;
    bool m_IsInit = false;
    /// Whether the map holds the kept models' sheet (ModelPictures::HoldSheet), from its opening to its end.
    bool m_HoldsPictureSheet = false;
    std::vector<ZoomData> m_ZoomDataArray;
    bool m_Zooming = false;
    Ref<Node> m_GroundObj;
    Ref<Node> m_GridPlaneObj;
    Ref<Node> m_MineMarchParent;
    Ref<Node> m_OthersMarchParent;
    Ref<Node> m_BlockingOrig;
    Ref<Node> m_MapBoundaryParent;
    Ref<Node> m_MapBlockingParent;
    Ref<Node> m_BuildingInfoPanelObj;
    Ref<Node> m_PlayerInfoPanelObj;
    Ref<Node> m_MarkInfoPanelObj;
    Ref<Node> m_TroopInfoPanelObj;
    Ref<Node> m_BattleInfoPanelObj;
    Ref<Node> m_TargetPointPanelObj;
    std::map<int64_t, int64_t> m_MarchBattleTargetMap;
    std::map<int64_t, bool> m_MarchBattleOldFlagMap;
    std::vector<ObjectData> m_CurrInScreenBattleObjDataList;
    Shared<StellarBuildings> m_StellarDict;
    float hexWidth = 4;
    float hexHeight = 4;
    float hexCircleOffset = 2;
    float oriGridWidth = 4;
    float oriGridHeight = 4;
    float hexGridWidth = 2;
    float hexGridHeight = 2;
    float m_CameraUpdateTimer = 0;
    Vec3 m_PrevUpdateDataPos;
    UserMapInfo m_PrevUpdateDataCoord{0, 0, 0};
    UserMapInfo m_PrevRespDataCoord{0, 0, 0};
    float m_PrevQueryRealtime = -1;
    bool m_QueryHeld = false;  // the camera stopped far from the last query too soon after it
    // The last cells that the map asked for, written round in turn: the core answers other windows' queries through the
    // same notice, and while it answers them its view is theirs, so the map asks for its own again (m_ViewTaken).
    std::array<UserMapInfo, 8> m_AskedCells{};
    size_t m_AskedCount = 0;
    bool m_ViewTaken = false;
    Ref<GalaxyMarchLineController> m_TroopFreeGoLineCtrl;
    float m_MarchUpdateTimer = 0;
    float m_MarchBattleUpdateTimer = 0;
    float m_StellarObjectUpdateTimer = 0;
    TaskHandle m_CoroutineShowMiniTroop;
    Ref<engine::Material> m_GridMatBound;
    int m_CurrZoomLevel = 1;
    Ref<Node> m_GalaxyLight;
    std::vector<MarchObjectData> m_NeedCreateMarchList;
    std::vector<int64_t> m_NeedRemoveMarchList;
    std::vector<Ref<GalaxyMarchController>> m_WaitReGenerateMarchCtrlList;
    int m_CurrentReGenerateMarchCtrlIndex = 0;
    bool m_UsingMarchPath = true;
    Maybe<MapPlayerData> m_CacheMapData;
    Ref<engine::VectorLine> m_GridLine;
    /// The callbacks of universe-list requests that wait for the core's answer.
    static inline std::vector<Action<const std::vector<Maybe<UniverseMapInfo>>&>> s_UniverseMapInfoCallbacks;
    static void OnUniverseMapInfo(int count);

    TaskHandle m_MainInitTask;
    TaskHandle m_AfterInitTask;
    TaskHandle m_CamMoveAndZoomTask;
    TaskHandle m_CamLerpMoveTask;
    TaskHandle m_CamZoomTask;
    TaskHandle m_CamStartZoomTask;
    TaskHandle m_ObjectMenuTask;
    /// Seconds of the opening zoom from `StartZoom` to `DefaultZoom`.
    float StartZoomTweenTime = 1.2f;
    /// The holder of the background art.
    Ref<Node> m_MapArtNode;
    TaskHandle m_LiteModeReGenerateSequence;
    /// Map bounds made by the last after-start sequence; a second run replaces them.
    std::vector<Ref<Node>> m_MapBoundNodes;
    /// The map that the bounds surround.
    int m_MapBoundMapID = 0;
    /// Copies of the no-entry material, which go with the scene.
    Ref<engine::Material> m_MapBoundMaterial;
    Ref<engine::Material> m_BarrierMaterial;
    std::vector<Ref<Node>> m_BarrierList;

    // The opening tutorial's script.
    float m_LastUpdateTutorialReportTime = 0;
    bool m_StartUpdateTutorialReport = false;
    bool m_RemoveTutorialPirate = false;
    int m_Tutorial_UpdateAnchorStatus = 1;
    float m_Tutorial_UpdateAnchorStatusTime = 0.1f;
    float m_TutorialWaitingInitObjTime = 0.5f;
    float m_CheckTriggerTutorialTime = 0.5f;
    bool m_StartUpdateTutotialHeroMove = false;
    float m_TutorialHeroMoveTime = 0;
    uint32_t m_TutorialReportIdx = 1;
    bool m_CreatTutorialPirate = false;
    std::array<Maybe<MarchObjectData>, 2> m_TutorialPirateData;
    std::array<Ref<Node>, 2> m_TutorialPirateObj;
    Maybe<MarchObjectData> m_TutorialHeroData;
    Ref<GalaxyUITroopInfo> m_TutorialHeroObj_GUIInfo;
    Vec3 m_PrevTutorialGridPlanePos;
    void ShowTutorialTroopQueue();
    void EndTutorialBattle(int64_t pirateID, bool resetHero);
    void StartTutorialBattle(int64_t pirateID);
    void ApplyTutorialBattleReport(uint32_t index);
    void FinishTutorialStep();
    std::vector<Ref<engine::MeshView>> m_BarrierMeshList;

    FIELDS(m_GalaxyUIRoot, m_SoundCtrlRoot, m_ZoomDataArray, StartZoom, DefaultZoom, StartZoomTweenTime, BGZoomspeed,
           BG_Min, BG_Max, GridPlaneOriginColor, hexWidth, hexHeight, m_GalaxyLight);
};
