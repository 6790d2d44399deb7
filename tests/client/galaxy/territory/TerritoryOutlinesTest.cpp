/*
 * Checks how grids that hold territory on the plane are grouped into pieces, and how each piece
 * gets its outer outline, its holes and its colour. Build files holders on the plane and in one
 * Territory and then runs the waiting queue; Pieces reads the result back as lists of grid ids.
 * Squares are given in cells by their left and upper edge, while outline points count ten to a
 * cell. The plane is shared by the territories of a test, so changes made on it are followed by a
 * new outline or a new colour before the result is read.
 */
#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"
#include "client/galaxy/territory/TerritoryFixture.h"
#include "core_api/enums/GuildEnums.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Territory = GalaxyGuildAreaLogicGridList;
using Points = std::vector<GridPoint>;

class TerritoryOutlines : public TerritoryTest {
protected:
    static constexpr uint16_t kStarCircle = 301;  // 15 cells a side, like a guild base

    /// Files the holders on the plane and in one guild's territory, as the territory manager does, in one batch.
    static Territory Build(const std::vector<std::pair<int64_t, Shared<GuildBuildingObjInfo>>>& holders) {
        // The first holder goes in through the constructor and the rest through AddGrid, so the
        // list must not be empty. Each grid is on the plane before the territory hears of its id.
        Plane().AddGrid(holders.front().first, holders.front().second);
        Territory territory(holders.front().first, *holders.front().second, false);
        for (size_t k = 1; k < holders.size(); ++k) {
            Plane().AddGrid(holders[k].first, holders[k].second);
            territory.AddGrid(holders[k].first);
        }
        // AddGrid is followed by a run of the queue before any piece is read; RemoveGrid needs no
        // such run in these tests.
        territory.ProcessNodesWaitingQueue();
        return territory;
    }
    // Keeps the order of the pieces and of the ids inside them, so ElementsAre checks both.
    static std::vector<std::vector<int64_t>> Pieces(const Territory& territory) {
        std::vector<std::vector<int64_t>> pieces;
        for (const Territory::SingleList& piece : territory.m_MainLists) pieces.push_back(piece.m_grids);
        return pieces;
    }
};

TEST_F(TerritoryOutlines, SquaresSharingAnEdgeMakeOnePieceWithOneOutline) {
    // A satellite is nine cells a side. The first covers x 0 to 9 and y 0 to 9, the second x 9 to
    // 18 and y 3 to 12, so they share the edge from y 3 to 9, and the step at each end makes eight
    // corners.
    Territory territory = Build({{-1, Holder(kSatellite, 1, 1, 0, 9)}, {-2, Holder(kSatellite, 1, 2, 9, 12)}});
    ASSERT_THAT(Pieces(territory), ElementsAre(ElementsAre(-1, -2)));
    const Territory::SingleList& piece = territory.m_MainLists.front();
    ASSERT_THAT(piece.m_OutsideLine, SizeIs(1));
    EXPECT_EQ(piece.m_OutsideLine.front().m_Points.size(), 8u);
    EXPECT_THAT(piece.m_InsideLine, IsEmpty());
    EXPECT_TRUE(piece.m_OutsideLine.front().m_LineRenderer);
    EXPECT_FALSE(piece.m_IsDirty);
}

TEST_F(TerritoryOutlines, SquaresMeetingAtACornerStayApart) {
    Territory territory = Build({{-1, Holder(kSatellite, 1, 1, 0, 9)}, {-2, Holder(kSatellite, 1, 2, 9, 18)}});
    EXPECT_THAT(Pieces(territory), ElementsAre(ElementsAre(-1), ElementsAre(-2)));
    for (const Territory::SingleList& piece : territory.m_MainLists) {
        ASSERT_THAT(piece.m_OutsideLine, SizeIs(1));
        EXPECT_EQ(piece.m_OutsideLine.front().m_Points.size(), 4u);
    }
}

TEST_F(TerritoryOutlines, AGridBetweenTwoPiecesJoinsThemAndAGapSplitsThem) {
    Territory territory = Build({{-1, Holder(kSatellite, 1, 1, 0, 9)}, {-3, Holder(kSatellite, 1, 3, 18, 9)}});
    ASSERT_THAT(Pieces(territory), ElementsAre(ElementsAre(-1), ElementsAre(-3)));
    Plane().AddGrid(-2, Holder(kSatellite, 1, 2, 9, 9));
    territory.AddGrid(-2);
    territory.ProcessNodesWaitingQueue();
    // The joined piece lists the ids of both old pieces first and the grid that joined them last.
    EXPECT_THAT(Pieces(territory), ElementsAre(ElementsAre(-1, -3, -2)));

    EXPECT_TRUE(territory.RemoveGrid(-2));
    EXPECT_THAT(Pieces(territory), ElementsAre(ElementsAre(-1), ElementsAre(-3)));
    EXPECT_FALSE(Plane().ContainsGrid(-2));
    // 120, 40 is cell 12, 4, which the removed square from x 9 to 18 had covered.
    EXPECT_EQ(Plane().GetGridValueOnPlane(120, 40), 0);
    EXPECT_TRUE(territory.RemoveGrid(-3));
    EXPECT_THAT(Pieces(territory), ElementsAre(ElementsAre(-1)));
    EXPECT_FALSE(territory.RemoveGrid(-99));
}

