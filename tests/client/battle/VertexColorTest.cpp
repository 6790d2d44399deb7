/*
 * Paints a node's mesh through VertexColor and compares vertex colours to see who is affected.
 * SetColor works only after SetUp, and then on a copy that belongs to the node.
 */
#include <gtest/gtest.h>

#include "client/battle/VertexColor.h"
#include "platform/render/MeshView.h"
#include "platform/render/Vertex.h"

namespace {

bool AllOf(const engine::Mesh& mesh, const Color& color) {
    for (const engine::Vertex& vertex : mesh.Vertices())
        if (vertex.color != engine::Pixel::From(color)) return false;
    // An empty mesh fails; otherwise the loop would pass without comparing a single vertex.
    return !mesh.Vertices().empty();
}

TEST(VertexColor, PaintsItsOwnCopyOfTheMeshAndLeavesTheSharedOne) {
    // The quad is copied first, so painting cannot reach the mesh that Quad returns, and both
    // views below refer to this one copy.
    const Shared<engine::Mesh> shared = MakeShared<engine::Mesh>(*engine::Mesh::Quad());
    const Ref<Node> marker = Node::Create("Marker");
    marker->AddComponent<engine::MeshView>()->SetMesh(shared);
    const Ref<engine::MeshView> other = Node::Create("Other")->AddComponent<engine::MeshView>();
    other->SetMesh(shared);
    const Ref<VertexColor> paint = marker->AddComponent<VertexColor>();

    const Color red{1, 0, 0};
    paint->SetColor(red);
    EXPECT_EQ(paint->color, Color::White()) << "nothing is painted before SetUp";

    paint->SetUp();
    paint->SetColor(red);
    EXPECT_EQ(paint->color, red);
    EXPECT_TRUE(AllOf(marker->GetComponent<engine::MeshView>()->OwnMesh(), red));
    EXPECT_TRUE(AllOf(*shared, Color::White())) << "the other user of the mesh keeps its colour";

    const Color blue{0, 0, 1};
    paint->EditorSetColor(blue);
    // Read through SharedMesh, so the blue has to be in the mesh the view refers to.
    EXPECT_TRUE(AllOf(*marker->GetComponent<engine::MeshView>()->SharedMesh(), blue));
}

TEST(VertexColor, ANodeWithoutAMeshIsLeftAlone) {
    const Ref<VertexColor> paint = Node::Create("Bare")->AddComponent<VertexColor>();
    paint->SetUp();
    paint->SetColor({0, 1, 0});
    EXPECT_EQ(paint->color, Color::White());
}

}  // namespace
