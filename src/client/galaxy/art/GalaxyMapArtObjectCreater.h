#pragma once

#include <deque>
#include <map>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/tools/map_editor/MapDataRecords.h"
#include "platform/base/Maybe.h"

class TimeManager;

/// Places the scenery of the viewed map's ground group round the view: the pieces within `LIMIT_VIEW_DISTANCE` world
/// units of the view centre come from the object pool, a few a frame, and go back when the view leaves them. The
/// group is read from the text asset "MapArtObjectGroup/MapArtObjectGroup_<group>"; the pieces of an earlier group
/// stay until the view leaves them.
class GalaxyMapArtObjectCreater : public OverridableSceneBehaviour {
public:
    using MapArtObjectData = SV_MapEditor::MapArtObjectData;
    using MapArtObjectGroup = SV_MapEditor::MapArtObjectGroup;

    static constexpr float LIMIT_VIEW_DISTANCE = 300;
    static constexpr float CREATE_DELAY_TIME = 0.01f;
    static constexpr int CREATE_SINGLE_COUNT = 10;

    void SetUp();
    /// A group id below 1 is an error and changes nothing.
    void RefreshViewPos(int groundGroupID, float viewPosX, float viewPosZ);

    bool IsLoading() const { return m_IsLoading; }
    int GroundGroupID() const { return m_GroundGroupID; }
    /// Placed pieces by id.
    const std::map<int, Ref<Node>>& GetArtObjectMap() const { return m_ArtObjectMap; }
    size_t QueuedCount() const { return m_CreateQueue.size(); }

private:
    void OnUpdate() override;
    void OnLoadAssetDataDone(Ref<engine::Object> obj);
    void RefreshViewArtObject();
    void CreateArtObject(const MapArtObjectData& data);
    void RemoveArtObject(const MapArtObjectData& data);
    bool IsQueued(int id) const;

    Ref<TimeManager> m_TimeManager;
    Ref<Node> m_ArtObjectParent;
    std::map<int, Ref<Node>> m_ArtObjectMap;
    std::deque<MapArtObjectData> m_CreateQueue;
    Maybe<MapArtObjectGroup> m_MapArtObjectGroup;
    bool m_IsLoading = false;
    int m_GroundGroupID = 0;
    Vec3 m_ViewPos;
    float m_CreateQueueTimer = 0;
    int m_CreateQueueSingleCount = 0;
};