TEST_F(TerritoryOutlines, ARingHasAnOuterOutlineAndAHole) {
    std::vector<std::pair<int64_t, Shared<GuildBuildingObjInfo>>> ring;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (i != 1 || j != 1) ring.emplace_back(-1 - i * 3 - j, Holder(kSatellite, 1, 1, i * 9, (j + 1) * 9));
        }
    }
    Territory territory = Build(ring);
    ASSERT_THAT(territory.m_MainLists, SizeIs(1));
    const Territory::SingleList& piece = territory.m_MainLists.front();
    ASSERT_THAT(piece.m_OutsideLine, SizeIs(1));
    EXPECT_EQ(piece.m_OutsideLine.front().m_Points.size(), 4u);
    ASSERT_THAT(piece.m_InsideLine, SizeIs(1));
    EXPECT_THAT(piece.m_InsideLine.front().m_Points,
                testing::UnorderedElementsAreArray(Points{{90, 90}, {180, 90}, {180, 180}, {90, 180}}));
}

TEST_F(TerritoryOutlines, AStrongerGuildsCellsAreCutOutOfTheOutline) {
    Territory ours = Build({{-1, Holder(kSatellite, 1, 50, 0, 9)}});
    Plane().AddGrid(-9, Holder(kSatellite, 2, 1, 6, 15));
    // Filing -9 touches only the plane, so our outline is redrawn here from the ids that the plane
    // has listed.
    for (const int64_t id : Plane().GetGridsNeedToDrawLineAndClearList()) ours.ReGenerateOutline(id);
    // Our square loses its top right corner of three by three cells.
    EXPECT_EQ(ours.m_MainLists.front().m_OutsideLine.front().m_Points.size(), 6u);
}

TEST_F(TerritoryOutlines, PiecesAreColouredByTheGuildAndGreyWhereNotConnected) {
    EXPECT_EQ(Territory::GenterateColorByIconID(20), Color::Rgb(0xEDCB47));
    EXPECT_EQ(Territory::GenterateFlagColorByIconID(0), Color::Rgb(0xFFAEB4));

    Territory base = Build({{-1, Holder(kGuildBase, 1, 1, 0, 15)}});
    base.ResetOutlineColor(20);
    EXPECT_EQ(base.m_Color, Color::Rgb(0xEDCB47));
    EXPECT_EQ(base.m_MainLists.front().m_Color, Color::Rgb(0xEDCB47));
    // With -1 the territory turns red while its piece turns white, so the two colours are not
    // always the same.
    base.ResetOutlineColor(-1);
    EXPECT_EQ(base.m_Color, Color::Red());
    EXPECT_EQ(base.m_MainLists.front().m_Color, Color::White());
    Plane().FindGrid(-1)->SetValid(false);
    base.ResetOutlineColor(4);
    EXPECT_EQ(base.m_MainLists.front().m_Color, Color::Gray());
    EXPECT_THAT(base.GenerateValidGridList(), IsEmpty());

    Territory satellite = Build({{-2, Holder(kSatellite, 3, 1, 100, 109)}});
    satellite.ResetOutlineColor(4);
    // This satellite was never made invalid: a piece with no guild base in it is grey all the
    // same.
    EXPECT_EQ(satellite.m_MainLists.front().m_Color, Color::Gray());
}

TEST_F(TerritoryOutlines, AStarCircleIsConnectedWhenItsPieceIs) {
    Territory territory = Build({{-1, Holder(kGuildBase, 1, 1, 0, 15)},
                                 {-2, Holder(kStarCircle, 1, 0, 15, 15, GuildBuildingFlag::FLAG_ON_FIRE)}});
    ASSERT_THAT(territory.m_MainLists, SizeIs(1));
    territory.ResetOutlineColor(4);
    EXPECT_EQ(Plane().FindGrid(-2)->BuildingInfo()->Flag, GuildBuildingFlag::FLAG_CONNECTED);
    EXPECT_THAT(territory.GenerateValidGridList(), ElementsAre(-1, -2));

    // Once the base is invalid, the star circle loses its connected flag at the next colouring.
    Plane().FindGrid(-1)->SetValid(false);
    territory.ResetOutlineColor(4);
    EXPECT_EQ(Plane().FindGrid(-2)->BuildingInfo()->Flag, 0u);
    EXPECT_EQ(territory.m_MainLists.front().m_Color, Color::Gray());
}

}  // namespace
