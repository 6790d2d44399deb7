#include <gtest/gtest.h>

#include <functional>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/galaxy/territory/GalaxyObjectOverlapUnit.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/FreeGoState.h"
#include "driver/Driver.h"
#include "platform/scene/Node.h"

namespace {

using Galaxy = SysPluginGalaxy;
using Mode = DragObjModeManager::DragObjModeType;

constexpr int kSatellite = 20301;
constexpr TextId kTroopsOutside = 210000002;

/// The galaxy map around the player's base, at the closest zoom.
class TerritoryOnTheMap : public testing::Test {
protected:
    void SetUp() override {
        driver.Play("until HeliumPlant\nwait 3\ntap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3");
        driver.WaitFor("the guild's territory", [] { return !Area().Territories().empty(); });
    }

    static GalaxyGuildAreaManager& Area() { return GalaxyGuildAreaManager::Instance(); }
    static DragObjModeManager& Drag() { return DragObjModeManager::Instance(); }
    static Ref<Node> Ghost() { return GalaxyTouch::instance ? GalaxyTouch::instance->GetDragingObj() : nullptr; }
    /// Brings the view there and moves the ghost there, as a finger would, and lets the fixed steps check it.
    void MoveGhost(int x, int y) {
        const UserMapInfo home = *Galaxy::GetUserMapInfo();
        GalaxyMain::instance->ChangeView(UserMapInfo{home.map_id, x, y}, false);
        driver.Wait(1);
        Ghost()->SetPosition(
            GalaxyMain::instance->CoordToPos(home.map_id, static_cast<float>(x), static_cast<float>(y)));
        driver.Wait(0.2);
    }
    static std::vector<Ref<GalaxyObjectOverlapUnit>> GhostSquares() {
        return Ghost()->FindAllInChildren<GalaxyObjectOverlapUnit>(true);
    }
    static Ref<GalaxyObjectOverlapUnit> GhostSquare(GalaxyObjectOverlapUnit::Type type) {
        for (const auto& unit : GhostSquares()) {
            if (unit->LineRendererType() == type) return unit;
        }
        return nullptr;
    }
    static GuildBuildingObjInfo Citadel() {
        for (const auto& [id, record] : Area().KeptRecords()) {
            if (record && record->DataId == GalaxyGuildAreaManager::OBJID_GUILD_BASE_ID &&
                record->GuildId == SysPluginGuild::GetSelfGuildData()->guild_id)
                return *record;
        }
        throw std::runtime_error("no citadel of the player's guild in view");
    }

