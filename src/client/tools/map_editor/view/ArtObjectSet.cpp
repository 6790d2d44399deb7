/*
 * Shows the template chosen for placement under the pointer, and gives placed scenery a pickable
 * box. ArtObjectSet::Set starts a load that finishes a frame or more later, after which OnFrame
 * moves the preview until ClearArtObject removes it. ArtObjectUnit::Set stores the record's id and
 * measures the node's meshes to size its collider. ArtObjectSet needs SetUp first, for the
 * preview's parent and the camera.
 */
#include "client/tools/map_editor/view/ArtObjectSet.h"

#include <cmath>

#include "client/tools/map_editor/MapEditorFolders.h"
#include "client/tools/map_editor/MapEditorTouch.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshView.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"

REGISTER_COMPONENT_AS("ArtObjectSet", SV_MapEditor::ArtObjectSet);
REGISTER_COMPONENT_AS("ArtObjectUnit", SV_MapEditor::ArtObjectUnit);

namespace SV_MapEditor {

void ArtObjectSet::SetUp(Ref<engine::Camera> camera) {
    m_TargetArtObjParent = Child("TargetArtObjParent");
    m_GalaxyCameraObj = camera;
}

void ArtObjectSet::Set(const MapArtObjectData& artObjData) {
    if (artObjData.PrefabPathLodArray.empty()) return;
    const std::string& path = artObjData.PrefabPathLodArray.front();
    const std::string current = m_TargetArtObjData && !m_TargetArtObjData->PrefabPathLodArray.empty()
                                    ? m_TargetArtObjData->PrefabPathLodArray.front()
                                    : "";
    // With a preview already shown, the record below is replaced but the preview stays, so a
    // caller that wants another template shown clears first. The comparison must precede the
    // assignment, or the path would match itself and never load.
    if (!m_TargetArtObj && path != current) LoadArtObject(path);
    m_TargetArtObjData = artObjData;
}

void ArtObjectSet::LoadArtObject(const std::string& path) {
    if (m_TargetArtObj) m_TargetArtObj->DestroyNow();
    // Stops a load still waiting for its frame, which would otherwise add a second preview beside
    // the new one.
    m_AsyncLoadCoroutine.Stop();
    m_AsyncLoadCoroutine = Start(ILoadArtObject(path));
}

// The path is taken by value because the coroutine runs on after the caller's string may be gone.
Task ArtObjectSet::ILoadArtObject(std::string path) {
    co_await Wait::Frame();
    // A path that is refused and an asset that is not found both end in the same error, with no
    // preview made.
    const Ref<Node> asset = MapEditorFolders::IsLoadablePath(path) ? engine::LoadBuiltIn<Node>(path) : Ref<Node>{};
    if (!asset) {
        engine::Log::Error("[ArtObjectSet] Not found prefab. Path : {}", path);
        co_return;
    }
    m_TargetArtObj = asset->Clone(m_TargetArtObjParent);
    m_TargetArtObj->SetLocalPosition({});
    m_TargetArtObj->SetLocalRotation(Quat::Identity());
    m_TargetArtObj->SetActive(true);
}

void ArtObjectSet::ClearArtObject() {
    if (!m_TargetArtObj) return;
    m_TargetArtObj->DestroyNow();
    m_TargetArtObj = nullptr;
    // Forgetting the record lets Set load the same path again; otherwise it would count as already
    // current.
    m_TargetArtObjData = {};
}

// The template waiting to be placed follows the pointer over the map; over the panel it is not drawn, so that it never
// seems to have been placed under a button.
void ArtObjectSet::OnFrame() {
    if (!m_TargetArtObj || !m_GalaxyCameraObj) return;
    const Vec2 pointer = engine::Input::Pointer();
    const bool overMap = !ui::Events::IsOverUi(pointer);
    if (m_TargetArtObj->IsActive() != overMap) m_TargetArtObj->SetActive(overMap);
    if (!overMap) return;
    const Vec3 ground = MapEditorTouch::ScreenPointToPlanePoint(*m_GalaxyCameraObj, {pointer.x, pointer.y, 0});
    // Only x and z follow the pointer; the height is fixed at 0.
    m_TargetArtObj->SetPosition({ground.x, 0, ground.z});
}

void ArtObjectUnit::Set(const MapArtObjectData& artObjData) {
    m_DataID = artObjData.ID;
    // Reuses a collider that is already there, so calling Set again resizes it instead of adding
    // another.
    m_Collider = GetOrAddComponent<engine::BoxCollider>();
    ProcessColliderSize(*m_Collider, GetNode());
}

Vec3 ArtObjectUnit::GetColliderSize() const {
    return m_Collider ? m_Collider->size : Vec3::One();
}

// Measures from the centre to the farthest point, not the full width. With the centre at (10, 0,
// 10), points (8, 0, 9) and (13, 0, 12) give (3, 1, 2).
Vec3 ArtObjectUnit::GetColliderSizeForMesh(Vec3 centerPos, const std::vector<Vec3>& posArray) {
    if (posArray.empty()) return {};
    float reachX = 0, reachZ = 0;
    for (const Vec3& point : posArray) {
        reachX = std::max(reachX, std::abs(point.x - centerPos.x));
        reachZ = std::max(reachZ, std::abs(point.z - centerPos.z));
    }
    return {reachX, 1, reachZ};
}

void ArtObjectUnit::AddObjMeshList(const Ref<Node>& targetObj, std::vector<Ref<engine::MeshView>>& list) {
    const std::vector<Ref<engine::MeshView>> found = targetObj->FindAllInChildren<engine::MeshView>();
    list.insert(list.end(), found.begin(), found.end());
}

void ArtObjectUnit::ProcessColliderSize(engine::BoxCollider& boxCollider, const Ref<Node>& targetObj) {
    const Ref<Node>& node = targetObj;
    const Quat rotation = node->Rotation();
    // The points are taken in world space, so a turned object would give a box for its turned
    // outline. The rotation is put back at the end, and an early return added in between would
    // have to restore it as well.
    node->SetRotation(Quat::Identity());
    std::vector<Ref<engine::MeshView>> views;
    AddObjMeshList(node, views);
    // The size kept when the node has no mesh views at all.
    Vec3 size{3, 3, 3};
    if (!views.empty()) {
        std::vector<Vec3> points;
        for (const Ref<engine::MeshView>& view : views) {
            const Shared<engine::Mesh> mesh = view->SharedMesh();
            if (!mesh) continue;
            const Ref<Node> owner = view->GetNode();
            for (const engine::Vertex& vertex : mesh->Vertices()) points.push_back(owner->ToWorld(vertex.position));
        }
        const float scaleY = node->LocalScale().y;
        // The y scale stands for all axes here. Reaches of 4 and 2 at scale 2 are multiplied by
        // 0.75 / 2 = 0.375, giving 1.5 and 0.75; a scale of 0 gives a size of 0 instead of a
        // division by zero.
        size = GetColliderSizeForMesh(node->Position(), points) * (scaleY == 0 ? 0.f : 0.75f / scaleY);
    }
    boxCollider.size = {size.x, 1, size.z};
    node->SetRotation(rotation);
}

}  // namespace SV_MapEditor
