#include <queue>
#include <random>
#include <set>

#include "client/galaxy/territory/TerritoryFixture.h"

using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

using Plane = GalaxyGuildAreaGridPlane;
using Points = std::vector<GridPoint>;

class OutlineTracer : public TerritoryTest {
protected:
    /// The shapes are drawn in blocks of one satellite's square, nine cells a side.
    static constexpr int kBlock = 9;

    static void Hold(const std::vector<GridPoint>& blocks) {
        Plane().ClearData();
        for (const GridPoint block : blocks) {
            const int64_t id = BlockId(block);
            Plane().AddGrid(id, Holder(kSatellite, 1, 50, block.x * kBlock, (block.y + 1) * kBlock));
        }
    }
    static int64_t BlockId(GridPoint block) { return -100 - block.x * 10 - block.y; }
    static Points Trace(const std::vector<GridPoint>& blocks, GridPoint start, bool outside) {
        Plane::GridIdSet held;
        for (const GridPoint block : blocks) held.insert(BlockId(block));
        return Plane().GenerateOutlinePointListByPlane({start.x * kBlock, start.y * kBlock}, held, outside);
    }
    /// Block corners in map units.
    static Points Scaled(Points points) {
        for (GridPoint& point : points) point = {point.x * kBlock, point.y * kBlock};
        return points;
    }
};

TEST_F(OutlineTracer, TracesTheCornersOfSmallShapes) {
    struct Case {
        std::vector<GridPoint> blocks;
        GridPoint start;
        bool outside;
        Points corners;
    };
    const std::vector<GridPoint> square{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const std::vector<GridPoint> diagonal{{0, 0}, {1, 1}};
    const std::vector<GridPoint> ell{{0, 0}, {1, 0}, {0, 1}};
    std::vector<GridPoint> ring;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (i != 1 || j != 1) ring.push_back({i, j});
        }
    }
    const Case cases[] = {
        {square, {0, 20}, true, {{20, 20}, {20, 0}, {0, 0}, {0, 20}}},
        {square, {10, 20}, true, {}},
        {square, {10, 10}, true, {}},
        {square, {10, 10}, false, {}},
        // Cells that meet at a corner get an outline each, and both pass through it.
        {diagonal, {0, 10}, true, {{10, 10}, {10, 0}, {0, 0}, {0, 10}}},
        {diagonal, {10, 20}, true, {{20, 20}, {20, 10}, {10, 10}, {10, 20}}},
        // A concave corner traces the outer outline again.
        {ell, {10, 10}, false, {{20, 10}, {20, 0}, {0, 0}, {0, 20}, {10, 20}, {10, 10}}},
        {ring, {0, 30}, true, {{30, 30}, {30, 0}, {0, 0}, {0, 30}}},
        // A hole runs counter-clockwise.
        {ring, {10, 20}, false, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}},
    };
    for (const Case& c : cases) {
        Hold(c.blocks);
        EXPECT_EQ(Trace(c.blocks, c.start, c.outside), Scaled(c.corners))
            << "from " << c.start.x << "," << c.start.y << (c.outside ? " outside" : " inside");
    }
}

// A piece that bends round and touches itself at a corner passes that corner twice; begun there, a trace goes all the
// way round, as it does from any other corner.
TEST_F(OutlineTracer, APieceThatTouchesItselfAtACornerIsTracedWhole) {
    const std::vector<GridPoint> hook{{1, 1}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}};
    Hold(hook);
    const Points fromCorner = Trace(hook, {0, 40}, true);
    const Points fromTouch = Trace(hook, {20, 20}, true);
    ASSERT_EQ(fromCorner.size(), 10u);
    EXPECT_EQ(std::set(fromTouch.begin(), fromTouch.end()), std::set(fromCorner.begin(), fromCorner.end()));
    EXPECT_EQ(fromTouch.size(), fromCorner.size());
}

TEST_F(OutlineTracer, StartPointsOfALoneSquareAreItsFourCorners) {
    Plane().AddGrid(-7, Holder(kSatellite, 1, 50, 0, 9));
    EXPECT_THAT(Plane().GenerateStartScanePoint(-7, {-7}, true),
                ElementsAreArray(Points{{0, 0}, {0, 90}, {90, 0}, {90, 90}}));
    EXPECT_THAT(Plane().GenerateStartScanePoint(-7, {-7}, false), IsEmpty());
    EXPECT_THAT(Plane().GenerateStartScanePoint(-99, {-7}, true), IsEmpty());
}

TEST_F(OutlineTracer, AnOutlineOnThePlanesEdgeCloses) {
    Plane().AddGrid(-7, Holder(kSatellite, 1, 50, -4, 5));
    EXPECT_EQ(Plane().GenerateOutlinePointListByPlane({0, 50}, {-7}, true),
              (Points{{50, 50}, {50, 0}, {0, 0}, {0, 50}}));
}

/// What a plain flood fill finds in a window of cells: pieces of held cells that share edges, holes of free cells
/// that meet at least at a corner and are closed in, and the edges between held and free cells.
struct FloodFill {
    static constexpr int kSize = 60;
    std::vector<std::vector<bool>> held = std::vector<std::vector<bool>>(kSize, std::vector<bool>(kSize));
    int pieces = 0;
    int holes = 0;
    int heldCells = 0;
    int edges = 0;

