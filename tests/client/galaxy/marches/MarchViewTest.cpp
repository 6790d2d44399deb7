/*
 * Sends marches and staged fights through the core and checks how the galaxy map shows them. Send
 * gives the core a command and waits until the creator has made a view for the troop, which the
 * tests then follow through its flight, camp and zoom levels. The march is known from two sides:
 * OwnTroop reads the core's present record, while the view holds the record it was last given. The
 * tests let time pass through the driver and compare positions with those that the map computes
 * from cells.
 */
#include <gmock/gmock.h>

#include <string>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "client/galaxy/battle/GalaxyGameEffectUnit.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/marches/GalaxyMarchLineController.h"
#include "client/galaxy/marches/GalaxyShipUnitController.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"

namespace {

/// The player's marches on the galaxy map, entered from the HUD.
class MarchView : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Core("NeighbourLife", {"0"});
        driver.Tap("Bottom/Galaxy/Btn");
        driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->currViewPos; });
        driver.Wait(2);
        galaxy = GalaxyMain::instance;
        creator = galaxy->GetMapObjCreater();
    }

    // Searches again on each call, so it follows the troop's present state, whereas a record kept
    // from earlier stays as it was. The result is empty when the player has no troop out.
    static Maybe<MarchObjectData> OwnTroop() {
        for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
            if (march && march->obj_type == ObjectType::TROOP && march->owner_id == SysPluginPlayer::GetUserID()) {
                return march;
            }
        }
        return {};
    }

    /// Sends a troop and waits for its view.
    Ref<GalaxyMarchController> Send(int state, int dx, int dy) {
        driver.Core("March", {std::to_string(state), std::to_string(dx), std::to_string(dy)});
        // The core can know the march some time before the map has a view for it, so both are
        // awaited. The first test keeps the second from dereferencing an empty result.
        driver.WaitFor("the march's view", [&] { return OwnTroop() && creator->HasMarchObject(OwnTroop()->ID); });
        return creator->GetMarchObject(OwnTroop()->ID);
    }

    // The world position of the cell the march is heading for, not of where the fleet is now.
    Vec3 Destination(const MarchObjectData& march) const {
        return galaxy->CoordToPos(march.to_map_id, march.to_x, march.to_y);
    }

    Ref<GalaxyMain> galaxy;
    Ref<GalaxyMapObjectCreater> creator;
};

TEST_F(MarchView, AMarchFadesItsLineInFliesAlongItAndStandsAtItsDestinationOnTime) {
    const Ref<GalaxyMarchController> view = Send(FreeGoState::IN_CAMP, 4, 3);
    const MarchObjectData march = view->GetMarchObjectData();
    const Ref<GalaxyMarchLineController> line = view->GetMarchLineCtrl();
    EXPECT_TRUE(line->IsLineEnabled());
    EXPECT_EQ(line->UsingNodeCount(), 2);
    // Going through int32_t keeps an arrival before the start negative, even if the times are
    // unsigned, so the check below would fail instead of passing on a huge number.
    const float total = static_cast<float>(static_cast<int32_t>(march.arrive_move_time - march.start_move_time));
    ASSERT_GT(total, 2);
    EXPECT_NEAR(view->GetTotalTime(), total, 0.01);

    const float startDistance = Vec3::Distance(view->GetMarchPosition(), Destination(march));
    driver.Wait(total / 2);
    const float halfway = Vec3::Distance(view->GetMarchPosition(), Destination(march));
    // Half the time should leave about half the distance. The band from a quarter to three
    // quarters allows for the time spent before the first reading and for uneven speed.
    EXPECT_LT(halfway, startDistance * 0.75f);
    EXPECT_GT(halfway, startDistance * 0.25f);
    EXPECT_GT(view->GetFormationCtrl()->GetUnitCount(), 0) << "the own march is drawn in full at zoom 1";

    // The other half of the flight and three seconds more, so that the core and the view have both
    // settled on the arrival.
    driver.Wait(total / 2 + 3);
    EXPECT_LT(Vec3::Distance(view->GetMarchPosition(), Destination(march)), 0.5f);
    EXPECT_EQ(OwnTroop()->free_go_state, FreeGoState::IN_CAMP);
    EXPECT_FALSE(line->IsLineEnabled()) << "a camp has no line";
    // The ships settle on their slots round the fleet's centre.
    driver.Wait(5);
    for (const Ref<GalaxyShipUnitController>& ship : view->GetFormationCtrl()->GetUnitList()) {
        // The ships stand in slots around the centre, so each is only required to be near it.
        EXPECT_LT(Vec3::Distance(ship->GetNode()->Position(), view->GetMarchPositionAddOffset()), 12.0f);
    }
}