    Driver driver;
};

TEST_F(TerritoryOnTheMap, ASatelliteIsPlacedRedOnABarrierGreenBesideTheCitadelThenDottedThenOutlined) {
    const GuildBuildingObjInfo citadel = Citadel();
    Area().BackupGuildID();
    Drag().EnterDragObjMode(Mode::GuildBuilding, kSatellite);
    driver.WaitFor("the ghost", [] { return static_cast<bool>(Ghost()); });

    // A dust cloud west of the base.
    MoveGhost(2395, 3005);
    EXPECT_EQ(GhostSquare(GalaxyObjectOverlapUnit::Type::Dragable)->CurrentColor(), Color::Red());
    driver.Play("shot territory-barrier");

    // Its square must touch the citadel's: the left neighbour of the citadel's square.
    MoveGhost(citadel.ScopeX - 45, citadel.MapY);
    TextId refusal = 0;
    EXPECT_TRUE(Drag().CheckCanClickBtn(refusal)) << refusal;
    EXPECT_EQ(GhostSquare(GalaxyObjectOverlapUnit::Type::Dragable)->CurrentColor(), Color::Green());
    driver.Play("shot territory-placing");

    // What the placement page's button does.
    const Ref<GalaxyObjectOverlapUnit> area = GhostSquare(GalaxyObjectOverlapUnit::Type::GuildAreaDragable);
    ASSERT_TRUE(area);
    const GridPoint scope = area->ScopeCoord();
    const GridPoint at = Drag().GhostPosition(Ghost());
    GalaxyTouch::instance->DestroyDragableObj();
    Area().CreateGuildBuilding(kSatellite, at, scope);
    driver.WaitFor("the dotted square", [] {
        for (const auto& [id, record] : Area().KeptRecords()) {
            if (Area().HasDottedOutline(id)) return true;
        }
        return false;
    });
    driver.Play("shot territory-building");

    driver.Core("Skip", {"610"});
    driver.WaitFor("the satellite in the citadel's outline", [] {
        const auto& own = Area().Territories().at(SysPluginGuild::GetSelfGuildData()->guild_id);
        return own.m_MainLists.size() == 1 && own.m_MainLists.front().m_grids.size() == 2;
    });
    driver.Play("shot territory-joined");
}

TEST_F(TerritoryOnTheMap, TheBaseMovesOnlyOnceItsTroopsAreHome) {
    driver.Core("Give", {std::to_string(DragObjModeManager::ID_ITEM_TELEPORT), "1"});
    driver.Core("March", {std::to_string(FreeGoState::GO_BARBARIAN), "2", "-3"});
    driver.Wait(1);
    Drag().EnterDragObjMode(Mode::Teleport, SysPluginHome::GetBuildingLV(101));
    driver.WaitFor("the ghost", [] { return static_cast<bool>(Ghost()); });
    // Some open ground near the base, where only the fleet outside stands in the way.
    const UserMapInfo home = *Galaxy::GetUserMapInfo();
    GridPoint open{};
    for (int step = 1; step < 40 && open.x == 0; ++step) {
        const GridPoint candidate{home.map_x + 10 * (step % 7 - 3) * 3, home.map_y + 10 * (step / 7 + 2) * 3};
        std::vector<int64_t> hits;
        Drag().CheckPositionForMode(Mode::Teleport, candidate, SysPluginHome::GetBuildingLV(101), Ghost(), hits);
        if (Drag().ErrorCode() == kTroopsOutside) open = candidate;
    }
    ASSERT_NE(open.x, 0) << "no open ground near the base";
    MoveGhost(open.x, open.y);
    TextId refusal = 0;
    EXPECT_FALSE(Drag().CheckCanClickBtn(refusal));
    EXPECT_EQ(refusal, kTroopsOutside);

    // The fleet beats the pirates and flies home in a few minutes.
    driver.Wait(600);
    driver.WaitFor("the troop to come home", [] {
        const int answer = Galaxy::IsChangeMapInfo();
        return answer == 0 || answer == 54;
    });
    MoveGhost(open.x, open.y);
    EXPECT_TRUE(Drag().CheckCanClickBtn(refusal)) << refusal;
    const GridPoint target = Drag().GhostPosition(Ghost());
    Drag().ConfirmTeleport(Mode::Teleport, Ghost());
    driver.WaitFor("the base to move", [target] {
        const Maybe<UserMapInfo> moved = Galaxy::GetUserMapInfo();
        return moved && moved->map_x / 10 == target.x / 10 && moved->map_y / 10 == target.y / 10;
    });
}

// A move of the base that the lost connection keeps from going out says so at once, and the base stays where it was.
TEST_F(TerritoryOnTheMap, AMoveOfTheBaseThatCannotBeSentSaysSo) {
    driver.Core("Give", {std::to_string(DragObjModeManager::ID_ITEM_TELEPORT), "1"});
    driver.Wait(1);
    Drag().EnterDragObjMode(Mode::Teleport, SysPluginHome::GetBuildingLV(101));
    driver.WaitFor("the ghost", [] { return static_cast<bool>(Ghost()); });
    const UserMapInfo home = *Galaxy::GetUserMapInfo();
    const ToldLost told;
    driver.Core("DropConnection");
    Drag().ConfirmTeleport(Mode::Teleport, Ghost());
    EXPECT_EQ(told.Count(), 1);
    driver.WaitFor("the sign-in again", [] { return SysPlugin::instance->IsDataComplete(); });
    const UserMapInfo after = *Galaxy::GetUserMapInfo();
    EXPECT_EQ(after.map_x, home.map_x);
    EXPECT_EQ(after.map_y, home.map_y);
}

// A placement asked for far out waits for the zoom to the closest level; another zoom that takes the camera meanwhile
// gives it up, where it waited on and a ghost came up by itself whenever the player later zoomed in.
TEST_F(TerritoryOnTheMap, APlacementWhoseZoomInIsTakenOverIsGivenUp) {
    GalaxyMain::instance->SetCamToZoomLevel(3);
    driver.Wait(1);
    Drag().EnterDragObjMode(Mode::Teleport, SysPluginHome::GetBuildingLV(101));
    driver.Frames(2);
    GalaxyMain::instance->SetCamToZoomLevel(2);
    driver.Wait(1);
    EXPECT_FALSE(Ghost());
    GalaxyMain::instance->SetCamToZoomLevel(1);
    driver.Wait(1);
    EXPECT_FALSE(Ghost()) << "a ghost came up by itself";
    EXPECT_FALSE(GalaxyTouch::instance->CheckInDragObjectMode());
}

// A fleet on the map takes no tap while a ghost is placed. Its menu took the map's menu from the ghost's page, and an
// attack ordered from it hid the part of the HUD that holds the page, which left the ghost with nothing to touch.
TEST_F(TerritoryOnTheMap, AFleetTappedBesideAGhostLeavesThePlacementItsPage) {
    driver.Core("March", {std::to_string(FreeGoState::GO_BARBARIAN), "2", "-3"});
    driver.Wait(1);
    Drag().EnterDragObjMode(Mode::Teleport, SysPluginHome::GetBuildingLV(101));
    driver.WaitFor("the ghost", [] { return static_cast<bool>(Ghost()); });
    driver.Play("expect \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
    const Ref<GalaxyMapObjectCreater> creator = GalaxyMain::instance->GetMapObjCreater();
    std::vector<Ref<GalaxyMarchController>> fleets;
    for (const int64_t id : creator->GetMarchObjectIdList()) {
        if (const Ref<GalaxyMarchController> fleet = creator->GetMarchObject(id)) fleets.push_back(fleet);
    }
    ASSERT_FALSE(fleets.empty()) << "no fleet on the map";
    for (const Ref<GalaxyMarchController>& fleet : fleets) {
        fleet->OnClickGalaxyCollider();
        driver.Wait(0.5);
        EXPECT_FALSE(fleet->IsSelected()) << fleet->GetMarchObjectData().ID;
        driver.Play("expect \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
    }
    EXPECT_TRUE(Ghost());
}

// While a ghost is placed, the HUD stays away as windows over it close and as the map's notices come in, which a
// fleet's fight and its way home bring: each set the map's own layout again, which put the whole HUD back beside the
// ghost, and a window or an attack that a player opened from it hid the part of the HUD that holds the ghost's page.
TEST_F(TerritoryOnTheMap, TheWindowsClosingAndTheMapsNoticesLeaveTheHudAwayWhileAGhostIsPlaced) {
    driver.Core("March", {std::to_string(FreeGoState::GO_BARBARIAN), "2", "-3"});
    driver.Wait(1);
    Drag().EnterDragObjMode(Mode::Teleport, SysPluginHome::GetBuildingLV(101));
    driver.WaitFor("the ghost", [] { return static_cast<bool>(Ghost()); });
    // A window closes with every other one, as most windows do.
    FlowMgr::instance->CloseAllUI(true);
    driver.Wait(1);
    ASSERT_FALSE(driver.Sees("Bottom/Home/Btn")) << "the HUD came back as the windows closed";
    driver.Play("expect \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
    // The fleet beats the pirates and flies home in a few minutes.
    for (int minute = 0; minute < 10; ++minute) {
        driver.Wait(60);
        ASSERT_FALSE(driver.Sees("Bottom/Home/Btn")) << "the HUD came back at minute " << minute;
        driver.Play("expect \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
    }
    EXPECT_TRUE(Ghost());
}

// Every way onto the map sets one of its layouts, the opening's own for a new player who has not fought yet among them;
// while a ghost is placed none of them brings back the part of the HUD that holds the lord's portrait and the buttons.
TEST_F(TerritoryOnTheMap, NoLayoutOfTheMapBringsTheHudBackBesideAGhost) {
    Drag().EnterDragObjMode(Mode::Teleport, SysPluginHome::GetBuildingLV(101));
    driver.WaitFor("the ghost", [] { return static_cast<bool>(Ghost()); });
    driver.Wait(1);
    driver.Play("expect \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
    for (const int layout : {MainUIMgr::kGalaxyFlow, MainUIMgr::kMiniMapFlow, MainUIMgr::kTutorialFlow}) {
        MainUIMgr::instance->SceneMainUISet(layout);
        driver.Wait(1);
        EXPECT_FALSE(driver.Sees("Player/All/Avatar/Btn")) << "the portrait came back with layout " << layout;
        EXPECT_FALSE(driver.Sees("Bottom/Home/Btn")) << "the buttons came back with layout " << layout;
        driver.Play("expect \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
    }
    EXPECT_TRUE(Ghost());
}

// A ghost placed again while one is placed, as a second placement's page does, takes the old one's place and its page:
// the old one's going set the map's own layout after the new one had set the placement's.
TEST_F(TerritoryOnTheMap, AGhostPlacedOverAnotherKeepsTheHudAway) {
    for (int placed = 0; placed < 2; ++placed) {
        Drag().EnterDragObjMode(Mode::Teleport, SysPluginHome::GetBuildingLV(101));
        driver.WaitFor("the ghost", [] { return static_cast<bool>(Ghost()); });
        driver.Wait(1);
        EXPECT_FALSE(driver.Sees("Player/All/Avatar/Btn")) << "the portrait is back beside ghost " << placed;
        EXPECT_FALSE(driver.Sees("Bottom/Home/Btn")) << "the buttons are back beside ghost " << placed;
        driver.Play("expect \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
    }
}

// A teleport used on the base takes the player to the map, where the ghost comes once the map has set itself up. A
// sign-in again after a lost connection that ended as the map began to find its parts stopped that set-up: the map
// was left without its camera and its objects, the ghost came with no page beside it, and with the HUD away for the
// ghost, nothing could be touched. One that ended among the after-start steps left the map never ready.
TEST(TerritoryFromTheBase, ASignInThatEndsAsTheMapOpensForAGhostLeavesTheMapReadyAndAWayOn) {
    struct Case {
        const char* when;
        std::function<bool()> signsIn;
        bool ghostStays;
    };
    const Case cases[] = {
        {"as the map wakes", [] { return true; }, true},
        {"as it finds its parts", [] { return static_cast<bool>(GalaxyMain::instance->GetMapObjCreater()); }, true},
        // The sign-in's refresh gives up a placement still waiting for its zoom, as it does on a map that is ready.
        {"among the after-start steps", [] { return static_cast<bool>(GalaxyMain::instance->currViewPos); }, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.when);
        Driver driver;
        driver.Play("until HeliumPlant\nwait 3");
        DragObjModeManager::Instance().EnterDragObjMode(Mode::Teleport, SysPluginHome::GetBuildingLV(101));
        for (int frame = 0; frame < 600 && !(GalaxyMain::instance && one.signsIn()); ++frame) driver.Frames(1);
        ASSERT_TRUE(GalaxyMain::instance) << "the map did not open";
        ASSERT_FALSE(GalaxyMain::instance->IsInit());
        LinkSystem::Hooks().signedIn();
        driver.WaitFor("the map to be ready", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
        EXPECT_TRUE(GalaxyMain::instance->CamObj);
        if (one.ghostStays) {
            driver.Play("until \"BigMapObject > Label_Title\" \"Targeted Teleport\"");
            EXPECT_FALSE(driver.Sees("Bottom/Home/Btn"));
        } else {
            driver.Play("until Bottom/Home/Btn");
            EXPECT_FALSE(GalaxyTouch::instance->CheckInDragObjectMode());
        }
    }
}

}  // namespace
