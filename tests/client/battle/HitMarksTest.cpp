/*
 * Checks the marks that hits leave: decals cut from a hull's mesh, their fading and their limit on
 * one hull, and the ripple over a shield plane. The cutting is pure geometry and needs no frames,
 * while fades and ripples advance with simulated time. Both report their end through a registered
 * callback, which the tests record in a local variable.
 */
#include <gmock/gmock.h>

#include "client/battle/weapons/Decal.h"
#include "client/battle/weapons/ShieldPlaneController.h"
#include "harness/Frames.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshView.h"

namespace {

/// A hull of one square of side 2 in the XY plane at z = `z`, its front towards -z, as a decal at the origin sees it.
Ref<Node> MakeHull(float z, bool facingTheDecal) {
    const Ref<Node> hull = Node::Create("Hull");
    const Ref<engine::MeshView> view = hull->AddComponent<engine::MeshView>();
    const auto corner = [z](float x, float y) { return engine::Vertex{.position = {x, y, z}}; };
    // The order of the corners decides the front. The edges of 0, 2, 1 are (0, 2) and (2, 0),
    // whose cross product has z -4, so the front looks towards -z; swapping two corners turns it
    // round.
    std::vector<uint32_t> indices =
        facingTheDecal ? std::vector<uint32_t>{0, 2, 1, 1, 2, 3} : std::vector<uint32_t>{0, 1, 2, 1, 3, 2};
    view->SetMesh(MakeShared<engine::Mesh>(
        std::vector<engine::Vertex>{corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)}, std::move(indices)));
    return hull;
}

TEST(ReplayDecal, IsCutFromTheHullInsideItsBoxAndOnlyFromWhatFacesIt) {
    const Ref<Node> decal = Node::Create("Decal");
    const Shared<engine::Mesh> mark = DecalBuilder::Build(decal, {MakeHull(0, true)}, 90, 0.01f, Rect(0, 0, 1, 1));
    ASSERT_TRUE(mark);
    // The hull reaches from -1 to 1, so a vertex beyond half a unit would mean that the box had
    // not cut it.
    for (const engine::Vertex& vertex : mark->Vertices()) {
        EXPECT_LE(std::abs(vertex.position.x), 0.5f);
        EXPECT_LE(std::abs(vertex.position.y), 0.5f);
        EXPECT_GE(vertex.uv.x, 0);
        EXPECT_LE(vertex.uv.x, 1);
    }
    // The hull's diagonal runs through two corners of the box, so each triangle is cut to a
    // smaller triangle. That makes six corners, of which two pairs coincide, leaving four.
    EXPECT_EQ(mark->Vertices().size(), 4u) << "the corners the two triangles share are welded";
    EXPECT_FALSE(DecalBuilder::Build(decal, {MakeHull(0, false)}, 90, 0.01f, Rect(0, 0, 1, 1)))
        << "a hull facing away gets no mark";
    EXPECT_FALSE(DecalBuilder::Build(decal, {MakeHull(3, true)}, 90, 0.01f, Rect(0, 0, 1, 1)))
        << "nor one outside the box";

    const DecalPolygon triangle{{{-2, -2, 0}, {2, -2, 0}, {0, 2, 0}}};
    Maybe<DecalPolygon> clipped = triangle;
    // Cutting a convex polygon with one plane adds at most one corner. Three corners and six
    // planes therefore give nine at the most.
    for (int axis = 0; axis < 3 && clipped; ++axis) {
        for (const float side : {1.0f, -1.0f}) clipped = DecalPolygon::ClipPolygon(*clipped, axis, side);
    }
    ASSERT_TRUE(clipped);
    EXPECT_LE(clipped->vertices.size(), 9u);
    EXPECT_GE(clipped->vertices.size(), 4u);
}

TEST(ReplayDecal, FadesAfterItsDelayAndTheSixthMarkOnAHullPushesTheFirstOut) {
    const Ref<Decal> decal = Node::Create("Decal")->AddComponent<Decal>();
    decal->animDuration = 3;
    decal->delayDuration = 1;
    bool over = false;
    decal->RegisterOnAnimOver(Action<>::Ownerless([&over] { over = true; }));
    decal->PlayAnim();
    // The checks fall at 0.9, 2.1 and 3.1 seconds: in the delay, in the fade and after the end.
    // Being over by 3.1 means that the delay of 1 is part of the duration of 3, not added to it.
    RunSeconds(0.9);
    EXPECT_EQ(decal->ColorAmount(), decal->startColorAmount) << "it holds through its delay";
    RunSeconds(1.2);
    EXPECT_LT(decal->ColorAmount(), decal->startColorAmount);
    EXPECT_FALSE(over);
    RunSeconds(1);
    EXPECT_TRUE(over);
    EXPECT_EQ(decal->ColorAmount(), decal->endColorAmount);

    const Ref<Node> hull = Node::Create("Hull");
    std::vector<Ref<Decal>> charred;
    // One mark more than the limit goes on the same hull, so exactly one, the oldest, has to give
    // way.
    for (int mark = 0; mark < DecalManager::MAX_COUNT + 1; ++mark) {
        const Ref<Node> effect = Node::Create("fx_charred_decal_1");
        const Ref<DecalController> controller = effect->AddComponent<DecalController>();
        controller->glowDecal = Node::Create("glow", effect)->AddComponent<Decal>();
        controller->charredDecal = Node::Create("charred", effect)->AddComponent<Decal>();
        controller->SetUp();
        charred.push_back(controller->charredDecal);
        DecalManager::AddDecal(hull, controller);
    }
    // Two frames are enough for a fade to show in the first mark's colour, while the second must
    // still have its full starting amount.
    RunFrames(2);
    EXPECT_LT(charred.front()->ColorAmount(), charred.front()->startColorAmount) << "the first fades";
    EXPECT_EQ(charred.at(1)->ColorAmount(), charred.at(1)->startColorAmount);
    EXPECT_EQ(DecalManager::CountOn(hull), DecalManager::MAX_COUNT);
}

TEST(ReplayShieldRipple, SpreadsFromItsStartToTheWholePlaneAndSaysSoOnce) {
    const Ref<Node> plane = Node::Create("fx_hit_shield_2");
    plane->AddComponent<engine::MeshView>()->SetMesh(engine::Mesh::Quad());
    const Ref<ShieldPlaneController> ripple = plane->AddComponent<ShieldPlaneController>();
    ripple->expandStartAmount = 0.2f;
    // A counter and not a flag, so that a second call of the callback would be noticed.
    int ended = 0;
    ripple->RegisterOnComplete(Action<>::Ownerless([&ended] { ++ended; }));
    RunFrames(1);
    ripple->OnHit();
    RunFrames(2);
    // Just after the hit the ripple must already be at its start amount or beyond, not growing
    // from zero.
    EXPECT_GE(ripple->Amount(), 0.2f);
    EXPECT_LT(ripple->Amount(), 1);
    EXPECT_TRUE(ripple->IsPlaying());
    RunSeconds(1.2);
    EXPECT_EQ(ripple->Amount(), 1);
    EXPECT_FALSE(ripple->IsPlaying());
    EXPECT_EQ(ended, 1);
}

}  // namespace
