#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

namespace engine {

/// A mesh that bends with its bones; `<SkinnedMesh>` in templates. Each vertex follows the bone that was nearest to it
/// when the bones were bound (at creation, or when they or the mesh are set), keeping its offset in that bone's frame,
/// so moving the bones moves the mesh.
///
/// Without a mesh of its own it is a flat strip along x: `size` (length, width) in `segments` quads. The bent mesh is
/// remade when it is drawn, and with `updateWhenOffscreen` also for its bounds, so that a mesh that the bones move
/// into view is not culled by its old place.
class SkinnedMeshView : public Drawable {
public:
    SkinnedMeshView();

    /// In the node's space, as it lies when the bones are bound.
    void SetMesh(Shared<Mesh> mesh);
    void SetBones(std::vector<Ref<Node>> bones);
    const std::vector<Ref<Node>>& Bones() const { return m_Bones; }
    /// The mesh as the bones bend it now, in world space.
    const Mesh& SkinnedMesh();

    Bounds WorldBounds() const override;

    bool updateWhenOffscreen = false;
    Vec2 size{10, 1};
    int segments = 8;

private:
    void OnCreated() override;
    void Submit(DrawQueue& queue) override;
    /// The caches below are made on first use, also by the const bounds.
    void Bind() const;
    void Skin() const;

    mutable Shared<Mesh> m_Mesh;
    std::vector<Ref<Node>> m_Bones;
    mutable std::vector<size_t> m_BoneOf;
    mutable std::vector<Vec3> m_Offsets;
    mutable Shared<Mesh> m_Skinned;
    mutable bool m_Bound = false;

    FIELDS(updateWhenOffscreen, size, segments, m_Mesh, m_Bones);
};

}  // namespace engine
