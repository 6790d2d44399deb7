#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/content/tables/rows/MapRows.h"
#include "client/core_bridge/records/MapObjectData.h"
#include "client/core_bridge/records/StellarBuilding.h"
#include "client/galaxy/creator/ShownRecords.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Event.h"
#include "platform/base/Maybe.h"
#include "platform/base/OrderedMap.h"

class GalaxyMain;
class GalaxyUnitBeh;
class GalaxyUIObjectInfo;
class GalaxyMarchController;
class ObjectPoolManager;

/// What a creation queue holds. `ALL` has no queue; `ClearMapObjects` takes it as every static view.
enum class MapObjectType { MAP_OBJECT = 0, MAP_PLAYER = 1, STELLAR = 2, MARCH = 3, ALL = 4 };

/// Turns the ids of static objects, stellar objects, player bases, marches and guild bookmarks into pooled views on
/// the galaxy map and back. The galaxy scene queues the ids of each map answer; the creator builds the queued views a
/// few at a time, on a budget of frame time, and culls static views that leave the load range.
///
/// Static keys are negative and name whatever stands on their cell; march ids are positive. Views belong to the pool
/// manager: the creator takes them by template path and gives them back with their own `OnRecovery`. Records are the
/// last copies it was given.
class GalaxyMapObjectCreater : public OverridableSceneBehaviour {
public:
    /// Strictly more than this much frame time must have gathered before the queues are drained again.
    static constexpr float MAP_OBJECT_UPDATE_TIME = 0.05f;
    static constexpr int MAP_OBJECT_UPDATE_COUNT = 5;
    /// Passes that one star circle costs.
    static constexpr int STELLAR_UPDATE_WEIGHTS_COUNT = 5;

    static constexpr const char* UNIT_BEH_PATH = "Prefabs/NewGalaxy/GalaxyUnitBeh";
    static constexpr const char* UI_OBJECT_INFO_PATH = "prefabs/NewGalaxy/GalaxyUIObjectInfo";
    static constexpr const char* MARCH_CONTROLLER_PATH = "Prefabs/NewGalaxy/GalaxyMarchController";

    using MapCoord = UserMapInfo;

    GalaxyMapObjectCreater();

    void SetUp();
    /// Does nothing: the views go with the galaxy scene.
    void Release() {}

    // Creation queues, filled by the galaxy scene after each map query. `ALL` is ignored.
    void AddMapObjectQueue(MapObjectType type, int64_t objID);
    void RemoveMapObjectQueue(MapObjectType type, int64_t objID);
    bool CheckMapObjectQueue(MapObjectType type, int64_t objID) const;

    // Static objects, stellar objects and player bases.
    void CreateMapObject(int64_t objID);
    void CreateMapObject(int mapID, int mapX, int mapY);
    /// Exactly one of the two records is given.
    void CreateMapObject(MapCoord mapCoord, const Maybe<::MapObjectData>& mapObjData,
                         const Maybe<MapPlayerData>& mapPlayerData);
    void CreateMapPlayer(int mapID, const Maybe<MapPlayerData>& mapPlayerData);
    void CreateMapPlayer(int mapID, int64_t playerID);
    /// Stores the core's current record in the scene's own copy of the stellar object, which the facade shares.
    void CreateStellar(StellarBuilding& stellar);
    void RefreshMapObject(int64_t objID, MapCoord mapCoord, const Maybe<::MapObjectData>& mapObjData,
                          const Maybe<MapPlayerData>& mapPlayerData, bool isTween);
    void RefreshMapObject(int mapID, const Maybe<::MapObjectData>& mapObjData,
                          const Maybe<MapPlayerData>& mapPlayerData, bool isTween);
    /// For the answers to the map's queries, which bring every record in range again: RefreshMapObject, but only
    /// where the record, the zoom or what the plate reads beyond the record has changed since the last refresh. The
    /// status effects, which follow the core's flags and not the record, are looked at either way, but for a record
    /// that wants none whatever the flags say. The record is compared with the one this creator last gave the view,
    /// kept beside its key, so that an unchanged one is found without reading the view. False when no view of that
    /// cell is shown.
    bool RefreshChangedMapObject(int mapID, const Maybe<::MapObjectData>& mapObjData,
                                 const Maybe<MapPlayerData>& mapPlayerData);
    /// Asks for the memory that RefreshChangedMapObject for this cell will read first, a few records ahead of it.
    void ExpectAnswer(int mapID, int mapX, int mapY) const;

