/*
 * Shows one mesh through the draw queue, sharing it with other views until OwnMesh is asked for
 * one to change.
 */
#include "platform/render/MeshView.h"

#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT_AS("Mesh", MeshView);

MeshView::MeshView() {
    static const Shared<Mesh> kQuad = Mesh::Quad();
    m_Mesh = kQuad;
}

Mesh& MeshView::OwnMesh() {
    // The static quad in the constructor counts as a holder, so a view still showing it gets a
    // copy.
    if (m_Mesh.Pointer().use_count() != 1) m_Mesh = m_Mesh ? MakeShared<Mesh>(*m_Mesh) : MakeShared<Mesh>();
    return *m_Mesh;
}

Bounds MeshView::WorldBounds() const {
    return (m_Mesh ? m_Mesh->LocalBounds() : Bounds()).Transformed(GetNode()->LocalToWorld());
}

void MeshView::Submit(DrawQueue& queue) {
    if (!m_Mesh) return;
    // The whole mesh is queued once for each material.
    for (int i = 0; i < MaterialCount(); ++i)
        queue.AddMesh(*m_Mesh, *SharedMaterial(i), GetNode()->LocalToWorld(), color);
}

}  // namespace engine
