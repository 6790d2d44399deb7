#include <gmock/gmock.h>

#include <algorithm>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"

namespace {

// Each kind of the audit finds a world that its rules never make, and says so in the log, which fails a journey at
// the step that broke it. The upsets stand in for the faults.
class WorldAddsUp : public WindowTest {
protected:
    static bool MarchesOut() {
        return std::ranges::any_of(SysPluginGalaxy::GetMarchObjectDataList(), [](const Maybe<MarchObjectData>& march) {
            return march && march->obj_type == ObjectType::TROOP && march->owner_id == SysPluginPlayer::GetUserID();
        });
    }

    void SetUp() override {
        WindowTest::SetUp();
        driver.Core("NeighbourLife", {"0"});
        driver.Allow("The world does not add up");
    }
};

TEST_F(WorldAddsUp, AFleetOutOnTheMapIsNotAlsoAtHome) {
    driver.Core("Audit", {"places"});
    // The rival's fleet sets out against our base, and is shrunk to a level's fleet smaller than the one that is out.
    driver.Core("NeighbourMarch", {"1", "16", "0", "0"});
    driver.Wait(1);
    driver.Core("Upset", {"places"});
    driver.Logged("ships at home and", 3);
}

TEST_F(WorldAddsUp, AFleetThatAFightCutDownStaysSoUntilItIsRebuilt) {
    driver.Core("Audit", {"losses"});
    driver.Core("GiveShips", {"2001", "200"});
    driver.Core("GiveShips", {"1001", "1000"});
    driver.Play(R"(
        tap Bottom/Galaxy/Btn
        until Galaxy_Camera
        wait 3
        tap "Cell 268,300 > GalaxyCollider"
        tap Attack
        tap IconEmpty(Clone)
        tap "Fleet Formation"
        until March
        wait 1
        tap March
        wait 2m
    )");
    driver.Unlogged("does not add up");
    driver.Core("Upset", {"losses"});
    driver.Logged("after a fight left it", 3);
    // A quarter of an hour later the core may have rebuilt it.
    driver.Wait(16 * 60);
    driver.ForgetLogged();
    driver.Wait(5);
    driver.Unlogged("does not add up");
}

TEST_F(WorldAddsUp, TheTroopsHoldNoMoreShipsThanThePlayerHas) {
    driver.Core("Audit", {"ships"});
    driver.Core("Troop", {"50"});
    driver.Wait(2);
    driver.Unlogged("does not add up");
    driver.Core("Upset", {"ships"});
    driver.Logged("the player's troops hold", 3);
}

TEST_F(WorldAddsUp, ThePlayersShipsAreThoseBuiltAndGrantedLessThoseLost) {
    driver.Core("Audit", {"count"});
    driver.Core("GiveShips", {"1001", "30"});
    driver.Core("Troop", {"20"});
    driver.Wait(2);
    driver.Unlogged("does not add up");
    driver.Core("Upset", {"count"});
    driver.Logged("where those built and granted less those lost", 3);
}

TEST_F(WorldAddsUp, WhatThePlayerHoldsGoesOnlyAtAPriceOrInAUse) {
    driver.Core("Audit", {"ledger"});
    driver.Core("SetAmount", {"10", "100"});
    driver.Wait(2);
    driver.Unlogged("does not add up");
    driver.Core("Upset", {"ledger"});
    driver.Logged("1 of 10 went for a reward, which names no price", 3);
}

TEST_F(WorldAddsUp, AMarchsShipsComeHomeOrAreCountedLostInItsReport) {
    driver.Core("Audit", {"marches"});
    driver.Core("GiveShips", {"1001", "300"});
    // A fight with pirates costs ships, which its report counts, and what is left comes home.
    driver.Core("March", {std::to_string(FreeGoState::GO_BARBARIAN), "2", "-3", "150"});
    driver.WaitFor("the march to come home", [] { return !MarchesOut(); }, 600);
    driver.Unlogged("does not add up");
    // A ship that the next march loses on its way home is in no report.
    driver.Core("March", {std::to_string(FreeGoState::GO_BARBARIAN), "2", "-3", "20"});
    driver.Wait(2);
    driver.Core("Upset", {"marches"});
    driver.Logged("the march of troop", 300);
    driver.Logged("set out with 20 ships and brought 19 home", 0);
}

}  // namespace
