#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/facades/galaxy/MapDataAgent.h"
#include "client/core_bridge/records/MapObjectData.h"
#include "client/core_bridge/records/MapSettingData.h"
#include "client/core_bridge/records/StellarBuilding.h"
#include "core_api/Callbacks.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/records/LordRecords.h"
#include "core_api/records/MarchRecords.h"

enum class MapMovingDirection { Up, Down, Left, Right, MAX };

/// A planned route, in map cells.
struct PathFindData {
    int m_TotalTime = 0;
    int m_PointCount = 0;
    std::vector<Vec2> m_PointArray;
};

/// The facade over the galaxy map. Its listeners and caches outlast a reconnect.
class SysPluginGalaxy : public SysPluginBase {
public:
    // Listeners. Adding one twice adds it once.

    /// Map, x and y of a view query whose answer can now be read.
    void QueryObjInfoEndCallback(Action<int, int, int> listener) { listCB_QueryObjInfoEnd += std::move(listener); }
    void RemoveQueryObjInfoEndCallback(const Action<int, int, int>& listener) { listCB_QueryObjInfoEnd -= listener; }
    /// A player, and where that base now stands.
    void PlayerMoveCallback(Action<int64_t, int, int> listener) { listCB_PlayerMove += std::move(listener); }
    void RemovePlayerMoveCallback(const Action<int64_t, int, int>& listener) { listCB_PlayerMove -= listener; }
    /// Where the own base now stands. A negative map is a refusal, with its reason in x.
    void MoveMapPlayerCallback(Action<int, int, int> listener) { listCB_MoveMapPlayer += std::move(listener); }
    void RemoveMoveMapPlayerCallback(const Action<int, int, int>& listener) { listCB_MoveMapPlayer -= listener; }
    /// A player whose base has changed.
    void UpdatePlayerCallback(Action<int64_t> listener) { listCB_UpdateSetBaseLv += std::move(listener); }
    void RemoveUpdatePlayerCallback(const Action<int64_t>& listener) { listCB_UpdateSetBaseLv -= listener; }
    /// Object type, x and y of a cell that has changed.
    void UpdateMapObjInfoCallback(Action<int, int, int> listener) { listCB_UpdateMapObjInfo += std::move(listener); }
    void RemoveUpdateMapObjInfoCallback(const Action<int, int, int>& listener) { listCB_UpdateMapObjInfo -= listener; }
    /// A player whose guild has changed.
    void NotifyGuildChangeCallback(Action<int64_t> listener) { listCB_NotifyGuildChange += std::move(listener); }
    void RemoveNotifyGuildChangeCallback(const Action<int64_t>& listener) { listCB_NotifyGuildChange -= listener; }
    /// The player's own map, x and y.
    void SetMapInfoCallback(Action<int, int, int> listener) { listCB_SetMapInfo += std::move(listener); }
    void RemoveSetMapInfoCallback(const Action<int, int, int>& listener) { listCB_SetMapInfo -= listener; }
    /// The answer to `QueryPlayerBaseWarInfo`; the values last only for the call.
    void PlayerBaseWarInfoCallback(Action<int64_t, std::span<const int>> listener) {
        listCB_PlayerWarInfo += std::move(listener);
    }
    void RemovePlayerBaseWarInfo(const Action<int64_t, std::span<const int>>& listener) {
        listCB_PlayerWarInfo -= listener;
    }
    /// The answer to `QueryHuntingPointWarInfo`, likewise.
    void HuntingPointWarInfoCallback(Action<int, int, int, std::span<const int>> listener) {
        listCB_HuntingPointWarInfo += std::move(listener);
    }
    void RemoveHuntingPointWarInfoCallback(const Action<int, int, int, std::span<const int>>& listener) {
        listCB_HuntingPointWarInfo -= listener;
    }
    /// The number of maps that `GetUniverseMapInfo` found.
    void UniverseMapInfoCallback(Action<int> listener) { listCB_UniverseMapInfo += std::move(listener); }
    void RemoveUniverseMapInfo(const Action<int>& listener) { listCB_UniverseMapInfo -= listener; }
    static void RegistSummonObjCallBack();