    bool Held(int i, int j) const { return i >= 0 && j >= 0 && i < kSize && j < kSize && held[i][j]; }

    void Count() {
        std::vector<std::vector<int>> seen(kSize, std::vector<int>(kSize, 0));
        for (int i = 0; i < kSize; ++i) {
            for (int j = 0; j < kSize; ++j) {
                heldCells += held[i][j] ? 1 : 0;
                edges += (Held(i, j) != Held(i + 1, j)) + (Held(i, j) != Held(i, j + 1));
                if (i == 0) edges += Held(i, j);
                if (j == 0) edges += Held(i, j);
                if (seen[i][j]) continue;
                const bool open = Fill(seen, i, j);
                if (held[i][j])
                    ++pieces;
                else if (!open)
                    ++holes;
            }
        }
    }

    /// Marks the piece or gap of the cell; true for a gap that reaches the window's edge.
    bool Fill(std::vector<std::vector<int>>& seen, int i0, int j0) const {
        const bool kind = held[i0][j0];
        bool open = false;
        std::queue<std::pair<int, int>> next;
        next.emplace(i0, j0);
        seen[i0][j0] = 1;
        while (!next.empty()) {
            const auto [i, j] = next.front();
            next.pop();
            for (int di = -1; di <= 1; ++di) {
                for (int dj = -1; dj <= 1; ++dj) {
                    if (kind && di != 0 && dj != 0) continue;  // held cells join by edges only
                    const int a = i + di, b = j + dj;
                    if (a < 0 || b < 0 || a >= kSize || b >= kSize) {
                        open = true;
                        continue;
                    }
                    if (seen[a][b] || held[a][b] != kind) continue;
                    seen[a][b] = 1;
                    next.emplace(a, b);
                }
            }
        }
        return open;
    }
};

long TwiceSignedArea(const Points& loop) {
    long area = 0;
    for (size_t k = 0; k < loop.size(); ++k) {
        const GridPoint a = loop[k];
        const GridPoint b = loop[(k + 1) % loop.size()];
        area += long{a.x} * b.y - long{b.x} * a.y;
    }
    return area;
}

long Perimeter(const Points& loop) {
    long length = 0;
    for (size_t k = 0; k < loop.size(); ++k) {
        const GridPoint a = loop[k];
        const GridPoint b = loop[(k + 1) % loop.size()];
        EXPECT_TRUE(a.x == b.x || a.y == b.y) << "a slanted side";
        length += std::abs(a.x - b.x) + std::abs(a.y - b.y);
    }
    return length;
}

// Random unions of squares of several guilds, with the weaker guilds' cells cut away by the stronger: every outline
// that the tracer finds from the squares' start points, told apart by its turning, must account for the pieces, the
// holes, the area and the edges that a flood fill counts.
TEST_F(OutlineTracer, AgreesWithAFloodFillOnRandomTerritories) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Plane().ClearData();
        std::mt19937 dice(seed);
        Plane::GridIdSet ours;
        std::vector<int64_t> ids;
        for (int k = 0; k < 12; ++k) {
            const int64_t id = -1 - k;
            const uint32_t guild = dice() % 3 == 0 ? 2 : 1;
            const uint16_t design = dice() % 2 ? kGuildBase : kSatellite;
            const int left = static_cast<int>(dice() % 50) - 5;
            const int top = static_cast<int>(dice() % 50) + 5;
            Plane().AddGrid(id, Holder(design, guild, 1 + dice() % 100, left, top));
            if (guild == 1) ours.insert(id);
            ids.push_back(id);
        }

        FloodFill fill;
        for (int i = 0; i < FloodFill::kSize; ++i) {
            for (int j = 0; j < FloodFill::kSize; ++j)
                fill.held[i][j] = ours.contains(Plane().GetGridValueOnPlane(i * 10, j * 10));
        }
        fill.Count();

        std::set<std::set<GridPoint>> outer, inner;
        long area = 0, perimeter = 0;
        for (const int64_t id : ours) {
            for (const bool outside : {true, false}) {
                for (const GridPoint start : Plane().GenerateStartScanePoint(id, ours, outside)) {
                    const Points loop = Plane().GenerateOutlinePointListByPlane(start, ours, outside);
                    ASSERT_FALSE(loop.empty()) << "seed " << seed;
                    const std::set<GridPoint> corners(loop.begin(), loop.end());
                    const long twice = TwiceSignedArea(loop);
                    auto& kind = twice < 0 ? outer : inner;
                    if (!kind.insert(corners).second) continue;
                    area -= twice / 2;
                    perimeter += Perimeter(loop);
                }
            }
        }
        EXPECT_EQ(std::ssize(outer), fill.pieces) << "seed " << seed;
        EXPECT_EQ(std::ssize(inner), fill.holes) << "seed " << seed;
        EXPECT_EQ(area, fill.heldCells * 100L) << "seed " << seed;
        EXPECT_EQ(perimeter, fill.edges * 10L) << "seed " << seed;
    }
}

}  // namespace
