#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

namespace engine {

/// Draws a mesh; `<Mesh>` in templates. It starts as Mesh::Quad.
class MeshView : public Drawable {
public:
    MeshView();

    Shared<Mesh> SharedMesh() const { return m_Mesh; }
    /// Swaps the mesh for a copy when anybody else holds it.
    Mesh& OwnMesh();
    void SetMesh(Shared<Mesh> mesh) { m_Mesh = std::move(mesh); }

    Bounds WorldBounds() const override;

private:
    void Submit(DrawQueue& queue) override;

    Shared<Mesh> m_Mesh;

    FIELDS(m_Mesh);
};

}  // namespace engine