    /// Asks for the object with this key. A later query for the same x and y replaces the callback.
    void QuerySingleObjInfo(int64_t ID, Action<const Maybe<MapObjectData>&> callback);
    Action<const Maybe<MapObjectData>&> GetTempMapObjDataCallback(const std::string& key) const;
    void RemoveTempMapObjDataCallback(const std::string& key) { m_TempCallbackDict.erase(key); }

    // The view. A query ends in the query-end notice, after which its objects and bases can be read.

    /// `level` is 0, or 3 for the widest view.
    static void ReqQueryObjInfo(int map_id, int map_x, int map_y, int level);
    static void ReqQueryPlayerPos();
    static bool QuerySingleObjInfo(int map_id, int map_x, int map_y, OnRespNotifyCallBack_Int2 callback);
    static void ExitMap();
    static Maybe<UserMapInfo> GetUserMapInfo();
    /// 0 or `BASIC_CHECK_SUCCESS` when the base may move now, else the reason why not.
    static int IsChangeMapInfo();
    static int GetMapObjectDataCount();
    static Maybe<MapObjectData> GetMapObjectDataByIndex(int index);
    static Maybe<MapObjectData> GetMapObjectData(int map_x, int map_y);
    static int GetMapPlayerDataCount();
    static Maybe<MapPlayerData> GetMapPlayerDataByIndex(int index);
    static Maybe<MapPlayerData> GetMapPlayerDataByID(int64_t id);
    static Maybe<MapPlayerData> GetMapPlayerData(int map_x, int map_y);
    /// The key of a cell. Keys are negative, march ids positive.
    static int64_t MakeStaticMapObjId(int16_t mapId, int16_t x, int16_t y);
    static UserMapInfo GetStaticMapObjPos(int64_t objId);

    // Marches.

    static int GetMarchObjectDataCount();
    /// During the start tutorial these are the galaxy scene's scripted marches.
    static Maybe<MarchObjectData> GetMarchObjectData(int64_t ID);
    static std::vector<int64_t> GetMarchObjectDataIdList();
    /// One entry for each id, empty where there is no record.
    static std::vector<Maybe<MarchObjectData>> GetMarchObjectDataList();
    /// -1 for an unknown march.
    static int64_t GetMarchDataOwnerID(int64_t marchID);
    static int GetMarchPathPointMaxSize();
    /// Empty when the march has no path.
    static std::vector<Vec2> GetMarchPathPoint(int64_t objId);
    /// Decodes at most `size` pairs of x and y; the pair (0, 0) ends them.
    static std::vector<Vec2> GetPathPointList(int size, std::span<const int16_t> array);

    // The state of a base: `flag` is its `home_flag`.

    static bool IsPlayer_Shield(int flag);
    static bool IsPlayer_Battle(int flag);
    static int GetMapPlayerFireDefeatCount(int flag);
    static int GetPlayerSmokeLeftTime(int64_t playerId);
    static int GetPlayerBurnLeftTime(int64_t playerId);
    static bool IsPlayer_Smoke(int64_t playerId) { return GetPlayerSmokeLeftTime(playerId) > 0; }
    static bool IsPlayer_Fire(int64_t playerId) { return GetPlayerBurnLeftTime(playerId) > 0; }
    static bool IsPlayer_BattlePhaseWin(int win_lose);
    static int GetPlayerBattlePhaseLevel(int win_lose);

    // The battle at a stellar object.

    static bool StellarQueryInfo(int map_id, int map_x, int map_y, OnRespNotifyCallBack_Void callback);
    static Maybe<StellarQueryInfoBase> GetStellarQueryInfo();
    static int GetStellarPlayerInfoCount(bool is_atk_side);
    static Maybe<StellarPlayerInfo> GetStellarPlayerInfo(int index, bool is_atk_side);

    // Kinds of object.

    static bool IsBuildingShowStaticTroop(const Maybe<MapObjectData>& data);
    static bool IsBuildingHasWarInfo(const Maybe<MapObjectData>& data);
    static bool IsStellarObjectType(int objType);
    /// Whether it shows on the whole map, whatever the load range.
    static bool IsGlobalShowObjectType(int objType);