    // An answer to the map's query, record by record: BeginAnswer, then TakeAnswered for each record.
    /// A new answer, which checks every view in range again: the plate checks of the last one left are dropped.
    void BeginAnswer();
    /// RefreshChangedMapObject for an answer's record, but a record that is the one kept for its view is only queued
    /// for a check of what its plate reads beyond the record and of its status effects (CheckAnsweredPlates), which
    /// the frames after the answer make a few at a time: a changed record is shown at once and whole, and the checks,
    /// which only look for news of other sources, spread out. False when no view of that cell is shown.
    bool TakeAnswered(int mapID, const Maybe<::MapObjectData>& mapObjData, const Maybe<MapPlayerData>& mapPlayerData);
    /// Makes at most this many of the checks that answers queued, nearest the view first. Each compares the record
    /// that its view shows now, so a view refreshed meanwhile keeps its newer record.
    void CheckAnsweredPlates(size_t most);
    size_t AnsweredPlatesLeft() const { return m_PlateChecks.size() - m_PlateChecksDone; }
    /// The checks made in each frame.
    static constexpr size_t kPlateChecksAFrame = 256;
    /// Stores the core's current record in the stellar object, remembers it and refreshes its view; makes none of
    /// its own.
    void RefreshStellar(StellarBuilding& stellar);
    /// Raises `OnRemoveMapObjectEvent` also for an id that was only queued, or not known at all.
    void RemoveMapObject(int64_t objID);
    void RemoveMapPlayer(int64_t playerID);
    /// `STELLAR` removes every remembered stellar object, `ALL` every static view; marches and markers stay.
    void ClearMapObjects(MapObjectType type);

    // Marches.
    void CreateMarchObject(const Maybe<MarchObjectData>& marchObjData, bool checkCondition);
    void CreateMarchObject(int64_t objID, bool checkCondition);
    /// With `isLocalRefresh` the view takes the new record but runs on with its own clock.
    void RefreshMarchObject(int64_t objID, bool isLocalRefresh);
    void RefreshMarchObject(const Maybe<MarchObjectData>& newMarchObjData, bool isLocalRefresh);
    void RemoveMarchObject(int64_t objID);
    /// Puts the view into its hide, battle or normal setting for the state.
    void SetMarchObjectState(Ref<GalaxyMarchController> marchCtrl, const MarchObjectData& marchObjData, int freeGoState,
                             bool localRefresh, bool needSetPosRightNow);

    // Guild bookmarks. Type 1 shows or refreshes the marker of a cell, type 0 removes it.
    void RefreshBookMark();
    void RefreshBookMark(int type, int mapid, int x, int y);

    // Lookups: null, 0 or false when the id is not shown.
    Ref<GalaxyUnitBeh> GetMapObject(int64_t objID) const;
    bool HasMapObject(int64_t objID) const;
    Ref<GalaxyUIObjectInfo> GetMapUIObjectInfo(int64_t objID) const;
    bool HasMapUIObjectInfo(int64_t objID) const;
    Ref<GalaxyMarchController> GetMarchObject(int64_t objID) const;
    bool HasMarchObject(int64_t objID) const;
    Maybe<MarchObjectData> GetMarchObjectData(int64_t objID) const;
    int64_t GetMapObjFormPlayerId(int64_t playerID) const;
    Ref<GalaxyUnitBeh> GetPlayerObject(int64_t playerID) const;

    // The live containers themselves, not copies.
    using UnitDict = OrderedMap<int64_t, Ref<GalaxyUnitBeh>>;
    using UIObjectInfoDict = OrderedMap<int64_t, Ref<GalaxyUIObjectInfo>>;
    using MarchDataDict = OrderedMap<int64_t, Maybe<MarchObjectData>>;
    using MarchCtrlDict = OrderedMap<int64_t, Ref<GalaxyMarchController>>;
    UnitDict& GetMapObjectDict() { return m_MapObjectDict; }
    UIObjectInfoDict& GetMapUIObjectInfoDict() { return m_MapUIObjectInfoDict; }
    MarchDataDict& GetMarchObjectDataDict() { return m_MarchObjectDataDict; }
    MarchCtrlDict& GetMarchObjectDict() { return m_MarchCtrlDict; }
    std::vector<int64_t>& GetMarchObjectIdList() { return m_MarchObjIdList; }

