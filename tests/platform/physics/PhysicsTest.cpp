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
    ShapeAt<BoxCollider>({0, 0, -3});
    ShapeAt<BoxCollider>({});
    ball->SetLayer(9);
    ball->SetLocalScale({1, 4, 1});
    EXPECT_FLOAT_EQ(CastRay(kForward)->distance, 3);
    EXPECT_EQ(CastRayThrough(kForward).size(), 2u);
    EXPECT_EQ(CastRay(kForward, MaskOf(kDefaultLayer))->normal, Vec3::Back());
    EXPECT_FALSE(CastRay(kForward, kAllLayers, 2.9f));
    ball->SetActive(false);
    EXPECT_EQ(CastRay(kForward)->node, box);
    box->DestroyNow();
    EXPECT_FALSE(CastRay(kForward));
}

TEST(Physics, BoxesTurnAndMayBeFlat) {
    const Ref<Node> box = ShapeAt<BoxCollider>({2, 0, 10});
    box->SetLocalScale({0, 1, 6});
    EXPECT_FALSE(CastRay(kForward));
    box->SetLocalEuler({0, 90, 0});
    EXPECT_NEAR(CastRay(kForward)->distance, 10, 1e-3);
}

TEST(Physics, APushedBodyGlidesToRest) {
    const Ref<Body> body = Node::Create("Rig")->AddComponent<Body>();
    body->freedom = {1, 0, 1};
    body->mass = 2;
    body->Push({100, 50, 0});
    RunSeconds(3);
    EXPECT_FALSE(body->IsMoving());
    EXPECT_TRUE(Vec3::Near(body->Position(), {10, 0, 0}, 0.01f));
}