    // Orders. The hub's march listeners hear of the march; a refusal comes as the core's error notice.

    [[nodiscard]] static bool FreeGoStatic(uint8_t troop_id, FreeGoState toState, int map_id, float map_x, float map_y);
    [[nodiscard]] static bool FreeGoMoving(uint8_t troop_id, FreeGoState toState, int map_id, int64_t obj_id);
    [[nodiscard]] static bool TechEnterPoint(uint8_t troop_id, int map_id, int map_x, int map_y, int index,
                                             OnRespNotifyCallBack_Int callback);
    [[nodiscard]] static bool BuildSpaceBase(int mapX, int mapY, int objDataID, OnRespNotifyCallBack_Int3 callback);
    [[nodiscard]] static bool SpaceBaseEnterPoint(uint8_t troop_id, int map_id, int map_x, int map_y,
                                                  OnRespNotifyCallBack_Void callback);
    [[nodiscard]] static bool StellarEnterPoint(uint16_t troop_id, int map_id, int map_x, int map_y,
                                                OnRespNotifyCallBack_Void callback);
    /// Places several troops in sections of a base or a hunting point; the two lists go in step.
    [[nodiscard]] static bool GamePlayer_MultiEnterPoint(int map_id, int map_x, int map_y,
                                                         std::span<const uint8_t> troops, std::span<const int> sections,
                                                         OnRespNotifyCallBack_Int callback);
    /// Read the answer with `CopyList<int64_t>`: x and y, negative when nothing was found, and at 5 the object's id.
    [[nodiscard]] static bool SearchObj(int obj_type, int res_type, int level, OnRespNotifyCallBack_IntArray callback);
    static int GetDetectIdleTroopID();

    // Paths, travel times and gathering.

    /// `decPro` is the speed bonus. With a map id or a speed of 0 nothing is asked and the time is left as it is.
    static Maybe<PathFindData> GetPathFind(int FromMapId, int FromX, int FromY, int ToMapId, int ToX, int ToY,
                                           int speed, int decPro, int& out_total_time, uint8_t objType, int objDataId);
    static bool CheckGate(int FromMapId, int FromX, int FromY, int ToMapId, int ToX, int ToY);
    static bool CheckCanFindPath(int FromMapId, int FromX, int FromY, int ToMapId, int ToX, int ToY);
    static int GetTroopMoveTime(int from_map_id, int from_x, int from_y, int to_map_id, int to_x, int to_y,
                                int obj_type, uint8_t troop_id);
    static int GetTransTroopEstimateMoveTime(int from_map_id, int from_x, int from_y, int to_map_id, int to_x, int to_y,
                                             int obj_type, uint8_t troop_id);
    static bool GetResourceGatherCompleteSec(int obj_id, int ship_gather_ton, int curr_res_num, int& out_complete_sec);
    static bool GetResourceGatherValue(int obj_id, int gather_sec, int& out_gather_type, int& out_gather_value);

    // Personal bookmarks.

    static int GetGetBookMarkCount();
    static Maybe<BookMarkInfo> GetBookMarkInfo(int index);
    static Maybe<BookMarkInfo> GetBookMark(int mapId, int x, int y);
    /// The callback hears that the bookmark was added, and only then: a refusal comes as the core's error notice.
    [[nodiscard]] static bool AddBookMark(int page, int map_id, int map_x, int map_y, const std::string& desc,
                                          OnRespNotifyCallBack_Void callback);
    /// What every add's callback does first: says that the bookmark was added and shows it on the map.
    static void OnRespAddBookMark();
    /// The callback gets the index that the bookmark had.
    [[nodiscard]] static bool DelBookMark(int id, OnRespNotifyCallBack_Int callback);
    /// The callback gets the bookmark's index and page.
    [[nodiscard]] static bool EditBookMark(int id, int page, int map_id, int map_x, int map_y, const std::string& desc,
                                           OnRespNotifyCallBack_Int2 callback);

    // Marches that are coming at the player, and wars.