TEST_F(MarchView, ACampedFleetIsNotPosedUntilItsNodeMovesOrItsRecordMovesIt) {
    const Ref<GalaxyMarchController> view = Send(FreeGoState::IN_CAMP, 4, 3);
    const MarchObjectData march = view->GetMarchObjectData();
    // Waits out the whole flight, with three seconds to spare.
    driver.Wait(static_cast<float>(static_cast<int32_t>(march.arrive_move_time - march.start_move_time)) + 3);
    ASSERT_EQ(OwnTroop()->free_go_state, FreeGoState::IN_CAMP);
    // Both timers must have run out. A fleet still flying or gliding is posed as it goes, which
    // would overwrite the centre that is moved by hand below.
    ASSERT_LE(view->GetRemainTime(), 0);
    ASSERT_LE(view->GetSmoothTimer(), 0);
    const Ref<Node> centre = view->GetMarchCenterTarget();
    const Vec3 camp = centre->Position();
    const Vec3 formation = view->GetFormationCtrl()->GetNode()->Position();

    // Its centre, put aside by hand, stays there: nothing poses the fleet while it stands.
    centre->SetPosition(camp + Vec3(3, 0, 3));
    driver.Frames(3);
    EXPECT_EQ(centre->Position(), camp + Vec3(3, 0, 3)) << "the camped fleet was posed";

    // Its node moved, it is posed where it belongs again.
    view->GetNode()->SetPosition(view->GetNode()->Position() + Vec3{5, 0, 0});
    driver.Frames(1);
    // The centre returns to the camp itself and not to 5 units beside it: its place comes from the
    // march's record, and the node's move merely sets off the posing.
    EXPECT_EQ(centre->Position(), camp);
    EXPECT_EQ(view->GetFormationCtrl()->GetNode()->Position(), formation);

    // A record that puts the camp elsewhere has it glide there.
    MarchObjectData moved = OwnTroop().Or(march);
    moved.pos_x += 2;
    // The changed record goes straight to the view while the core's own record stays as it is, so
    // the glide comes from this call.
    view->Set(moved, 0, 0, false);
    const Vec3 there = galaxy->CoordToPos(moved.map_id, moved.pos_x, moved.pos_y);
    ASSERT_GT(view->GetSmoothTimer(), 0);
    // The view's own timer says how long the glide still takes; one more second lets it come to
    // rest.
    driver.Wait(view->GetSmoothTimer() + 1);
    EXPECT_LT(Vec3::Distance(centre->Position(), there), 0.01f);
    EXPECT_LT(Vec3::Distance(view->GetFormationCtrl()->GetNode()->Position(), view->GetMarchPositionAddOffset()),
              0.01f);
}

TEST_F(MarchView, ZoomedOutTheFleetIsOneModelAndZoomedInItsShipsAgain) {
    const Ref<GalaxyMarchController> view = Send(FreeGoState::IN_CAMP, 4, 3);
    driver.Wait(1);
    ASSERT_GT(view->GetFormationCtrl()->GetUnitCount(), 0);
    // No frame is run between this call and the checks, so the change from ships to a single model
    // has to be complete when SetMarchLod returns. The same holds for the way back.
    view->SetMarchLod(2);
    ASSERT_TRUE(view->GetSimpleFormationObj());
    EXPECT_EQ(view->GetSimpleFormationObj()->Name(), "map_troop_PlayerArmy(Clone)");
    EXPECT_TRUE(view->GetFormationCtrl()->IsFormationClear());
    view->SetMarchLod(1);
    EXPECT_FALSE(view->GetSimpleFormationObj());
    EXPECT_GT(view->GetFormationCtrl()->GetUnitCount(), 0);
}

// Ten fights in view send ten reports a second; each shows the numbers of its own fighters, once.
TEST_F(MarchView, EachFightsReportShowsTheNumbersOfItsOwnFightersOnly) {
    galaxy->SetCamToZoomLevel(1);
    driver.Wait(2);
    driver.Core("Fights", {"3", "0", "-3"});
    GalaxyBattleManager& manager = GalaxyBattleManager::Instance();
    // Counts the objects with a report that are still fighting. Three fights with two sides each
    // make 6.
    const auto fighters = [&] {
        int count = 0;
        for (const auto& [id, entry] : manager.GetGalaxyBattleReportDataMap()) count += manager.IsAtk(id) ? 1 : 0;
        return count;
    };
    const auto numbers = [&] {
        // The panel can also hold switched-off nodes and other kinds of hints, so both the active
        // flag and the name are tested.
        const std::vector<Ref<Node>> shown = galaxy->BattleInfoPanelObj()->Children();
        return std::ranges::count_if(
            shown, [](const Ref<Node>& node) { return node->IsActive() && node->Name() == "NormalDamageInfo(Clone)"; });
    };
    driver.WaitFor("three fights with numbers", [&] { return fighters() >= 6 && numbers() > 0; }, 30);
    // A number lives for 1.2 s, and up to half a second more when it waits for its shield's; a fighter is reported
    // once a second, so it never has more than two at a time.
    long most = 0;
    // Sixty steps of 0.05 s watch for 3 s. A number that lives for 1.2 s spans some 24 of them, so
    // a peak is not missed between two looks.
    for (int step = 0; step < 60; ++step) {
        driver.Wait(0.05);
        most = std::max(most, static_cast<long>(numbers()));
    }
    EXPECT_GT(most, 0);
    // Six fighters allow 12 numbers at once. Numbers repeated by views that do not belong to the
    // fight could push the peak above that.
    EXPECT_LE(most, 2 * fighters());
}

TEST_F(MarchView, AStopThatCannotBeSentSaysSoAndLeavesTheFleetFlying) {
    const Ref<GalaxyMarchController> view = Send(FreeGoState::IN_CAMP, 4, 3);
    const MarchObjectData march = view->GetMarchObjectData();
    driver.Wait(1);
    // Created before the connection goes, so that it is in place when the player is told.
    const ToldLost told;
    driver.Core("DropConnection");
    galaxy->OnClickTroopInfoCampBtn(view);
    EXPECT_EQ(told.Count(), 1);
    // The view keeps its old destination, which shows that the stop is not applied to its record
    // when it could not be sent.
    EXPECT_EQ(view->GetMarchObjectData().to_x, march.to_x);
    EXPECT_EQ(view->GetMarchObjectData().to_y, march.to_y);
}

}  // namespace
