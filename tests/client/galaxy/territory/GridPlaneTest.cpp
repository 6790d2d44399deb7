/*
 * These tests place square territory grids on the shared GalaxyGuildAreaGridPlane and read back
 * which grid holds each cell. Squares are described in cells, turned into holders by the fixture,
 * and stamped by Add; At reads one cell, and Remove unlinks a grid from its neighbours before
 * taking it off. The plane is a singleton, so grids, redraw lists and guild caches carry over
 * until something clears them. A random run compares the whole plane with a brute-force model, and
 * the remaining tests cover the plane's edge, square contact, reachability and the guild caches.
 */
#include <random>

#include "client/galaxy/territory/TerritoryFixture.h"
#include "client/guild/GuildManager.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Plane = GalaxyGuildAreaGridPlane;

// A test's own model of a grid, in cells. `top` is the first row above the square, so a satellite
// with left 0 and top 9 covers columns 0 to 8 and rows 0 to 8.
struct Square {
    int64_t id;
    uint16_t design;
    uint32_t guild;
    uint32_t serial;
    int left, top;
    // A design other than kGuildBase counts as a satellite of 9 cells, so a new size needs a case
    // here as well as in the fixture.
    int Side() const { return design == TerritoryTest::kGuildBase ? 15 : 9; }
    bool Covers(int i, int j) const { return i >= left && i < left + Side() && j >= top - Side() && j < top; }
};

class GridPlane : public TerritoryTest {
protected:
    // A failed ASSERT here returns only from this helper, and the calling test carries on.
    static void Add(const Square& square) {
        ASSERT_TRUE(
            Plane().AddGrid(square.id, Holder(square.design, square.guild, square.serial, square.left, square.top)));
    }
    // Samples the middle of the cell, so cell 5 is read at 55 map units and rounding at a cell's
    // edge plays no part.
    static int64_t At(int i, int j) { return Plane().GetGridValueOnPlane(i * 10 + 5, j * 10 + 5); }
    /// Takes a grid off the plane as its guild's territory does: out of its neighbours' lists first.
    static void Remove(int64_t id) {
        // The list is kept in a local vector because RemoveGrid still needs it while the grid it
        // came from is being taken away. The id must be on the plane, since the found grid is
        // dereferenced unchecked.
        const std::vector<int64_t> connections = Plane().FindGrid(id)->GetConnectionGrid();
        for (const int64_t other : connections) Plane().RemoveGridRelationInOtherGrid(other, id);
        Plane().RemoveGrid(id, connections);
    }
};

TEST_F(GridPlane, AContestedCellGoesToTheSmallerSerialInEitherOrder) {
    for (const bool winnerFirst : {true, false}) {
        // Both passes use the same ids, and AddGrid refuses an id that is already on the plane, so
        // the second order needs an empty one.
        Plane().ClearData();
        const Square winner{-11, kSatellite, 1, 5, 0, 9};
        const Square loser{-12, kSatellite, 2, 8, 4, 13};
        Add(winnerFirst ? winner : loser);
        Add(winnerFirst ? loser : winner);
        // The squares share columns and rows 4 to 8, where serial 5 beats serial 8. Cell 9,9 lies
        // beyond the winner's square and stays with the loser.
        EXPECT_EQ(At(5, 5), -11);
        EXPECT_EQ(At(8, 8), -11);
        EXPECT_EQ(At(9, 9), -12);
        EXPECT_THAT(Plane().GetGridsNeedToDrawLineAndClearList(), UnorderedElementsAre(-11, -12));
        // Reading the list also empties it, so the second call finds nothing.
        EXPECT_TRUE(Plane().GetGridsNeedToDrawLineAndClearList().empty());
    }
}

TEST_F(GridPlane, OneGuildsGridsShareCellsWithoutAContest) {
    Add({-11, kSatellite, 1, 8, 0, 9});
    Add({-12, kSatellite, 1, 5, 4, 13});
    // The smaller serial takes the shared cells within one guild too, but no grid is listed for
    // redrawing, as the guild's territory has not changed hands.
    EXPECT_EQ(At(5, 5), -12);
    EXPECT_TRUE(Plane().GetGridsNeedToDrawLineAndClearList().empty());
    // The id is already in use, so the call fails and must not stamp either: cell 40,39 would lie
    // in the new square's top row.
    EXPECT_FALSE(Plane().AddGrid(-12, Holder(kSatellite, 1, 5, 40, 40)));
    EXPECT_EQ(At(40, 39), 0);
}