    static int GetAttackPlayerByInfoCount();
    static Maybe<MapPlayerAttackByInfo> GetAttackPlayerByInfoByIndex(int index);
    static Maybe<MapPlayerAttackByInfo> GetAttackPlayerByInfo(int64_t player_id, uint8_t troop_id);
    static void RespPlayerAttackBy(core_api::Callback<int64_t, int64_t, int64_t> callback);
    static void Regist_PlayerTroopInfo(int count, std::span<const int64_t> playerID, std::span<const uint8_t> troopID,
                                       OnRespNotifyCallBack_Array callback);
    static Maybe<AttackList_PLAYER> Get_PlayerTroopInfo(int index);
    /// Leaves `shipDataID` alone when the core knows no such troop.
    static bool Get_AttackList_PLAYER_Ships(int64_t PlayerId, uint8_t TroopId, std::span<uint16_t> shipDataID);
    static void QueryPlayerBaseWarInfo(int64_t playerID);
    static void QueryHuntingPointWarInfo(int16_t map_id, int16_t map_x, int16_t map_y);

    // Other players and other maps.

    static bool QueryUserDetail(int64_t userID, OnRespNotifyCallBack_Void callback);
    static Maybe<QueryUserDetailInfo> GetQueryUserDetailInfo();
    static void GetUniverseMapInfo();
    static Maybe<UniverseMapInfo> GetUniverseMapInfoByIndex(int index);
    /// Pairs of a resource and the most of it that a base may take to another map.
    static std::vector<int> GetCrossMapMoveLimitRes();

    // Maps and the tree of worlds.

    int GetMapSettingDataCount();
    /// Sized in detail cells. Every id above the hunter system map's has that map's setting.
    Maybe<MapSettingData> GetMapSettingData(int data_id);
    Maybe<MapSettingData> GetMapSettingDataByIndex(int index);
    int GetMapServerDataCount();
    Maybe<MapServerData> GetMapServerData(int data_id);
    void InitWorldMapArea();
    int GetWorldCounts() const;
    MapBase GetWorldInfo(int index) const;
    std::vector<MapBase> GetWorldMapList(int worldID) const;
    std::vector<MapBase> GetMapAreaList(int worldID, int mapID) const;
    /// All zero for a map that the world does not have.
    MapBase GetMapInfo(int worldIndex, int mapID) const;
    std::string GetWorldMapName(int worldID) const;
    std::string GetWorldModel(int worldID);

    // Designer rows.

    static int GetObjectDataCount();
    static Maybe<ObjectData> GetObjectData(int data_id);
    static int GetObjectDataMaxLV(int obj_type, int res_type);
    static void GetObjectArrayPos(int id, int& posX, int& posY);
    static Maybe<ObjectTypeData> GetObjectTypeData(int data_id);
    static int GetSingularityDataCount();
    static Maybe<SingularityData> GetSingularityData(int data_id);
    static Maybe<SingularityData> GetSingularityDataByIndex(int index);
    static bool GetModelingBlockByGroup(int ground_group, int map_width, int map_height, int ViewMapID, int ViewCenterX,
                                        int ViewCenterY, int ViewRadius, OnRespNotifyCallBack_Array callback);

    // Coordinates. A world cell is a local cell plus its map's global point.

    Point LocalToWorldCoord(int mapID, Point coord);
    Point WorldToLocalCoord(int mapID, Point coord);
    float GetWorldMapLength(int mapIDStart, Point start, int mapIDEnd, Point end);
    Point GetWorldMapMove(int mapID, Point startPoint, MapMovingDirection direction, int distance);
    /// Local x and y by turns; none when the core does not answer.
    Maybe<std::vector<int>> GetSingleRingPoints(int mapID, Point center, int radius);
    /// Turns the list's local pairs into world cells, which is also what the callback gets.
    void GetNeighborPointsByCenters(int mapID, std::vector<int>& listMemberLoc,
                                    OnResultGetNeighborPointsCallback callback);

    // Stellar objects.

