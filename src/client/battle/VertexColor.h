#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class MeshView;
}

/// Paints every vertex of the mesh on its node with one colour: the tint of markers and march lines.
class VertexColor : public engine::Component {
public:
    /// Takes the node's mesh, as the node's own copy, and sizes the colours to it.
    void SetUp();
    /// Does nothing before SetUp, or on a node without a mesh.
    void SetColor(const Color& color);
    /// Paints the shared mesh itself, so that every node that draws it changes; the node must have a mesh.
    void EditorSetColor(const Color& color);

    /// The colour last applied.
    Color color = Color::White();

private:
    Ref<engine::MeshView> meshFilter_;
    std::vector<Color> verticesColor_;
};
