/*
 * These tests follow guild territory from server answers to the outlines that
 * GalaxyGuildAreaManager keeps. SetUp looks at the player's home, which brings the guild's citadel
 * into view; most tests then build a satellite beside it and watch its states. While under
 * construction a building has a dotted square and stays off the plane, and once finished it
 * becomes a grid that joins the guild's outline. Requests are answered over later steps, so each
 * one is followed by Step, StepUntil or Answer before its result is read.
 */
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/galaxy/territory/TerritoryFixture.h"
#include "platform/scene/Node.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

using Galaxy = SysPluginGalaxy;

class TerritoryManager : public TerritoryTest {
protected:
    // The manager is set up before the query, because the citadel that the tests start from must
    // end up in its kept records.
    void SetUp() override {
        TerritoryTest::SetUp();
        Offline("NeighbourLife", 0);
        Manager().SetUp();
        Manager().BackupGuildID();
        LookAtHome();
    }
    // The manager is released before the fixture clears the plane.
    void TearDown() override {
        Manager().Release();
        TerritoryTest::TearDown();
    }

    static GalaxyGuildAreaManager& Manager() { return GalaxyGuildAreaManager::Instance(); }
    static uint32_t OwnGuild() { return SysPluginGuild::GetSelfGuildData()->guild_id; }
    // Asks for the objects round the player's own position, then steps so that the answer is
    // handled before a test reads any records.
    static void LookAtHome() {
        const UserMapInfo home = *Galaxy::GetUserMapInfo();
        Galaxy::ReqQueryObjInfo(home.map_id, home.map_x, home.map_y, 0);
        Step(2);
    }
    /// The player's guild's citadel, which the guild had before the player joined.
    static GuildBuildingObjInfo Citadel() {
        // Skips empty records and returns a copy, so the citadel's numbers stay fixed while a test
        // builds or destroys things. Throws if none is found.
        for (const auto& [id, record] : Manager().KeptRecords()) {
            if (record && record->GuildId == OwnGuild() && record->DataId == kGuildBase) return *record;
        }
        throw std::runtime_error("the guild has no citadel in view");
    }
    /// Asks for a satellite whose square adjoins the left edge of the citadel's; gives its key.
    static int64_t BuildSatelliteBeside(const GuildBuildingObjInfo& citadel) {
        // `scope` is the left and top edge of the satellite's 90-unit square and `cell` is its
        // centre. With the citadel's ScopeX at 1000 and MapY at 2000, scope is 910,2045 and cell
        // is 955,2000, so the right edge lands on 1000 and the two squares share an edge.
        const GridPoint scope{citadel.ScopeX - 90, citadel.MapY + 45};
        const GridPoint cell{scope.x + 45, scope.y - 45};
        Manager().CreateGuildBuilding(kSatellite, cell, scope);
        Step(2);
        const UserMapInfo home = *Galaxy::GetUserMapInfo();
        // The key is built from the middle of the cell, not from the requested point: 955 stays
        // 955 and 2000 becomes 2005. Without this rounding the returned key would not match the
        // building's.
        return Galaxy::MakeStaticMapObjId(home.map_id, static_cast<int16_t>(cell.x / 10 * 10 + 5),
                                          static_cast<int16_t>(cell.y / 10 * 10 + 5));
    }
    static std::vector<std::vector<int64_t>> OwnPieces() {
        std::vector<std::vector<int64_t>> pieces;
        // Lists the grid ids of each connected piece, so one entry means the territory hangs
        // together. `at` throws if the guild has no territory.
        for (const auto& piece : Manager().Territories().at(OwnGuild()).m_MainLists) pieces.push_back(piece.m_grids);
        return pieces;
    }
};

TEST_F(TerritoryManager, AMapQueryOutlinesTheGuildsTerritory) {
    const GuildBuildingObjInfo citadel = Citadel();
    const int64_t key = Galaxy::MakeStaticMapObjId(Galaxy::GetUserMapInfo()->map_id, citadel.MapX, citadel.MapY);
    EXPECT_TRUE(Plane().ContainsGrid(key));
    // One piece made of one grid: the citadel alone.
    EXPECT_THAT(OwnPieces(), ElementsAre(ElementsAre(key)));
    EXPECT_EQ(Manager().CheckPositionInGuildTerritory(citadel.MapX, citadel.MapY, true), OwnGuild());
    EXPECT_EQ(Manager().FindGridGuildID(key), OwnGuild());
    // Five units left of the square is the neighbouring cell, which no guild holds, and that reads
    // as 0.
    EXPECT_EQ(Manager().CheckPositionInGuildTerritory(citadel.ScopeX - 5, citadel.MapY, false), 0u);
    // A point on the square's left edge also reports the cell beyond it.
    EXPECT_THAT(Manager().DoubleCheckCheckPositionInGuildTerritory(citadel.ScopeX, citadel.MapY),
                ElementsAre(0u, OwnGuild()));
    // The guild's colour arrives with its map info, and the outline takes it.
    StepUntil([] { return Plane().GetGuildIconValue(OwnGuild()) >= 0; });
    // The guild has a single piece, as checked above, so the front one stands for the whole
    // territory.
    EXPECT_EQ(Manager().Territories().at(OwnGuild()).m_MainLists.front().m_Color,
              GalaxyGuildAreaLogicGridList::GenterateColorByIconID(
                  static_cast<uint32_t>(Plane().GetGuildIconValue(OwnGuild()))));
}

