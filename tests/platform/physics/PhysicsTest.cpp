/*
 * Checks ray casts against box and sphere colliders, then the motion of a pushed body. Colliders
 * are found as soon as they are placed, with no frame run in between; only the body needs
 * simulated time. CastRayThrough returns the hits in order of distance, which makes its first one
 * the measure for CastRay and CastRays.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "harness/Frames.h"
#include "platform/physics/Body.h"

using namespace engine;

namespace {

const Ray kForward{{}, Vec3::Forward()};

template <class Shape>
Ref<Node> ShapeAt(Vec3 position) {
    const Ref<Node> node = Node::Create("Shape");
    node->SetPosition(position);
    node->AddComponent<Shape>();
    return node;
}

}  // namespace

TEST(Physics, FindsTheNearestShownColliderOfTheLayers) {
    const Ref<Node> box = ShapeAt<BoxCollider>({0, 0, 10}), ball = ShapeAt<SphereCollider>({0, 0, 5});
    // Neither this box behind the ray nor the next, which the ray starts inside, is a hit, so two
    // are counted below.
    ShapeAt<BoxCollider>({0, 0, -3});
    ShapeAt<BoxCollider>({});
    ball->SetLayer(9);
    // A sphere stays round and takes its largest scale: a radius of 0.5 becomes 2, which puts the
    // near side at 5 - 2 = 3.
    ball->SetLocalScale({1, 4, 1});
    EXPECT_FLOAT_EQ(CastRay(kForward)->distance, 3);
    EXPECT_EQ(CastRayThrough(kForward).size(), 2u);
    // Leaving out layer 9 skips the ball, so the hit is on the box's near face, which looks back
    // at the ray.
    EXPECT_EQ(CastRay(kForward, MaskOf(kDefaultLayer))->normal, Vec3::Back());
    EXPECT_FALSE(CastRay(kForward, kAllLayers, 2.9f));
    ball->SetActive(false);
    EXPECT_EQ(CastRay(kForward)->node, box);
    box->DestroyNow();
    EXPECT_FALSE(CastRay(kForward));
}

TEST(Physics, SeveralRaysAtOnceFindWhatEachWouldFindAlone) {
    // Two balls in one place, the second found first by nothing but the order of the walk.
    const Ref<Node> first = ShapeAt<SphereCollider>({0, 0, 5}), second = ShapeAt<SphereCollider>({0, 0, 5});
    const Ref<Node> box = ShapeAt<BoxCollider>({3, 0, 8}), far = ShapeAt<BoxCollider>({0, 0, 30});
    far->SetLayer(9);
    // In turn these meet the two balls, the near box, the far box from behind, nothing, and the
    // near box from its side.
    const std::vector<Ray> rays{kForward,
                                {{3, 0, 0}, Vec3::Forward()},
                                {{0, 0, 40}, Vec3::Back()},
                                {{0, 5, 0}, Vec3::Forward()},
                                {{-10, 0, 8}, Vec3::Right()}};
    for (const LayerMask layers : {kAllLayers, MaskOf(kDefaultLayer), MaskOf(9)}) {
        // The balls' near side is 4.5 away, so a reach of 7 still finds them and 4 does not.
        for (const float reach : {math::kInfinity, 7.f, 4.f}) {
            const std::vector<Maybe<RayHit>> hits = CastRays(rays, layers, reach);
            ASSERT_EQ(hits.size(), rays.size());
            for (size_t i = 0; i < rays.size(); ++i) {
                const std::vector<RayHit> through = CastRayThrough(rays[i], layers, reach);
                const Maybe<RayHit> alone = CastRay(rays[i], layers, reach);
                // This also guards the loop below, which reads both hits without asking whether
                // they are there.
                ASSERT_EQ(static_cast<bool>(hits[i]), !through.empty()) << "ray " << i << " within " << reach;
                ASSERT_EQ(static_cast<bool>(alone), !through.empty());
                if (through.empty()) continue;
                for (const RayHit& hit : {*hits[i], *alone}) {
                    EXPECT_EQ(hit.node, through.front().node) << "ray " << i;
                    EXPECT_EQ(hit.point, through.front().point);
                    EXPECT_EQ(hit.normal, through.front().normal);
                    EXPECT_EQ(hit.distance, through.front().distance);
                }
            }
        }
    }
    EXPECT_EQ(CastRay(kForward)->node, first) << "of two as near, the first in the walk";
    EXPECT_EQ(CastRays(rays)[1]->node, box);
    EXPECT_EQ(CastRays(rays, MaskOf(9))[2]->node, far);
    EXPECT_FALSE(CastRays(rays)[3]);
    EXPECT_TRUE(second);
}

TEST(Physics, BoxesTurnAndMayBeFlat) {
    const Ref<Node> box = ShapeAt<BoxCollider>({2, 0, 10});
    // Without width and long in depth, the box stands beside the ray at x = 2 and is missed.
    box->SetLocalScale({0, 1, 6});
    EXPECT_FALSE(CastRay(kForward));
    // The quarter turn lays the long side across the ray, which then meets a face without
    // thickness at the box's own distance, 10.
    box->SetLocalEuler({0, 90, 0});
    EXPECT_NEAR(CastRay(kForward)->distance, 10, 1e-3);
}

TEST(Physics, APushedBodyGlidesToRest) {
    const Ref<Body> body = Node::Create("Rig")->AddComponent<Body>();
    // Movement along y is locked, so the 50 upward in the push has no effect and the body ends at
    // height 0.
    body->freedom = {1, 0, 1};
    body->mass = 2;
    body->Push({100, 50, 0});
    RunSeconds(3);
    EXPECT_FALSE(body->IsMoving());
    EXPECT_TRUE(Vec3::Near(body->Position(), {10, 0, 0}, 0.01f));
}