TEST_F(GridPlane, RemovingTheWinnerGivesTheCellsBackAndRedrawsTheLoser) {
    Add({-11, kSatellite, 1, 5, 0, 9});
    Add({-12, kSatellite, 2, 8, 4, 13});
    std::vector<int64_t> redrawn;
    const Action<int64_t> listen = Action<int64_t>::Ownerless([&redrawn](int64_t id) { redrawn.push_back(id); });
    Plane().RedrawGridCompletedEvent += listen;
    Remove(-11);
    // The listener holds a reference to the local `redrawn`, so it has to be removed before the
    // test ends.
    Plane().RedrawGridCompletedEvent -= listen;
    EXPECT_THAT(redrawn, ElementsAre(-12));
    // Cell 5,5 passes to the loser, whose square starts at column and row 4; cell 3,3 was covered
    // by the removed grid alone and becomes free.
    EXPECT_EQ(At(5, 5), -12);
    EXPECT_EQ(At(3, 3), 0);
    EXPECT_FALSE(Plane().ContainsGrid(-11));
}

// A guild's second grid loses its cells inside the first to it, so it is in no contest record there; another guild's
// stronger grid then takes some of those cells. Removing the second grid once cleared them and gave them to the first.
TEST_F(GridPlane, RemovingAGridMissingFromAContestKeepsTheOtherGuildsCells) {
    Add({-1, kGuildBase, 1, 59, 0, 15});
    Add({-2, kSatellite, 1, 93, 10, 9});
    Add({-3, kSatellite, 2, 12, 2, 9});
    // All three squares cover cell 10,4: columns 0 to 14, 10 to 18 and 2 to 10. Serial 12 is the
    // smallest, so the other guild holds it.
    ASSERT_EQ(At(10, 4), -3);
    // Makes the two grids of guild 1 neighbours, so that Remove has a relation to undo.
    ASSERT_TRUE(Plane().CheckConnectionBetweenTwoGrids(-1, -2));
    Remove(-2);
    EXPECT_EQ(At(10, 4), -3);
    // Column 12 is outside the other guild's square, so the first grid inherits it; column 16 was
    // covered by the removed grid alone.
    EXPECT_EQ(At(12, 4), -1);
    EXPECT_EQ(At(16, 4), 0);
}

// Whatever the order of adding and removing, every cell belongs to the covering grid with the smallest serial.
TEST_F(GridPlane, RandomAddsAndRemovesLeaveEachCellToTheSmallestSerial) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Plane().ClearData();
        std::mt19937 dice(seed);
        std::vector<Square> placed;
        // Shuffled serials 1 to 60, one for each round, so no two grids tie and the expected
        // holder is never ambiguous.
        std::vector<uint32_t> serials(60);
        std::iota(serials.begin(), serials.end(), 1);
        std::ranges::shuffle(serials, dice);
        for (int round = 0; round < 60; ++round) {
            if (!placed.empty() && dice() % 3 == 0) {
                const size_t which = dice() % placed.size();
                Remove(placed[which].id);
                placed.erase(placed.begin() + static_cast<long>(which));
            } else {
                // Columns reach at most 29 + 14 = 43, and rows run from 15 - 15 = 0 to 43, so the
                // window of 50 by 50 cells checked below contains every square. Ids follow the
                // round and are not reused within a seed.
                const Square square{-100 - round,
                                    dice() % 2 ? kGuildBase : kSatellite,
                                    static_cast<uint32_t>(1 + dice() % 3),
                                    serials[static_cast<size_t>(round)],
                                    static_cast<int>(dice() % 30),
                                    static_cast<int>(15 + dice() % 30)};
                Add(square);
                // Touching grids of one guild are linked here, since Remove relies on those links.
                // The new square joins `placed` only afterwards, so it is never compared with
                // itself.
                for (const Square& other : placed) {
                    const GalaxyGuildAreaLogicGrid& mine = *Plane().FindGrid(square.id);
                    if (other.guild == square.guild && mine.CheckConnection(*Plane().FindGrid(other.id)))
                        Plane().CheckConnectionBetweenTwoGrids(square.id, other.id);
                }
                placed.push_back(square);
            }
            for (int i = 0; i < 50; ++i) {
                for (int j = 0; j < 50; ++j) {
                    // The model starts from a free cell, id 0, and scans all placed squares
                    // without regard to the order in which they came.
                    int64_t expected = 0;
                    uint32_t best = UINT32_MAX;
                    for (const Square& square : placed) {
                        if (square.Covers(i, j) && square.serial < best)
                            std::tie(expected, best) = std::tuple(square.id, square.serial);
                    }
                    ASSERT_EQ(At(i, j), expected)
                        << "cell " << i << "," << j << " after round " << round << " of " << seed;
                }
            }
        }
    }
}

