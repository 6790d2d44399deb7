#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/marches/GalaxyShipUnitController.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "core_api/enums/ObjectType.h"
#include "driver/Driver.h"
#include "platform/assets/Resources.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/Viewpoint.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kFirstMap = 1;
constexpr int kSecondMap = 2;
constexpr int kHuntingGround = 3;

int CountNodes(const Ref<Node>& node) {
    int count = 1;
    for (const Ref<Node>& child : node->Children()) count += CountNodes(child);
    return count;
}

int NodesInAllScenes() {
    int count = 0;
    for (const Ref<engine::Scene>& scene : engine::Scene::All())
        for (const Ref<Node>& root : scene->Roots()) count += CountNodes(root);
    return count;
}

TEST_F(GalaxyScene, CellsAndPositionsConvertBothWaysWithTheMapsOffset) {
    // At a map scale of 1 a cell is 4 units; cells grow towards -x and -z.
    galaxy->SetMapScale(1, 1);
    const Vec3 world = galaxy->CoordToPos(100, 200, 3, 4);
    EXPECT_EQ(world, (Vec3{-412, 0, -816}));
    EXPECT_EQ(galaxy->PosToCoord(100, 200, Vec2{-412, -816}), (Vec2{3, 4}));
    // Halves go to the even neighbour.
    EXPECT_EQ(galaxy->PosToCoordWithoutMapSetting({-10, -14}), (Vec2{2, 4}));
    EXPECT_EQ(galaxy->PosToCoordWithoutMapSetting_Float({-10, -14}), (Vec2{2.5f, 3.5f}));

    const Maybe<MapSettingData> second = SysPlugin::instance->Galaxy->GetMapSettingData(kSecondMap);
    ASSERT_TRUE(second);
    const Vec3 onSecond = galaxy->CoordToPos(kSecondMap, 7, 9);
    EXPECT_EQ(galaxy->PosToCoord(Vec2{onSecond.x, onSecond.z}), (UserMapInfo{kSecondMap, 7, 9}));
    EXPECT_EQ(galaxy->PosToCoord(Vec2{40, 40}), (UserMapInfo{0, 0, 0})) << "outside every map";

    driver.Allow("does not exist");
    driver.Allow("Not found MapSetting");
    EXPECT_EQ(galaxy->CoordToPos(0, 1, 1), (Vec3{-999999, -999999, -999999}));
    EXPECT_EQ(galaxy->PosToCoord(0, Vec2{}), (Vec2{-999999, -999999}));
}

TEST_F(GalaxyScene, EveryZoomRowLandsTheCameraOnItsOwnLevel) {
    EXPECT_EQ(galaxy->GetMaxZoomLevel(), 4);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(GalaxyTouch::ZoomLevelCheck(static_cast<float>(galaxy->GetZoomData(level).m_ZoomDistance)), level);
        ZoomTo(level);
        EXPECT_EQ(galaxy->GetCurrZoomLevel(), level);
        EXPECT_FALSE(galaxy->IsZooming());
    }
    EXPECT_FLOAT_EQ(galaxy->GetMapObjZoomValue(1, 3, 1, 4), 3);
    ZoomTo(1);
    EXPECT_FLOAT_EQ(galaxy->GetMapObjZoomValue(1, 3, 1, 4), 1);

    // Beyond the distance list nothing moves.
    const float z = galaxy->GetGalaxyCamera()->GetNode()->LocalPosition().z;
    ZoomTo(5);
    EXPECT_EQ(galaxy->GetGalaxyCamera()->GetNode()->LocalPosition().z, z);
}

TEST(GalaxyCamera, AGlideTakesLongerTheFartherItGoes) {
    struct Case {
        int cells;
        float seconds;
    };
    for (const Case c : {Case{0, 0.1f}, Case{50, 0.3f}, Case{100, 0.5f}, Case{400, 0.5f}})
        EXPECT_FLOAT_EQ(GalaxyMain::GetCamToMoveTotalTime({1, 10, 10}, {1, 10 + c.cells, 10}), c.seconds) << c.cells;
    EXPECT_FLOAT_EQ(GalaxyMain::GetCamToZoomTotalTime(-60, -60), 0.5f);
}

