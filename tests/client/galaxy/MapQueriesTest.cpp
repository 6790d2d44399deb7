#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "GalaxySceneFixture.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/ui/foundation/PopWindowManager.h"

namespace {

int Apart(const StellarBuilding& a, const StellarBuilding& b) {
    return std::max(std::abs(a.MapX - b.MapX), std::abs(a.MapY - b.MapY));
}

int Apart(const UserMapInfo& view, const StellarBuilding& star) {
    return std::max(std::abs(view.map_x - star.MapX), std::abs(view.map_y - star.MapY));
}

/// The map's stars and the place of the one farthest from the first.
struct TwoStars {
    Shared<StellarBuilding> near, far;
};

TwoStars FarApart(GalaxyMain& galaxy) {
    const Shared<StellarBuildings> stellars =
        SysPlugin::instance->Galaxy->GetStellarObjectsOfMap(galaxy.currViewPos->map_id);
    TwoStars two;
    if (!stellars || stellars->empty()) return two;
    two.near = stellars->begin()->second;
    for (const auto& [key, stellar] : *stellars)
        if (stellar && (!two.far || Apart(*stellar, *two.near) > Apart(*two.far, *two.near))) two.far = stellar;
    return two;
}

/// How many of the map's views stand within the load range of the view.
int ShownInRange(GalaxyMain& galaxy) {
    int shown = 0;
    for (const int64_t key : galaxy.GetMapObjCreater()->GetMapObjectDict().Keys()) {
        const UserMapInfo cell = galaxy.GetMapObjectPoint(key);
        if (galaxy.HasExistMapObject(key) && cell.map_id == galaxy.currViewPos->map_id &&
            galaxy.CheckPosInLoadRange(cell.map_x, cell.map_y))
            ++shown;
    }
    return shown;
}

/// Puts the camera over a cell, as a drag that ends there does: the map finds the new cell at its next look.
void DragTo(GalaxyMain& galaxy, const StellarBuilding& over) {
    const Vec3 rig = galaxy.WorldPointToCameraPos(galaxy.CoordToPos(over.MapID, over.MapX, over.MapY));
    galaxy.galaxyCamera->SetPosition({rig.x, galaxy.galaxyCamera->Position().y, rig.z});
}

// A camera that stops over a far place a moment after the map asked for another shows what lies there: the map asked
// for nothing more, the second place coming too soon after the first, and it stayed empty until the view moved again.
TEST_F(GalaxyScene, AViewThatStopsTwiceInAMomentShowsWhereItStopped) {
    const TwoStars two = FarApart(*galaxy);
    ASSERT_TRUE(two.near && two.far);
    ASSERT_GT(Apart(*two.near, *two.far), 2 * galaxy->GetGenerateMapObjDistance())
        << "the map has no two stars far enough apart";
    DragTo(*galaxy, *two.near);
    driver.WaitFor("the view over the first star", [&] { return Apart(*galaxy->currViewPos, *two.near) < 10; });
    driver.Frames(2);
    DragTo(*galaxy, *two.far);
    driver.Wait(3);
    ASSERT_LT(Apart(*galaxy->currViewPos, *two.far), 10);
    EXPECT_TRUE(galaxy->HasExistMapObject(two.far->ObjID)) << "the star under the view is not shown";
    EXPECT_GT(ShownInRange(*galaxy), 1) << "nothing else around it is shown";
    EXPECT_FALSE(galaxy->HasExistMapObject(two.near->ObjID)) << "the star left behind is still shown";
}

// The fleets around the view stay on the map while the guild's star list, opened over it, asks after a star
// far away: the map took that answer, which brings what lies round the star, for its own.
TEST(MapQueries, TheStarListLeavesTheViewAsItWas) {
    Driver driver;
    const Ref<GalaxyMain> galaxy = ShowCrowdedMap(driver, 1136, 640, 2);
    const TwoStars two = FarApart(*galaxy);
    ASSERT_TRUE(two.near && two.far);
    const auto far = [&] { return Apart(*galaxy->currViewPos, *two.far) > 2 * galaxy->GetGenerateMapObjDistance(); };
    ASSERT_TRUE(far());
    driver.Core("OccupyStellar", {std::to_string(two.far->MapX), std::to_string(two.far->MapY), "1"});
    driver.Wait(2);
    const int fleets = galaxy->GetMarchObjectCount();
    ASSERT_GT(fleets, 10);
    PopWindowManager::instance->ShowStellarListWindow();
    driver.Wait(3);
    EXPECT_EQ(galaxy->GetMarchObjectCount(), fleets) << "fleets around the view went";
}

/// Puts the view over a star of the map and waits for the map to show it.
Shared<StellarBuilding> ViewOverAStar(Driver& driver, GalaxyMain& galaxy) {
    const Shared<StellarBuilding> star = FarApart(galaxy).near;
    if (!star) return star;
    DragTo(galaxy, *star);
    driver.WaitFor("the star under the view", [&] { return galaxy.HasExistMapObject(star->ObjID); });
    driver.Wait(2);
    return star;
}

/// The record of the star that the map drew it from.
Maybe<StellarInfo> Shown(GalaxyMain& galaxy, const StellarBuilding& star) {
    const Maybe<Shared<StellarBuilding>> shown = galaxy.GetStellarBuilding(star.ObjID);
    return shown && *shown ? (*shown)->ServerStellarInfo : std::nullopt;
}

// A star in view that a guild begins to take shows it on the map left alone: the change that the core tells at its
// cell refreshed only the map objects' records, and the star kept its old state until the view moved.
TEST_F(GalaxyScene, AStarInViewShowsItsNewStateWithoutAMove) {
    const Shared<StellarBuilding> star = ViewOverAStar(driver, *galaxy);
    ASSERT_TRUE(star);
    const auto shown = [&] { return Shown(*galaxy, *star) ? Shown(*galaxy, *star)->DataStatus : -1; };
    const auto held = [&] {
        const Maybe<StellarInfo> info = SysPluginGalaxy::GetStellarInfoByKey(star->ObjID);
        return info ? info->DataStatus : -1;
    };
    const int before = shown();
    driver.Core("OccupyStellar", {std::to_string(star->MapX), std::to_string(star->MapY), "1"});
    driver.Wait(3);
    ASSERT_NE(held(), before) << "the core did not change the star";
    EXPECT_TRUE(galaxy->HasExistMapObject(star->ObjID)) << "the star went from the map";
    EXPECT_EQ(shown(), held()) << "the map still shows the star as it was";
    // The occupation's time runs out, and the star shows itself taken.
    const int taking = held();
    driver.Play("wait 2h\n wait 3");
    ASSERT_NE(held(), taking) << "the occupation did not end";
    EXPECT_EQ(shown(), held()) << "the map still shows the star being taken";
}

// A star in view whose state's time runs out shows its next state on the map left alone: the map asks for its view
// then, and took the answer, for the cell of the last one, for a repeat and dropped it.
TEST_F(GalaxyScene, AStarInViewShowsItsNextStateWhenItsTimeRunsOut) {
    const Shared<StellarBuilding> star = ViewOverAStar(driver, *galaxy);
    ASSERT_TRUE(star);
    const auto shown = [&] {
        return Shown(*galaxy, *star) ? static_cast<int>(Shown(*galaxy, *star)->TableStatus) : -1;
    };
    const Maybe<StellarInfo> before = SysPluginGalaxy::GetStellarInfoByKey(star->ObjID);
    ASSERT_TRUE(before && before->NextStateStartTime > SysPlugin::GetServerTime()) << "the star's state has no end";
    ASSERT_EQ(shown(), static_cast<int>(before->TableStatus));
    driver.Play("wait " + std::to_string(before->NextStateStartTime - SysPlugin::GetServerTime() + 2) + "\n wait 3");
    const Maybe<StellarInfo> after = SysPluginGalaxy::GetStellarInfoByKey(star->ObjID);
    ASSERT_TRUE(after && after->TableStatus != before->TableStatus) << "the star's state did not change";
    EXPECT_EQ(shown(), static_cast<int>(after->TableStatus)) << "the map still shows the star's old state";
}

}  // namespace