    /// Cached; empty when the tables have no such row.
    const Maybe<Designer_ObjectData>& GetObjectDataFromPool(int dataID);
    const std::string& GetMapObjectNameFromPool(int nameID);

    /// The value for the key, or the type's default when there is none.
    template <class Dict>
    static typename Dict::mapped_type GetDictionaryValue(const Dict* dictionary, const typename Dict::key_type& key) {
        if (!dictionary) return {};
        const auto found = dictionary->find(key);
        return found == dictionary->end() ? typename Dict::mapped_type{} : found->second;
    }

    // Pool helpers. A pooled object is active, under the parent, at its place and at unit scale.
    Ref<GalaxyUnitBeh> CreateNewGalaxyUnitBeh(int64_t objID, Ref<Node> parent);
    Ref<GalaxyUIObjectInfo> CreateNewGalaxyUIObjectInfo(int64_t objID, Ref<Node> parent);
    Ref<GalaxyMarchController> CreateNewMarchController(int64_t objID, Ref<Node> parent);

    /// A static, stellar or player-base view was made, before its first refresh.
    Event<int64_t> OnCreateMapObjectEvent;
    Event<int64_t> OnRefreshMapObjectEvent;
    Event<int64_t> OnRemoveMapObjectEvent;

private:
    /// What decides which static views lie in the load range.
    struct LoadRange {
        UserMapInfo centre;
        int distance = 0;
        uint64_t records = 0;
        size_t views = 0;
        bool operator==(const LoadRange&) const = default;
    };

    void OnUpdate() override;
    /// Steps every static view, and removes those that have left the load range when that may have changed.
    void CullMapObjects();
    /// While no fight goes on and the views have changed only through this creator since the last full step, steps
    /// only the views whose side of the screen's edges has changed and those made or refreshed since, found from the
    /// places the full step kept, and removes those whose kept cells have left the load range. False when it cannot.
    bool CullByKeptPlaces(bool fights, bool rangeMoved);
    /// `quiet`: nothing but this creator's own removals changed a view during the full step.
    void KeepPlaces(bool quiet);
    /// Whether the kept places are those of every view as it is.
    bool KeptPlacesHold() const;
    /// After this creator made or refreshed the view of a key while the places held: its place is read again, and it
    /// is stepped, in the next cull.
    void KeepPlaceAgain(int64_t key, bool placesHeld);
    /// After this creator removed the view of a key while the places held.
    void ForgetPlace(const Ref<GalaxyUnitBeh>& view, int64_t key, bool placesHeld);
    /// The cell by which a view leaves the load range; none for one that never leaves it.
    struct RangeCell {
        bool leaves = false;
        int x = 0;
        int y = 0;
    };
    RangeCell RangeCellOf(const GalaxyUnitBeh& view) const;
    bool LeavesLoadRange(const RangeCell& cell) const;
    LoadRange CurrentLoadRange() const;
    /// Whether a fight goes on on the map, or did a moment ago.
    bool FightsGoOn();
    void DrainQueues();
    /// Whether the view of this key leaves the load range.
    bool IsOutOfLoadRange(Ref<GalaxyUnitBeh> view) const;
    void RefreshBookMarkView(int type, int mapid, int x, int y);
    /// Ids waiting for their views, in order, each once; whether one waits is answered without a search.
    struct IdQueue {
        std::vector<int64_t> order;
        std::unordered_set<int64_t> held;

        void Add(int64_t id) {
            if (held.insert(id).second) order.push_back(id);
        }
        void Remove(int64_t id) {
            if (held.erase(id) != 0) std::erase(order, id);
        }
        void Clear() {
            order.clear();
            held.clear();
        }
    };

