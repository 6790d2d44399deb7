/*
 * Tests the ship factory against an offline core: news of finished builds, yard requirements, the
 * list of drawings, the ship cap, and the costs and module fittings of a design. The fixture loads
 * the client's design table and releases the factory manager around each test, since its state is
 * shared. Build orders are judged by the code that comes back later through a callback. The
 * closing test loads the stage models and checks their firing points and hatches.
 */
#include <gmock/gmock.h>

#include "client/battle/units/ShipSpecPoint.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/factory/FactoryCosts.h"
#include "client/fleet/factory/Factory_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Confirm.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Modify.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "core_api/enums/GameResult.h"
#include "platform/assets/Resources.h"
#include "platform/base/Files.h"
#include "support/CoreTest.h"
#include "support/OfflineCore.h"

using testing::ElementsAre;

namespace {

constexpr int kFrigate = 1001, kKestrel = 1021, kWarden = 2001;
constexpr int kCruiserYard = 203;

// Looks a design up among the player's stacks, because calls such as BuildShip take the stack's
// ID. A design without a stack gives an empty record, not the last stack read into ship.
ShipInstancePlugin Stack(int design) {
    ShipInstancePlugin ship;
    for (int index = 0; index < SysPluginShip::GetShipInstanceCount(); ++index) {
        SysPluginShip::GetShipInstanceByIndex(index, ship);
        if (ship.m_DataID == design) return ship;
    }
    return {};
}

class ShipFactory : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The names of finished ships come from the client's own design table.
        DataTableManager::Instance().LoadIntoTable(
            EnumDataTables::NewShipData,
            engine::ReadTextFile(engine::StreamingFolder() / "TestData/json/NewShipData.json"));
        Factory_Mgr::Instance().Release();
        Factory_Ship_New_Panel_Static::Relese();
    }
    void TearDown() override { Factory_Mgr::Instance().Release(); }

    // Sends one order and waits for its reply code. The handler is a plain function pointer, which
    // cannot capture, so the result is static. It is emptied before sending, or the code of an
    // earlier order would end the wait at once. Each type of send has its own result, so the
    // handler is set on every call to match the one being waited for.
    static int Reply(auto send) {
        static std::optional<int> result;
        result.reset();
        SysPluginShip::Instance()->ReplyCall.Set(+[](int code) { result = code; });
        send();
        StepUntil([] { return result.has_value(); });
        return *result;
    }
};

TEST_F(ShipFactory, AFinishedBuildIsToldWithItsOwnClassesCountAndName) {
    Factory_Mgr& manager = Factory_Mgr::Instance();
    const int frigates = Stack(kFrigate).m_ID;
    manager.CurrentNum(1) = 10;
    manager.CurrentNum(2) = 3;
    // The news says 7 but the toast says ×3: the number held in CurrentNum wins over the count in
    // the news.
    Factory_Mgr::ShowCompleteMsg(2, Stack(kWarden).m_ID, 7);
    Factory_Mgr::ShowCompleteMsg(1, frigates, 10);
    EXPECT_THAT(toasts, ElementsAre("Ready: Warden Cruiser ×3.", "Ready: Swift Frigate ×10."));

    // A build ordered before a new login: the news gives the count and the design, which are then kept.
    manager.Release();
    toasts.clear();
    Factory_Mgr::ShowCompleteMsg(1, frigates, 4);
    // Zeros fall back on the kept design and count and give the same toast again; classes 0 and 5
    // below give none.
    Factory_Mgr::ShowCompleteMsg(1, 0, 0);
    Factory_Mgr::ShowCompleteMsg(0, frigates, 4);
    Factory_Mgr::ShowCompleteMsg(5, frigates, 4);
    EXPECT_THAT(toasts, ElementsAre("Ready: Swift Frigate ×4.", "Ready: Swift Frigate ×4."));
    EXPECT_EQ(manager.m_ListValue, (Vec3{1, 1, 1})) << "the class menu keeps its state";
}

