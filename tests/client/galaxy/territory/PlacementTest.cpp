/*
 * These tests ask DragObjModeManager whether something may be placed at a spot, against barriers,
 * footprints of other objects and guild territory. SetUp starts both managers and queries the map
 * round the player's home, which gives the tests real citadels to measure from. A position check
 * returns true when the spot is clear and otherwise leaves its reason in ErrorCode, so each
 * refusal is judged by both. Some checks take cells and others map units, ten to a cell.
 */
#include "client/content/tables/DataTableLoader.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/galaxy/territory/TerritoryFixture.h"
#include "platform/scene/Node.h"

namespace {

using Galaxy = SysPluginGalaxy;
using Mode = DragObjModeManager::DragObjModeType;

// Refusals are told apart by these text ids, which arrive through ErrorCode, an output argument or
// a return value, depending on the check.
constexpr TextId kNear = 208040026;
constexpr TextId kGuildBuildingNear = 208040027;
constexpr TextId kCannotPlace = 208040028;
constexpr TextId kOtherGuild = 208040029;
constexpr TextId kBaseTooStrong = 199000004;
constexpr int kStarCircle = 401;  // reaches three cells from its centre

class Placement : public TerritoryTest {
protected:
    // Both managers must be running before the query goes out, since CitadelOf searches the
    // records that the area manager keeps. The steps leave time for the answer.
    void SetUp() override {
        TerritoryTest::SetUp();
        Offline("NeighbourLife", 0);
        DataTableLoader::Instance()->LoadSingleDataTable(EnumDataTables::NewGroundSetData, false);
        Drag().SetUp();
        Area().SetUp();
        Area().BackupGuildID();
        const UserMapInfo home = *Galaxy::GetUserMapInfo();
        Galaxy::ReqQueryObjInfo(home.map_id, home.map_x, home.map_y, 0);
        Step(2);
    }
    // Releases in the reverse order of SetUp, with the fixture's own clearing last.
    void TearDown() override {
        Area().Release();
        Drag().Release();
        TerritoryTest::TearDown();
    }

