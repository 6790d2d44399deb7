#pragma once

#include <string>
#include <vector>

#include "client/tools/map_editor/MapDataRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/TaskHandle.h"

namespace engine {
class BoxCollider;
class Camera;
class MeshView;
}  // namespace engine

namespace SV_MapEditor {

/// The preview of the template chosen for new scenery: one copy under the pointer, on the ground plane.
class ArtObjectSet : public engine::Component {
public:
    void SetUp(Ref<engine::Camera> camera);
    /// Holds the record; loads its template when no preview is shown and the path is new.
    void Set(const MapArtObjectData& artObjData);
    void LoadArtObject(const std::string& path);
    void ClearArtObject();
    void Clear() { ClearArtObject(); }
    Ref<Node> Preview() const { return m_TargetArtObj; }

private:
    void OnFrame() override;
    Task ILoadArtObject(std::string path);

    Ref<Node> m_TargetArtObjParent;
    Ref<engine::Camera> m_GalaxyCameraObj;
    Maybe<MapArtObjectData> m_TargetArtObjData;
    Ref<Node> m_TargetArtObj;
    TaskHandle m_AsyncLoadCoroutine;
};

/// What every shown piece of scenery carries: its record's id and a trigger box sized from its meshes, which the
/// editor's downward ray hits when the designer picks it.
class ArtObjectUnit : public engine::Component {
public:
    void Set(const MapArtObjectData& artObjData);
    Vec3 GetColliderSize() const;
    int GetDataID() const { return m_DataID; }
    /// (the largest reach on x, 1, the largest reach on z) of the points round the centre.
    static Vec3 GetColliderSizeForMesh(Vec3 centerPos, const std::vector<Vec3>& posArray);
    /// Appends the meshes of `targetObj` and of everything below it.
    static void AddObjMeshList(const Ref<Node>& targetObj, std::vector<Ref<engine::MeshView>>& list);
    /// Sizes the box to the meshes of `targetObj` as it stands unturned.
    static void ProcessColliderSize(engine::BoxCollider& boxCollider, const Ref<Node>& targetObj);

private:
    int m_DataID = 0;
    Ref<engine::BoxCollider> m_Collider;
};

}  // namespace SV_MapEditor