TEST_F(ShipFactory, AClassNeedsItsYardAndADesignIsNamedByItsStack) {
    EXPECT_TRUE(Factory_Mgr::Check_Factory_Ship(1));
    EXPECT_FALSE(Factory_Mgr::Check_Factory_Ship(2));
    EXPECT_FALSE(Factory_Mgr::Check_Factory_Ship(0));
    EXPECT_EQ(toasts.at(0), "Build the Cruiser Yard first.");
    Offline("SetBuilding", kCruiserYard, 1);
    EXPECT_TRUE(Factory_Mgr::Check_Factory_Ship(2));
    EXPECT_FALSE(Factory_Ship_New_Panel_Static::_Set_Jump_To_Make(4, Stack(kFrigate).m_ID));
    EXPECT_EQ(Factory_Ship_New_Panel_Static::_instanceID, 0);

    EXPECT_EQ(Factory_Mgr::SelToShipID(Stack(kFrigate).m_ID), kFrigate);
    EXPECT_EQ(Factory_Mgr::SelToShipID(kKestrel), kKestrel) << "a locked design names itself";
}

TEST_F(ShipFactory, OnlyTheLockedDrawingsOfTheClassOnShowAreKept) {
    Factory_Ship_New_Panel_Static::ListType = 1;
    // Design and state in turn. Only (1021, 0) stays: 1022 has state 1, 2021 is of another class,
    // 999999 is no known design and the closing 1041 has no state to pair with.
    const std::vector<int> pairs{kKestrel, 0, 1022, 1, kWarden + 20, 0, 999999, 0, 1041};
    Factory_Mgr::GetDrawingTechListCallback(pairs);
    EXPECT_THAT(Factory_Mgr::Instance()._DrawingTechList, ElementsAre(std::pair{kKestrel, 0}));
    // An answer replaces the list rather than adding to it, so an empty one clears it.
    Factory_Mgr::GetDrawingTechListCallback({});
    EXPECT_TRUE(Factory_Mgr::Instance()._DrawingTechList.empty());
}

TEST_F(ShipFactory, ADesignHoldsNoMoreShipsThanItsCap) {
    const ShipInstancePlugin frigates = Stack(kFrigate);
    const int cap = static_cast<int>(SysPluginData::GetModulusValue(55));
    ASSERT_EQ(cap, 2000);
    // Fills the stack to five below the cap: with 20 ships there already, 2000 - 5 - 20 = 1975 are
    // given.
    Offline("GiveShips", kFrigate, cap - 5 - SysPluginShip::GetShipInstanceAllCount(frigates.m_ID));
    // BuildShip returns true even here, so its return value does not tell whether the core accepts
    // the order; the refusal comes with the reply.
    EXPECT_EQ(Reply([&] { EXPECT_TRUE(SysPluginShip::BuildShip(frigates.m_ID, 6, false)); }),
              GameResult::SHIP_COUNT_LIMIT);
    // Five more reach the cap exactly and are taken, so the refused six did not count towards it.
    EXPECT_EQ(Reply([&] { EXPECT_TRUE(SysPluginShip::BuildShip(frigates.m_ID, 5, false)); }), kResultSuccess);
    EXPECT_TRUE(SysPluginSequence::GetSequenceData(2));
}

TEST(ShipFactoryCosts, TheFourResourcesAreReadAndTheLastAmountOfATypeWins) {
    const std::vector<int> types{2, 1, 10, 2, 4, 7};
    const std::vector<int> amounts{50, 30, 99, 80, 5, 1};
    // The result is indexed by type: type 2 ends at its later 80, type 3 has no entry and stays 0,
    // and types 7 and 10 are passed over. With a count of 2 only the first amount of type 2, 50,
    // is seen.
    EXPECT_EQ(FactoryCosts::Read(types, amounts, 6), (FactoryCosts::Amounts{0, 30, 80, 0, 5}));
    EXPECT_EQ(FactoryCosts::Read(types, amounts, 2), (FactoryCosts::Amounts{0, 30, 50, 0, 0}));
    EXPECT_EQ(FactoryCosts::Read(types, amounts, 60), FactoryCosts::Read(types, amounts, 6))
        << "a count past the lists reads the lists only";
    EXPECT_EQ(FactoryCosts::Read(types, amounts, -1), FactoryCosts::Amounts{});
}