TEST_F(GridPlane, ASquareOverTheEdgeStampsOnlyInsideThePlane) {
    // The square spans columns 1195 to 1203 and rows -5 to 3, so it hangs over the right and
    // bottom edges of a plane whose last column is 1199.
    Add({-11, kSatellite, 1, 5, 1195, 4});
    EXPECT_EQ(At(1199, 0), -11);
    EXPECT_EQ(Plane().GetGridValueOnPlane(12000, 5), -1);
    // A position of -5 still reads cell 0, as division truncated toward zero gives, while -10
    // falls in cell -1 and reads as off the plane.
    EXPECT_EQ(Plane().GetGridValueOnPlane(-5, 30), 0);
    EXPECT_EQ(Plane().GetGridValueOnPlane(-10, 30), -1);
    EXPECT_TRUE(Plane().CheckIfPosInTerritory(11990, 5));
    // 11940 is in column 1194, one to the left of the square.
    EXPECT_FALSE(Plane().CheckIfPosInTerritory(11940, 5));
    EXPECT_FALSE(Plane().CheckIfPosInTerritory(-10, 5));
}

TEST_F(GridPlane, SquaresAreConnectedByAnEdgeButNotByACorner) {
    struct Case {
        // Offset of the large square's centre from the small one's, in map units.
        int dx, dy;
        bool connected;
    };
    // Sides 9 and 15 cells: the centres are 120 map units apart when the squares touch.
    for (const Case& c :
         {Case{120, 120, false}, Case{120, 119, true}, Case{121, 0, false}, Case{0, 120, true}, Case{30, 40, true}}) {
        const GalaxyGuildAreaLogicGrid small(-1, Holder(kSatellite, 1, 1, 0, 9));
        GalaxyGuildAreaLogicGrid large(-2, Holder(kGuildBase, 1, 2, 0, 15));
        const GridPoint centre = small.CenterPoint();
        // Works on a copy of the holder, which is wrapped anew for SetUp.
        auto info = *large.BuildingInfo();
        // Scope is the left and top edge, half a side of 75 from the centre. The small centre is
        // 45,45, so an offset of 120,119 gives left 90 and top 239: the bottom edge at 89 overlaps
        // the small square by one unit, enough for a connection.
        info.ScopeX = static_cast<int16_t>(centre.x + c.dx - 75);
        info.ScopeY = static_cast<int16_t>(centre.y + c.dy + 75);
        large.SetUp(-2, MakeShared<GuildBuildingObjInfo>(info));
        EXPECT_EQ(small.CheckConnection(large), c.connected) << c.dx << "," << c.dy;
    }
}

TEST_F(GridPlane, ASquareReachesTerritoryWhenTheWalkToItsCentreIsClear) {
    Add({-11, kSatellite, 1, 5, 0, 9});
    const std::vector<int64_t> own{-11};
    // The square of three cells right of the grid, centred on its middle column.
    EXPECT_TRUE(Plane().CheckSameGuildGridCoverdBySomeArea({90, 60}, 3, own, {105, 45}));
    // A square of no cells reaches nothing, and neither does an empty list of own grids.
    EXPECT_FALSE(Plane().CheckSameGuildGridCoverdBySomeArea({90, 60}, 0, own, {105, 45}));
    EXPECT_FALSE(Plane().CheckSameGuildGridCoverdBySomeArea({90, 60}, 3, {}, {105, 45}));
    // Another guild's grid over the square stands between it and every cell of ours.
    Add({-12, kSatellite, 2, 1, 9, 9});
    EXPECT_FALSE(Plane().CheckSameGuildGridCoverdBySomeArea({90, 60}, 3, own, {105, 45}));
}

TEST_F(GridPlane, GuildCachesAreFilledByTheAnswersAndEmptiedByClearing) {
    // A guild that has not been answered for reads -1, so 0 counts as a real icon value.
    EXPECT_EQ(Plane().GetGuildIconValue(7), -1);
    Plane().QueryGuildMapInfo(1);
    StepUntil([] { return Plane().CheckGuildMapInfoQueryed(1); });
    EXPECT_GE(Plane().GetGuildIconValue(1), 0);
    Plane().SetUp();
    GuildManager::QueryGuildInfo(1);
    StepUntil([] { return Plane().CheckGuildQueryed(1); });
    EXPECT_FALSE(Plane().GetGuildName(1).empty());
    // Reading the icon of guild 7 above left no entry behind.
    EXPECT_THAT(Plane().GetCurrentGuildID(), ElementsAre(1));
    Plane().Release();
    EXPECT_FALSE(Plane().CheckGuildQueryed(1));
    EXPECT_FALSE(Plane().GetGuildMapInfo(1));
}

}  // namespace
