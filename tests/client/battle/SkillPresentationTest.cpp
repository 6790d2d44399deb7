/*
 * Steps scene nodes through simulated time and reads back zone sizes, line points and material
 * values. For the floor grid, size values and sampling points go in before InitShaderPoints; a
 * zone then opens, grows, shrinks and closes as frames run. For the ring, the nodes it follows are
 * set first, and its place, lines and arrow are read after the frames have moved it.
 */
#include <gmock/gmock.h>

#include "client/battle/hud/BattleRing.h"
#include "client/battle/hud/CaptainSkillGrid.h"
#include "harness/Frames.h"
#include "platform/render/Material.h"
#include "platform/render/effects/Line.h"

namespace {

TEST(ReplaySkillZone, GrowsToItsShipsSizeAndShrinksAwayWhenTheSkillEnds) {
    const Ref<Node> floor = Node::Create("Grid");
    Node::Create("Plane", floor)->AddComponent<engine::Line>();
    const Ref<CaptainSkillGrid> grid = floor->AddComponent<CaptainSkillGrid>();
    grid->SetUp();
    grid->SetSizeValue(CaptainSkillGrid::SMALL, 1.03f);
    grid->SetSizeValue(CaptainSkillGrid::LARGE, 1.09f);
    grid->SetSizeValue(CaptainSkillGrid::LARGE, 2.0f);
    const Ref<Node> frigate = Node::Create("Frigate");
    const Ref<Node> battleship = Node::Create("Battleship");
    grid->AddSamplingPoint(frigate, CaptainSkillGrid::SMALL);
    grid->AddSamplingPoint(battleship, CaptainSkillGrid::LARGE);
    grid->InitShaderPoints();
    EXPECT_EQ(grid->ZoneOf(battleship), 0) << "no zone until a skill opens it";

    grid->ExpandSkillZone(battleship);
    EXPECT_EQ(grid->ZoneOf(battleship), 1) << "it opens at once";
    // ZoneOf goes from 0 straight to 1 on opening, then grows to the size of its class, here
    // within 0.6 s.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(grid->ZoneOf(battleship), 1.09f) << "a size class takes its first value only";
    EXPECT_EQ(grid->ZoneOf(frigate), 0);
    // The values are read from the material of the Plane's line, so the test sees what the shader
    // is given and not just the grid's own list. The w component carries the zone's size.
    const Ref<engine::Material> floorLook = floor->Child<engine::Line>("Plane")->SharedMaterial();
    ASSERT_EQ(grid->OpenZones().size(), 1u) << "the floor's shader is given the open zone alone, first";
    EXPECT_FLOAT_EQ(grid->OpenZones().front().w, 1.09f);
    EXPECT_EQ(floorLook->GetFloat("_PointCount"), 1);
    EXPECT_FLOAT_EQ(floorLook->GetVector("_Points").w, 1.09f);
    grid->RevokeSkillZone(battleship);
    RunSeconds(0.3);
    // The shrink starts from 1.09 and is still above 1 after 0.3 s; by 0.6 s the value has dropped
    // to 0, the mark of a closed zone.
    EXPECT_GT(grid->ZoneOf(battleship), 1);
    RunSeconds(0.3);
    EXPECT_EQ(grid->ZoneOf(battleship), 0) << "closed once it has shrunk";
    // One more frame runs before the list and the material are read, so they need not be emptied
    // in the very frame that closes the zone.
    RunFrames(1);
    EXPECT_TRUE(grid->OpenZones().empty());
    EXPECT_EQ(floorLook->GetFloat("_PointCount"), 0);
    grid->ExpandSkillZone(Node::Create("Stranger"));
    EXPECT_EQ(grid->ZoneOf(frigate), 0) << "a point that it does not know changes nothing";
}

TEST(ReplaySkillRing, StandsOnTheFloorUnderItsCasterWithLinesToItAndItsTarget) {
    const Ref<Node> ring = Node::Create("fx_cmd_skill_ring_01");
    Node::Create("line", ring)->AddComponent<engine::Line>();
    Node::Create("line_atk", ring)->AddComponent<engine::Line>();
    const Ref<Node> end = Node::Create("end", ring);
    Node::Create("line", end)->AddComponent<engine::Line>();
    const Ref<Node> arrow = Node::Create("arrow", Node::Create("md_skill_ring_01", ring));
    const Ref<Node> caster = Node::Create("Caster");
    caster->SetPosition({500, 200, -4000});
    const Ref<Node> target = Node::Create("Target");
    // Caster and target stand at heights 200 and 100, so the checks show that the ring and its end
    // take over x and z but put kFloor in place of y.
    target->SetPosition({-800, 100, 4000});
    const Ref<BattleRing> shown = ring->AddComponent<BattleRing>();
    shown->m_Target = caster;
    shown->m_LookTarget = target;
    RunFrames(2);
    EXPECT_EQ(ring->Position(), Vec3(500, BattleRing::kFloor, -4000));
    EXPECT_EQ(end->Position(), Vec3(-800, BattleRing::kFloor, 4000));
    EXPECT_EQ(ring->Child<engine::Line>("line")->points.at(1), caster->Position()) << "a line up to the caster";
    EXPECT_EQ(ring->Child<engine::Line>("line_atk")->points.at(1), end->Position()) << "along the floor to the target";
    // Ring minus target is the direction from the target back to the ring. For unit vectors a dot
    // product above 0.99 allows about 8 degrees, which leaves room for the height of the target
    // above the floor.
    EXPECT_GT(Vec3::Dot(arrow->Forward(), (ring->Position() - target->Position()).Normalized()), 0.99f)
        << "the arrow points the way the skill came";
    EXPECT_TRUE(arrow->IsActive());

    const Ref<Node> lone = Node::Create("ring");
    // This ring has no line or end children either, so its update must also cope without them.
    const Ref<Node> lonely = Node::Create("arrow", Node::Create("md_skill_ring_01", lone));
    lone->AddComponent<BattleRing>()->m_Target = caster;
    RunFrames(1);
    EXPECT_FALSE(lonely->IsActive()) << "a skill without a target has no arrow";
}

}  // namespace
