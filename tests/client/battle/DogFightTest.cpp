/*
 * Builds a small dogfight scene in code and flies ships through it to check the manager and its
 * fighters. The manager hands out meeting points, wander rings and one fight component for a ship;
 * the fight then moves its ship a little in each frame. A fight has to be given its manager,
 * target, settings and group before frames run, and wandering is started after that. The last case
 * leaves all of this out and expects the ship to stay at the origin.
 */
#include <gmock/gmock.h>

#include "client/battle/camera/DogFight.h"
#include "client/battle/camera/DogFightManager.h"
#include "harness/Frames.h"

namespace {

/// A dogfight manager with two meeting points and three wander points a side.
Ref<DogFightManager> MakeManager() {
    const Ref<Node> root = Node::Create("DogFight");
    for (const float x : {-2500.0f, 2500.0f}) {
        const Ref<Node> point = Node::Create("dogfight_pt", root);
        point->SetPosition({x, 0, 0});
        point->AddComponent<DogFightGroup>()->sphereRadius = 1000;
    }
    for (const std::string_view side : {"WanderPoint/Defence", "WanderPoint/Attack"}) {
        // The first side creates the shared WanderPoint parent and the second finds it, so both
        // rings hang under one node.
        const Ref<Node> ring =
            Node::Create(std::string(side.substr(side.find('/') + 1)),
                         root->Find("WanderPoint") ? root->Find("WanderPoint") : Node::Create("WanderPoint", root));
        // Points lie at x 0, 5000 and 10000, much further apart than the 1500 at which a ship
        // turns to the next one.
        for (int i = 0; i < 3; ++i) Node::Create("wander_pt", ring)->SetPosition({i * 5000.0f, 0, 0});
    }
    const Ref<DogFightManager> manager = root->AddComponent<DogFightManager>();
    manager->Init();
    return manager;
}

TEST(ReplayDogFight, MeetingPointsAreHandedOutInTurn) {
    const Ref<DogFightManager> manager = MakeManager();
    std::vector<float> handedOut;
    for (int i = 0; i < 4; ++i) handedOut.push_back(manager->GetDogFightGroup()->GetNode()->Position().x);
    EXPECT_THAT(handedOut, testing::ElementsAre(-2500, 2500, -2500, 2500));
    EXPECT_EQ(manager->GetDefenceWanderPt().size(), 3u);
    const Ref<Node> ship = Node::Create("Ship");
    EXPECT_EQ(manager->GetDogFightCs(ship), manager->GetDogFightCs(ship)) << "one component a ship";
    EXPECT_TRUE(manager->GetDogFightInfo(ship)) << "a ship without settings gets the defaults";
}

TEST(ReplayDogFight, AWanderingShipFliesItsRingAtHalfAgainItsSpeed) {
    const Ref<DogFightManager> manager = MakeManager();
    const Ref<Node> ship = Node::Create("Ship");
    const Ref<Node> foe = Node::Create("Foe");
    const Ref<DogFight> fight = manager->GetDogFightCs(ship);
    fight->SetDogFightManager(manager);
    fight->attackTarget = foe;
    fight->dogFightInfo = manager->GetDogFightInfo(ship);
    fight->dogFightGroup = manager->GetDogFightGroup();
    RunFrames(1);
    fight->StartWanderMode(manager->GetDefenceWanderPt(), true);
    // At x 1 the ship is already within 1500 of the ring's first point, at 0, so it makes for the
    // second, at 5000.
    ship->SetPosition({1, 0, 0});
    const Vec3 before = ship->Position();
    RunSeconds(1);
    // The tolerance of 30 is there because a turning ship flies a curve, and the straight distance
    // measured here is shorter than its path.
    EXPECT_NEAR(Vec3::Distance(before, ship->Position()), 450, 30) << "300 a second, times one and a half, as it turns";
    EXPECT_EQ(fight->GetCurrentWanderPt_(), manager->GetDefenceWanderPt().at(1))
        << "within 1500 of a point it heads for the next";
    EXPECT_TRUE(fight->IsWandering());
    fight->ResetTrackingTargetPos();
    EXPECT_FALSE(fight->IsWandering()) << "a jump in time ends the wandering";
    EXPECT_EQ(fight->TrackingPoint(), ship->Position());
}

TEST(ReplayDogFight, AFighterWithoutAPartnerOrAPointStaysPut) {
    const Ref<Node> ship = Node::Create("Ship");
    ship->AddComponent<DogFight>();
    RunSeconds(1);
    EXPECT_EQ(ship->Position(), Vec3());
}

}  // namespace