    IdQueue& Queue(MapObjectType type);
    const IdQueue* FindQueue(MapObjectType type) const;
    int CurrZoomLevel() const;
    /// Takes the first id off a queue; false when it is empty.
    bool PopFront(MapObjectType type, int64_t& objID);
    /// Takes the first id off a queue whose cell lies in the load range, dropping those before it; false when none.
    bool PopInRange(MapObjectType type, int64_t& objID);

    Ref<GalaxyMain> m_GalaxyMain;
    Ref<ObjectPoolManager> m_ObjPoolManager;

    Ref<Node> m_MapObjectParent;
    Ref<Node> m_MapPlayerParent;
    Ref<Node> m_MineMarchObjectParent;
    Ref<Node> m_OthersMarchObjectParent;
    Ref<Node> m_MapObjectUIPanel;
    Ref<Node> m_MapPlayerUIPanel;
    Ref<Node> m_MarchObjectUIPanel;

    std::unordered_map<int, std::string> m_MapObjectNamePool;
    std::unordered_map<int, Maybe<Designer_ObjectData>> m_ObjectDataPool;
    UIObjectInfoDict m_MapUIObjectInfoDict;
    UnitDict m_MapObjectDict;
    std::unordered_map<int64_t, int64_t> m_MapPlayerObjIdDict;
    OrderedMap<int64_t, Maybe<StellarBuilding>> m_StellarDict;
    MarchDataDict m_MarchObjectDataDict;
    MarchCtrlDict m_MarchCtrlDict;
    std::vector<int64_t> m_MarchObjIdList;
    std::array<IdQueue, 4> m_GenerateObjIdQueues;
    std::vector<int64_t> m_TempRemoveMapObjList;
    float m_MapObjectUpdateTimer = 0;
    LoadRange m_CulledFor;
    /// A static view with a record as the last full step found it, in the order of the views; those made since come
    /// last, as in the dictionary, and those removed since stay as gaps until the next full step or a compaction.
    struct Culled {
        Ref<GalaxyUnitBeh> view;
        int64_t key = 0;
        Vec3 position;
        float margin = 0;
        RangeCell cell;
        bool shown = false;
        /// Made or refreshed since its place was read.
        bool fresh = false;
        bool gone = false;
    };
    std::vector<Culled> m_Culled;
    size_t m_CulledGone = 0;
    /// The kept place of a view, or null.
    Culled* CulledOf(const Ref<GalaxyUnitBeh>& view, int64_t key);
    /// The views' cull version that `m_Culled` holds for, if it holds.
    uint64_t m_CulledVersion = 0;
    bool m_CulledKept = false;
    double m_LastFightAt = -1;
    bool m_StepAfterFightsOwed = false;  ///< The fights have ended and no step has looked at the views since.

    /// The views' cull version after this creator's last removal, before anyone heard of it.
    uint64_t m_RemovedAt = 0;

    UnitDict m_BookMarkObjectDict;
    UIObjectInfoDict m_BookMarkInfoDict;

    /// The record that this creator last gave a static view and its plate, by key: what an answer compares its records
    /// with. It holds while no record has been set on a view or a plate but by this creator since it last set one.
    ShownRecords m_Shown;
    /// The views queued by answers for the check of their plates, in the answer's order, and how many are done.
    struct PlateCheck {
        int64_t key = 0;
        int mapID = 0;
    };
    std::vector<PlateCheck> m_PlateChecks;
    size_t m_PlateChecksDone = 0;
    /// The views' and the plates' records versions after this creator last set records.
    uint64_t m_ShownViews = 0;
    uint64_t m_ShownLabels = 0;
    /// Forgets the records kept if a record was set elsewhere since; called before this creator sets records.
    void SettleShown();
    /// After this creator set records, before anyone else may hear of it.
    void RememberShown();
    /// The view of the key and its plate hold this record, as this creator set it or an answer found it.
    void KeepShown(int64_t key, int mapID, const Maybe<::MapObjectData>& mapObjData,
                   const Maybe<MapPlayerData>& mapPlayerData);
    /// The same as the record kept for the view, or no record kept.
    Maybe<bool> SameAsShown(int64_t key, int mapID, const Maybe<::MapObjectData>& mapObjData,
                            const Maybe<MapPlayerData>& mapPlayerData) const;
};