TEST_F(TerritoryManager, ASatelliteIsDottedWhileBuiltAndThenJoinsTheOutline) {
    const GuildBuildingObjInfo citadel = Citadel();
    std::vector<int64_t> created;
    const Action<int64_t, int64_t> listen =
        Action<int64_t, int64_t>::Ownerless([&created](int64_t id, int64_t) { created.push_back(id); });
    Manager().OnRecvGuildBuildingCreateEvent += listen;
    const int64_t key = BuildSatelliteBeside(citadel);
    // The listener refers to the local `created`. It is removed before the ASSERT below, which may
    // leave the test early and would otherwise strand it.
    Manager().OnRecvGuildBuildingCreateEvent -= listen;
    // Prints the toasts on failure, since a refused build may have given its reason there.
    ASSERT_THAT(created, ElementsAre(key)) << testing::PrintToString(toasts);
    uint32_t builder = 0;
    EXPECT_TRUE(Manager().CheckBuildingUnderConstruction(key, builder));
    EXPECT_EQ(builder, OwnGuild());
    EXPECT_TRUE(Manager().HasDottedOutline(key));
    // An unfinished building holds no cells yet; it is found only through the manager's
    // construction list.
    EXPECT_FALSE(Plane().ContainsGrid(key));
    EXPECT_TRUE(Manager().FindUnderConstructionGrid(key));

    // Carries the game past the end of the construction, and the steps that follow let the
    // finished building be handled.
    Skip(601);
    Step(2);
    EXPECT_FALSE(Manager().HasDottedOutline(key));
    EXPECT_TRUE(Plane().ContainsGrid(key));
    ASSERT_THAT(OwnPieces(), SizeIs(1));
    // Still one piece but now of two grids, because the satellite's square shares an edge with the
    // citadel's.
    EXPECT_THAT(OwnPieces().front(), SizeIs(2));
    // Fifty units left of the citadel is inside the satellite's 90-unit square, so territory that
    // was free before now belongs to the guild.
    EXPECT_EQ(Manager().CheckPositionInGuildTerritory(citadel.ScopeX - 50, citadel.MapY, false), OwnGuild());
}

TEST_F(TerritoryManager, ABuildingTornDownWhileBuiltLosesItsDottedSquare) {
    const int64_t key = BuildSatelliteBeside(Citadel());
    // Without this the check for a missing outline at the end would pass even if none had ever
    // been drawn.
    ASSERT_TRUE(Manager().HasDottedOutline(key));
    // DestroyGuildBuilding takes a position, so the key is turned back into one.
    const UserMapInfo at = Galaxy::GetStaticMapObjPos(key);
    std::vector<int64_t> destroyed;
    const Action<int64_t> listen = Action<int64_t>::Ownerless([&destroyed](int64_t id) { destroyed.push_back(id); });
    Manager().OnRecvDestroyGuildBuildingEvent += listen;
    Manager().DestroyGuildBuilding(at.map_x, at.map_y);
    Step(2);
    // Unsubscribed while the captured vector is still alive.
    Manager().OnRecvDestroyGuildBuildingEvent -= listen;
    EXPECT_THAT(destroyed, ElementsAre(key));
    EXPECT_FALSE(Manager().HasDottedOutline(key));
    uint32_t builder = 0;
    // The construction record has to go along with the square, or the building would still count
    // as under way.
    EXPECT_FALSE(Manager().CheckBuildingUnderConstruction(key, builder));
}

TEST_F(TerritoryManager, ADottedSquareShowsOnlyAtTheClosestZoom) {
    const int64_t key = BuildSatelliteBeside(Citadel());
    ASSERT_TRUE(Manager().HasDottedOutline(key));
    // Without a galaxy scene the square stands at the world's root.
    const Ref<Node> square = Node::FindInWorld("ObjectOverlapUnit(Clone)");
    // The node is held from here on, so hiding and showing are checked on the same square and not
    // on a new one. A missing node stops the test before it is dereferenced.
    ASSERT_TRUE(square);
    EXPECT_TRUE(square->IsActiveInHierarchy());
    // Level 1 is the closest zoom; at level 2 the square is hidden but not destroyed, and going
    // back shows it again.
    Manager().CheckZoomLevel(2);
    EXPECT_FALSE(square->IsActiveInHierarchy());
    Manager().CheckZoomLevel(1);
    EXPECT_TRUE(square->IsActiveInHierarchy());
}

TEST_F(TerritoryManager, PermissionIsLostWithTheGuild) {
    // Starts at -1 so that the 0 expected below proves the check writes the code on success too.
    TextId refusal = -1;
    EXPECT_TRUE(Manager().CheckGuildPermission(refusal));
    EXPECT_EQ(refusal, 0);
    // Waits for the reply to the request, since permission can be judged anew only once the player
    // has left the guild. Stops here if quitting fails, as the remaining checks would mean
    // nothing.
    ASSERT_EQ(Answer([](auto answer) { return SysPluginGuild::GuildQuit(answer); }), kResultSuccess);
    EXPECT_FALSE(Manager().CheckGuildPermission(refusal));
    EXPECT_EQ(refusal, GalaxyGuildAreaManager::ERR_CODE_NOT_IN_GUILD);
}

}  // namespace