/// The keys of the static views of fields and other objects, the own base and star circles left out.
std::vector<int64_t> FieldViews(GalaxyMapObjectCreater& creator) {
    std::vector<int64_t> keys;
    for (const auto& [key, view] : creator.GetMapObjectDict()) {
        if (view && view->BuildingData() && view->BuildingData()->type != ObjectType::STAR_CICLE) keys.push_back(key);
    }
    return keys;
}

// The guilds' flags come from one big page, which the map sends as it opens rather than in the frame that first shows a
// flag. The page stays on the card for the process, so a map opened by an earlier test in it has sent it already.
TEST(GalaxyOpening, SendsTheGuildFlagsPageBeforeItsFramesOfPlay) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 2");
    engine::Graphics::Start();
    const Ref<engine::Texture> flags = engine::LoadAsset<engine::Texture>("Atlases/Guild_0");
    ASSERT_TRUE(flags);
    const long before = flags->Sends();
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
    EXPECT_EQ(flags->Sends(), std::max(before, 1L)) << "sent once, by the time the map is open";
    driver.Wait(1);
    EXPECT_EQ(flags->Sends(), std::max(before, 1L)) << "and not in the frames of play";
}

TEST_F(GalaxyScene, AViewGoesOnceTheLoadRangeLeavesItByAMoveOfTheViewOrOfItsOwnRecord) {
    GalaxyMapObjectCreater& creator = *galaxy->GetMapObjCreater();
    const std::vector<int64_t> near = FieldViews(creator);
    ASSERT_GE(near.size(), 2U);

    const Ref<GalaxyUnitBeh> moved = creator.GetMapObject(near.front());
    Maybe<::MapObjectData> record = moved->BuildingData();
    record->map_x = static_cast<int16_t>(record->map_x + 4 * galaxy->GetGenerateMapObjDistance());
    moved->SetBuildingData(record);
    driver.Wait(0.1);
    EXPECT_FALSE(creator.HasMapObject(near.front())) << "a record that leaves the range takes its view along";
    EXPECT_TRUE(creator.HasMapObject(near.back()));

    const UserMapInfo home = *galaxy->currViewPos;
    galaxy->ChangeView(UserMapInfo{home.map_id, home.map_x + 4 * galaxy->GetGenerateMapObjDistance(), home.map_y},
                       false);
    driver.Wait(1);
    EXPECT_FALSE(creator.HasMapObject(near.back())) << "the view moved away";
}

/// The first static view with a record that shows where its place says it should not, or the other way round.
std::string MisCulled(GalaxyMapObjectCreater& creator) {
    for (const auto& [key, view] : creator.GetMapObjectDict()) {
        if (!view || (!view->BuildingData() && !view->PlayerData())) continue;
        if (view->IsActive() != GalaxyUnitBeh::ShownAt(view->GetNode()->Position(), view->ScreenMargin())) {
            return view->GetNode()->Name();
        }
    }
    return {};
}

TEST_F(GalaxyScene, AStaticViewShowsJustWhileOnTheScreenAsTheCameraPansOrTheViewItselfMoves) {
    driver.Play("core NeighbourLife 0\n core Crowd 300 0 11 4 11\n wait 4");
    ASSERT_TRUE(GalaxyBattleManager::Instance().GetGalaxyBattleTargetMap().empty())
        << "without a fight the views are culled by the places kept from the last full step";
    GalaxyMapObjectCreater& creator = *galaxy->GetMapObjCreater();
    const auto shown = [&] {
        std::set<int64_t> keys;
        for (const auto& [key, view] : creator.GetMapObjectDict())
            if (view && view->IsActive()) keys.insert(key);
        return keys;
    };
    const std::set<int64_t> first = shown();
    const Ref<Node> rig = galaxy->galaxyCamera;
    for (int frame = 0; frame < 90; ++frame) {
        rig->SetPosition(rig->Position() + Vec3{0.5f, 0, 0.15f});
        driver.Frames(1);
        ASSERT_EQ(MisCulled(creator), "") << "after " << frame + 1 << " frames of the pan";
    }
    const std::set<int64_t> last = shown();
    EXPECT_TRUE(std::ranges::any_of(first, [&](int64_t key) { return !last.contains(key); })) << "some went";
    EXPECT_TRUE(std::ranges::any_of(last, [&](int64_t key) { return !first.contains(key); })) << "some came";

    // A view moved by itself, its record the same, is culled at its new place and back again.
    const Ref<GalaxyUnitBeh> moved = creator.GetMapObject(*last.begin());
    const Vec3 place = moved->GetNode()->Position();
    moved->GetNode()->SetPosition(place + Vec3{400, 0, 0});
    driver.Frames(1);
    EXPECT_FALSE(moved->IsActive());
    moved->GetNode()->SetPosition(place);
    driver.Frames(1);
    EXPECT_TRUE(moved->IsActive());
    EXPECT_EQ(MisCulled(creator), "");
}