    /// The same objects on every call; the galaxy scene keeps its own state in them.
    Shared<StellarBuildings> GetStellarObjectsOfMap(int mapID);
    /// Triples of object data id, x and y.
    static std::vector<int> GetStellarObjectsOfMap(int mapID, int& actualSize, int tempSize);
    static Maybe<StellarInfo> GetStellarInfoByKey(int64_t KeyID);
    static int GetStellarCount();
    static std::vector<int64_t> GetStellarInfoIdList();
    static int GetGuildStellarListCount();
    static Maybe<StellarInfo> GetGuildStellarInfoByIndex(int idx);
    static std::vector<int64_t> GetGuildStellarKeyList(int inputArraySize);

    /// What the galaxy facades ask of the scenes above them. The galaxy and the HUD fill their parts
    /// from their own folders as the library loads.
    struct FeatureHooks {
        /// Whether a galaxy scene is up.
        Upcall<bool()> galaxyShown;
        /// Moves the galaxy's view to a cell and gives where it ended up; none when no view is shown.
        Upcall<Maybe<UserMapInfo>(UserMapInfo)> lookAt;
        /// Where a cell of a map lies in the shown galaxy; none when none is shown.
        Upcall<Maybe<Vec3>(int mapId, int x, int y)> cellPosition;
        /// The made-up marches that the opening tutorial shows.
        Upcall<Maybe<MarchObjectData>(int64_t id)> tutorialMarch;
        /// After a bookmark was added.
        Upcall<void()> bookmarksChanged;
        /// When the tutorial's cells were asked for: the galaxy puts up the tutorial's objects.
        Upcall<void()> tutorialCellsQueried;
        /// Opens the pop-up of the object being dragged to a new place.
        Upcall<void()> openDragPopup;
    };
    static FeatureHooks& Hooks();

private:
    void OnStarted() override;
    static void SetNotify();
    static bool IsInStartTutorial();

    static void OnRespQueryObjInfoEnd(int mapID, int mapX, int mapY);
    static void OnNotifyMoveMapPlayer(int map_id, int map_x, int map_y);
    static void OnNotifyPlayerMove(int64_t playerID, int mapx, int mapy);
    static void OnNotifyUpdatePlayer(int64_t playerID);
    static void OnNotifyUpdateMapObjInfo(int type, int x, int y);
    static void OnNotifyGuildChange(int64_t playerID);
    static void OnRespSetMapInfo(int map_id, int map_x, int map_y);
    static void OnRespQueryPlayerWarInfo(int64_t playerID, std::span<const int> values);
    static void OnRespQueryHuntingPointWarInfo(int mapID, int mapX, int mapY, std::span<const int> values);
    static void OnRespUniverseMapInfo(int size);
    static void OnRespConquerNotify(std::span<const int> values);
    static void OnRespQuerySingleObjInfo(int mapX, int mapY);
    static void OnRespGetSingleRingPoints(std::span<const int> values);

    const MapDataAgent* FindWorld(int worldID) const;
    Point GlobalPointOf(int mapID);

    static inline Maybe<std::vector<int>> ArraySingleRingResult;

    std::unordered_map<int, MapSettingData> m_CacheMapSettingPool;
    std::unordered_map<int, int> m_CacheMapSettingIndexPool;
    int m_MapSettingDataCount = -1;
    std::unordered_map<int, MapServerData> m_CacheMapServerDataPool;
    int m_MapServerDataCount = -1;
    std::unordered_map<int, Shared<StellarBuildings>> m_CacheStellarPool;
    std::vector<MapDataAgent> worldPool;

    Event<int, int, int> listCB_QueryObjInfoEnd;
    Event<int64_t, int, int> listCB_PlayerMove;
    Event<int, int, int> listCB_MoveMapPlayer;
    Event<int64_t> listCB_UpdateSetBaseLv;
    Event<int, int, int> listCB_UpdateMapObjInfo;
    Event<int64_t> listCB_NotifyGuildChange;
    Event<int, int, int> listCB_SetMapInfo;
    Event<int64_t, std::span<const int>> listCB_PlayerWarInfo;
    Event<int, int, int, std::span<const int>> listCB_HuntingPointWarInfo;
    Event<int> listCB_UniverseMapInfo;
    std::unordered_map<std::string, Action<const Maybe<MapObjectData>&>> m_TempCallbackDict;
};
