/*
 * Checks the ring that OrbitLine draws round a node: its shape when Set is called, and what it
 * takes up from its settings in later frames. The points are stored locally to the line's own
 * node, so the tests turn them into world positions before comparing. The number of points decides
 * whether the ring moves along with its origin.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/battle/OrbitLine.h"
#include "harness/Frames.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/VectorLine.h"
#include "support/CoreTest.h"

namespace {

class OrbitLineTest : public CoreTest {
protected:
    void TearDown() override {
        // Both are checked because a test can fail before Make has set them. The nodes go before
        // the core is taken down.
        if (ring) ring->GetNode()->DestroyNow();
        if (centre) centre->DestroyNow();
        CoreTest::TearDown();
    }

    // The ring's node stands away from the centre, 20 higher and off to the side. A ring built
    // round its own node instead of its origin would fail the distance and height checks.
    Ref<OrbitLine> Make(int points) {
        centre = Node::Create("Centre");
        centre->SetPosition({100, 0, 50});
        ring = Node::Create("Ring")->AddComponent<OrbitLine>();
        ring->GetNode()->SetPosition({30, 20, 10});
        ring->linePointCount = points;
        ring->orbitRadius = 200;
        ring->lineWidth = 3;
        ring->lineColor = Color(1, 0, 0, 0.5f);
        ring->origin = centre;
        return ring;
    }

    /// The ring's points in the world.
    std::vector<Vec3> World() const {
        std::vector<Vec3> points;
        const Ref<engine::VectorLine> line = ring->Line();
        for (const Vec3& point : line->points) points.push_back(line->GetNode()->ToWorld(point));
        return points;
    }

    Ref<Node> centre;
    Ref<OrbitLine> ring;
};

}  // namespace

// Set builds a closed horizontal ring round the origin on its own child, and with four segments or more the ring
// follows the origin and takes up changed settings once a frame.
TEST_F(OrbitLineTest, ARingGoesRoundItsOriginAndFollowsIt) {
    Make(9);
    RunFrames(1);
    EXPECT_FALSE(ring->Line()) << "nothing before Set";
    const Ref<engine::Camera> camera = Node::Create("Camera", ring->GetNode())->AddComponent<engine::Camera>();
    ring->Set(camera);
    EXPECT_EQ(ring->mainCamera, camera);
    ASSERT_TRUE(ring->Line());
    EXPECT_EQ(ring->Line()->GetNode()->Name(), "OrbitLine");
    EXPECT_EQ(ring->Line()->GetNode()->Parent(), ring->GetNode());
    EXPECT_TRUE(ring->Line()->joined);
    EXPECT_EQ(ring->Line()->width, 3);
    EXPECT_EQ(ring->Line()->color, Color(1, 0, 0, 0.5f));
    std::vector<Vec3> points = World();
    // Nine points make eight segments, with the last point on the first. Two segments are
    // therefore a quarter round and four are half.
    ASSERT_EQ(points.size(), 9u);
    for (const Vec3& point : points) {
        EXPECT_NEAR((point - centre->Position()).Length(), 200, 0.01f);
        EXPECT_NEAR(point.y, 0, 0.01f);
    }
    EXPECT_NEAR((points.front() - points.back()).Length(), 0, 0.01f) << "the ring is closed";
    // Directions at a right angle have a dot product of 0. The tolerance is 0.5 because the
    // vectors are 200 long, and rounding grows with their product.
    EXPECT_NEAR(Vec3::Dot(points[2] - centre->Position(), points[0] - centre->Position()), 0, 0.5f)
        << "a quarter round";

    centre->SetPosition({-400, 0, 0});
    ring->lineWidth = 5;
    RunFrames(1);
    // Point 4 is half round from the first, on the side of negative x: -400 - 200 = -600.
    EXPECT_NEAR((World()[4] - Vec3(-600, 0, 0)).Length(), 0, 0.01f);
    EXPECT_EQ(ring->Line()->width, 5);
}

TEST_F(OrbitLineTest, ARingOfFewerThanFourSegmentsStaysWhereItWasMade) {
    // Four points make three segments, one fewer than a ring needs to follow its origin.
    Make(4);
    ring->Set();
    const std::vector<Vec3> made = World();
    ASSERT_EQ(made.size(), 4u);
    centre->SetPosition({-400, 0, 0});
    ring->lineColor = Color::White();
    RunFrames(1);
    EXPECT_EQ(World(), made);
    EXPECT_EQ(ring->Line()->color, Color::White()) << "its settings still follow";
}
