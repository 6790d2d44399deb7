/*
 * Gives the vertices of a node's mesh one tint: SetUp takes the node's own mesh and sizes the
 * colour list, which SetColor then repaints, while EditorSetColor does both steps on the shared
 * mesh.
 */
#include "client/battle/VertexColor.h"

#include "platform/render/MeshView.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(VertexColor);

namespace {

void Paint(std::vector<Color>& colors, engine::Mesh& mesh, const Color& tint) {
    colors.assign(colors.size(), tint);
    const std::span<engine::Vertex> vertices = mesh.EditVertices();
    const engine::Pixel pixel = engine::Pixel::From(tint);
    // The loop stops at the shorter of the two, so vertices beyond the size taken at set-up keep
    // their colour.
    for (size_t i = 0; i < vertices.size() && i < colors.size(); ++i) vertices[i].color = pixel;
}

}  // namespace

void VertexColor::SetUp() {
    meshFilter_ = GetComponent<engine::MeshView>();
    verticesColor_.assign(meshFilter_ ? meshFilter_->OwnMesh().Vertices().size() : 0, Color::White());
}

void VertexColor::SetColor(const Color& tint) {
    if (!meshFilter_) return;
    color = tint;
    Paint(verticesColor_, meshFilter_->OwnMesh(), tint);
}

void VertexColor::EditorSetColor(const Color& tint) {
    meshFilter_ = GetComponent<engine::MeshView>();
    const Shared<engine::Mesh> mesh = meshFilter_->SharedMesh();
    verticesColor_.assign(mesh->Vertices().size(), Color::White());
    color = tint;
    Paint(verticesColor_, *mesh, tint);
}
