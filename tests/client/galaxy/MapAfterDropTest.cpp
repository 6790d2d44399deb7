#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "GalaxySceneFixture.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/startup/system/LinkSystem.h"
#include "platform/scene/Time.h"

namespace {

// A star in view stays on the map through a dropped connection and the sign-in after it, but for a moment: the
// sign-in cleared the stars and the answer that brings them again was taken for one already shown.
TEST_F(GalaxyScene, AStarInViewIsBackAMomentAfterADroppedConnection) {
    const int map = galaxy->currViewPos->map_id;
    const Shared<StellarBuildings> stellars = SysPlugin::instance->Galaxy->GetStellarObjectsOfMap(map);
    ASSERT_TRUE(stellars && !stellars->empty());
    const Shared<StellarBuilding>& stellar = stellars->begin()->second;
    galaxy->ChangeView(UserMapInfo(map, stellar->MapX, stellar->MapY), true);
    driver.Wait(3);
    const auto shown = [&] { return galaxy->HasExistMapObject(stellar->ObjID); };
    ASSERT_TRUE(shown());
    driver.Play("core DropConnection");
    double longest = 0, gone = -1;
    for (const double since = Time::Real(); Time::Real() - since < 6;) {
        driver.Frames(1);
        if (!shown() && gone < 0) gone = Time::Real();
        if (shown() && gone >= 0) longest = std::max(longest, Time::Real() - std::exchange(gone, -1));
    }
    EXPECT_LT(gone, 0) << "the star is gone for good";
    EXPECT_LT(longest, 0.5) << "the star was gone for " << longest << " s";
}

// A drag that ends in the frame in which the sign-in after a dropped connection comes leaves the view where it went:
// the sign-in kept the view's cell as the map had read it last, before the drag, and the map opened again there.
TEST_F(GalaxyScene, ADragAsTheSignInComesLeavesTheViewWhereItWent) {
    const UserMapInfo from = *galaxy->currViewPos;
    const UserMapInfo to{from.map_id, from.map_x + 300, from.map_y + 200};
    driver.Frames(1);
    const Vec3 rig = galaxy->WorldPointToCameraPos(galaxy->CoordToPos(to.map_id, to.map_x, to.map_y));
    galaxy->galaxyCamera->SetPosition({rig.x, galaxy->galaxyCamera->Position().y, rig.z});
    LinkSystem::Hooks().signedIn();
    driver.Wait(3);
    EXPECT_LT(std::abs(galaxy->currViewPos->map_x - to.map_x), 10) << "the view went back to " << from.map_x;
    EXPECT_LT(std::abs(galaxy->currViewPos->map_y - to.map_y), 10) << "the view went back to " << from.map_y;
}

}  // namespace
