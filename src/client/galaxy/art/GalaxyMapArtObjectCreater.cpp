/*
 * Streams scenery pieces in and out round the view centre. RefreshViewPos stores the centre and
 * either loads a new group's data or compares the current group with the view at once. Pieces
 * coming into view wait in a queue that OnUpdate empties in small batches, while pieces out of
 * view go back to the pool directly. SetUp has to run first, because it creates the node under
 * which pieces are placed.
 */
#include "client/galaxy/art/GalaxyMapArtObjectCreater.h"

#include <fmt/format.h>
#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/TimeManager.h"
#include "platform/base/Log.h"
#include "platform/base/RecordJson.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GalaxyMapArtObjectCreater);

namespace {

const std::string& TemplateOf(const SV_MapEditor::MapArtObjectData& data) {
    // Static, so that the reference returned for a piece without paths stays valid.
    static const std::string kNone;
    return data.PrefabPathLodArray.empty() ? kNone : data.PrefabPathLodArray.front();
}

}  // namespace

void GalaxyMapArtObjectCreater::SetUp() {
    m_ArtObjectParent = Node::Create("ArtObjectParent", GetNode());
    m_ArtObjectParent->SetLocalPosition({});
    m_ArtObjectMap.clear();
    m_CreateQueue.clear();
    m_TimeManager = TimeManager::Instance();
}

void GalaxyMapArtObjectCreater::RefreshViewPos(int groundGroupID, float viewPosX, float viewPosZ) {
    // Stored before any return, so a load in progress finishes with the newest view centre.
    m_ViewPos = {viewPosX, 0, viewPosZ};
    if (groundGroupID < 1) {
        engine::Log::Error("[GalaxyMapArtObjectCreater] Refresh failed. groundGroupID = {}", groundGroupID);
        return;
    }
    if (groundGroupID == m_GroundGroupID) return RefreshViewArtObject();
    engine::Log::Debug(" 讀取新地圖美術資源 ... GroundGroupID = {}", groundGroupID);
    // Holds back RefreshViewArtObject until the load is done, since m_MapArtObjectGroup may still
    // hold the previous group.
    m_IsLoading = true;
    m_GroundGroupID = groundGroupID;
    ResourcesLoader::Instance()->GetAssetObjectAsync(
        fmt::format("MapArtObjectGroup/MapArtObjectGroup_{0}", groundGroupID),
        {this, &GalaxyMapArtObjectCreater::OnLoadAssetDataDone});
}

void GalaxyMapArtObjectCreater::OnLoadAssetDataDone(Ref<engine::Object> obj) {
    engine::Log::Debug(" 讀取新地圖美術資源... 完畢 ... GroundGroupID = {}", m_GroundGroupID);
    m_IsLoading = false;
    if (!obj) {
        engine::Log::Error("[GalaxyMapArtObjectCreater] Load 'MapArtObjectGroup_{}' failed.", m_GroundGroupID);
        return;
    }
    const Ref<engine::TextAsset> text = obj.As<engine::TextAsset>();
    if (!text) return;
    m_MapArtObjectGroup = engine::ParseJsonAs<MapArtObjectGroup>(text->Text(), text->SourcePath());
    // Places pieces only if the data carries the id of the group now wanted.
    if (m_MapArtObjectGroup->DataID == m_GroundGroupID) RefreshViewArtObject();
}

bool GalaxyMapArtObjectCreater::IsQueued(int id) const {
    return std::ranges::any_of(m_CreateQueue, [id](const MapArtObjectData& queued) { return queued.ID == id; });
}

void GalaxyMapArtObjectCreater::RefreshViewArtObject() {
    if (m_IsLoading || !m_MapArtObjectGroup) return;
    for (const MapArtObjectData& data : m_MapArtObjectGroup->values) {
        // The view centre lies at height 0, so a piece's own height counts too: offsets of 180 and
        // 240 on the ground make exactly 300, which is still in view at height 0 but not above it.
        const bool inView = Vec3::Distance(data.ObjectPos, m_ViewPos) <= LIMIT_VIEW_DISTANCE;
        const bool placed = m_ArtObjectMap.contains(data.ID);
        // The queue is checked as well as the map, or a piece still waiting would be queued again
        // by each refresh.
        if (inView && !placed && !IsQueued(data.ID)) m_CreateQueue.push_back(data);
        if (!inView && placed) RemoveArtObject(data);
    }
}

void GalaxyMapArtObjectCreater::OnUpdate() {
    if (m_CreateQueue.empty()) return;
    // Waiting and creating take separate frames: at 0.016 seconds a frame, one frame raises the
    // timer past 0.01 and the next creates up to ten pieces and resets it.
    if (m_CreateQueueTimer >= CREATE_DELAY_TIME) {
        m_CreateQueueTimer = 0;
        for (m_CreateQueueSingleCount = 0; m_CreateQueueSingleCount < CREATE_SINGLE_COUNT && !m_CreateQueue.empty();
             ++m_CreateQueueSingleCount) {
            // Moved out before the pop, which destroys the queue's element.
            const MapArtObjectData data = std::move(m_CreateQueue.front());
            m_CreateQueue.pop_front();
            CreateArtObject(data);
        }
    } else {
        m_CreateQueueTimer += m_TimeManager ? m_TimeManager->DeltaTime : Time::Delta();
    }
}

void GalaxyMapArtObjectCreater::CreateArtObject(const MapArtObjectData& data) {
    const Ref<Node> piece =
        ObjectPoolManager::Instance()->GetSceneNodeFromPool(TemplateOf(data), m_ArtObjectParent, true);
    // A piece that the pool did not supply is not recorded, so a later refresh can queue it again.
    if (!piece) return;
    piece->SetPosition(data.ObjectPos);
    piece->SetLocalEuler(data.ObjectEulerAngle);
    piece->SetLocalScale(data.ObjectScale);
    m_ArtObjectMap[data.ID] = piece;
}

void GalaxyMapArtObjectCreater::RemoveArtObject(const MapArtObjectData& data) {
    const auto found = m_ArtObjectMap.find(data.ID);
    if (found == m_ArtObjectMap.end()) return;
    // Returned under the same template path that CreateArtObject used to fetch it.
    if (found->second) ObjectPoolManager::Instance()->RecoveryObject(found->second, TemplateOf(data));
    m_ArtObjectMap.erase(found);
}