TEST_F(GalaxyScene, AViewThatAListenerMovesWhileAFullStepGivesViewsBackIsCulledInTheNextFrame) {
    driver.Play("core NeighbourLife 0\n core Crowd 300 0 11 4 11\n wait 4");
    ASSERT_TRUE(GalaxyBattleManager::Instance().GetGalaxyBattleTargetMap().empty());
    GalaxyMapObjectCreater& creator = *galaxy->GetMapObjCreater();
    // On the first view given back, another that shows is moved off the screen by whoever heard of it.
    Ref<GalaxyUnitBeh> pushed;
    creator.OnRemoveMapObjectEvent += Action<int64_t>::Ownerless([&](int64_t gone) {
        if (pushed) return;
        for (const auto& [key, view] : creator.GetMapObjectDict()) {
            if (key == gone || !view || !view->IsActive() || !view->BuildingData()) continue;
            pushed = view;
            view->GetNode()->SetPosition(view->GetNode()->Position() + Vec3{400, 0, 0});
            return;
        }
    });
    // Each frame a view nudged by hand brings the full step back, so that the views leave the range in one.
    const Ref<Node> rig = galaxy->galaxyCamera;
    for (int frame = 0; frame < 240 && !pushed; ++frame) {
        const Ref<GalaxyUnitBeh> nudged = creator.GetMapObjectDict().begin()->second;
        nudged->GetNode()->SetPosition(nudged->GetNode()->Position() + Vec3{0, 0.001f, 0});
        rig->SetPosition(rig->Position() + Vec3{0.5f, 0, 0.15f});
        driver.Frames(1);
    }
    ASSERT_TRUE(pushed) << "no view was given back";
    driver.Frames(1);
    EXPECT_FALSE(pushed->IsActive());
    EXPECT_EQ(MisCulled(creator), "");
    // And the steps after it keep the places again: the pan goes on culling right.
    for (int frame = 0; frame < 30; ++frame) {
        rig->SetPosition(rig->Position() + Vec3{0.5f, 0, 0.15f});
        driver.Frames(1);
        ASSERT_EQ(MisCulled(creator), "") << "after " << frame + 1 << " frames of the pan";
    }
}

