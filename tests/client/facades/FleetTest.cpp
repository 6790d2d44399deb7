/*
 * The tests take the player's ships, troops and captains through the fleet facades, from forming a
 * troop to repairs, upgrades, modules and promotions. Some requests answer through a callback,
 * which Answer or Form turns into a result, and others through a facade's event, which Reply waits
 * for. Stack finds the ships of a design, and its m_ID is what the requests then name. A refused
 * request is usually tried first, so that the later success can be put down to the one thing that
 * changed in between.
 */
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "support/CoreTest.h"

namespace {

constexpr int kFrigate = 1001;
constexpr int kBetterFrigate = 1021;
constexpr int kFrigateHulls = 21;
constexpr int kRailgun = 6021;
constexpr int kLaser = 6041;
constexpr int kCaptain = 1;

class Fleet : public CoreTest {
protected:
    // Gives the first stack of a design by index, or an empty record if none is held. The result
    // is a copy: one taken earlier keeps its old counts, and the tests call this again to see the
    // new ones.
    static ShipInstancePlugin Stack(int design) {
        ShipInstancePlugin ship;
        for (int index = 0; index < SysPluginShip::GetShipInstanceCount(); ++index) {
            SysPluginShip::GetShipInstanceByIndex(index, ship);
            if (ship.m_DataID == design) return ship;
        }
        return {};
    }

    /// Sends a request that is answered through a facade's event.
    static int Reply(Event<int>& event, auto send) {
        // Static because the event takes a plain function pointer, which cannot capture. It is
        // reset before sending, or an earlier answer would end the wait at once.
        static std::optional<int> result;
        result.reset();
        event.Set(+[](int code) { result = code; });
        send();
        StepUntil([] { return result.has_value(); });
        return *result;
    }
    // Most ship requests answer through this one event; a facade with its own event has to be
    // named in the other overload.
    static int Reply(auto send) { return Reply(Hub().Ship->ReplyCall, send); }

