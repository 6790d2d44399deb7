/*
 * The tests send fleets over the galaxy map and follow them through gathering, camping, fights,
 * raids, warnings and hunter matches. Offline gives the orders with targets as offsets from the
 * player's base, AwaitState runs the game until the march reaches a state, and the facades then
 * tell what the client would see. A march's record is copied before time moves on, because the
 * fleet may since have changed or gone. Where a callback is a plain function pointer, what it
 * hears is gathered in static variables.
 */
#include "client/core_bridge/facades/fleet/MoveObjInfo.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginEarlyWaring.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/core_bridge/facades/galaxy/SysPluginUSE.h"
#include "client/facades/GalaxyTest.h"
#include "core_api/Activity.h"
#include "core_api/Galaxy.h"
#include "core_api/LiveBattle.h"
#include "core_api/Player.h"

using testing::ElementsAre;

namespace {

using GalaxyMarch = GalaxyTest;

// The whole round is followed: the field is taken, the game restarts in the middle of the
// gathering, and the load must arrive once and be missing from the field by the same amount.
TEST_F(GalaxyMarch, AGatheringMarchBringsItsLoadHomeEvenAcrossARestart) {
    const UserMapInfo field = Near(3, 1);
    const int reserves = Galaxy::GetMapObjectData(field.map_x, field.map_y)->value;
    // Starting from nothing makes the amount held at the end the load itself.
    Offline("SetAmount", ResourceType::HE3, 0);
    Offline("March", FreeGoState::GO_MINING, 3, 1, 20);
    AwaitState(FreeGoState::IN_MINING);
    // Copied now, as the march no longer exists when its id and load are compared at the end.
    const MarchObjectData march = *OwnMarch();
    EXPECT_EQ(Galaxy::GetMapObjectData(field.map_x, field.map_y)->occupant_id, march.ID);
    EXPECT_EQ(march.InStateObjId, Galaxy::MakeStaticMapObjId(1, field.map_x, field.map_y));

    Restart();
    static std::vector<int64_t> removed;
    // Registered after the restart, so it hears the reloaded game, where the march has to be
    // removed exactly once.
    Hub().SequenceRemoveCallback([](int64_t id) { removed.push_back(id); });
    Skip(3600);
    const int load = static_cast<int>(march.gatherLimitTonOri);
    ASSERT_GT(load, 0);
    EXPECT_THAT(removed, ElementsAre(march.ID));
    Offline("RequireAmount", ResourceType::HE3, load);
    EXPECT_EQ(Galaxy::GetMapObjectData(field.map_x, field.map_y)->value, reserves - load);
    EXPECT_EQ(Galaxy::GetMapObjectData(field.map_x, field.map_y)->occupant_id, 0);
}

TEST_F(GalaxyMarch, ARecalledGathererKeepsWhatItHasSoFar) {
    Offline("SetAmount", ResourceType::IRON, 0);
    Offline("March", FreeGoState::GO_MINING, -3, 2);
    AwaitState(FreeGoState::IN_MINING);
    Skip(40);
    // Taken just before the recall: what had been gathered by this moment is what has to be in
    // store after the flight home.
    const MarchObjectData march = *OwnMarch();
    EXPECT_TRUE(Galaxy::FreeGoStatic(march.troop_id, FreeGoState::GO_HOME, 1, 0, 0));
    Step(2);
    AwaitState(FreeGoState::IN_HOME);
    EXPECT_GT(march.gathers, 0u);
    Offline("RequireAmount", ResourceType::IRON, march.gathers);
}

TEST_F(GalaxyMarch, AMarchTakesTheQuotedWayRoundABarrierAndCampsWhenTold) {
    const UserMapInfo from = Near(0, 0);
    const UserMapInfo to = Near(-30, 0);
    constexpr int kStartingBonus = 1;
    int seconds = 0;
    // The quote also fills in the flight's seconds. It is asked before the order, so the march can
    // be held to what the player was shown.
    const PathFindData quote =
        *Galaxy::GetPathFind(1, from.map_x, from.map_y, 1, to.map_x, to.map_y, 100, kStartingBonus, seconds, 0, 0);
    Offline("March", FreeGoState::IN_CAMP, -30, 0);
    // A straight way has two points, its start and its end; a third means that the route bends
    // round something.
    EXPECT_GT(quote.m_PointCount, 2);
    EXPECT_EQ(Galaxy::GetMarchPathPoint(OwnMarch()->ID), quote.m_PointArray);
    EXPECT_EQ(static_cast<int>(OwnMarch()->move_time), seconds);

    Skip(20);
    const MarchObjectData flying = *OwnMarch();
    // A new order in flight replaces the old destination, here with a point half a unit beyond
    // where the fleet is now.
    EXPECT_TRUE(Galaxy::FreeGoStatic(flying.troop_id, FreeGoState::IN_CAMP, 1, flying.pos_x + 0.5f, flying.pos_y));
    Step(2);
    Skip(500);
    EXPECT_EQ(OwnMarch()->free_go_state, FreeGoState::IN_CAMP);
    // Exact comparison works because both sides come from the same float sum.
    EXPECT_EQ(OwnMarch()->pos_x, flying.pos_x + 0.5f);
}

TEST_F(GalaxyMarch, TheCentreOpensToTheGuildThatHoldsAGate) {
    // Asks whether a way leads from a point outside to the centre. The same question is put before
    // and after the gate is taken, so nothing else can explain the change.
    const auto canReachCentre = [] { return Galaxy::CheckGate(1, 2605, 3005, 1, 6000, 5500); };
    EXPECT_FALSE(canReachCentre());
    Offline("OccupyStellar", 6000, 4800, 1);
    // Just over five minutes, after which the gate counts as held.
    Skip(301);
    EXPECT_TRUE(canReachCentre());
    EXPECT_EQ(Galaxy::GetGuildStellarListCount(), 1);
    EXPECT_THAT(toasts, ElementsAre(testing::HasSubstr("first to take it")));
}

TEST_F(GalaxyMarch, AFightIsReportedEverySecondAndPaysItsSpoils) {
    static std::vector<uint32_t> piratesLeft;
    // Constexpr and without captures, so that + turns it into a function pointer that can serve as
    // a template argument below.
    static constexpr auto kRead = [](int id) {
        piratesLeft.push_back(
            core_api::Repo_NewBaseWarBattleReportShipNum(core_api::GamePlayer_GetBaseWarBattleReportNew(id), 1, 0));
    };
    core_api::GamePlayer_RegistResBattleReport(CoreCallback<+kRead>);
    Offline("SetAmount", ResourceType::IRON, 0);
    const int actionPoints = core_api::GamePlayer_GetActionPoint();
    Offline("March", FreeGoState::GO_BARBARIAN, 2, -3);
    // The action points are paid when the order is given, not when the fight begins.
    EXPECT_EQ(core_api::GamePlayer_GetActionPoint(), actionPoints - 10);
    AwaitState(FreeGoState::IN_BARBARIAN);
    // Kept for the end, when the player's march is home and can no longer tell whom it fought.
    const int64_t pirate = OwnMarch()->target_obj_id;
    EXPECT_EQ(Galaxy::GetMarchObjectData(pirate)->free_go_state, FreeGoState::IN_BARBARIAN_ATTACK);
    EXPECT_EQ(Galaxy::GetMarchObjectData(pirate)->target_obj_id, OwnMarch()->ID);

    const uint32_t began = SysPlugin::GetServerTime();
    AwaitState(FreeGoState::GO_HOME);
    // One report for each second of the fight: a fight of 7 seconds leaves 7 entries, the last of
    // them with no pirates left.
    EXPECT_EQ(piratesLeft.size(), SysPlugin::GetServerTime() - began);
    EXPECT_THAT(piratesLeft.size(), testing::AllOf(testing::Ge(3u), testing::Le(30u)));
    EXPECT_EQ(piratesLeft.back(), 0u);
    AwaitState(FreeGoState::IN_HOME);
    EXPECT_FALSE(Galaxy::GetMarchObjectData(pirate));
    Offline("RequireAmount", ResourceType::IRON, 600);
}

TEST_F(GalaxyMarch, ALostFightSendsTheShipsThatFellToTheRepairDocks) {
    ASSERT_FALSE(SysPluginShip::HasShipWaitingForFix()) << "a new player has nothing to repair";
    // Three ships are too few to win, which is what the test needs: a victory might leave nothing
    // to repair.
    Offline("March", FreeGoState::GO_BARBARIAN, 2, -3, 3);
    AwaitState(FreeGoState::IN_BARBARIAN);
    AwaitState(FreeGoState::IN_HOME);
    EXPECT_TRUE(SysPluginShip::HasShipWaitingForFix());
    EXPECT_GT(SysPluginShip::GetShipTonBrokenCount(), 0);
}

TEST_F(GalaxyMarch, RefusedOrdersAreExplainedAndChangeNothing) {
    Offline("March", FreeGoState::IN_CAMP, 0, 3);
    AwaitState(FreeGoState::IN_CAMP);
    const uint8_t troop = OwnMarch()->troop_id;
    // The facade returns true for an order that was sent, even if the game then turns it down; the
    // refusal comes later, as a toast.
    EXPECT_TRUE(Galaxy::FreeGoStatic(troop, FreeGoState::GO_PLAYERHOME, 1, Near(-6, -5).map_x, Near(-6, -5).map_y));
    // Coordinates that no map has: every ordered comparison with NAN is false, and 1e30 is far
    // beyond what an int can hold, so they must be turned down before they are used as a place.
    EXPECT_TRUE(Galaxy::FreeGoStatic(troop, FreeGoState::GO_MINING, 1, NAN, 1e30f));
    EXPECT_TRUE(Galaxy::FreeGoStatic(troop, FreeGoState::IN_CAMP, 2, 100, 100));
    EXPECT_TRUE(Galaxy::FreeGoMoving(troop, FreeGoState::GO_BARBARIAN, 1, 987654));
    Step(2);
    // One toast for each order, in the order they were sent: a friendly base, an impossible place,
    // another map, and an object that does not exist.
    EXPECT_THAT(toasts, ElementsAre("The target is on your side.", "There is no open space there.",
                                    testing::StartsWith("There is no way there."), "The target is no longer there."));
    EXPECT_EQ(OwnMarch()->free_go_state, FreeGoState::IN_CAMP);
}

TEST_F(GalaxyMarch, AWonRaidPlundersAndLeavesTheBaseBurning) {
    Offline("SetAmount", ResourceType::HE3, 0);
    Offline("March", FreeGoState::GO_PLAYERHOME, 8, 0, 200);
    AwaitState(FreeGoState::IN_PLAYERHOME);
    // Read while the fight goes on, since the base is looked up again after the march has ended.
    const int64_t rival = OwnMarch()->target_owner_id;
    EXPECT_TRUE(Galaxy::IsPlayer_Battle(Galaxy::GetMapPlayerDataByID(rival)->home_flag));
    AwaitState(FreeGoState::IN_HOME);
    EXPECT_FALSE(Galaxy::IsPlayer_Battle(Galaxy::GetMapPlayerDataByID(rival)->home_flag));
    EXPECT_TRUE(Galaxy::IsPlayer_Fire(rival));
    // The plunder depends on how the fight went, so a range is required and not a fixed amount.
    Offline("RequireAmount", ResourceType::HE3, 1, 5000);
}

TEST_F(GalaxyMarch, AnIncomingAttackIsAWarningUntilItArrives) {
    Offline("NeighbourMarch", kRival, FreeGoState::GO_PLAYERHOME, 0, 0);
    ASSERT_EQ(SysPluginEarlyWaring::GetEarLyWarningCount(), 1);
    const EarlyWarningInfo warning = *SysPluginEarlyWaring::GetEarlyWarningInfoByIndex(0);
    EXPECT_EQ(warning.EarlyWarningId, 5);

    // The handle carries the fleet's id and is no address to read from. That is why the object can
    // still be asked at the end, when the fleet is gone and the answer is 0.
    const MoveObjInfo fleet(reinterpret_cast<core_api::MoveObjHandle>(warning.moveObjId));
    EXPECT_EQ(fleet.GetMoveObjInfoShipNum(0), warning.ShipNum[0]);
    // Indexes before the first and past the last entry have to give 0.
    EXPECT_EQ(fleet.GetMoveObjInfoShipNum(-1) + fleet.GetMoveObjInfoCaptainLv(99), 0);

    // The warning lasts as long as the flight. When it ends, the fleet is counted as an attacker
    // at the base instead, until it has left.
    Skip(warning.TotalTime);
    EXPECT_EQ(SysPluginEarlyWaring::GetEarLyWarningCount(), 0);
    EXPECT_EQ(Galaxy::GetAttackPlayerByInfoCount(), 1);
    Skip(600);
    EXPECT_EQ(Galaxy::GetAttackPlayerByInfoCount(), 0);
    EXPECT_EQ(fleet.GetMoveObjInfoMovObjId(), 0);
}

TEST_F(GalaxyMarch, NeighboursKeepBusyForHoursAndNoFleetGetsStuck) {
    // Collects the ids of the troops in the part of the map being looked at, so it depends on the
    // LookAt call below.
    const auto troops = [] {
        std::set<int64_t> ids;
        for (const auto& march : Galaxy::GetMarchObjectDataList()) {
            if (march->obj_type == ObjectType::TROOP) ids.insert(march->ID);
        }
        return ids;
    };
    Offline("NeighbourLife", 1);
    LookAt(Near(0, 0));
    EXPECT_GE(troops().size(), 5u);
    Skip(2 * 3600);
    EXPECT_GE(troops().size(), 5u);
    // No new fleets set out from here on. Two hours are enough for the last ones to get home, so
    // an id that remains belongs to a fleet that is stuck.
    Offline("NeighbourLife", 0);
    Skip(2 * 3600);
    EXPECT_THAT(troops(), testing::IsEmpty());
}

TEST_F(GalaxyMarch, MonstersComeWhenTheGaugeIsFullAndThenLeave) {
    static std::vector<int> statuses;
    Hub().USE->USEInfoUpdateNotifyEvent += [](int, int status, int, int) { statuses.push_back(status); };
    Offline("MonsterScore", 100);
    Step(2);
    EXPECT_THAT(statuses, ElementsAre(USEMonsterInfo::USE_COMING));
    const int64_t monster = SysPluginUSE::GetUSEMonsterIDList().at(0);
    // The monster is known to two facades, and both have to give the same number of ships.
    EXPECT_EQ(SysPluginUSE::GetUSEMonsterByID(monster)->nCurNum, Galaxy::GetMarchObjectData(monster)->total_ship_num);
    Skip(5 * 3600);
    EXPECT_THAT(SysPluginUSE::GetUSEMonsterIDList(), testing::IsEmpty());
    // Once the monsters have gone, the gauge goes back to collecting, ready for the next round.
    EXPECT_EQ(statuses.back(), USEMonsterInfo::SCORE_COLLECT);
}

TEST_F(GalaxyMarch, AHunterMatchPutsTheTroopOnItsOwnMapUntilCancelled) {
    const int instance = 1, count = 10, captain = 1;
    SysPluginHunter::RegistResHunterMapId(Calls<int, int, int>::Callback());
    // The core takes pointers with their lengths: here one stack with 10 of its ships, and one
    // captain.
    core_api::GamePlayer_MakeTroopFreeGo(3, 7, 1, &instance, &count, 1, &captain, 1, FreeGoState::GO_HUNTER, 0, 0, 0, 0,
                                         0, nullptr, Calls<int, int>::Callback());
    Step(2);
    // The extra parentheses keep the comma in Calls<int, int> from splitting the macro's
    // arguments.
    ASSERT_THAT((Calls<int, int>::all), ElementsAre(testing::FieldsAre(testing::Gt(0), kResultSuccess)));
    Skip(10);
    EXPECT_GT(SysPluginHunter::GetPlayerHunterMapId(), SysPluginHunter::GetHunterSysMapId());
    const auto [map, x, y] = Calls<int, int, int>::all.at(0);
    EXPECT_EQ(OwnMarch()->map_id, map);
    // The match has a map of its own, so the view has to move there before its objects can be
    // counted.
    LookAt({map, x, y});
    EXPECT_GT(Galaxy::GetMapObjectDataCount(), 20);
    EXPECT_TRUE(SysPluginHunter::CancelHunter());
    Step(2);
    EXPECT_EQ(SysPluginHunter::GetPlayerHunterMapId(), 0);
    EXPECT_FALSE(OwnMarch());
}

TEST_F(GalaxyMarch, AHunterWhoLastsTheMatchToItsEndRanksAmongTheHunters) {
    constexpr int kHunters = 8;
    const int instance = 1, count = 10, captain = 1;
    // The lambda has to return nothing, because ASSERT_GT leaves it with a plain return.
    const auto signUp = [&] {
        core_api::GamePlayer_MakeTroopFreeGo(3, 7, 1, &instance, &count, 1, &captain, 1, FreeGoState::GO_HUNTER, 0, 0,
                                             0, 0, 0, nullptr, Calls<int, int>::Callback());
        Step(2);
        Skip(10);
        ASSERT_GT(SysPluginHunter::GetPlayerHunterMapId(), 0);
    };
    // A troop called back before the end scores nothing.
    signUp();
    EXPECT_TRUE(SysPluginHunter::CancelHunter());
    Step(2);
    // Rank 0 means not ranked. The neighbours' entries, checked next, show that the list itself is
    // not simply empty.
    EXPECT_EQ(core_api::GamePlayer_QueryRanking(kHunters, 0, 0), 0);
    EXPECT_GT(core_api::GamePlayer_GetTopRankingCount(0, kHunters, 0), 0) << "the neighbours hunt too";

    signUp();
    // Together with the 10 seconds in signUp this outlasts the match, which ends by itself and
    // takes the troop off its map.
    Skip(21 * 60);
    EXPECT_EQ(SysPluginHunter::GetPlayerHunterMapId(), 0);
    EXPECT_GT(core_api::GamePlayer_QueryRanking(kHunters, 0, 0), 0);
    Restart();
    // Asked again after the restart, so the ranking must have been saved and not just held in
    // memory.
    EXPECT_GT(core_api::GamePlayer_QueryRanking(kHunters, 0, 0), 0);
}

}  // namespace