TEST_F(GalaxyScene, AFleetFarOffTheScreenIsNotPosedAndStandsOnItsSlotsWhenItComesBack) {
    driver.Play("core NeighbourLife 0\n core Crowd 0 30 11 4 11\n wait 4");
    ZoomTo(1);
    const Ref<engine::Camera> camera = galaxy->GetGalaxyCamera();
    GalaxyMapObjectCreater& creator = *galaxy->GetMapObjCreater();
    // A fleet of several ships on its way, in the middle of the screen.
    Ref<GalaxyMarchController> march;
    for (const auto& [id, view] : creator.GetMarchObjectDict()) {
        if (view && view->GetFormationCtrl() && view->GetFormationCtrl()->GetUnitCount() >= 2 &&
            view->GetRemainTime() > 5 && (!march || view->GetRemainTime() > march->GetRemainTime()))
            march = view;
    }
    ASSERT_TRUE(march) << "no fleet of several ships on its way";
    const Ref<Node> rig = galaxy->galaxyCamera;
    rig->SetPosition(galaxy->WorldPointToCameraPos(march->GetMarchPosition()));
    driver.Frames(30);
    ASSERT_TRUE(march);
    const Ref<GalaxyFormationController> formation = march->GetFormationCtrl();
    const auto ships = [&] {
        std::vector<Vec3> places;
        for (const Ref<GalaxyShipUnitController>& unit : formation->GetUnitList())
            places.push_back(unit->GetNode()->Position());
        return places;
    };
    const auto spread = [&] {
        float farthest = 0;
        for (const Vec3 place : ships())
            farthest = std::max(farthest, Vec3::Distance(place, formation->GetNode()->Position()));
        return farthest;
    };
    const float posed = spread();

    // The camera goes a screen and a half beyond the fleet along the map.
    const Vec3 home = rig->Position();
    const auto offScreen = [&] { return std::abs(camera->WorldToViewport(march->GetMarchPosition()).x - 0.5f) > 2; };
    for (int step = 0; step < 400 && !offScreen(); ++step) {
        rig->SetPosition(rig->Position() + Vec3{2, 0, 0});
        driver.Frames(1);
    }
    ASSERT_TRUE(offScreen());
    // Its ships, put far behind it by hand, stay there: nothing poses them.
    std::vector<Vec3> left = ships();
    ASSERT_FALSE(left.empty());
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] += Vec3{30, 0, 30};
        formation->GetUnitList()[i]->GetNode()->SetPosition(left[i]);
    }
    driver.Frames(10);
    ASSERT_TRUE(march && formation);
    EXPECT_EQ(ships(), left) << "its ships were posed";
    // Nor does any camera walk their models, which are on again as the fleet comes back.
    const auto models = [&](bool runningOnly) {
        int count = 0;
        for (const Ref<GalaxyShipUnitController>& unit : formation->GetUnitList())
            for (const Ref<engine::Drawable>& model : unit->GetNode()->FindAllInChildren<engine::Drawable>(true))
                count += !runningOnly || model->IsRunning() ? 1 : 0;
        return count;
    };
    ASSERT_GT(models(false), 0);
    EXPECT_EQ(models(true), 0) << "models of ships out of sight are on";
    const Vec3 away = rig->Position();

    rig->SetPosition(home);
    driver.Frames(1);
    EXPECT_LE(spread(), 1.5f * posed + 1) << "its ships stand round it again at once";
    EXPECT_EQ(models(true), models(false)) << "models of ships back in sight are off";

    // A ship that goes back to the pool while out of sight comes out with its models on.
    rig->SetPosition(away);
    driver.Frames(2);
    ASSERT_TRUE(march && formation);
    ASSERT_EQ(models(true), 0);
    const Ref<GalaxyShipUnitController> lost = formation->GetUnitList().back();
    formation->UpdateFormation({}, {});
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->GetNode()->IsActive()) << "the wrecked fleet's ship stayed out of the pool";
    for (const Ref<engine::Drawable>& model : lost->GetNode()->FindAllInChildren<engine::Drawable>(true))
        EXPECT_TRUE(model->IsEnabled()) << "a parked ship's model stays off";
}

