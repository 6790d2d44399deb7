#include <gmock/gmock.h>

#include "client/galaxy/GalaxyMain.h"
#include "client/hud/FeatureCalls.h"
#include "client/ui/foundation/text/Format.h"
#include "driver/Driver.h"

namespace {

constexpr int kOutpostX = 262, kOutpostY = 312;
constexpr TextId kNothingLoadedThere{210900093};

/// Follows the campaign tip to the map and puts the view on a place beside its outpost where the map makes nothing.
UserMapInfo ViewAnEmptyPlaceBesideTheOutpost(Driver& driver) {
    driver.Play(
        "until HeliumPlant\n tap Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 3\n tap Mode_Galaxy/PVE\n"
        " wait 2\n expect LocationSearch \"*X:262*Y:312*\"");
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    const int map = galaxy->currViewPos->map_id;
    UserMapInfo empty;
    for (int x = kOutpostX + 1; x < kOutpostX + 20 && empty.map_id == 0; ++x)
        if (!galaxy->HasExistMapObject(map, x, kOutpostY)) empty = UserMapInfo(map, x, kOutpostY);
    if (empty.map_id == 0) return empty;
    galaxy->ChangeView(empty, false);
    driver.Wait(1);
    return empty;
}

// The campaign tip's way to its outpost's menu, asked for a place in view where the map makes nothing, waits for it a
// few seconds and then tells the player so, where it did nothing.
TEST(CampaignTip, SaysSoWhenNothingComesWhereItLeads) {
    Driver driver;
    const UserMapInfo empty = ViewAnEmptyPlaceBesideTheOutpost(driver);
    ASSERT_NE(empty.map_id, 0);
    FeatureCalls::Hooks().showGalaxyObjectMenu(empty);
    driver.Play("wait 1\n absent \"" + Format::GetTextData(kNothingLoadedThere) + "\" 0\n wait 2.5\n expect \"" +
                Format::GetTextData(kNothingLoadedThere) + "\"");
}

// The same way, asked just as a sign-in again brings the map up afresh, still ends on the menu or says that nothing is
// there: the fresh start stopped every task of the map, the wait for the menu with it, and the tap came to nothing.
TEST(CampaignTip, ASignInAgainLeavesItsWayToFinish) {
    Driver driver;
    const UserMapInfo empty = ViewAnEmptyPlaceBesideTheOutpost(driver);
    ASSERT_NE(empty.map_id, 0);
    FeatureCalls::Hooks().showGalaxyObjectMenu(empty);
    driver.Frames(2);
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    galaxy->KeepViewAsStartPosition();
    galaxy->RefreshScene();
    driver.Play("wait 3.5\n expect \"" + Format::GetTextData(kNothingLoadedThere) + "\"");
}

}  // namespace