TEST(ShipFactoryModules, AFittingChangesOnlyWhenItsSetOfModulesDoes) {
    using Modify = Factory_Ship_New_Page_Ship_Modify;
    // Empty slots (0) and order are ignored, but the number of copies counts: one 6021 against two
    // is a change.
    const struct {
        std::vector<int> fitted;
        std::array<int, Modify::kSlots> edited;
        bool changed;
    } kCases[] = {
        {{6021, 0, 6041}, {6021, 6041}, false},
        {{6021, 6041}, {6041, 0, 0, 6021}, false},
        {{6021, 6041}, {6021, 6061}, true},
        {{6021}, {6021, 6021}, true},
        {{}, {}, false},
    };
    for (const auto& [fitted, edited, changed] : kCases) EXPECT_EQ(Modify::Changed(fitted, edited), changed);
}

TEST(ShipFactoryModules, AFittingIsPricedByPairsOfModuleAndPresence) {
    // Seven slots give fourteen numbers: a filled slot becomes its module and 1, an empty one 0
    // and 0, with the slot order kept.
    EXPECT_THAT(Factory_Ship_New_Page_Ship_Confirm::CostPairs({6021, 0, 0, 6041, 0, 0, 0}),
                ElementsAre(6021, 1, 0, 0, 0, 0, 6041, 1, 0, 0, 0, 0, 0, 0));
}

}  // namespace

namespace {

TEST(ShipFactoryStage, EveryStageModelHasPointsForEachDemoAndTheHatchesThatOpenForThem) {
    for (const int model :
         {101, 102, 103, 104, 105, 201, 202, 203, 204, 205, 301, 302, 303, 304, 305, 401, 402, 403, 404, 405}) {
        const std::string path = "DiyShip/3D/Ship_" + std::to_string(model) + "/" + std::to_string(model);
        const Ref<Node> ship = engine::LoadAsset<Node>(path)->Clone();
        const Ref<ShipSpecPoint> points = ship->GetComponent<ShipSpecPoint>();
        ASSERT_TRUE(points) << path;
        for (const auto* side : {&points->m_MissilePointLeft, &points->m_LaserPointLeft, &points->m_CannonPointLeft,
                                 &points->m_AirplanePointLeft, &points->m_MissilePointRight, &points->m_LaserPointRight,
                                 &points->m_CannonPointRight, &points->m_AirplanePointRight}) {
            EXPECT_FALSE(side->empty()) << path;
        }
        // Cannons fire to both sides from as many points on each.
        EXPECT_EQ(points->m_CannonPointLeft.size(), points->m_CannonPointRight.size()) << path;
        // A model's left side has the smaller x, so this would catch left and right points that
        // were swapped.
        EXPECT_LT(points->m_CannonPointLeft.front()->Position().x, ship->Position().x) << path;
        ASSERT_TRUE(points->m_WeaponGateRoot) << path;
        int missileGates = 0, fighterGates = 0;
        for (const Ref<Node>& gate : points->m_WeaponGateRoot->Children()) {
            missileGates += gate->Name().find("missile") != std::string::npos;
            fighterGates += gate->Name().find("airplane") != std::string::npos;
        }
        EXPECT_GT(missileGates, 0) << path;
        EXPECT_GT(fighterGates, 0) << path;
        // Removed at once, so the models do not pile up over the twenty rounds.
        ship->DestroyNow();
    }
}

}  // namespace