    static DragObjModeManager& Drag() { return DragObjModeManager::Instance(); }
    static GalaxyGuildAreaManager& Area() { return GalaxyGuildAreaManager::Instance(); }
    static int Map() { return Galaxy::GetUserMapInfo()->map_id; }
    // Rounds down to the cell's corner, so 3005 and 3009 both become 3000 and all positions in one
    // cell share a key.
    static int64_t KeyAt(int x, int y) {
        return Galaxy::MakeStaticMapObjId(static_cast<int16_t>(Map()), static_cast<int16_t>(x / 10 * 10),
                                          static_cast<int16_t>(y / 10 * 10));
    }
    // Returns a copy, so the result does not depend on the area manager keeping its record.
    // Throwing fails the test at once instead of letting it measure from an empty record.
    static GuildBuildingObjInfo CitadelOf(uint32_t guild) {
        for (const auto& [id, record] : Area().KeptRecords()) {
            if (record && record->GuildId == guild && record->DataId == kGuildBase) return *record;
        }
        throw std::runtime_error("no citadel of that guild in view");
    }
    static uint32_t OwnGuild() { return SysPluginGuild::GetSelfGuildData()->guild_id; }
    /// The cells of a square round a centre cell that hold the value.
    static int CellsHolding(int64_t value, GridPoint centre, int reach) {
        int count = 0;
        for (int i = centre.x - reach; i <= centre.x + reach; ++i) {
            // The comparison adds 1 for each cell that matches and 0 for the others.
            for (int j = centre.y - reach; j <= centre.y + reach; ++j) count += Drag().GridValue(i, j) == value;
        }
        return count;
    }
};

TEST_F(Placement, BarriersAndTheEdgeOfTheMapRefuse) {
    EXPECT_EQ(Drag().GridValue(480, 480), DragObjModeManager::kBarrier);
    struct Case {
        GridPoint cell;
        int size;
        bool clear;
    };
    // The third case is refused because a ghost of three cells at 0,0 would reach column and row
    // -1. The fourth fits in the last column because it is a single cell.
    for (const Case& c : {Case{{480, 480}, 0, false}, Case{{478, 478}, 1, false}, Case{{0, 0}, 1, false},
                          Case{{1199, 5}, 0, true}, Case{{300, 300}, 1, true}}) {
        EXPECT_EQ(Drag().CheckPosNotInInBarrier(c.cell, c.size), c.clear) << c.cell.x << "," << c.cell.y;
        // The code is compared only after a refusal; a clear answer makes no promise about it
        // here.
        if (!c.clear) EXPECT_EQ(Drag().ErrorCode(), kCannotPlace);
    }
}

// A footprint is freed to its edge, however far it reaches: a star circle's three cells from its centre.
TEST_F(Placement, AFootprintIsFreedWhole) {
    const Ref<Node> view = Node::Create("View");
    const int64_t key = KeyAt(3005, 3005);
    ASSERT_TRUE(Drag().CreateStaticObjectOverlapArea(view, kStarCircle, Map(), {3005, 3005}));
    // This position is in the same cell as the first, so it yields the same key, and a key can
    // have only one footprint.
    EXPECT_FALSE(Drag().CreateStaticObjectOverlapArea(view, kStarCircle, Map(), {3001, 3009}));
    // Three cells each way from the centre make 7 by 7 = 49. The scan reaches five, so a stamp
    // that spilled over the footprint would be counted too.
    EXPECT_EQ(CellsHolding(key, {300, 300}, 5), 49);
    Drag().ClearPlane(key);
    EXPECT_EQ(CellsHolding(key, {300, 300}, 5), 0);
    // ClearPlane frees the cells but keeps the footprint's record, so there is still something to
    // destroy. The second call finds no record and returns false.
    EXPECT_TRUE(Drag().DestroyObjectOverlapArea(key));
    EXPECT_FALSE(Drag().HasFootprint(key));
    EXPECT_FALSE(Drag().DestroyObjectOverlapArea(key));
}

TEST_F(Placement, AGhostIsTooNearByTheSizesOfBothFootprints) {
    const Ref<Node> view = Node::Create("View");
    // These footprints are much smaller than the territory squares of the same designs: one cell
    // for the satellite and three for the guild base.
    ASSERT_TRUE(Drag().CreateStaticObjectOverlapArea(view, kSatellite, Map(), {1000, 1000}));
    ASSERT_TRUE(Drag().CreateStaticObjectOverlapArea(view, kGuildBase, Map(), {3000, 1000}));
    struct Case {
        GridPoint ghost;
        // Cells on each side of the ghost's centre cell, so 0 is one cell wide and 1 is three.
        int size;
        bool near;
    };
    // One cell wide and a ghost of one cell: 10 units on both axes. Three cells and three: 30 + 4 extra + 2 margin.
    for (const Case& c : {Case{{1010, 1010}, 0, true}, Case{{1011, 1000}, 0, false}, Case{{1000, 989}, 0, false},
                          Case{{3036, 1036}, 1, true}, Case{{3037, 1000}, 1, false}}) {
        std::vector<int64_t> hits;
        EXPECT_EQ(Drag().CheckPosCloseToOtherObj(c.ghost, c.size, hits), !c.near) << c.ghost.x << "," << c.ghost.y;
        if (c.near) EXPECT_EQ(Drag().ErrorCode(), kNear);
    }
    std::vector<int64_t> hits;
    // This check takes cells, unlike the one above. The ghost covers columns 300 to 302 and the
    // base 299 to 301, so they overlap and the base's key is reported.
    EXPECT_FALSE(Drag().CheckPosOverlapOtherObj({301, 101}, 1, hits));
    EXPECT_EQ(hits, std::vector<int64_t>{KeyAt(3000, 1000)});
}

TEST_F(Placement, AnotherGuildsTerritoryRefusesAndAMemberWhoseRecordIsLateIsToldWhy) {
    const GuildBuildingObjInfo rival = CitadelOf(2);
    const GuildBuildingObjInfo own = CitadelOf(OwnGuild());
    EXPECT_FALSE(Drag().CheckPosNoOtherGuild({rival.MapX, rival.MapY}, 0));
    EXPECT_EQ(Drag().ErrorCode(), kOtherGuild);
    // The point is 40 units from the citadel's centre, still well inside its 150-unit square, so
    // the guild's own territory does not refuse it.
    EXPECT_TRUE(Drag().CheckPosNoOtherGuild({own.MapX + 40, own.MapY}, 1));

    // Leaves kCannotPlace in ErrorCode on purpose: the teleport check below has to replace it with
    // its own reason, not pass on the old one.
    EXPECT_FALSE(Drag().CheckPosNotInInBarrier({480, 480}, 0));
    Offline("WithholdGuildRecord", 1);
    std::vector<int64_t> hits;
    // The same spot in the player's own territory is refused while the guild record is withheld.
    // EXPECT lets the test run on after a failure, so the record is released again below.
    EXPECT_FALSE(Drag().CheckPositionForMode(Mode::Teleport, {own.MapX + 40, own.MapY}, 1, nullptr, hits));
    EXPECT_EQ(Drag().ErrorCode(), kOtherGuild);
    Offline("WithholdGuildRecord", 0);
}

TEST_F(Placement, GuildBuildingsKeepTheirDistance) {
    const GuildBuildingObjInfo own = CitadelOf(OwnGuild());
    const Ref<Node> ghost = Node::Create("Ghost");
    std::vector<int64_t> hits;
    // Another building 30 units from the citadel is too near, while 45 units is far enough.
    EXPECT_FALSE(Drag().CheckPositionForMode(Mode::GuildBuilding, {own.MapX + 30, own.MapY}, 20101, ghost, hits));
    EXPECT_EQ(Drag().ErrorCode(), kGuildBuildingNear);
    EXPECT_TRUE(Drag().CheckPositionForMode(Mode::GuildBuilding, {own.MapX + 45, own.MapY}, 20101, ghost, hits));
    // A satellite's ghost carries the square of territory it would hold; without one it cannot be placed.
    EXPECT_FALSE(Drag().CheckPositionForMode(Mode::GuildBuilding, {own.MapX + 45, own.MapY}, kSatellite, ghost, hits));
    // Design 20101 has just been accepted at this spot with the same bare ghost, so distance is
    // not what refuses the satellite.
    EXPECT_EQ(Drag().ErrorCode(), kCannotPlace);
}

TEST_F(Placement, TheConfirmButtonNeedsAGhost) {
    TextId refusal = 0;
    // No drag has been started, so there is no ghost, and the reason comes back through the
    // argument.
    EXPECT_FALSE(Drag().CheckCanClickBtn(refusal));
    EXPECT_EQ(refusal, kCannotPlace);
}

TEST_F(Placement, AMixedTeleportChoosesItsPageByItemsLevelAndPlace) {
    const GuildBuildingObjInfo own = CitadelOf(OwnGuild());
    const GridPoint inside{own.MapX, own.MapY};
    // Thirty cells to the left of the citadel's square, against its centre for `inside`.
    const GridPoint outside{own.ScopeX - 300, own.MapY};
    struct Case {
        // The first three are item counts and the last is the level of the player's base.
        int fixed, newPlayer, territory, level;
        GridPoint at;
        Mode page;
    };
    // With no items at all the plain teleport is the fallback. Newcomer items count at level 1 but
    // not at level 9, and inside the territory the territory item wins even when all three are
    // held. Outside, the same item is passed over.
    const Case cases[] = {
        {0, 0, 0, 1, outside, Mode::Teleport}, {0, 2, 0, 1, outside, Mode::TeleportNewB},
        {0, 2, 0, 9, outside, Mode::Teleport}, {1, 1, 1, 1, inside, Mode::TeleportTerritory},
        {1, 0, 1, 1, outside, Mode::Teleport},
    };
    for (const Case& c : cases) {
        // Sets all three amounts on each pass, zeros included, so nothing is left over from the
        // case before.
        Offline("SetAmount", 202, c.fixed, 214, c.newPlayer, 204, c.territory);
        Offline("SetBuilding", 101, c.level);
        EXPECT_EQ(Drag().ChooseMixedTeleport(c.at, 1), c.page)
            << c.fixed << c.newPlayer << c.territory << " " << c.level;
    }
    // A base grown past the newcomers' levels is refused before any rule is asked.
    Offline("SetBuilding", 101, 9);
    EXPECT_EQ(Drag().TeleportCondition(Mode::TeleportNewB, nullptr, 1, 0), kBaseTooStrong);
}

}  // namespace
