/*
 * Plays the practice map inside the running game: the fixture signs in and opens the map, then
 * tests act by screen taps or direct calls on the manager and check cells, scene nodes and unit
 * lists. Units sit in two static lists, ready and in battle, which outlive the map scene, so a
 * troop can be resumed after leaving and teardown has to empty them. In edit mode a tap sets
 * bases; in the other mode it sends troops from them, and a battle check moves arrived units from
 * the ready list to the fighting one.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/sandbox/FakeGalaxyManager.h"
#include "client/galaxy/sandbox/FakeGalaxyUnitBeh.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

using Area = PlayerBattleArea;
using Unit = FakeGalaxyManager::GroupUnit;

constexpr int kCentre = 40;

/// The whole game, signed in, on the practice map.
class Sandbox : public testing::Test {
protected:
    void SetUp() override {
        driver.Play("until HeliumPlant\n wait 2");
        Enter();
    }
    void TearDown() override {
        FakeGalaxyManager::listInBattleUnit.clear();
        FakeGalaxyManager::listBattleReadyUnit.clear();
    }

    // Takes the manager afresh, since leaving the map ends the old one; after Leave, `sandbox` is
    // of use again only once this has run.
    void Enter() {
        MainUIMgr::instance->BtnClick_PlayerBattle();
        driver.WaitFor("the practice map", [] { return static_cast<bool>(FakeGalaxyManager::Instance()); });
        driver.Wait(1);
        sandbox = FakeGalaxyManager::Instance();
    }
    void Leave() {
        driver.Tap("ExitBtn");
        driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
        driver.Wait(1);
    }
    /// A real tap on the cell's middle.
    void TapCell(int x, int y) {
        // The camera measures y from the bottom and a tap from the top, so y is turned over by
        // 640, the screen's height; the tap lands right only at that height.
        const Ref<engine::Camera> camera = Node::FindInWorld("CameraObj")->GetComponent<engine::Camera>();
        const Vec3 screen = camera->WorldToScreen(sandbox->CoordToPos(0, x, y));
        driver.Tap(fmt::format("@{},{}", std::lround(screen.x), std::lround(640 - screen.y)));
        driver.Wait(0.2);
    }
    static int64_t Now() { return Time::UnixMilliseconds(); }

    Driver driver;
    Ref<FakeGalaxyManager> sandbox;
};

TEST_F(Sandbox, CellsAndPositionsConvertBothWays) {
    // Cells stand in staggered columns: a step in x moves 400 to the negative side, a step in y
    // moves 466 in z, and an odd column lies 233 lower. So (38, 37), 2 columns and 3 rows from the
    // centre, has x = 2 * 400 = 800 and z = 233 - 3 * 466 = -1165.
    EXPECT_EQ(sandbox->CoordToPos(0, kCentre, kCentre), (Vec3{0, 0, 233}));
    EXPECT_EQ(sandbox->CoordToPos(0, 41, 40), (Vec3{-400, 0, 0}));
    EXPECT_EQ(sandbox->CoordToPos(0, 38, 37), (Vec3{800, 0, -1165}));
    for (const auto [x, y] : {std::pair{0, 0}, {79, 79}, {41, 3}, {12, 77}, {40, 40}}) {
        const Vec3 at = sandbox->CoordToPos(0, x, y);
        EXPECT_EQ(sandbox->PosToCoordWithoutMapSetting({at.x, at.z}), (Vec2{float(x), float(y)})) << x << "," << y;
    }
}

TEST_F(Sandbox, AnEditTapCyclesACellWhichSurvivesLeavingAndComingBack) {
    driver.Shot("sandbox");
    driver.ExpectText("TopBar/ModeBtn", "Editing");
    TapCell(42, 41);
    EXPECT_EQ(sandbox->GetCell(42, 41), FakeGroup::Ally);
    const Ref<Node> ally = sandbox->GetCellObject(42, 41);
    ASSERT_TRUE(ally);
    EXPECT_EQ(ally->Position(), sandbox->CoordToPos(0, 42, 41));
    TapCell(42, 41);
    EXPECT_EQ(sandbox->GetCell(42, 41), FakeGroup::Enemy);
    EXPECT_FALSE(ally) << "the ally's base went";
    // Three taps run the whole cycle, Space to Ally to Enemy and back to Space, so the cell ends
    // without a base object.
    TapCell(39, 38);
    TapCell(39, 38);
    TapCell(39, 38);
    EXPECT_EQ(sandbox->GetCell(39, 38), FakeGroup::Space);
    EXPECT_FALSE(sandbox->GetCellObject(39, 38));
    TapCell(38, 42);
    driver.Shot("sandbox-bases");
    driver.Size(2400, 1080);
    driver.Wait(0.5);
    driver.Shot("sandbox-bases-wide");
    // The later tap at 80,560 is a place on the 1136 by 640 screen, so that size comes back first.
    driver.Size(1136, 640);
    driver.Wait(0.5);
    driver.Tap("InfoBtn");
    driver.Expect("InfoWindow");
    driver.Shot("sandbox-info");
    driver.Tap("@80,560");
    driver.Absent("InfoWindow");

    Leave();
    Enter();
    EXPECT_EQ(sandbox->GetCell(42, 41), FakeGroup::Enemy);
    EXPECT_EQ(sandbox->GetCell(38, 42), FakeGroup::Ally);
    EXPECT_EQ(sandbox->GetCell(39, 38), FakeGroup::Space);
    EXPECT_TRUE(sandbox->GetCellObject(42, 41));
}

TEST_F(Sandbox, TheBackKeyLeavesThePracticeMapAsLeaveDoes) {
    driver.Back();
    driver.Absent("DoubleCheckWindow > TitleLabel");
    driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
    EXPECT_FALSE(FakeGalaxyManager::Instance());
}

TEST_F(Sandbox, ACellOutsideTheGridChangesNothing) {
    // The pairs pass the edges 0 and 79 on each side. Cell (0, 0) is looked at last because
    // clamping a pair such as (-40, -40) would change that corner instead.
    for (const auto [x, y] : {std::pair{-1, 5}, {80, 3}, {5, -2}, {3, 80}, {-40, -40}}) {
        sandbox->OnClickCell(x, y);
        EXPECT_FALSE(sandbox->GetCellObject(x, y)) << x << "," << y;
    }
    EXPECT_EQ(sandbox->GetCell(0, 0), FakeGroup::Space);
}

TEST_F(Sandbox, ATroopFromABaseFliesToTheCentreAndIsCountedInItsArea) {
    TapCell(43, 40);
    driver.Tap("ModeBtn");
    driver.ExpectText("TopBar/ModeBtn", "Sending troops");
    TapCell(43, 40);
    driver.Expect("MilitarySimulation");
    driver.Wait(0.3);
    driver.Shot("sandbox-simulation");
    driver.Tap("EntryB");
    driver.Absent("MilitarySimulation");

    ASSERT_EQ(FakeGalaxyManager::listBattleReadyUnit.size(), 1u);
    const Unit unit = FakeGalaxyManager::listBattleReadyUnit.front();
    EXPECT_FALSE(unit.bEnemy);
    EXPECT_EQ(unit.area, Area::AreaB);
    EXPECT_EQ(std::pair(unit.toX, unit.toY), std::pair(kCentre, kCentre));
    const double seconds = static_cast<double>(unit.arrivalTime - Now()) / 1000;
    EXPECT_GT(seconds, 1);

    const Ref<Node> troop = Node::FindInWorld("Troops")->ChildAt(0);
    const Ref<Node> ship = troop->ChildAt(0);
    const Vec3 start = ship->LocalPosition();
    driver.Wait(seconds / 2);
    driver.Shot("sandbox-troop");
    const float travelled = Vec3::Distance(ship->LocalPosition(), start);
    // The ship halts STOP_SHORT before the centre, so that much is taken off the path; half the
    // time should cover half of the rest.
    const float whole = Vec3::Distance(sandbox->CoordToPos(0, kCentre, kCentre), start) - FakeGalaxyUnitBeh::STOP_SHORT;
    EXPECT_NEAR(travelled / whole, 0.5f, 0.1f);
    driver.Wait(seconds / 2 + 0.5);
    EXPECT_FALSE(troop) << "gone on arrival";
    EXPECT_EQ(FakeGalaxyManager::listBattleReadyUnit.size(), 1u) << "it waits for the battle";
}

TEST_F(Sandbox, ATroopStillOnItsWayIsResumedWhereItShouldBe) {
    // A last argument of -1 sends a new troop and lists it, while 0, in a later test, resumes one
    // without listing it again. Columns 30 and 40 are both even, so the path runs 4000 straight
    // along x.
    sandbox->CreateTroop(false, Area::AreaC, 30, 40, kCentre, kCentre, -1);
    const Unit unit = FakeGalaxyManager::listBattleReadyUnit.front();
    const double seconds = static_cast<double>(unit.arrivalTime - Now()) / 1000;
    driver.Wait(seconds / 2);
    Leave();
    Enter();
    ASSERT_EQ(FakeGalaxyManager::listBattleReadyUnit.size(), 1u) << "not sent twice";
    const Ref<Node> ship = Node::FindInWorld("Troops")->ChildAt(0)->ChildAt(0);
    const Vec3 from = sandbox->CoordToPos(0, 30, 40);
    const Vec3 to = sandbox->CoordToPos(0, kCentre, kCentre);
    EXPECT_NEAR(Vec3::Distance(ship->LocalPosition(), from) / Vec3::Distance(to, from), 0.5f, 0.1f);
}

TEST_F(Sandbox, ABattlePairsOffAlliesAndEnemiesOfOneAreaOnly) {
    // One minute before the next battle, in milliseconds; units that arrived by then take part in
    // the check below.
    const int64_t battle = FakeGalaxyManager::NextBattleTime() - 60'000;
    const auto arrived = [&](bool enemy, Area area) {
        return Unit{.bEnemy = enemy, .area = area, .arrivalTime = battle};
    };
    FakeGalaxyManager::listBattleReadyUnit = {
        arrived(false, Area::AreaB), arrived(true, Area::AreaB),
        arrived(false, Area::AreaB), arrived(true, Area::AreaA),
        arrived(false, Area::AreaC), Unit{.bEnemy = true, .area = Area::AreaC, .arrivalTime = battle + 1}};
    // In area B one ally and the enemy cancel out, which leaves one ally. Area A's enemy meets
    // nobody, and area C's enemy comes 1 ms late, so its ally goes in unpaired: three units fight.
    sandbox->CheckBattleUnit();
    const auto& fighting = FakeGalaxyManager::listInBattleUnit;
    const auto count = [&](bool enemy, Area area) {
        return std::ranges::count_if(fighting, [&](const Unit& u) { return u.bEnemy == enemy && u.area == area; });
    };
    EXPECT_EQ(fighting.size(), 3u);
    EXPECT_EQ(count(false, Area::AreaB), 1);
    EXPECT_EQ(count(true, Area::AreaA), 1);
    EXPECT_EQ(count(false, Area::AreaC), 1);
    // Arriving after the battle's time, it waits for the next one.
    ASSERT_EQ(FakeGalaxyManager::listBattleReadyUnit.size(), 1u);
    EXPECT_TRUE(FakeGalaxyManager::listBattleReadyUnit.front().bEnemy);
}

TEST_F(Sandbox, TheCentreOpensTheBattleAfterACheck) {
    // A lone unit that arrived in time has nobody to be paired off with, so it moves whole from
    // one list to the other.
    FakeGalaxyManager::listBattleReadyUnit = {Unit{.arrivalTime = FakeGalaxyManager::NextBattleTime() - 60'000}};
    sandbox->OnClickChangeMode();
    TapCell(kCentre, kCentre);
    EXPECT_TRUE(FakeGalaxyManager::listBattleReadyUnit.empty());
    EXPECT_EQ(FakeGalaxyManager::listInBattleUnit.size(), 1u);
}

TEST_F(Sandbox, ZoomLevelsSetTheirSpeedsAndAShortMoveTakesATenthOfASecond) {
    sandbox->ShowZoomLevel(3);
    EXPECT_EQ(sandbox->ZoomLevel(), 3);
    EXPECT_FLOAT_EQ(GalaxyTouch::zoomspeed, 8000.0f / 20);
    // Levels 5 and 0 are not accepted and leave level 3 standing, whereas the speed asked for
    // level 9 falls back to that of level 1.
    sandbox->ShowZoomLevel(5);
    sandbox->ShowZoomLevel(0);
    EXPECT_EQ(sandbox->ZoomLevel(), 3);
    EXPECT_EQ(sandbox->GetZoomSpeedByLevel(9), sandbox->GetZoomSpeedByLevel(1));

    sandbox->CreateTroop(true, Area::AreaA, 41, 40, kCentre, kCentre, 0);
    const Ref<Node> ship = Node::FindInWorld("Troops")->ChildAt(0)->ChildAt(0);
    // The cells are neighbours, sqrt(400² + 233²) or about 463 units apart, so the lower bound on
    // the flight time applies.
    EXPECT_FLOAT_EQ(ship->GetComponent<ui::TweenPosition>()->duration, FakeGalaxyUnitBeh::MIN_MOVING_TIME);
    EXPECT_TRUE(FakeGalaxyManager::listBattleReadyUnit.empty()) << "a resumed troop is listed already";
}

}  // namespace
