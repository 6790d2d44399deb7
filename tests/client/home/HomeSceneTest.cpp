/*
 * Plays a loaded home base through a scripted driver and checks what the scene then shows. The
 * first three tests are plain table checks on place numbers and menu texts and need no scene; the
 * others start from a fixture that waits for the base to load. They act through driver scripts,
 * core commands or direct calls on the base, let some time pass so that answers and animations
 * arrive, and then read models, menus, bars and camera poses. The layout tests near the end move
 * the camera by projecting between world and screen and compare rectangles with the HUD, most of
 * them at two window sizes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/home/BuildingMenu.h"
#include "client/home/HomePlace.h"
#include "client/home/HudPieces.h"
#include "client/home/MyHome.h"
#include "client/home/bubbles/UIBubble.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/menu/MenuFiles.h"
#include "client/home/overlays/BuildingOverlay.h"
#include "client/home/overlays/BuildingProgress.h"
#include "client/home/overlays/DailyRewardProgress.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "core_api/enums/GameResult.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/ParseError.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Element.h"
#include "platform/ui/Events.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

// Adding one to a building's table id gives its next level: the upgrade below asks for 5052, and a
// granted instant upgrade leaves that id on the building.
constexpr int kCommandCentreLevel1 = 5051;
constexpr int kHeliumPlantLevel1 = 15051;

/// A new player's base, fully loaded.
class HomeScene : public testing::Test {
protected:
    void SetUp() override { driver.Play("until HeliumPlant\n wait 2"); }

    // Reads the instance anew at each call, so it also follows a base that was left and loaded
    // again. A base must be loaded, since the pointer is dereferenced unchecked.
    static MyHome& Home() { return *MyHome::instance; }
    // Gives an empty string when the slot shows no model. The slot itself must exist. Names come
    // back with the "(Clone)" suffix, which the expected values have to include.
    static std::string ModelAt(int area, int slot) {
        const Ref<Node> model = Home().BuildingAt(area, slot)->CurrentModel();
        return model ? model->Name() : "";
    }
    // With instant set, the new level is in place after the wait; without it, a job is left
    // running in the build queue, which the cancel and bar tests rely on.
    void UpgradeCommandCentre(bool instant) {
        Home().AreaBuilding_Upgrade(kCommandCentreLevel1 + 1, 1, 1, instant, false);
        driver.Wait(0.5);
    }
    // A bar is recognised by a text with "00:" somewhere in it, so a test that uses this needs a
    // job whose remaining time is shown with that part.
    void ExpectBar(bool shown) {
        driver.Play(std::string(shown ? "expect" : "absent") + " \"BuildingProgressManager > *00:*\"");
    }

    Driver driver;
};

TEST(HomePlaces, PositionsSlotsAndTypesConvertBothWays) {
    // Slots of positions 1 to 30, with position 1 at index 0; a zero marks a position without a
    // place. Position 3, for example, is slot 13, and positions 16 to 20 and 30 have none.
    const int slotsOfPositions[] = {1, 7, 13, 8, 12, 4, 6, 11, 10, 9, 2, 5, 3, 15, 14,
                                    0, 0, 0,  0, 0,  6, 1, 5,  4,  2, 3, 7, 8, 9,  0};
    for (int position = 0; position <= 47; ++position) {
        // From 31 to 46 the slot is simply the position less 30, so 31 gives 1 and 46 gives 16.
        // The loop's ends, 0 and 47, lie outside both ranges and must give no place.
        const int slot = position >= 31 && position <= 46  ? position - 30
                         : position >= 1 && position <= 30 ? slotsOfPositions[position - 1]
                                                           : 0;
        // The area follows from the position alone: up to 20 it is 1, up to 30 it is 2, beyond
        // that 7. Position 21 thus becomes area 2, slot 6.
        const HomePlace expected = slot == 0 ? HomePlace{} : HomePlace{position < 21 ? 1 : position < 31 ? 2 : 7, slot};
        EXPECT_EQ(HomePlace::OfPosition(position), expected) << position;
        // Positions without a slot all share the default place, so there is no way back from it to
        // one of them.
        if (slot != 0) EXPECT_EQ(MyHome::AreaToBuildPos(expected.area, slot), position);
    }
    // Slot 16 shares position 3 with slot 13. The way back from position 3 gives slot 13, so this
    // pair converts in one direction and stands outside the loop.
    EXPECT_EQ(MyHome::AreaToBuildPos(1, 16), 3);
    EXPECT_EQ(MyHome::AreaToBuildPos(2, 10), 0);
    for (const auto& [type, expected] : {std::pair{205, HomePlace{2, 2}}, {303, {7, 9}}, {116, {}}}) {
        // Made afresh for each type, so that type 116, which has no place, cannot pass or fail on
        // what the type before it left here.
        HomePlace place;
        MyHome::BuildTypeToArea(type, place.area, place.slot);
        EXPECT_EQ(place, expected) << type;
    }
}

TEST(MenuFilesTest, TheActionFollowsTheJobAndTheOwnQueue) {
    EXPECT_EQ(MenuFiles::ChooseAction(2, true, false), "ACTION_2_UPGRADE");
    // Work on the building does not change the action for 8: it keeps its normal one, unlike 2
    // above.
    EXPECT_EQ(MenuFiles::ChooseAction(8, true, false), "ACTION_8_NORMAL");
    EXPECT_EQ(MenuFiles::ChooseAction(4, false, true), "ACTION_4_UPGRADE_TECH");
    // With both flags set the two jobs are joined in one action name, as for 28 below.
    EXPECT_EQ(MenuFiles::ChooseAction(4, true, true), "ACTION_4_UPGRADE_BUILD_AND_TECH");
    EXPECT_EQ(MenuFiles::ChooseAction(24, false, true), "ACTION_24_MAKING_SHIP");
    EXPECT_EQ(MenuFiles::ChooseAction(28, true, true), "ACTION_28_UPGRADE_BUILD_AND_REPAIR_SHIP");
    // A number without actions of its own falls back to the normal action of 1.
    EXPECT_EQ(MenuFiles::ChooseAction(30, true, false), "ACTION_1_NORMAL");
}

TEST(MenuFilesTest, MalformedFilesAreRejected) {
    // Knows a single action, "Go". The null returned for another name is what makes the reader
    // reject a style that asks for it.
    const auto find = [](std::string_view name) { return name == "Go" ? Action<>([] {}) : nullptr; };
    const std::string style = "A,icon,bg,FF0000,Go";
    // The accepted case that the bad ones depart from: a Windows line end is read, and one list
    // may name the same style twice, which gives two entries.
    EXPECT_EQ(MenuFiles::Read(style, "X,A,A\r\nY,A", find).at("X").size(), 2u);
    // Each pair breaks one rule: missing fields, a colour that is not hexadecimal, an unknown
    // action, a style defined twice, a list with an undefined style, a list without entries, one
    // with five entries, and a list defined twice.
    for (const auto& [styles, lists] :
         std::vector<std::pair<std::string, std::string>>{{"A,icon,bg", "X,A"},
                                                          {"A,icon,bg,red,Go", "X,A"},
                                                          {"A,icon,bg,FF0000,Stop", "X,A"},
                                                          {style + "\n" + style, "X,A"},
                                                          {style, "X,B"},
                                                          {style, "X"},
                                                          {style, "X,A,A,A,A,A"},
                                                          {style, "X,A\nX,A"}}) {
        EXPECT_THROW(MenuFiles::Read(styles, lists, find), engine::ParseError) << styles << " / " << lists;
    }
}

TEST_F(HomeScene, EveryColliderSelectsItsOwnSlotAndEveryTypeHasItsOwnModelAndMenu) {
    driver.Core("BuildAll", {"2"});
    Home().UpdateFromSequence();
    std::set<std::string> models;
    for (int position = 1; position <= 46; ++position) {
        const HomePlace place = HomePlace::OfPosition(position);
        // Skips positions 16 to 20 and 30, which leaves 40 places to visit.
        if (place == HomePlace{}) continue;
        const Ref<Node> slot = Home().GetPointObj(place.area, place.slot, true);
        // The touch handler finds the building by the name of the collider's node, so a wrongly
        // named collider would select another slot and fail the way back to the position.
        Home().OnTouchBegin_Step2(slot->FindInChildren<engine::Collider>()->GetNode()->Name());
        EXPECT_EQ(MyHome::AreaToBuildPos(Home().SelArea, Home().SelSlotNum), position);
        models.insert(ModelAt(place.area, place.slot));
        // Opens the menu once idle and once with a job on this very position. Nothing is compared
        // here; the test fails if a menu cannot be built and throws.
        for (const std::vector<int>& jobs : {std::vector<int>{}, {position}}) {
            Home().m_BuildingMenu->ShowMenu(Home().SelBuildingData->BuildTableID, position, jobs, false);
        }
    }
    // The set drops repeated names: the 40 places visited show 25 different models between them.
    EXPECT_EQ(models.size(), 25u);
    EXPECT_EQ(ModelAt(1, 16), ModelAt(1, 13)) << "the force field has two towers";
}

TEST_F(HomeScene, TheCommandCentreAsksTheQueuesAndATypeCheckKeepsTheLastSlotCompared) {
    constexpr int kCommandCentreType = 101;
    constexpr int kFrigateYardType = 202;
    const auto secondAction = [] {
        return Home().m_BuildingMenu->GetTutorialStep_Btn(3, 2)->Child<ui::Sprite>("Icon")->SpriteName();
    };
    const auto check = [](int type) {
        // Starts at a place that no building has, so that a value written by the call can be told
        // from one left untouched.
        HomePlace place{9, 9};
        const bool busy = Home().IsBuildingUnderUpgrade_ByBuildType(type, place.area, place.slot);
        return std::pair{busy, place};
    };
    // The job list passed in names position 1 although no queue works on it, and further down it
    // is empty although one does. The icon follows the queues both times, not the argument.
    Home().m_BuildingMenu->ShowMenu(kCommandCentreLevel1, 1, {1}, false);
    EXPECT_EQ(secondAction(), "menu_upgrade") << "no queue works on it";
    EXPECT_EQ(check(kFrigateYardType), std::pair(false, HomePlace{}));

    UpgradeCommandCentre(false);
    Home().m_BuildingMenu->ShowMenu(kCommandCentreLevel1, 1, {}, false);
    EXPECT_EQ(secondAction(), "menu_speed");
    EXPECT_EQ(check(kCommandCentreType), std::pair(true, HomePlace{1, 1}));
    // The answer is no, yet the place holds the command centre's slot, the last one compared. A
    // caller must look at the returned flag before it uses the place.
    EXPECT_EQ(check(kFrigateYardType), std::pair(false, HomePlace{1, 1}));
}

TEST_F(HomeScene, CancellingTakesTheBarAndTheLookAwayUnlessItIsRefused) {
    UpgradeCommandCentre(false);
    const Ref<BuildingData> centre = Home().BuildingAt(1, 1);
    // The refused cancel has to come first: it leaves the job running, so the second pass still
    // has one to cancel.
    for (const bool refused : {true, false}) {
        if (refused) driver.Core("RefuseNext");
        Home().AreaBuilding_Cancel(1, 1);
        driver.Wait(0.5);
        ExpectBar(refused);
        // Work adds a second material to the model; a cancel that goes through must take it off
        // again.
        EXPECT_EQ(centre->CurrentModel()->GetComponent<engine::ModelView>()->MaterialCount(), refused ? 2 : 1);
        EXPECT_EQ(Home().ScanRobot->IsActive(), refused);
    }
}

TEST_F(HomeScene, ACancelledFirstBuildLeavesAnEmptyPlot) {
    Home().AreaBuilding_Build(7, 2, kHeliumPlantLevel1, false, false);
    // During a first build the new model hangs under the slot's UpgradeEff node, so the cancel has
    // to clear it from there as well as bring the empty plot back.
    driver.Play("wait 0.5\n expect \"32_build_res1_02/UpgradeEff/HeliumPlant\"");
    Home().AreaBuilding_Cancel(7, 2);
    driver.Play("wait 0.5\n absent \"32_build_res1_02 > HeliumPlant\"");
    EXPECT_EQ(ModelAt(7, 2), "EmptyPlot(Clone)");
}

TEST_F(HomeScene, RefusedRequestsAreNotShownAsDone) {
    for (const bool instant : {false, true}) {
        // The refusal is spent on one request, so it is ordered again right before each one that
        // should fail.
        driver.Core("RefuseNext");
        Home().AreaBuilding_Build(7, 2, kHeliumPlantLevel1, instant, false);
        driver.Wait(0.5);
        EXPECT_EQ(ModelAt(7, 2), "EmptyPlot(Clone)");
        // The flag is checked besides the model, because a plot that looks empty but still counts
        // as building would be wrong too.
        EXPECT_FALSE(Home().BuildingAt(7, 2)->bBuild);
    }
    driver.Core("RefuseNext");
    UpgradeCommandCentre(true);
    EXPECT_EQ(Home().BuildingAt(1, 1)->BuildTableID, kCommandCentreLevel1);
    driver.Play("absent UpgradeFX 0.1\n absent CenterAdminLevelUpInfo 0.1");

    driver.Core("RefuseNext");
    Home().AreaBuilding_Remove(7, 1, true);
    driver.Wait(0.5);
    EXPECT_EQ(ModelAt(7, 1), "HeliumPlant(Clone)");

    // The same call without a refusal goes through, which shows that it was the refusal that held
    // the level back above.
    UpgradeCommandCentre(true);
    EXPECT_EQ(Home().BuildingAt(1, 1)->BuildTableID, kCommandCentreLevel1 + 1);
    // The command centre's new level is announced in full.
    driver.Play("expect UpgradeFX\n expect \"CenterAdminLevelUpInfo > LevelInfo/Label\" 2");
}

TEST_F(HomeScene, ComingHomeToABuildingThatIsBeingUpgradedEndsTheLoadingScreen) {
    UpgradeCommandCentre(false);
    const Ref<MyHome> before = MyHome::instance;
    FlowMgr::instance->LoadScene(Scene::Empty);
    // The reference turns false once the old base is destroyed. Going home before that could find
    // the old base still standing, and the test would not see a fresh load.
    driver.WaitFor("the base to go", [&] { return !before; });
    FlowMgr::instance->GoHomeGotoBuilding(0, 1);
    driver.Play("until HeliumPlant\n wait 2");
    EXPECT_TRUE(FlowMgr::instance->IsBigLoadingComplete());
    // Zero means that the jump was used up and will not be carried out again on a later visit.
    EXPECT_EQ(FlowMgr::instance->GetHomeJumpBuildingPos(), 0);
}

TEST_F(HomeScene, AYardWorksWhileItBuildsShipsAndDozesAfterwards) {
    constexpr int kFrigateDesign = 1001;
    // The drag slides the view 500 pixels to bring the yard into sight before its idle effect is
    // looked for.
    driver.Play("drag @900,440 -500 0 0.5\n expect \"22_build_ship1 > fx_building_idle\"");
    ASSERT_TRUE(SysPluginShip::BuildShip(kFrigateDesign, 10, false));
    driver.Wait(0.5);
    // Makes the base take up the ship job that was just queued, so that the yard's effects and its
    // bar follow.
    Home().OnRefresh();
    driver.Play(
        "expect \"22_build_ship1 > Sparks\"\n absent \"22_build_ship1 > fx_building_idle\"\n wait 1\n shot home-yard");
    ExpectBar(true);

    driver.Play("wait 2h\n absent \"22_build_ship1 > Sparks\"\n expect \"22_build_ship1 > fx_building_idle\"");
    ExpectBar(false);
}

TEST_F(HomeScene, ARaidedBaseBurnsForAWhile) {
    driver.Play("core BurnBase\n core DamageBase 100 600");
    driver.Play("expect Flames\n wait 1\n shot home-burning\n wait 1h");
    // The flames are looked for after a refresh, which lets the base compare the raid with the
    // time that has passed.
    Home().OnRefresh();
    driver.Play("absent Flames");
}

TEST_F(HomeScene, TheCameraReturnsToThePoseBeforeItsFirstMove) {
    const Ref<Node> camera = Home().GetMainCamera()->GetNode();
    const Vec3 start = camera->Position();
    // Two moves without a revert between them: the pose kept must be the one before slot 1, not
    // the one between the two.
    for (const int slot : {1, 8}) {
        AutoCamera::instance->GoBuilding(AutoCamera::AlignType::NewInfoPos, 1, slot);
        driver.Wait(1);
        EXPECT_GT((camera->Position() - start).Length(), 10);
    }
    AutoCamera::instance->RevertTweenNew();
    driver.Wait(1);
    EXPECT_LT((camera->Position() - start).Length(), 0.01f);
}

TEST_F(HomeScene, ABubbleThatOpensAPageOfTheOverlayOpensNothingWhileTheOverlayIsAway) {
    FlowMgr::instance->UnLoadScene(Scene::MainUI);
    // Unloading takes some frames, and the calls below must run when the overlay is really gone.
    driver.WaitFor("the overlay to go", [] { return !MainUIMgr::instance; });
    EXPECT_NO_THROW(Home().OpenHeroClubScene());
    EXPECT_NO_THROW(Home().OpenFrigateFactoryScene());
}

TEST_F(HomeScene, ABubbleOverTheBottomBarRisesOutFromUnderIt) {
    const Ref<Node> bubble = driver.Expect("15_build_reward > Bubble");
    const Vec3 rest = bubble->Position();
    const Ref<Node> eye = Home().GetMainCamera()->GetNode();
    // Kept before the tap moves the camera, so that the end of the test can put the player's own
    // view back.
    const Vec3 playersView = eye->Position();
    // The Command Centre's menu centres the camera on it, which takes the supply port's gift down to the bar.
    driver.Play("tap Admin_Touch1\n expect \"BuildingMenu > 3/Btn02\"\n wait 1");
    for (const auto& [width, height] : {std::pair{1136, 640}, {2400, 1080}}) {
        driver.Size(width, height);
        driver.Wait(0.5);
        const engine::Camera& camera = *Home().GetMainCamera();
        const engine::Bounds bounds = bubble->GetComponent<engine::Collider>()->WorldBounds();
        const float radius = bounds.Size().y / 2;
        // The rim is taken along the camera's own axes, so the four points lie on the outline as
        // the player sees it, however the camera is tilted.
        const Vec3 up = camera.GetNode()->Up() * radius, right = camera.GetNode()->Right() * radius;
        for (const Vec3 rim : {Vec3{}, up, -up, right, -right}) {
            const Vec2 point = camera.WorldToScreen(bounds.center + rim).XY();
            const Ref<Node> cover = ui::Events::HitAt(point);
            EXPECT_TRUE(Rect({}, engine::Screen::Size()).Contains(point)) << width << ": " << point.x << "," << point.y;
            // The message reads the cover's path, which is sound with no cover: a streamed message
            // is evaluated when the check fails, and it fails when there is a cover.
            EXPECT_FALSE(cover) << width << ": " << point.x << "," << point.y << " under " << cover->Path();
        }
    }
    // Back in the player's own view nothing covers it, and it stands where it stood.
    eye->SetPosition(playersView);
    driver.Wait(0.5);
    EXPECT_LT((bubble->Position() - rest).Length(), 0.01f);
}

// A building's countdown that stands just above a button of the HUD's row, beside the red point that rises over
// another button, shows: it was hidden as if it lay under the row, while its building was on the screen.
TEST_F(HomeScene, ACountdownJustAboveTheRowOfButtonsShows) {
    driver.Play(R"(tap Workstation_Touch2
                   tap "Side > Helium-3 Plant"
                   tap BuildBtn
                   wait 3)");
    const Ref<BuildingProgress> bar =
        driver.Expect("BuildingProgressManager > TimeLabel")->FindInParents<BuildingProgress>();
    ASSERT_TRUE(bar && bar->Building());
    const std::vector<Rect>& row = HudPieces::Of("Main/Bottom/Menu/TableHome/Grid");
    ASSERT_FALSE(row.empty());
    // The row's left edge, from which the wanted place of the bar is measured.
    const float left = std::ranges::min_element(row, {}, &Rect::x)->x;
    const auto shown = [&] { return bar->GetComponent<ui::Element>()->ScreenRect(); };
    // The top of what the row draws below the bar.
    const auto topBelow = [&](const Rect& rect) {
        // Screen heights grow upwards, so the largest YMax is the top. Pieces that merely touch
        // the bar's sides do not count, and with no piece below it the answer is the window's
        // foot, 0.
        float top = 0;
        for (const Rect& piece : row) {
            if (piece.XMax() > rect.x && piece.x < rect.XMax()) top = std::max(top, piece.YMax());
        }
        return top;
    };
    // The camera slides until the bar's foot stands a pixel above the row's first button, over a little of it.
    engine::Camera& camera = *Home().GetMainCamera();
    const Ref<Node> point = bar->Building()->GetBuildingProgressPointObj();
    // One move may not land exactly, since the bar is placed by its own rules after the camera
    // moves; so the gap is measured again, at most eight times, until it is below a quarter of a
    // pixel.
    for (int step = 0; step < 8; ++step) {
        const Rect rect = shown();
        Rect wantedRect = rect;
        // Puts the bar's right end 20 pixels past the row's left edge: with the edge at 100 and a
        // width of 80 the bar starts at 40 and ends at 120.
        wantedRect.x = left + 20 - rect.width;
        // The height is taken from the pieces below the wanted place, not below the present one,
        // as others may lie there.
        const Vec2 off{wantedRect.x - rect.x, topBelow(wantedRect) + 1 - rect.y};
        if (off.Length() < 0.25f) break;
        const Vec3 at = camera.WorldToScreen(point->Position());
        const Vec3 wanted = camera.ScreenToWorld({at.x + off.x, at.y + off.y, at.z});
        // The camera moves the opposite way to the point: to show the building further right, it
        // goes left. The depth kept in at.z makes the step exact for that distance.
        camera.GetNode()->SetPosition(camera.GetNode()->Position() + point->Position() - wanted);
        driver.Frames(2);
    }
    const Rect rect = shown();
    // These checks confirm the layout itself, so that a pass further down cannot come from a bar
    // that never reached the tight spot.
    ASSERT_NEAR(rect.y, topBelow(rect) + 1, 0.5f);
    ASSERT_TRUE(std::ranges::none_of(row, [&](const Rect& piece) { return piece.Overlaps(rect); }));
    // A red point over another button rises higher than the bar's foot.
    ASSERT_GT(std::ranges::max_element(row, {}, &Rect::YMax)->YMax(), rect.y + 1);
    // Looks ten times over three seconds, so a bar that flickers or fades out a little later is
    // caught too.
    for (int look = 0; look < 10; ++look) {
        EXPECT_EQ(bar->GetComponent<ui::Element>()->Alpha(), 1) << look;
        driver.ExpectReadable();
        driver.Wait(0.3);
    }
}

// A building's countdown stands clear of every part of the HUD along the window's edges wherever its building stands
// on the screen, not itself under them. In a corner, as below the settings' button, the supply port's countdown rose
// out from under the bottom bar into the column of buttons that it had already been kept clear of, and stood there.
TEST_F(HomeScene, ACountdownStandsClearOfTheHudWhereverItsBuildingShows) {
    // The port's countdown to its next gift runs for five minutes, through every place of the camera below.
    driver.Play(R"j(tap "15_build_reward > Bubble(Clone)"
                   tap "Helium-3 ~ Collect"
                   leave
                   wait 2)j");
    for (const auto& [width, height] : {std::pair{1136, 640}, {2400, 1080}}) {
        driver.Size(width, height);
        driver.Wait(0.5);
        const Ref<DailyRewardProgress> bar =
            driver.Expect("DailyRewardProgress/ProgressBar/TimeLabel")->FindInParents<DailyRewardProgress>();
        ASSERT_TRUE(bar && bar->Building());
        engine::Camera& camera = *Home().GetMainCamera();
        const Ref<Node> point = bar->Building()->GetBuildingProgressPointObj();
        std::vector<std::string> unread;
        int placed = 0;
        // Steps through 25 columns and 17 rows, 425 places in all, from 2 to 98 percent of the
        // window.
        for (float fx = 0.02f; fx < 1; fx += 0.04f) {
            for (float fy = 0.02f; fy < 1; fy += 0.06f) {
                const Vec2 wanted{fx * width, fy * height};
                const Vec3 at = camera.WorldToScreen(point->Position());
                const Vec3 there = camera.ScreenToWorld({wanted.x, wanted.y, at.z});
                camera.GetNode()->SetPosition(camera.GetNode()->Position() + point->Position() - there);
                driver.Frames(2);
                const Vec2 shownAt = camera.WorldToScreen(point->Position()).XY();
                // Passes over places that the camera did not reach to within a pixel, and those
                // where the building itself lies under the HUD.
                if ((shownAt - wanted).Length() > 1 || BuildingOverlay::UnderTheHudEdges(shownAt)) continue;
                ++placed;
                const Rect rect = bar->GetComponent<ui::Element>()->ScreenRect();
                for (const char* edge : {"Main/Right", "Main/Left", "Main/Bottom", "Main/Player", "Main/Resources"}) {
                    // Overlaps are collected instead of failing one by one, so a failure lists all
                    // bad places for the window size at once.
                    if (std::ranges::any_of(HudPieces::Of(edge),
                                            [&](const Rect& piece) { return piece.Overlaps(rect); }))
                        unread.push_back(fmt::format("{:.0f},{:.0f} under {}", wanted.x, wanted.y, edge));
                }
                if (rect.x < 0 || rect.y < 0 || rect.XMax() > width || rect.YMax() > height)
                    unread.push_back(fmt::format("{:.0f},{:.0f} over the window's edge", wanted.x, wanted.y));
            }
        }
        // Guards against an empty success: with nearly all places passed over, the list below
        // would be empty without having tested anything.
        EXPECT_GT(placed, 100) << width;
        EXPECT_THAT(unread, testing::IsEmpty()) << width;
    }
}

TEST_F(HomeScene, ABubbleThatTheOpenMenuWouldCoverWaitsUntilItCloses) {
    const auto meshOf = [](const Ref<UIBubble>& bubble) { return bubble->GetNode()->Child("Mesh"); };
    const auto underTheMenu = [&](const Ref<UIBubble>& bubble) {
        // The bubble's middle and rim, and whether a part of the open menu is there.
        const engine::Camera& camera = *Home().GetMainCamera();
        const engine::Bounds bounds = bubble->GetComponent<engine::Collider>()->WorldBounds();
        const float radius = bounds.Size().y / 2;
        const Vec3 up = camera.GetNode()->Up() * radius, right = camera.GetNode()->Right() * radius;
        // Samples at 0.7 of the radius, a little inside the rim, so that a menu part which just
        // grazes the bubble does not count as covering it.
        for (const Vec3 rim : {Vec3{}, up * 0.7f, -up * 0.7f, right * 0.7f, -right * 0.7f}) {
            // The hit is usually a part deep inside the menu, so the parents are climbed until the
            // menu's own node or the root's end is reached.
            for (Ref<Node> hit = ui::Events::HitAt(camera.WorldToScreen(bounds.center + rim).XY()); hit;
                 hit = hit->Parent()) {
                if (hit == BuildingMenu::instance->GetNode()) return true;
            }
        }
        return false;
    };
    // Gathered once, before a menu opens, so that both sizes compare the same bubbles, including
    // those hidden in between.
    std::vector<Ref<UIBubble>> shown;
    for (const Ref<Node>& root : Home().GetNode()->GetScene()->Roots()) {
        for (const Ref<UIBubble>& bubble : root->FindAllInChildren<UIBubble>()) shown.push_back(bubble);
    }
    ASSERT_FALSE(shown.empty());
    for (const auto& [width, height] : {std::pair{1136, 640}, {2400, 1080}}) {
        driver.Size(width, height);
        driver.Play("tap Admin_Touch1\n expect \"BuildingMenu > 3/Btn02\"\n wait 1");
        int hidden = 0;
        for (const Ref<UIBubble>& bubble : shown) {
            const bool seen = meshOf(bubble)->IsActiveInHierarchy();
            hidden += seen ? 0 : 1;
            // The mesh and the collider must go together: a hidden bubble that still took touches
            // would answer a tap on nothing visible.
            EXPECT_EQ(bubble->GetComponent<engine::Collider>()->IsEnabled(), seen) << bubble->GetNode()->Path();
            if (seen) EXPECT_FALSE(underTheMenu(bubble)) << width << ": " << bubble->GetNode()->Path();
        }
        // On a new player's base an alert stands where the Command Centre's menu opens its buttons.
        EXPECT_GT(hidden, 0) << width;
        // Closing here also gives the second window size a shut menu to start from.
        BuildingMenu::instance->CloseMenu();
        driver.Wait(1);
        for (const Ref<UIBubble>& bubble : shown) {
            EXPECT_TRUE(meshOf(bubble)->IsActiveInHierarchy()) << width << ": " << bubble->GetNode()->Path();
            EXPECT_TRUE(bubble->GetComponent<engine::Collider>()->IsEnabled()) << bubble->GetNode()->Path();
        }
    }
}

}  // namespace

// A building taken for one at work whose job the queue no longer holds: its panel closes as it opens, and the base
// must be left with the HUD to touch.
TEST_F(HomeScene, APanelThatClosesAsItOpensOnWorkAlreadyOverLeavesTheHudShowing) {
    Home().SelArea = 1;
    Home().SelSlotNum = 1;
    // Sets up the mismatch by hand: the building is marked as at work while no job was ever queued
    // for it.
    Home().BuildingAt(1, 1)->bBuild = true;
    FlowMgr::instance->LoadScene(Scene::BuildingInfo);
    Home().BuildingGotoSCFinish(nullptr);
    driver.Wait(2);
    // Either outcome will do: a panel that is gone altogether or one that is still there but
    // hidden.
    EXPECT_FALSE(UI_Home_BuildingInfo::instance && UI_Home_BuildingInfo::instance->IsActiveInHierarchy());
    ASSERT_TRUE(MainUIMgr::instance);
    EXPECT_TRUE(MainUIMgr::instance->IsActive());
}

// A finger on a building, held while the veil over an awaited answer comes up over it, lifts on the veil: the release
// is the veil's, and the building's menu stays shut under it. Lifted on the bare base, or on a part of the interface
// that lay there from the press and lets the base's touches through, it opens the menu.
TEST_F(HomeScene, ABuildingPressedAsTheVeilComesOverItOpensNoMenuUnderTheVeil) {
    enum class Over { Nothing, VeilComes, PassingPart };
    TimeoutManager::Waits answer;
    for (const Over over : {Over::Nothing, Over::VeilComes, Over::PassingPart}) {
        const Vec2 at = AimAt(driver.Expect("Admin_Touch1")).point;
        const Ref<Node> part =
            over == Over::PassingPart
                ? engine::Templates::Build({"part.xml", R"(<Root><Panel name="Passing" hit="true"/></Root>)"})->Clone()
                : nullptr;
        // Lets the extra part be laid out before the press, so that it lies under the finger from
        // the start, unlike the veil.
        driver.Frames();
        engine::InputFeed::FingerDown(0, at);
        driver.Frames(2);
        // Must come after the finger is down: the case is about a veil that was not there at the
        // press.
        if (over == Over::VeilComes) answer.Start(true);
        driver.Frames(12);
        // Confirms that each case has what it should over the building at the moment of release,
        // before the menu is judged.
        const Ref<Node> under = ui::Events::HitAt(at);
        EXPECT_EQ(!!under, over != Over::Nothing) << "over the building";
        if (part && under) EXPECT_TRUE(under->IsWithin(part)) << under->Path();
        engine::InputFeed::FingerUp(0, at);
        driver.Frames(12);
        EXPECT_EQ(BuildingMenu::instance->IsShowMenu(), over != Over::VeilComes) << static_cast<int>(over);
        answer.End();
        BuildingMenu::instance->CloseMenu();
        // Destroyed at once, because a part left over the building would cover it in the next
        // pass.
        if (part) part->DestroyNow();
        driver.Wait(1);
    }
}
