/*
 * Tests the component that makes and removes the views of objects on the galaxy map: its lookup by
 * player, its waiting queues and its load range. Most tests use the creator of the running map and
 * note its removal events in a static list. The drain test builds a second creator, whose
 * dictionary starts empty. The last two tests pan the map and compare what is shown with positions
 * worked out afresh, from the cameras for a bookmark's hint and from ShownAt for the views.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ObjectType.h"
#include "platform/render/Camera.h"

namespace {

/// The galaxy map around the player's base, entered from the HUD.
class MapObjectCreator : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Core("NeighbourLife", {"0"});
        driver.Tap("Bottom/Galaxy/Btn");
        // Both are needed: the instance can exist before it has a view position, and the tests
        // dereference currViewPos.
        driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->currViewPos; });
        driver.Wait(3);
        galaxy = GalaxyMain::instance;
        creator = galaxy->GetMapObjCreater();
        // The list is static and still holds the keys of the test before, so it is emptied before
        // the handler is added.
        removed.clear();
        creator->OnRemoveMapObjectEvent += Action<int64_t>::Ownerless([](int64_t key) { removed.push_back(key); });
    }

    /// A neighbour whose base the map shows.
    int64_t ShownNeighbour() const {
        // Reads the views already made, not the core's list, so it finds a neighbour only after
        // the wait in SetUp. It gives 0 when there is none, which callers must rule out.
        for (const auto& [key, view] : creator->GetMapObjectDict()) {
            const Maybe<MapPlayerData>& player = view->PlayerData();
            if (player && player->player_id != SysPluginPlayer::GetUserID()) return player->player_id;
        }
        return 0;
    }

    /// The keys of fields in the load range, nearest first as the core lists them.
    std::vector<int64_t> FieldKeys() const {
        std::vector<int64_t> keys;
        for (int i = 0; i < SysPluginGalaxy::GetMapObjectDataCount(); ++i) {
            // An index below the count can still give an empty entry, so each one is tested before
            // use.
            const Maybe<MapObjectData> object = SysPluginGalaxy::GetMapObjectDataByIndex(i);
            if (!object || object->type != ObjectType::RESOURCE_POINT) continue;
            if (!galaxy->CheckPosInLoadRange(object->map_x, object->map_y)) continue;
            keys.push_back(GalaxyMain::GetMapObjectKey(galaxy->currViewPos->map_id, object->map_x, object->map_y));
        }
        return keys;
    }

    Ref<GalaxyMain> galaxy;
    Ref<GalaxyMapObjectCreater> creator;
    static inline std::vector<int64_t> removed;
};

TEST_F(MapObjectCreator, RemovingABaseForgetsItsPlayerSoThatTheCellsNextObjectStays) {
    const int64_t neighbour = ShownNeighbour();
    ASSERT_NE(neighbour, 0);
    const int64_t key = creator->GetMapObjFormPlayerId(neighbour);
    ASSERT_TRUE(creator->GetPlayerObject(neighbour));
    // The key is turned back into its cell so that the field made later gets exactly the same key
    // as the base had.
    const UserMapInfo cell = GalaxyMain::GetMapObjectPoint(key);

    creator->RemoveMapObject(key);
    EXPECT_FALSE(creator->HasMapObject(key));
    // This 0 is what protects the field below. If the player still led to the old key,
    // RemoveMapPlayer would follow it and take down whatever stands there now.
    EXPECT_EQ(creator->GetMapObjFormPlayerId(neighbour), 0);
    EXPECT_FALSE(creator->GetPlayerObject(neighbour));
    EXPECT_THAT(removed, testing::ElementsAre(key));

    // The base has gone and a field takes its cell; the player's later removal leaves the field alone.
    MapObjectData field;
    field.id = 1001;
    field.map_x = cell.map_x;
    field.map_y = cell.map_y;
    field.type = ObjectType::RESOURCE_POINT;
    creator->CreateMapObject(cell, field, {});
    ASSERT_TRUE(creator->HasMapObject(key));
    creator->RemoveMapPlayer(neighbour);
    EXPECT_TRUE(creator->HasMapObject(key));
}

TEST_F(MapObjectCreator, QueuesHoldAnIdOnceIgnoreAllAndRemovalTakesQueuedStaticIdsOnly) {
    // Made-up ids. No frame is run in this test, so no drain can empty the queues between a call
    // and its check.
    constexpr int64_t kKey = -987654;
    constexpr int64_t kMarch = 987654;
    creator->AddMapObjectQueue(MapObjectType::MAP_OBJECT, kKey);
    creator->AddMapObjectQueue(MapObjectType::MAP_OBJECT, kKey);
    creator->AddMapObjectQueue(MapObjectType::STELLAR, kKey);
    creator->AddMapObjectQueue(MapObjectType::ALL, kKey);
    creator->AddMapObjectQueue(MapObjectType::MARCH, kMarch);
    EXPECT_FALSE(creator->CheckMapObjectQueue(MapObjectType::ALL, kKey));
    // One removal is enough after two adds, because the second add found the key already queued
    // and did nothing.
    creator->RemoveMapObjectQueue(MapObjectType::MAP_OBJECT, kKey);
    EXPECT_FALSE(creator->CheckMapObjectQueue(MapObjectType::MAP_OBJECT, kKey)) << "it was there once";

    creator->AddMapObjectQueue(MapObjectType::MAP_OBJECT, kKey);
    // One call takes the key out of both queues it waits in, MAP_OBJECT and STELLAR. The march id
    // below also raises the removal event, yet stays in its queue.
    creator->RemoveMapObject(kKey);
    creator->RemoveMapObject(kMarch);
    EXPECT_FALSE(creator->CheckMapObjectQueue(MapObjectType::MAP_OBJECT, kKey));
    EXPECT_FALSE(creator->CheckMapObjectQueue(MapObjectType::STELLAR, kKey));
    EXPECT_TRUE(creator->CheckMapObjectQueue(MapObjectType::MARCH, kMarch));
    EXPECT_THAT(removed, testing::ElementsAre(kKey, kMarch));
    // RemoveMapObject left this id queued, so it is taken out by hand before the running map can
    // get to it.
    creator->RemoveMapObjectQueue(MapObjectType::MARCH, kMarch);
}

TEST_F(MapObjectCreator, ADrainWaitsForItsTimeAndGivesBasesTheirOwnPasses) {
    const int64_t neighbour = ShownNeighbour();
    ASSERT_NE(neighbour, 0);
    const int64_t baseKey = creator->GetMapObjFormPlayerId(neighbour);
    const std::vector<int64_t> fields = FieldKeys();
    ASSERT_GE(fields.size(), 6u);

    // The map's own creator may already show these objects. A new one starts with nothing made, so
    // its dictionary counts just what its own drains produce.
    const Ref<GalaxyMapObjectCreater> fresh = Node::Create("FreshCreator")->AddComponent<GalaxyMapObjectCreater>();
    fresh->SetUp();
    fresh->AddMapObjectQueue(MapObjectType::MAP_PLAYER, baseKey);
    // With the base, seven keys are now waiting: one for a player and six for fields.
    for (size_t i = 0; i < 6; ++i) fresh->AddMapObjectQueue(MapObjectType::MAP_OBJECT, fields[i]);
    const auto made = [&] { return static_cast<int>(fresh->GetMapObjectDict().size()); };

    driver.Frames(3);
    EXPECT_EQ(made(), 0) << "three frames gather no more than 0.05 s";
    int frames = 3;
    // Stepping one frame at a time stops right after the first drain, so the count below belongs
    // to that drain alone. The limit of ten frames ends the loop if nothing is ever made.
    while (made() == 0 && frames < 10) {
        driver.Frames(1);
        ++frames;
    }
    // The base takes a pass of its own; the other four passes make one field each.
    EXPECT_TRUE(fresh->HasMapObject(baseKey));
    EXPECT_EQ(made(), 5);
    // Five of the seven keys are used up, so two fields are left, the last one queued among them.
    EXPECT_TRUE(fresh->CheckMapObjectQueue(MapObjectType::MAP_OBJECT, fields[5]));
    driver.Frames(3);
    EXPECT_EQ(made(), 5) << "the timer starts again after a drain";
    driver.Wait(0.2);
    // The second drain has room for both fields that were left: 5 + 2 = 7.
    EXPECT_EQ(made(), 7);
}

TEST_F(MapObjectCreator, ARefreshOutsideTheLoadRangeRemovesTheKeyThoughItWasNeverShown) {
    const UserMapInfo view = *galaxy->currViewPos;
    // The sum is an int, so it is narrowed back to the 16 bits of a map coordinate.
    const UserMapInfo far(view.map_id, static_cast<int16_t>(view.map_x + 4000), view.map_y);
    MapObjectData field;
    field.id = 1001;
    field.map_x = far.map_x;
    field.map_y = far.map_y;
    const int64_t key = GalaxyMain::GetMapObjectKey(far.map_id, far.map_x, far.map_y);
    creator->RefreshMapObject(key, far, field, {}, false);
    // The event is raised although no view was ever made for the key, so listeners must cope with
    // keys they have not seen.
    EXPECT_THAT(removed, testing::ElementsAre(key));
    EXPECT_FALSE(creator->HasMapObject(key));
}

TEST_F(MapObjectCreator, AGuildBookmarksHintStaysOnItsPlaceWhileTheMapPans) {
    driver.Core("GuildJob", {"-1", "6"});
    driver.Wait(1);
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    const int16_t x = static_cast<int16_t>(home.map_x + 4);
    const int16_t y = home.map_y;
    // The second time round the plate comes from the pool, where it has been on the map with nothing to follow.
    for (const char* round : {"a new plate", "a plate taken back"}) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(SysPluginGuild::AddGuildBookmark(0, home.map_id, x, y, 1, "Rally here"));
        driver.Wait(1);
        galaxy->RefreshBookMark();
        driver.Wait(0.5);
        const Ref<Node> panel = galaxy->MarkInfoPanelObj();
        ASSERT_TRUE(panel && panel->ChildCount() > 0) << "the bookmark's hint";
        // The newest hint is taken to be the panel's last child.
        const Ref<Node> hint = panel->ChildAt(panel->ChildCount() - 1);
        const Ref<Node> target = Node::FindInWorld("MarkTarget");
        ASSERT_TRUE(target);
        // The view is centred first to one side of the bookmark and then to the other. A hint that
        // kept its place on the screen instead of on the map would miss in at least one of them.
        for (const int dx : {2, -3}) {
            galaxy->ChangeView(UserMapInfo{home.map_id, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + 1)},
                               false);
            driver.Wait(1);
            // Where the hint belongs: over its target as the two cameras see it.
            const Vec3 want = MainUIMgr::instance->GetMainUICamera()->ScreenToWorld(
                galaxy->GetGalaxyCamera()->WorldToScreen(target->Position()));
            EXPECT_NEAR(hint->Position().x, want.x, 1e-3f) << dx;
            EXPECT_NEAR(hint->Position().y, want.y, 1e-3f) << dx;
        }
        EXPECT_TRUE(SysPluginGuild::DeleteGuildBookmark(home.map_id, x, y));
        driver.Wait(1);
        galaxy->RefreshBookMark();
        driver.Wait(0.5);
        EXPECT_FALSE(hint) << "the hint goes with its bookmark";
    }
}

TEST_F(MapObjectCreator, TheGroundFollowingThePanLeavesTheCullAloneAndTheViewsShownStayThoseOfAFullStep) {
    const Ref<Node> ground = Node::FindInWorld("Galaxy_ground");
    ASSERT_TRUE(ground);
    // The version is read before and after each move, so any change between the two readings comes
    // from that move.
    const uint64_t before = GalaxyUnitBeh::CullVersion();
    ground->SetPosition(ground->Position() + Vec3{50, 0, 50});
    EXPECT_EQ(GalaxyUnitBeh::CullVersion(), before) << "the ground's tap target has no record";
    Ref<GalaxyUnitBeh> view;
    // Any view with a record will do; the loop simply keeps the last one it meets.
    for (const auto& [key, each] : creator->GetMapObjectDict()) {
        if (each && (each->BuildingData() || each->PlayerData())) view = each;
    }
    ASSERT_TRUE(view);
    // The view is not put back afterwards. The checks below work from each view's present
    // position, so the shift does not disturb them.
    view->GetNode()->SetPosition(view->GetNode()->Position() + Vec3{0, 0, 0.5f});
    EXPECT_NE(GalaxyUnitBeh::CullVersion(), before) << "a view with a record that moves";
    // Across several of the ground's steps, what each view shows is what a full step finds.
    const UserMapInfo home = *galaxy->currViewPos;
    // Each offset counts from home, not from the view before: going from 21 to 9 pans back by 12,
    // so views must also be right when the map returns over ground already passed.
    for (const int dx : {3, 9, 15, 21, 9}) {
        galaxy->ChangeView(UserMapInfo{home.map_id, static_cast<int16_t>(home.map_x + dx), home.map_y}, false);
        driver.Wait(1);
        size_t stepped = 0;
        for (const auto& [key, each] : creator->GetMapObjectDict()) {
            if (!each || (!each->BuildingData() && !each->PlayerData())) continue;
            ++stepped;
            // Worked out anew from position and margin, so a view whose stored state was not
            // brought up to date after a pan is caught here.
            const bool shown = GalaxyUnitBeh::ShownAt(each->GetNode()->Position(), each->ScreenMargin());
            EXPECT_EQ(each->IsShownInScreen(), shown) << dx << " " << key;
            EXPECT_EQ(each->GetNode()->IsActive(), shown) << dx << " " << key;
        }
        // Without this, a dictionary with no recorded views would pass the loop unchecked.
        EXPECT_GT(stepped, 0u) << dx;
    }
}

}  // namespace
