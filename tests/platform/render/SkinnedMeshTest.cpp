/*
 * Bends a flat strip by moving one of its two bones, then checks where the vertices went and when
 * the bounds take notice.
 */
#include <gtest/gtest.h>

#include "platform/render/SkinnedMeshView.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

/// A strip of 10 by 2 along x with a bone at each end.
Ref<SkinnedMeshView> TwoBoneStrip() {
    const Ref<Node> root = Templates::Build({"Test.xml", R"(<Node>
  <Node name="A" position="-5 0 0"/>
  <Node name="B" position="5 0 0"/>
  <SkinnedMesh name="Strip" size="10 2" segments="2" bones="../A; ../B"/>
</Node>)"})
                               ->Clone();
    return root->Find("Strip")->GetComponent<SkinnedMeshView>();
}

TEST(SkinnedMesh, EachVertexFollowsTheBoneItWasNearest) {
    const Ref<SkinnedMeshView> strip = TwoBoneStrip();
    ASSERT_EQ(strip->Bones().size(), 2u);
    const Ref<Node> b = strip->Bones()[1];
    b->SetPosition({5, 0, 30});
    b->SetLocalEuler({0, 90, 0});
    const Mesh& bent = strip->SkinnedMesh();
    // The strip's far end moved and turned with B; its near end stayed with A.
    const Vertex& first = bent.Vertices().front();
    const Vertex& last = bent.Vertices().back();
    EXPECT_NEAR(first.position.x, -5, 1e-4);
    EXPECT_NEAR(first.position.z, -1, 1e-4);
    // The last vertex starts 1 to the side of B in z. B's quarter turn lays that offset along x,
    // so the vertex keeps its distance of 1 but shares B's z of 30.
    EXPECT_NEAR(Vec3::Distance(last.position, b->Position()), 1, 1e-4);
    EXPECT_NEAR(last.position.z, 30, 1e-4) << "a side offset turned a quarter round y lies along x";
}

TEST(SkinnedMesh, OnlyAMeshUpdatedOffScreenKeepsItsBoundsWithItsBones) {
    const Ref<SkinnedMeshView> strip = TwoBoneStrip();
    const Bounds before = strip->WorldBounds();
    strip->Bones()[1]->SetPosition({5, 0, 40});
    EXPECT_EQ(strip->WorldBounds(), before) << "not drawn, not updated";
    strip->updateWhenOffscreen = true;
    // The strip's end reaches 1 to either side of the bone at z 40, so bounds that follow it must
    // go beyond 39.
    EXPECT_GT(strip->WorldBounds().Max().z, 39);
}

}  // namespace
}  // namespace engine
