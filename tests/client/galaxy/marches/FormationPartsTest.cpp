/*
 * How a march record becomes ship models is followed here from the layouts up to whole formations.
 * The first tests check the pure parts: layout lookup, slot positions and the sharing of slots
 * among classes. FormationShips then drives single ships by hand, and FleetFormation feeds march
 * records to a formation controller and counts the models that stand. A formation takes its record
 * first, which fixes the number of slots, and only then generates units; later records and loss
 * reports change the units in place.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/galaxy/marches/FormationScriptableObject.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyFormationDataManager.h"
#include "client/galaxy/marches/GalaxyFormationPointInfo.h"
#include "client/galaxy/marches/GalaxyShipUnitController.h"
#include "client/ui_foundation/WindowTest.h"
#include "harness/ExpectedError.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"

namespace {

using Layouts = GalaxyFormationDataManager;

// Player layouts exist for 1 to 12 slots and rally layouts up to 24, so 0, 13 and 25 give an empty
// reference that callers must check. The number in a path is padded to two digits: 7 becomes 07
// and 24 stays as it is.
TEST(FormationLayouts, SlotCountsOutsideTheirKindGiveNothingAndNumbersHaveTwoDigits) {
    Layouts& layouts = Layouts::Instance();
    layouts.SetUp();
    EXPECT_FALSE(layouts.GetPlayerMoveData(0));
    EXPECT_FALSE(layouts.GetPlayerMoveData(13));
    EXPECT_FALSE(layouts.GetRallyMoveData(25));
    EXPECT_EQ(Layouts::LayoutPath(Layouts::PIRATE_MOVE_FORMATION_DATA_PATH, 7), "FormationData/pirate_walk_07");
    const Ref<FormationScriptableObject> rally = layouts.GetRallyAttackData(24);
    ASSERT_TRUE(rally);
    EXPECT_EQ(rally->m_FormationName, "rally_atk_24");
    // Every layout of N slots holds at least N in its first group.
    for (int slots = 1; slots <= Layouts::FLEET_LAYOUTS; ++slots) {
        for (const auto& layout : {layouts.GetPlayerMoveData(slots), layouts.GetPlayerAttackData(slots),
                                   layouts.GetPirateMoveData(slots), layouts.GetPirateAttackData(slots)}) {
            ASSERT_TRUE(layout) << slots;
            EXPECT_GE(layout->FirstGroupSlotCount(), slots) << layout->m_FormationName;
        }
    }
}

TEST(FormationLayouts, ASlotStandsAtTwiceItsGroupAndSlotPositionAndOneBeyondTheGroupAtTheCentre) {
    const Ref<FormationScriptableObject> layout = FormationScriptableObject::Parse(R"({
        "m_FormationName": "test", "m_SerializableGroupDataList": [{"m_GroupLocalPos": [1, 0, 2],
        "m_SerializableSlotDataList": [{}, {}, {}, {"m_SlotLocalPos": [0.5, 0, -1]}, {}]}]})");
    using Index = GalaxyFormationController::FormationPosIndex;
    // Group and slot offsets are added and then doubled: (1, 0, 2) + (0.5, 0, -1) = (1.5, 0, 1),
    // which gives (3, 0, 2). The empty entries only fill the places before and after slot 3.
    EXPECT_EQ(GalaxyFormationController::GetSlotPosByPosIndex(Index{0, 3}, layout), Vec3(3, 0, 2));
    // The group holds five slots, 0 to 4, so index 5 is the first one outside it. It falls back to
    // the centre, as a null layout does.
    EXPECT_EQ(GalaxyFormationController::GetSlotPosByPosIndex(Index{0, 5}, layout), Vec3());
    EXPECT_EQ(GalaxyFormationController::GetSlotPosByPosIndex(Index{0, 0}, nullptr), Vec3());
}

TEST(FormationLayouts, TheOlderPointLayoutCountsThreePointsAGroup) {
    GalaxyFormationPointInfo points;
    points.m_Group_XL = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    points.m_Group_L = {{5, 0, 0}};
    points.m_Group_S_Right = {{7, 0, 0}, {8, 0, 0}, {9, 0, 0}};
    // The index divided by three picks the group and the remainder picks the point. Index 3 is
    // therefore the first point of the second group, and the fourth XL point is out of reach.
    // Index 4 falls in a group with one point and gives zero. Index 17 is group 5, point 2, the
    // last that exists; 18 and -1 give zero too.
    const std::pair<int, Vec3> cases[] = {{0, {1, 0, 0}},  {2, {3, 0, 0}}, {3, {5, 0, 0}}, {4, {}},
                                          {17, {9, 0, 0}}, {18, {}},       {-1, {}}};
    for (const auto& [index, point] : cases) EXPECT_EQ(points.GetPoint(index), point) << index;
}

TEST(FormationSlots, EachClassTakesTheFloorOfItsShareAndTheRestGoesOneEachFromS) {
    struct Case {
        std::array<int, 4> classes;
        int total;
        int slots;
        std::array<int, 4> shared;
    };
    // In the first row the exact shares of 4 slots are 2.8, 0.8, 0.4 and 0, with floors 2, 0, 0
    // and 0. The two slots left over go to the first two classes, giving 3, 1, 0, 0. The row with
    // 50 ships has a share of 0.4, so all four slots are left over and even classes without ships
    // get one. A total of zero gives no slots instead of a division by zero.
    const Case cases[] = {
        {{7, 2, 1, 0}, 10, 4, {3, 1, 0, 0}},
        {{100, 0, 0, 0}, 100, 5, {5, 0, 0, 0}},
        {{0, 0, 0, 10}, 10, 12, {0, 0, 0, 12}},
        // Ships of no class take a share that no class gets.
        {{5, 0, 0, 0}, 50, 4, {1, 1, 1, 1}},
        {{3, 3, 0, 0}, 0, 4, {0, 0, 0, 0}},
        {{3, 3, 0, 0}, 6, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GalaxyFormationController::ShareSlots(c.classes, c.total, c.slots), c.shared)
            << c.total << " " << c.slots;
    }
}

/// Ships of formations and their parts need the tables, so the game is signed in.
class FormationShips : public WindowTest {
protected:
    // Clones the loaded prefab, so each ship has its own node. The last argument of SetData is the
    // seed of the ship's drift.
    Ref<GalaxyShipUnitController> MakeShip(std::string_view path) {
        const Ref<Node> node = ResourcesLoader::Instance()->GetAssetObject<Node>(path)->Clone();
        const Ref<GalaxyShipUnitController> ship = node->GetComponent<GalaxyShipUnitController>();
        ship->SetUp();
        ship->SetData(1001, 101, 100, true, 1);
        return ship;
    }
};

TEST_F(FormationShips, AShipClosesInFasterWhenItMovesAndOnlyByItsLimit) {
    const float pace = SysPluginData::GetModulusValue(2562);
    ASSERT_GT(pace, 0);
    const Ref<GalaxyShipUnitController> ship = MakeShip("DiyShip/Impostor/Ship_0101/0101_Impostor");
    const Ref<Node> node = ship->GetNode();
    // No frame passes between the steps below, so one reading of the frame time serves them all.
    // With a zero delta no ship would move and the comparisons would prove nothing, hence the
    // assertion.
    const float dt = Time::Delta();
    ASSERT_GT(dt, 0);

    node->SetPosition({});
    node->SetRotation(Quat::Identity());
    // With 0 as the first argument the ship goes straight towards the target on x, at a tenth of
    // the pace.
    ship->RefreshPosAndRot(0, {1, 0, 0}, 2, Quat::Identity());
    EXPECT_NEAR(node->Position().x, dt * 1 * pace * 0.1f, 1e-5);

    node->SetPosition({});
    node->SetRotation(Quat::Identity());
    // With 1 it goes at the full pace along its own heading, which is +z under the identity
    // rotation, although the target lies on x. The reset of the rotation above is what makes that
    // heading known.
    ship->RefreshPosAndRot(1, {1, 0, 0}, 2, Quat::Identity());
    EXPECT_NEAR(node->Position().z, dt * 1 * pace, 1e-5) << "along its own nose";
    EXPECT_NEAR(node->Position().x, 0, 1e-5);

    node->SetPosition({});
    // The third argument bounds the step, so a limit of zero holds the ship where it is.
    ship->RefreshPosAndRot(0, {1, 0, 0}, 0, Quat::Identity());
    EXPECT_EQ(node->Position(), Vec3());
}

TEST_F(FormationShips, TheBoosterStretchesWithTheWayLeftWithinItsBounds) {
    const Ref<GalaxyShipUnitController> ship = MakeShip("DiyShip/Impostor/Ship_0101/0101_Impostor");
    ASSERT_TRUE(ship->BoosterObj());
    ship->GetNode()->SetPosition({});
    // With no way left the booster keeps a length of 0.2 and does not shrink to nothing; at five
    // units from the target it reaches 0.8.
    ship->RefreshBooster({});
    EXPECT_FLOAT_EQ(ship->BoosterObj()->LocalScale().z, 0.2f);
    ship->RefreshBooster({0, 0, 5});
    EXPECT_FLOAT_EQ(ship->BoosterObj()->LocalScale().z, 0.8f);
}

TEST_F(FormationShips, AJoltPushesTheMeshAwayByTheSideOfTheBlowAndItDriftsBack) {
    const Ref<GalaxyShipUnitController> ship = MakeShip("DiyShip/Impostor/Ship_0101/0101_Impostor");
    ship->GetNode()->SetPosition({1, 0, 0});
    ship->MeshObj()->SetLocalPosition({});
    const Ref<Node> blow = Node::Create("Blow");
    blow->SetPosition({3, 0, 0});

    ship->AddHitForce(blow);
    EXPECT_TRUE(ship->IsPlayHitMovement());
    EXPECT_EQ(ship->TargetLocalPos(), Vec3(-0.4f, 0, -0.2f));
    // The blow stays at the same place and only turns half round, yet the push changes sides from
    // -0.4 to 0.4. The side thus comes from the way the blow faces. The comparison allows a small
    // error because the turn is not exact in floats.
    blow->SetEuler({0, 180, 0});
    ship->AddHitForce(blow);
    EXPECT_NEAR(ship->TargetLocalPos().x, 0.4f, 1e-5);

    // The bound of 1500 frames makes a jolt that never settles fail the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 1500 && (ship->IsPlayHitMovement() || ship->IsPlayBackMovement()); ++frame) {
        // The frame has to pass before the refresh, so that the clock moves between one step of
        // the damping and the next.
        driver.Frames(1);
        ship->RefreshShipMeshRandomSmoothDamp();
    }
    EXPECT_FALSE(ship->IsPlayHitMovement() || ship->IsPlayBackMovement());
    EXPECT_LT(ship->MeshObj()->LocalPosition().Length(), 0.2f);
    // Each step starts from rest, so the return is slow; drifting, it stays within reach of its anchor.
    for (int frame = 0; frame < 300; ++frame) {
        driver.Frames(1);
        ship->RefreshShipMeshRandomSmoothDamp();
        ASSERT_LE(ship->TargetLocalPos().Length(), 0.6f + 1e-4f);
    }
}

TEST_F(FormationShips, AShipDriftsByItsOwnSeedWhateverElseDrawsMeanwhile) {
    // Records 400 places of one ship's mesh. A second ship is made in both kinds of run, so the
    // runs differ only in whether others draw random numbers in between.
    const auto drift = [&](uint64_t seed, bool othersDraw) {
        const Ref<GalaxyShipUnitController> ship = MakeShip("DiyShip/Impostor/Ship_0101/0101_Impostor");
        const Ref<GalaxyShipUnitController> other = MakeShip("DiyShip/Impostor/Ship_0101/0101_Impostor");
        // Replaces the seed 1 given by MakeShip with the one under test, before the first step of
        // the drift.
        ship->SetData(1001, 101, 100, true, seed);
        ship->MeshObj()->SetLocalPosition({});
        std::vector<Vec3> path;
        for (int frame = 0; frame < 400; ++frame) {
            if (othersDraw) {
                engine::Random::Global().NextBits();
                other->RefreshShipMeshRandomSmoothDamp();
            }
            ship->RefreshShipMeshRandomSmoothDamp();
            path.push_back(ship->MeshObj()->LocalPosition());
        }
        return path;
    };
    const std::vector<Vec3> alone = drift(7, false);
    // The paths are compared exactly: a single draw taken from the shared generator, or from the
    // other ship, would shift every number after it. Seed 8 shows that the seed does steer the
    // path.
    EXPECT_EQ(drift(7, true), alone) << "another ship's drift and the game's dice change nothing of it";
    EXPECT_NE(drift(8, false), alone);
}

/// A formation of an attacking troop that no player of this game owns, in a scene of its own.
class FleetFormation : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The layouts have to be loaded before a formation looks up its slots.
        GalaxyFormationDataManager::Instance().SetUp();
        const Ref<Node> node = ResourcesLoader::Instance()
                                   ->GetAssetObject<Node>("Prefabs/NewGalaxy/GalaxyFormationController")
                                   ->Clone(Node::Create("Fleet"));
        formation = node->GetComponent<GalaxyFormationController>();
        formation->SetUp();
        // Units are given the formation's own parent, so they stand beside it and not under it.
        // Their positions must be compared relative to the formation.
        formation->SetUnitParent(node->Parent());
    }

    /// A march whose ships are these rows and counts.
    static MarchObjectData Fleet(std::initializer_list<std::pair<uint16_t, int>> ships) {
        MarchObjectData march;
        march.ID = 1;
        march.owner_id = 987654;
        march.obj_type = 100;
        march.free_go_state = 12;
        int i = 0;
        for (const auto& [row, count] : ships) {
            // Row and count are matched by index, so the index moves on only after both are
            // written. at() throws if a test lists more rows than the record can hold.
            march.ship_data_id_array.at(i) = row;
            march.ship_num_array.at(i++) = count;
        }
        return march;
    }

    // Rows with no unit left do not appear in the map, so an exact match of its pairs also proves
    // that the other rows are gone.
    std::map<int, int> UnitsByRow() const {
        std::map<int, int> rows;
        for (const Ref<GalaxyShipUnitController>& unit : formation->GetUnitList()) ++rows[unit->ShipDataID()];
        return rows;
    }

    Ref<GalaxyFormationController> formation;
};

TEST_F(FleetFormation, RowsGetUnitsByTheirShareOfTheirClassAndAtLeastOneEach) {
    // 600 ships of one class make five slots.
    formation->SetMarchObjectData(Fleet({{1001, 300}, {1002, 180}, {1003, 120}}));
    ASSERT_EQ(formation->GetTotalSlot(), 5);
    formation->GenerateFormation();
    // Of five slots the rows' shares are 2.5, 1.5 and 1, rounded down to 2, 1 and 1. That makes
    // four units and leaves the fifth slot empty.
    EXPECT_THAT(UnitsByRow(),
                testing::ElementsAre(testing::Pair(1001, 2), testing::Pair(1002, 1), testing::Pair(1003, 1)));
    // Four units filling slots 0 to 3 exactly means that no two of them share a place.
    std::set<int> slots;
    for (const Ref<GalaxyShipUnitController>& unit : formation->GetUnitList()) {
        slots.insert(formation->GetUnitPosIndex(unit)->m_SlotIndex);
    }
    EXPECT_THAT(slots, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(formation->IsFormationClear());
}

TEST_F(FleetFormation, LossesTakeTheRowWithTheFewestShipsFirstAndExplode) {
    formation->SetMarchObjectData(Fleet({{1001, 300}, {1002, 180}, {1003, 120}}));
    formation->GenerateFormation();
    const std::array<uint16_t, 2> rows{1001, 1002};
    const std::array<int, 2> left{250, 50};
    // 300 ships make three slots for the class; two of the five go.
    formation->UpdateFormation(rows, left);
    // Row 1002, with 50 ships left, loses its only unit first, and row 1001, with 250, then loses
    // one of its two. Row 1003 is not named in the report and keeps its unit.
    EXPECT_THAT(UnitsByRow(), testing::ElementsAre(testing::Pair(1001, 1), testing::Pair(1003, 1)));
    EXPECT_TRUE(Node::FindInWorld("fx_explosion_dead_01(Clone)"));
}

TEST_F(FleetFormation, ARecordWithFewerShipsThanTheModelsShowMakesThemAgainForTheFleetLeft) {
    formation->SetMarchObjectData(Fleet({{1001, 300}, {1002, 180}, {1003, 120}}));
    formation->GenerateFormation();
    ASSERT_EQ(formation->GetUnitCount(), 4);
    // The battle report of the losses is still to come.
    formation->SetMarchObjectData(Fleet({{1001, 100}}));
    ASSERT_LT(formation->GetTotalSlot(), 4);
    EXPECT_THAT(UnitsByRow(), testing::ElementsAre(testing::Pair(1001, formation->GetTotalSlot())));
    for (const Ref<GalaxyShipUnitController>& unit : formation->GetUnitList()) {
        EXPECT_TRUE(formation->GetUnitPosIndex(unit));
    }
}

TEST_F(FleetFormation, ABeatenFleetLeavesAWreckAndAPirateFleetNone) {
    formation->SetMarchObjectData(Fleet({{1001, 100}}));
    formation->GenerateFormation();
    // An empty report means that nothing is left, so the units go and a wreck takes their place.
    formation->UpdateFormation({}, {});
    EXPECT_EQ(formation->GetUnitCount(), 0);
    EXPECT_TRUE(formation->GetDeadShip());

    MarchObjectData pirates = Fleet({{1001, 100}});
    pirates.obj_type = 101;
    // Recovery clears the first fleet's wreck; otherwise the check that pirates leave none would
    // find the old one.
    formation->OnRecovery();
    formation->SetMarchObjectData(pirates);
    formation->GenerateFormation();
    ASSERT_GT(formation->GetUnitCount(), 0);
    formation->ShowDeadShip();
    EXPECT_EQ(formation->GetUnitCount(), 0);
    EXPECT_FALSE(formation->GetDeadShip());
    EXPECT_TRUE(formation->IsFormationClear());
}

TEST_F(FleetFormation, ShipsTakenAfterALongTimeClearCloseInAsFastAsThoseOfAFormationJustSetOff) {
    // Clear for a second, as a fleet's formation is beyond the nearest zoom.
    driver.Wait(1);
    const Ref<Node> node = ResourcesLoader::Instance()
                               ->GetAssetObject<Node>("Prefabs/NewGalaxy/GalaxyFormationController")
                               ->Clone(Node::Create("Fresh"));
    const Ref<GalaxyFormationController> fresh = node->GetComponent<GalaxyFormationController>();
    fresh->SetUp();
    fresh->SetUnitParent(node->Parent());
    // Only the new formation has its time reset by hand. The one from SetUp has stood empty for a
    // second, and if that second counted towards the first step its ships would leap ahead.
    fresh->ResetTime();
    for (const Ref<GalaxyFormationController>& each : {formation, fresh}) {
        each->SetMarchObjectData(Fleet({{1001, 300}}));
        each->GenerateFormation();
        ASSERT_GT(each->GetUnitCount(), 1);
    }
    driver.Frames(1);
    // Takes each unit's place relative to its formation, so the two can be compared wherever they
    // stand.
    const auto placed = [](const Ref<GalaxyFormationController>& each) {
        std::vector<Vec3> places;
        for (const Ref<GalaxyShipUnitController>& unit : each->GetUnitList()) {
            places.push_back(unit->GetNode()->Position() - each->GetNode()->Position());
        }
        return places;
    };
    const std::vector<Vec3> moved = placed(fresh);
    // Guards the comparison below, which would also hold if no ship in either formation had moved.
    EXPECT_TRUE(std::ranges::any_of(moved, [](Vec3 place) { return place != Vec3(); })) << "one frame's way";
    EXPECT_EQ(placed(formation), moved);
}

TEST_F(FleetFormation, FleetSizesNeverPassTheirKindsMostSlots) {
    formation->SetMarchObjectData(Fleet({{1001, 1'000'000}}));
    EXPECT_EQ(formation->GetTotalSlot(), 12);
    MarchObjectData rally = Fleet({{1001, 1'000'000}});
    // A rally id is what raises the limit from 12 slots to 24 for the same million ships. A record
    // with no ships gets no slots.
    rally.rally_id = 3;
    formation->SetMarchObjectData(rally);
    EXPECT_EQ(formation->GetTotalSlot(), 24);
    formation->SetMarchObjectData(Fleet({}));
    EXPECT_EQ(formation->GetTotalSlot(), 0);
}

}  // namespace
