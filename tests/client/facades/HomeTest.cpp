/*
 * Checks building upgrades, building plots and ship orders against an offline core. A request is
 * answered only when the client is pumped, so the helpers send one, wait for its answer and return
 * the result code. Offline commands set up the world and Skip moves the game's clock, so work in
 * progress ends once its own duration has been skipped. Amounts and levels are read before and
 * after those steps to show when something is paid for and when it takes effect.
 */
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/HomeRecords.h"
#include "support/CoreTest.h"

namespace {

constexpr int kIron = 2;
constexpr int kFirstDesign = 1001;

class Home : public CoreTest {
protected:
    static int UpgradeCentre() {
        return Answer([](auto answer) { return SysPluginHome::Home_Upgrade(1, 1, false, answer); });
    }
    // The level is not kept on the slot: the slot holds the id of a table row, and the row carries
    // the level.
    static int CentreLevel() {
        return SysPluginHome::GetBuildData(SysPluginHome::GetBuildSlotInfo(1, 1)->data_id)->m_BuildLV;
    }
    static int64_t Iron() { return Hub().Resource->GetResourceValue(kIron); }
    static int64_t Held(int id) { return Hub().Resource->GetResourceValue(id); }

    static int OrderShips(int count) {
        // A lambda turned into a plain function pointer cannot capture, so the result has to be
        // static. It is reset, and the handler of the last call cleared, so that an earlier answer
        // cannot end this wait.
        static std::optional<int> result;
        result.reset();
        Hub().Ship->ReplyCall.Clear();
        Hub().Ship->ReplyCall += +[](int code) { result = code; };
        EXPECT_TRUE(SysPluginShip::BuildShip(kFirstDesign, count, false));
        StepUntil([] { return result.has_value(); });
        return *result;
    }
};

TEST_F(Home, ARequestIsAnsweredOnlyInALaterPump) {
    ASSERT_TRUE(SysPluginHome::Home_Upgrade(1, 1, false, Calls<int>::Callback()));
    EXPECT_TRUE(Calls<int>::all.empty());
    Step(2);
    EXPECT_THAT(Calls<int>::all, testing::ElementsAre(std::tuple(kResultSuccess)));
}

TEST_F(Home, AnUpgradeIsRefusedWhenShortAndElseChargesQueuesAndCompletes) {
    const int level = CentreLevel();
    const int64_t iron = Iron();
    Offline("SetAmount", kIron, 0);
    EXPECT_NE(UpgradeCentre(), kResultSuccess);
    // A refused upgrade must leave nothing in the build queue.
    EXPECT_FALSE(SysPluginSequence::GetSequenceData(SequenceType::BUILD));

    Offline("SetAmount", kIron, iron);
    ASSERT_EQ(UpgradeCentre(), kResultSuccess);
    EXPECT_LT(Iron(), iron);
    // The price is taken at the start, but the level rises only when the time is up.
    EXPECT_EQ(CentreLevel(), level);

    Skip(SysPluginSequence::GetSequenceData(SequenceType::BUILD)->total_time + 1);
    EXPECT_EQ(CentreLevel(), level + 1);
    Restart();
    EXPECT_EQ(CentreLevel(), level + 1);
}

// A level whose whole time the free finish covers costs no credit for its time, started or not: the instant finish
// asks for what the free finish would give for nothing only when it is beyond the free time.
TEST_F(Home, AnInstantUpgradeWithinTheFreeTimeAsksNoCredits) {
    constexpr int kHundredVipPoints = 1702, kVipPoints = 30;
    Offline("SetAmount", 1, 2'000'000'000, 2, 2'000'000'000, 3, 2'000'000'000, 4, 2'000'000'000);
    Offline("Give", kHundredVipPoints, kVipPoints);
    ASSERT_TRUE(SysPluginVip::VIPAddExp(kHundredVipPoints, kVipPoints, nullptr));
    Step(2);
    const int level = CentreLevel();
    const int64_t credits = Held(ResourceType::CREDIT);
    // The zero cost below means something only while the whole upgrade fits into the free time, so
    // a longer one stops the test here.
    ASSERT_LE(SysPluginHome::GetUpgradeTime(1, 1), SysPluginHome::GetBuildFreeTime());

    EXPECT_EQ(SysPluginHome::Home_GetUpgradeDoneCost(1, 1), 0);
    ASSERT_EQ(Answer([](auto answer) { return SysPluginHome::Home_Upgrade(1, 1, true, answer); }), kResultSuccess);
    EXPECT_EQ(CentreLevel(), level + 1);
    EXPECT_EQ(Held(ResourceType::CREDIT), credits);
}

TEST_F(Home, AFreePlotOfThePlantsTakesAnyKindTheAreaOffersUpToItsLimit) {
    // A row is the kind times 50 plus the level, so the first level of kind 302 is row 302 * 50 +
    // 1 = 15101.
    constexpr int kPlants = 7, kKeptForHelium = 1, kFreePlot = 2, kIronMine = 302, kIronMineRow = kIronMine * 50 + 1;
    const auto build = [](int slot, int row) {
        return Answer([=](auto answer) { return SysPluginHome::Home_Build(kPlants, slot, row, false, answer); });
    };
    Offline("SetBuilding", 301, 0, kFreePlot);
    for (int which = 1; which <= 4; ++which) Offline("SetBuilding", kIronMine, 1, which);
    // Four mines already stand, which is the limit. The next two requests would break it too, yet
    // get their own codes: an occupied slot and a wrong row are reported ahead of the limit.
    EXPECT_EQ(build(kFreePlot, kIronMineRow), GameResult::BUILD_COUNT_LIMIT);
    EXPECT_EQ(build(kKeptForHelium, kIronMineRow), GameResult::BUILD_SLOT_OCCUPIED);
    EXPECT_EQ(build(kFreePlot, kIronMineRow + 1), GameResult::BUILD_DATA_ERROR);

    Offline("SetBuilding", kIronMine, 0, 4);
    Offline("SetBuilding", 301, 0, kKeptForHelium);
    EXPECT_EQ(build(kKeptForHelium, kIronMineRow), GameResult::BUILD_SLOT_INVALID);
    ASSERT_EQ(build(kFreePlot, kIronMineRow), kResultSuccess);
    // The one being built counts against the limit.
    EXPECT_EQ(build(kFreePlot + 1, kIronMineRow), GameResult::BUILD_COUNT_LIMIT);
    Skip(SysPluginSequence::GetSequenceData(SequenceType::BUILD)->total_time + 1);
    EXPECT_EQ(SysPluginHome::GetBuildSlotInfo(kPlants, kFreePlot)->data_id, kIronMineRow);
}

TEST_F(Home, AFactoryTakesOneOrderAtATimeAndDeliversIt) {
    const int ships = SysPluginShip::GetShipInstanceAllCount(kFirstDesign);
    const int seconds = SysPluginShip::GetBuildShipTime(kFirstDesign, 5);
    ASSERT_EQ(OrderShips(5), kResultSuccess);
    // Read after the first order is paid, so that any difference below could only come from the
    // refused one.
    const int64_t iron = Iron();
    EXPECT_NE(OrderShips(1), kResultSuccess);
    EXPECT_EQ(Iron(), iron);

    Skip(seconds + 1);
    EXPECT_EQ(SysPluginShip::GetShipInstanceAllCount(kFirstDesign), ships + 5);
}

TEST_F(Home, AShipOrderThatWasNotSentLeavesNoWaitRunning) {
    Offline("DropConnection");
    EXPECT_FALSE(SysPluginShip::BuildShip(kFirstDesign, 1, false));
    EXPECT_FALSE(SysPluginShip::CancelBuildShip(kFirstDesign, 1));
    // A new wait can start only if neither unsent request left its own behind.
    EXPECT_TRUE(Hub().Net->Sys_StartWaitCmd());
}

}  // namespace