TEST_F(GalaxyScene, AFleetsShipsAreSwitchedOffOnlyWhileTheMapsCameraCouldShowNoneOfThem) {
    driver.Play("core NeighbourLife 0\n core Crowd 0 60 11 4 11\n wait 4");
    ZoomTo(1);
    const Ref<engine::Camera> camera = galaxy->GetGalaxyCamera();
    GalaxyMapObjectCreater& creator = *galaxy->GetMapObjCreater();
    const Ref<Node> rig = galaxy->galaxyCamera;
    // Along the map and back, so that fleets cross the edges both ways; each frame as the camera drew it.
    int offNearTheScreen = 0;
    for (int frame = 0; frame < 120; ++frame) {
        rig->SetPosition(rig->Position() + Vec3{frame < 60 ? 1.5f : -1.5f, 0, 0.4f});
        driver.Frames(1);
        const engine::Viewpoint view = camera->View();
        for (const auto& [id, march] : creator.GetMarchObjectDict()) {
            const Ref<GalaxyFormationController> formation = march ? march->GetFormationCtrl() : nullptr;
            if (!formation) continue;
            const Vec3 middle = camera->WorldToViewport(formation->GetNode()->Position());
            const bool posed = middle.x > -0.25f && middle.x < 1.25f && middle.y > -0.25f && middle.y < 1.25f;
            for (const Ref<GalaxyShipUnitController>& unit : formation->GetUnitList()) {
                for (const Ref<engine::Drawable>& model : unit->GetNode()->FindAllInChildren<engine::Drawable>(true)) {
                    if (model->IsRunning()) continue;
                    ASSERT_FALSE(view.Sees(model->WorldBounds()))
                        << "a ship's model in view is off in frame " << frame << ", fleet " << id;
                    offNearTheScreen += posed ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(offNearTheScreen, 0) << "no model of a posed fleet off the screen was switched off";
}

TEST_F(GalaxyScene, ChangeViewJumpsToTheSecondMapAndBoundsTheCameraThere) {
    ZoomTo(3);
    galaxy->ChangeView(UserMapInfo{kSecondMap, 600, 700}, true);
    EXPECT_EQ(*galaxy->currViewPos, (UserMapInfo{kSecondMap, 600, 700}));
    const Vec3 rig = galaxy->galaxyCamera->Position();
    const Vec3 wanted = galaxy->WorldPointToCameraPos(galaxy->CoordToPos(kSecondMap, 600, 700));
    EXPECT_NEAR(rig.x, wanted.x, 1e-2);
    EXPECT_NEAR(rig.z, wanted.z, 1e-2);
    const GameTouch::GalaxyCameraSetting& limits = GalaxyTouch::instance->GetCamSettingData();
    EXPECT_NEAR(limits.X_Max, galaxy->WorldPointToCameraPos(galaxy->CoordToPos(kSecondMap, 0, 0)).x, 1e-2);
    driver.Wait(1);
    EXPECT_EQ(galaxy->GetCurrZoomLevel(), 2) << "a jump from afar comes in to level 2";
    driver.ExpectText("Label_Location", "#2*");

    // The view stays on the second map while it settles, and the way home is one call.
    driver.Wait(1);
    EXPECT_EQ(galaxy->currViewPos->map_id, kSecondMap);
    galaxy->ReturnViewToHome();
    EXPECT_EQ(galaxy->currViewPos->map_id, kFirstMap);
}

// A relic receiver's station is far wider than a fleet or a field: its ring stands 3.5 to 3.9 from its tower. Close
// in, a tap on either side of the ring reaches the station, and so does a tap on the middle of what it draws or of its
// upper or lower half, wherever the station stands on the screen.
TEST_F(GalaxyScene, ATapOnAStationsRingReachesTheStation) {
    ZoomTo(1);
    galaxy->MoveView(UserMapInfo{kHuntingGround, 930, 920});
    driver.Wait(3);
    const Ref<Node> station = driver.Expect("Cell 96,93");
    ASSERT_TRUE(station->FindInChildren<engine::ModelView>());
    const Ref<engine::Camera> camera = galaxy->GetGalaxyCamera();
    const Vec3 ring = station->Position() + Vec3{0, 2.2f, 0};
    const Vec3 right = camera->GetNode()->Right();
    const Vec3 across = Vec3{right.x, 0, right.z}.Normalized();
    for (const float side : {-3.7f, 3.7f}) {
        const Vec3 onScreen = camera->WorldToScreen(ring + across * side);
        ASSERT_TRUE(Rect({}, engine::Screen::Size()).Contains(onScreen.XY())) << side;
        const Maybe<engine::RayHit> hit = engine::CastRay(camera->ScreenRay(onScreen.XY()));
        ASSERT_TRUE(hit) << "nothing takes a tap on the ring at " << side;
        EXPECT_TRUE(hit->node->IsWithin(station)) << hit->node->Path() << " takes a tap on the ring at " << side;
    }
    // The view passes over the station and its neighbour at Cell 92,87, which come to every edge of the screen. The
    // hunting ground's points are tenths of the cells that its views are named by.
    for (int dx = -8; dx <= 8; dx += 2) {
        for (int dy = -8; dy <= 8; dy += 2) {
            galaxy->MoveView(UserMapInfo{kHuntingGround, (96 + dx) * 10, (93 + dy) * 10});
            driver.Wait(0.5);
            SCOPED_TRACE(fmt::format("the view {},{} from the station", dx, dy));
            EXPECT_NO_THROW(driver.ExpectMapTappedWhereDrawn());
        }
    }
}

TEST_F(GalaxyScene, TheLoadRangeIsCountedInTheCellsOfTheViewedMap) {
    // The second map lies 13000 cells along the world's x, so world cells are far from its own.
    ZoomTo(1);
    galaxy->ChangeView(UserMapInfo{kSecondMap, 600, 600}, false);
    const int range = galaxy->GenerateMapObjDistances.at(0);
    EXPECT_TRUE(galaxy->CheckPosInLoadRange(galaxy->CoordToPos(kSecondMap, 600 + range, 600)));
    EXPECT_FALSE(galaxy->CheckPosInLoadRange(galaxy->CoordToPos(kSecondMap, 601 + range, 600)));
    EXPECT_TRUE(galaxy->CheckPosInLoadRange(600, 600 - range));
    EXPECT_FALSE(galaxy->CheckPosInLoadRange(600, 599 - range));
}

TEST_F(GalaxyScene, ARefreshDuringAGlideLeavesTheMapFreeForTaps) {
    galaxy->SetCamToLerpMove(UserMapInfo{kFirstMap, 900, 900});
    driver.Frames(2);
    ASSERT_TRUE(galaxy->IsZooming());
    galaxy->KeepViewAsStartPosition();
    galaxy->RefreshScene();
    EXPECT_FALSE(galaxy->IsZooming());
    driver.Wait(2);
    EXPECT_FALSE(galaxy->IsZooming());
    EXPECT_TRUE(galaxy->IsInit());
}

TEST_F(GalaxyScene, LeavingAndEnteringTenTimesLeavesNoListenerOrNodeBehind) {
    // The neighbours keep still, so that each entry finds the same fleets on the map; the first two rounds fill the
    // pool with the views of the fleets that the map then takes back on leaving.
    driver.Core("NeighbourLife", {"0"});
    for (int round = 0; round < 2; ++round) {
        Leave();
        Enter();
    }
    const int nodes = NodesInAllScenes();
    const int zoomListeners = GalaxyTouch::instance->Zoomevent.Count();
    for (int round = 0; round < 10; ++round) {
        Leave();
        EXPECT_FALSE(GalaxyMain::instance);
        EXPECT_EQ(GalaxyMain::INIT_GALAXY_VIEW_MARCH_ID, 0);
        Enter();
    }
    EXPECT_EQ(NodesInAllScenes(), nodes);
    EXPECT_EQ(GalaxyTouch::instance->Zoomevent.Count(), zoomListeners);
    // A zoom reaches the one live scene once.
    ZoomTo(3);
    EXPECT_EQ(galaxy->GetCurrZoomLevel(), 3);
}

TEST_F(GalaxyScene, EnteringForAMarchTheMapDoesNotKnowChangesNothing) {
    Leave();
    const Ref<engine::Camera> home = MyHome::instance->GetMainCamera();
    ASSERT_TRUE(home->IsActiveInHierarchy());
    MainUIMgr::instance->EnterGalaxy(int64_t{987654321}, FreeGoState::IN_CAMP);
    driver.Wait(1);
    EXPECT_EQ(FlowMgr::GetCurrSceneIdx(), Scene::Home);
    EXPECT_TRUE(home->IsActiveInHierarchy());
    EXPECT_EQ(GalaxyMain::INIT_GALAXY_VIEW_MARCH_ID, 0);
}

TEST_F(GalaxyScene, EnteringAtAPlaceWhileOnTheMapMovesTheViewAndGivesTheHudTheMapsLayout) {
    // The mini map's layout stands for any the map's HUD may have while a window over the map sends the player to a
    // place, as a place in the chat, a report or a guild's list.
    MainUIMgr::instance->SceneMainUISet(MainUIMgr::kMiniMapFlow);
    const Ref<engine::Scene> scene = FlowMgr::instance->GetScene(Scene::Galaxy);
    const UserMapInfo nextEntry = GalaxyMain::INIT_GALAXY_VIEW_POS;
    for (const bool withHud : {true, false}) {
        SCOPED_TRACE(withHud ? "with the HUD" : "without it");
        const int x = withHud ? 250 : 260;
        MainUIMgr::instance->EnterGalaxy(kFirstMap, x, 300, withHud);
        driver.Wait(1);
        EXPECT_EQ(GalaxyMain::instance, galaxy) << "the map is not loaded again";
        EXPECT_EQ(FlowMgr::instance->GetScene(Scene::Galaxy), scene);
        ASSERT_TRUE(galaxy->currViewPos);
        EXPECT_EQ(galaxy->currViewPos->map_x, x);
        EXPECT_EQ(galaxy->currViewPos->map_y, 300);
        EXPECT_EQ(MainUIMgr::instance->currentFlow, withHud ? int{MainUIMgr::kGalaxyFlow} : int{Scene::ReinforceInfo});
        EXPECT_EQ(GalaxyMain::INIT_GALAXY_VIEW_POS.map_x, nextEntry.map_x) << "nothing is left for the next entry";
    }
}

}  // namespace

namespace {

/// The first of the player's own marches that the map shows.
Maybe<MarchObjectData> OwnMarchOnTheMap(const Ref<GalaxyMain>& galaxy) {
    for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList())
        if (march && galaxy->IsSelfPlayerMapObject(march->owner_id, march->obj_type) &&
            galaxy->HasMarchObject(march->ID))
            return march;
    return std::nullopt;
}

/// How many of the pirates that the core knows in view the map shows.
int PiratesOnTheMap(const Ref<GalaxyMain>& galaxy) {
    int shown = 0;
    for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList())
        if (march && march->obj_type == static_cast<int>(ObjectType::BARBARIAN) && galaxy->HasMarchObject(march->ID))
            ++shown;
    return shown;
}

TEST_F(GalaxyScene, ThePiratesNextDoorShowAfterTheOpeningZoomAndAfterAFarView) {
    // The opening zoom passes through the far level, where the map drops every fleet but the player's own.
    driver.WaitFor("the pirates next door", [&] { return PiratesOnTheMap(galaxy) >= 2; });
    ZoomTo(4);
    EXPECT_EQ(PiratesOnTheMap(galaxy), 0);
    ZoomTo(1);
    driver.WaitFor("the pirates again", [&] { return PiratesOnTheMap(galaxy) >= 2; });
}

TEST_F(GalaxyScene, ASelectedMarchIsFollowedAndCampsWhereItIsThenGoesHome) {
    driver.Core("NeighbourLife", {"0"});
    driver.Core("PlaceObject", {"1001", "12", "0"});
    driver.Core("March", {"13", "12", "0"});
    driver.WaitFor("the fleet on the map", [&] { return static_cast<bool>(OwnMarchOnTheMap(galaxy)); });
    driver.Wait(1);
    const MarchObjectData march = *OwnMarchOnTheMap(galaxy);
    EXPECT_EQ(galaxy->GetGalaxyMarchTeamTag(march), GalaxyMarchTeamTag::SELF);

    ASSERT_TRUE(galaxy->ShowMiniTroop(march.ID, true));
    const Ref<GalaxyMarchController> view = galaxy->GetMapMarchController(march.ID);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsSelected());
    EXPECT_TRUE(galaxy->CheckCameraFollowObj(view->GetMarchCenterTarget()));
    const Vec3 before = galaxy->galaxyCamera->Position();
    driver.Wait(1);
    EXPECT_GT(Vec3::Distance(galaxy->galaxyCamera->Position(), before), 0.01f) << "the camera goes with the fleet";

    galaxy->OnClickTroopInfoCampBtn(view);
    EXPECT_FALSE(view->IsSelected());
    EXPECT_FALSE(galaxy->CheckCameraFollowObj(view->GetMarchCenterTarget()));
    driver.WaitFor("the camp", [&] {
        const Maybe<MarchObjectData> now = SysPluginGalaxy::GetMarchObjectData(march.ID);
        return now && now->free_go_state == static_cast<int>(FreeGoState::IN_CAMP);
    });

    galaxy->OnClickTroopInfoBackBtn(galaxy->GetMapMarchController(march.ID));
    driver.WaitFor("the way home", [&] {
        const Maybe<MarchObjectData> now = SysPluginGalaxy::GetMarchObjectData(march.ID);
        return now && now->free_go_state == static_cast<int>(FreeGoState::GO_HOME);
    });
}

}  // namespace
