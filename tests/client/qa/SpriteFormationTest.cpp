/*
 * Checks how a march becomes a formation of sprite pictures, and how pictures vanish as ships are
 * lost. The static rules come first: ships per size group give a number of pictures, each design
 * gets its share of them, and each picture gets a point. The fleet test then puts these together:
 * the fleet is set up, given a parent and a march, generated, updated with fewer ships and at last
 * shown as a wreck.
 */
#include <gtest/gtest.h>

#include "client/galaxy/marches/GalaxyFormationPointInfo.h"
#include "client/tools/galaxy/GalaxySpriteUnitController.h"
#include "client/tools/galaxy/TestGalaxyFormationController.h"
#include "platform/scene/Node.h"
#include "support/CoreTest.h"

namespace {

using Formation = TestGalaxyFormationController;

// No ships give no picture, and a single one is enough for the first. The counts stand in pairs on
// both sides of a step, such as 50 and 51 or 300 and 301. Small ships stop at 9 pictures, the
// other sizes at 3.
TEST(SpriteFormation, PicturesPerGroupFollowTheShipCount) {
    const struct {
        int ships, small, other;
    } cases[] = {{0, 0, 0},   {1, 1, 1},   {50, 1, 1},  {51, 2, 2},  {150, 3, 3}, {151, 4, 3},
                 {300, 5, 3}, {301, 6, 3}, {400, 7, 3}, {450, 8, 3}, {451, 9, 3}, {100000, 9, 3}};
    for (const auto& [ships, small, other] : cases) {
        EXPECT_EQ(Formation::GetSlotCountByGroupArmor(ships, Formation::S), small) << ships;
        EXPECT_EQ(Formation::GetSlotCountByGroupArmor(ships, Formation::XL), other) << ships;
    }
}

TEST(SpriteFormation, EachShipGetsItsShareOfTheGroupsPicturesRoundedDown) {
    // 60 and 40 of 100 small ships: 2 pictures, of which 1.2 and 0.8, so one picture only.
    EXPECT_EQ(Formation::PicturesOf({{7, 60}, {8, 40}}, 100, 2), (std::vector<int>{7}));
    EXPECT_EQ(Formation::PicturesOf({{7, 500}}, 500, 9), std::vector<int>(9, 7));
    // Each half comes to 250 x 9 / 500 = 4.5, cut to 4, so 8 of the 9 pictures are used. The sum
    // can fall short of the group's count but never exceeds it. No ships at all must give an empty
    // list rather than a division by zero.
    EXPECT_EQ(Formation::PicturesOf({{7, 250}, {8, 250}}, 500, 9), (std::vector<int>{7, 7, 7, 7, 8, 8, 8, 8}));
    EXPECT_TRUE(Formation::PicturesOf({}, 0, 3).empty());
}

TEST(SpriteFormation, SmallShipsFillTheCentreLeftAndRightColumnsInTurn) {
    const Formation::PointIndex expected[] = {Formation::S_C_1, Formation::S_L_1, Formation::S_R_1,
                                              Formation::S_C_2, Formation::S_L_2, Formation::S_R_2,
                                              Formation::S_C_3, Formation::S_L_3, Formation::S_R_3};
    // For small ships k % 3 chooses the column, in the order centre, left, right, and k / 3 the
    // place within it. The other sizes take their points straight in order.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Formation::PointOf(Formation::S, k), expected[k]) << k;
    EXPECT_EQ(Formation::PointOf(Formation::M, 2), Formation::M_3);
    EXPECT_EQ(Formation::PointOf(Formation::L, 0), Formation::L_1);
    EXPECT_EQ(Formation::PointOf(Formation::XL, 1), Formation::XL_2);
}

TEST(SpriteFormation, AnIndexOutsideThePointsGivesZero) {
    GalaxyFormationPointInfo points;
    points.m_Group_XL = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    // Indices start at 0 with the XL points, so 1 is the second of them. An index of 18 is past
    // the last point and -1 is before the first; both must give zero rather than read outside the
    // lists.
    EXPECT_FLOAT_EQ(Formation::GetPointPosByPointIndex(1, points).y, 5);
    EXPECT_FLOAT_EQ(Formation::GetPointPosByPointIndex(18, points).x, 0);
    EXPECT_FLOAT_EQ(Formation::GetPointPosByPointIndex(-1, points).x, 0);
}

}  // namespace

namespace {

using SpriteFleet = CoreTest;

// Designs 9001 and 9002 are small ships, 9008 a large one.
TEST_F(SpriteFleet, IsBuiltFromTheMarchAndLosesThePictureOfItsSmallestStack) {
    const Ref<Node> parent = Node::Create("Units");
    const Ref<Formation> fleet = Node::Create("Fleet")->AddComponent<Formation>();
    fleet->SetUp();
    fleet->SetUnitParent(parent);
    MarchObjectData march;
    march.ship_data_id_array = {9001, 9002, 9008};
    march.ship_num_array = {90, 30, 500};
    fleet->SetMarchObjectData(march);
    fleet->GenerateFormation();
    // 120 small ships: 3 pictures, 2 of the 90 (2.25) and none of the 30 (0.75), the third left unspent; 500 large: 3.
    EXPECT_EQ(fleet->ShownPictures()[Formation::S], 3);
    EXPECT_EQ(fleet->ShownPictures()[Formation::L], 3);
    // ShownPictures holds the count of the group, 3 and 3, while this list holds the pictures
    // really made, 2 and 3. The small ones come first, so index 2 is the first large one.
    ASSERT_EQ(fleet->Pictures().size(), 5u);
    EXPECT_EQ(fleet->Pictures()[0]->ShipDataID(), 9001);
    EXPECT_EQ(fleet->PointOfPicture(fleet->Pictures()[1]), Formation::S_L_1);
    EXPECT_EQ(fleet->PointOfPicture(fleet->Pictures()[2]), Formation::L_1);

    const std::array<uint16_t, 3> ids{9001, 9002, 9008};
    const std::array<int, 3> left{60, 30, 500};
    // The counts belong to the ids by position. Small ships are now 60 + 30 = 90, so their group
    // falls from 3 pictures to 2.
    fleet->UpdateFormation(ids, left);
    EXPECT_EQ(fleet->ShownPictures()[Formation::S], 2);
    EXPECT_EQ(fleet->Pictures().size(), 5u) << "the smallest stack, 9002, had no picture to lose";
    const std::array<int, 3> fewer{10, 30, 100};
    // Small ships are 10 + 30 = 40, one picture, and 100 large ones make two. Each group falls by
    // one, and both have a picture to lose this time: 5 - 2 = 3.
    fleet->UpdateFormation(ids, fewer);
    EXPECT_EQ(fleet->ShownPictures()[Formation::L], 2);
    EXPECT_EQ(fleet->Pictures().size(), 3u) << "a picture of 9001, now the smallest stack, and one large one";

    fleet->ShowDeadShip();
    EXPECT_TRUE(fleet->IsDead());
    ASSERT_EQ(fleet->Pictures().size(), 1u) << "only the wreck is left";
    EXPECT_EQ(fleet->Pictures()[0]->UnitID(), 0);
}

}  // namespace