    /// The troop's id and the result.
    static std::tuple<int, int> Form(std::vector<int> ships, std::vector<int> counts, std::vector<int> captains) {
        EXPECT_TRUE(
            SysPluginFormat::MakeTroop(TroopType::ATTACK, ships, counts, captains, 1, Calls<int, int>::Callback()));
        // The troop is read from the first recorded call, so the answer has to arrive within these
        // steps; otherwise at() throws.
        Step(2);
        return Calls<int, int>::all.at(0);
    }
};

TEST_F(Fleet, ATroopHoldsItsShipsAndCaptainUntilItIsDisbanded) {
    const int frigates = Stack(kFrigate).m_ID;
    const int idle = SysPluginShip::GetIdleShipCount(frigates);
    EXPECT_EQ(std::get<1>(Form({frigates}, {idle + 1}, {kCaptain})), GameResult::SHIP_NOT_ENOUGH);
    // Naming the same stack twice is refused as such, so that its idle ships cannot be counted
    // once for each mention.
    EXPECT_EQ(std::get<1>(Form({frigates, frigates}, {idle, idle}, {kCaptain})), GameResult::BASIC_INVALID);
    // The same ships that are accepted under a captain are too many without one: with no captain,
    // the troop has no room for them.
    EXPECT_EQ(std::get<1>(Form({frigates}, {idle}, {})), GameResult::SHIP_TROOP_OVER_CAPACITY);

    // The 0 is a captain's place left empty. It is kept in the troop's record and not dropped, as
    // the next check shows.
    const auto [troop, result] = Form({frigates}, {100}, {kCaptain, 0});
    ASSERT_EQ(result, kResultSuccess);
    TroopInfoPlugin record;
    EXPECT_THAT(SysPluginShip::GetTroopByID(troop, record).m_CaptainInsIDArray, testing::ElementsAre(kCaptain, 0));
    EXPECT_EQ(SysPluginShip::GetIdleShipCount(frigates), idle - 100);
    // One ship would be no problem, so the refusal is about the captain, who is still bound to the
    // first troop.
    EXPECT_EQ(std::get<1>(Form({frigates}, {1}, {kCaptain})), GameResult::SHIP_TROOP_CAPTAIN_ERROR);

    EXPECT_EQ(Answer([&](auto answer) { return SysPluginFormat::RemoveTroop(troop, answer); }), kResultSuccess);
    EXPECT_EQ(SysPluginShip::GetIdleShipCount(frigates), idle);
}

TEST_F(Fleet, VariantsAreFurtherStacksOfHeldDesignsThatATroopCanTake) {
    const int before = SysPluginShip::GetShipInstanceCount();
    ASSERT_GT(before, 0);
    // With 3 stacks before, this adds 5 and makes 8, which is 2 * 3 + 2. Index 3 is the first
    // variant and has the design of index 0; index 6 is the fourth variant, where the designs
    // begin again from index 0.
    Offline("ShipVariants", before + 2, 40);
    ASSERT_EQ(SysPluginShip::GetShipInstanceCount(), 2 * before + 2);
    ShipInstancePlugin first, variant, wrapped;
    SysPluginShip::GetShipInstanceByIndex(0, first);
    SysPluginShip::GetShipInstanceByIndex(before, variant);
    SysPluginShip::GetShipInstanceByIndex(2 * before, wrapped);
    EXPECT_EQ(variant.m_DataID, first.m_DataID);
    EXPECT_EQ(wrapped.m_DataID, first.m_DataID) << "the designs are taken in turn";
    EXPECT_NE(variant.m_ID, first.m_ID);
    EXPECT_EQ(variant.m_CurrNum, 40);
    EXPECT_EQ(std::get<1>(Form({variant.m_ID}, {40}, {kCaptain})), kResultSuccess);
    EXPECT_EQ(SysPluginShip::GetIdleShipCount(variant.m_ID), 0);
}

TEST_F(Fleet, ARepairCanBeCancelledAndOtherwiseReturnsTheShips) {
    // The last two numbers are whole ships and broken ones, so this adds 30 to repair and none to
    // the count in service.
    Offline("GiveShips", kFrigate, 0, 30);
    const ShipInstancePlugin before = Stack(kFrigate);
    const auto fix = [&](int count) {
        return Reply(
            [&] { EXPECT_TRUE(SysPluginShip::FixShip(std::array<int, 1>{before.m_ID}, std::array{count}, false)); });
    };
    EXPECT_EQ(fix(31), GameResult::SHIP_NOT_ENOUGH);
    ASSERT_EQ(fix(20), kResultSuccess);
    // Ten broken ships are left over, yet none count as waiting while the docks are at work; after
    // the repair the same ten make this true.
    EXPECT_FALSE(SysPluginShip::HasShipWaitingForFix());
    EXPECT_EQ(Reply(SysPluginShip::CancelFixShip), kResultSuccess);
    // Cancelling puts the 20 back among the broken ones: 10 + 20 = 30.
    EXPECT_EQ(Stack(kFrigate).m_BrokenNum, 30);

    ASSERT_EQ(fix(20), kResultSuccess);
    Skip(600);
    EXPECT_EQ(Stack(kFrigate).m_CurrNum, before.m_CurrNum + 20);
    EXPECT_EQ(Stack(kFrigate).m_FixingNum, 0);
    EXPECT_TRUE(SysPluginShip::HasShipWaitingForFix());
}

TEST_F(Fleet, AHullTechnologyLetsShipsBeUpgradedWithoutLosingAny) {
    const ShipInstancePlugin before = Stack(kFrigate);
    const auto upgrade = [&] { return Reply([&] { EXPECT_TRUE(SysPluginShip::EvolveShip(before.m_ID, 10, false)); }); };
    // Without the hull technology there is no better design to go to.
    EXPECT_EQ(upgrade(), GameResult::SHIP_ALREADY_BEST);
    Offline("SetTech", kFrigateHulls, 1);
    ASSERT_EQ(upgrade(), kResultSuccess);
    // Ships being upgraded are booked under the design they will become, so cancelling names the
    // better frigate's stack and not the one they came from.
    EXPECT_EQ(Reply([] { EXPECT_TRUE(SysPluginShip::CancelBuildShip(Stack(kBetterFrigate).m_ID, 10)); }),
              kResultSuccess);
    EXPECT_EQ(Stack(kFrigate).m_CurrNum, before.m_CurrNum);

    ASSERT_EQ(upgrade(), kResultSuccess);
    Skip(600);
    EXPECT_EQ(Stack(kFrigate).m_CurrNum, before.m_CurrNum - 10);
    // Exactly 10, so the upgrade that was cancelled has left nothing behind.
    EXPECT_EQ(Stack(kBetterFrigate).m_CurrNum, 10);
}

TEST_F(Fleet, AModuleNeedsItsBlueprintAndAnOpenSlot) {
    const uint16_t frigates = Stack(kFrigate).m_ID;
    const auto fit = [&](std::vector<int> modules) {
        return Reply([&] { EXPECT_TRUE(SysPluginShip::CombineShipRequest(frigates, false, modules)); });
    };
    const int bare = SysPluginShip::GetShipCombatPoint_A(frigates, 0);
    // A module's place in the list is its slot, and 0 leaves a slot empty. The railgun is refused
    // in the third slot and accepted in the second below, so the slot is at fault here and not the
    // module.
    EXPECT_EQ(fit({0, 0, kRailgun}), GameResult::SHIP_MODULE_INVALID);
    EXPECT_EQ(fit({kLaser}), GameResult::SHIP_MODULE_INVALID);
    // This facade answers through its own event, so waiting on the ships' event would never end.
    ASSERT_EQ(Reply(Hub().DrawingTech->ReplyCall,
                    [] { EXPECT_TRUE(SysPluginDrawingTech::DrawingTechResearch(kLaser, true)); }),
              kResultSuccess);
    EXPECT_EQ(fit({kLaser, kRailgun}), kResultSuccess);
    EXPECT_GT(SysPluginShip::GetShipCombatPoint_A(frigates, 0), bare);
}

TEST_F(Fleet, ACaptainsStarsCapTheLevelAndOpenSkills) {
    constexpr int kExperience = 7201;
    // Static because std::vector takes the value by reference, which a lambda without captures may
    // do just for a variable with static storage.
    static constexpr int kInsignia = 7503;
    const auto train = [](int count) {
        return Answer(
            [=](auto answer) { return SysPluginCaptain::CaptainAddExp(kCaptain, kExperience, count, answer); });
    };
    const auto promote = [] {
        return Answer(
            [](auto answer) { return SysPluginCaptain::CaptainRankUp(kCaptain, std::vector(5, kInsignia), answer); });
    };
    EXPECT_EQ(promote(), GameResult::CAPTAIN_LEVEL_BELOW_STAR_LIMIT);
    Offline("Give", kExperience, 1000);
    int toCap = 0;
    // Fills in how many of these items bring the captain to the level cap. One more is refused
    // outright, so the exact number can still be used afterwards.
    SysPluginCaptain::GetGaptainGoTopExp(kCaptain, kExperience, toCap);
    EXPECT_EQ(train(toCap + 1), GameResult::CAPTAIN_EXP_ADD_TO_MUCH);
    EXPECT_EQ(train(toCap), kResultSuccess);
    EXPECT_EQ(train(1), GameResult::CAPTAIN_UP_TOP);

    const int experience = SysPluginCaptain::GetCaptainInstance(kCaptain)->m_Exp;
    EXPECT_EQ(SysPluginCaptain::CalculateCaptainLevel(kCaptain, 3, experience), 10);
    // One point less falls back to level 9, so the training stopped exactly on the first point of
    // level 10 and nothing was stored beyond the cap.
    EXPECT_EQ(SysPluginCaptain::CalculateCaptainLevel(kCaptain, 3, experience - 1), 9);
    EXPECT_EQ(promote(), kResultSuccess);
    // The promotion lifts the cap from 10 to 20, and the skills that are open now start at level 1
    // while the closed ones stay at 0.
    EXPECT_EQ(SysPluginCaptain::GetCaptainMaxLV(kCaptain), 20);
    EXPECT_THAT(SysPluginCaptain::GetCaptainInstance(kCaptain)->m_SkillLv, testing::ElementsAre(1, 1, 0, 0, 0, 0));
}

TEST_F(Fleet, MedalsRecruitACaptainOnce) {
    constexpr int kNewcomer = 4;
    constexpr int kMedal = 7304;
    const auto unlock = [] {
        return Answer([](auto answer) { return SysPluginCaptain::CaptainUnlock(kNewcomer, kMedal, 10, answer); });
    };
    EXPECT_TRUE(SysPluginCaptain::IsCaptainLock(kNewcomer));
    EXPECT_EQ(unlock(), kResultSuccess);
    EXPECT_FALSE(SysPluginCaptain::IsCaptainLock(kNewcomer));
    // Being owned already is a reason of its own, told apart from a lack of medals.
    EXPECT_EQ(unlock(), GameResult::CAPTAIN_ALREADY_OWNED);
}

}  // namespace
