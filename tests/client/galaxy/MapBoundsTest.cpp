/*
 * Checks what bounds and fills the galaxy map: the no-entry areas round it, the camera's stop at
 * its edge, the barriers from the ground table and the stellar objects near the view. The geometry
 * tests turn map cells into world positions with CoordToPos and compare them with MeshExtent,
 * which reads the vertices of the built meshes. The stellar tests work out from the core's
 * distances and records what the scene should show, then ask the object creator. Scene work is
 * spread over frames, so the tests wait between an action and its check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"

namespace {

constexpr int kFirstMap = 1;
constexpr int kSecondMap = 2;

// Keeps the order of the children, so a comparison with a list of names also checks the order in
// which they were laid.
std::vector<std::string> ChildNames(const Ref<Node>& parent) {
    std::vector<std::string> names;
    for (const Ref<Node>& child : parent->Children()) names.push_back(child->Name());
    return names;
}

/// The smallest and largest world x and z of a node's mesh.
struct Extent {
    // Starts inside out, so that the first vertex replaces all four values. A mesh without
    // vertices would leave each minimum above its maximum.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
};

// Adds the node's position to each vertex and nothing else, so the result is in world units just
// for a node that is neither turned nor scaled.
Extent MeshExtent(const Ref<Node>& node) {
    Extent extent;
    const Vec3 at = node->Position();
    for (const engine::Vertex& vertex : node->GetComponent<engine::MeshView>()->SharedMesh()->Vertices()) {
        extent.minX = std::min(extent.minX, vertex.position.x + at.x);
        extent.maxX = std::max(extent.maxX, vertex.position.x + at.x);
        extent.minZ = std::min(extent.minZ, vertex.position.z + at.z);
        extent.maxZ = std::max(extent.maxZ, vertex.position.z + at.z);
    }
    return extent;
}

// Empty when the map has no setting; the tests below dereference it at once and so need a map that
// exists.
Maybe<MapSettingData> Setting(int mapID) {
    return SysPlugin::instance->Galaxy->GetMapSettingData(mapID);
}

TEST_F(GalaxyScene, EightNoEntryAreasFrameTheMapAndARefreshReplacesThem) {
    const Ref<Node> holder = Node::FindInWorld("Blocking/MapBoundaryParent");
    ASSERT_TRUE(holder);
    const std::vector<std::string> expected{"Block_0", "Block_1", "Block_2", "Block_3",
                                            "Block_5", "Block_6", "Block_7", "Block_8"};
    EXPECT_EQ(ChildNames(holder), expected);

    // Each is one map in size: the one past the map's far x edge runs from W to 2W, over the map's y.
    const MapSettingData map = *Setting(kFirstMap);
    const Extent beside = MeshExtent(holder->Find("Block_3"));
    // World x and z fall as the map's x and y grow. The near edge therefore gives the largest
    // world x and the far edge the smallest, which is why maxX is held against near below.
    const Vec3 near = galaxy->CoordToPos(map, static_cast<float>(map.m_MapSizeX), 0);
    const Vec3 far =
        galaxy->CoordToPos(map, static_cast<float>(2 * map.m_MapSizeX), static_cast<float>(map.m_MapSizeY));
    EXPECT_FLOAT_EQ(beside.maxX, near.x);
    EXPECT_FLOAT_EQ(beside.minX, far.x);
    EXPECT_FLOAT_EQ(beside.maxZ, near.z);
    EXPECT_FLOAT_EQ(beside.minZ, far.z);
    // Texture coordinates are world positions, and the stripes are drawn a quarter as large.
    const engine::Vertex corner =
        holder->Find("Block_3")->GetComponent<engine::MeshView>()->SharedMesh()->Vertices()[0];
    EXPECT_EQ(corner.uv, (Vec2{corner.position.x, corner.position.z}));
    const Ref<engine::Material> material = holder->Find("Block_3")->GetComponent<engine::MeshView>()->SharedMaterial();
    EXPECT_EQ(material->TextureScale("_mask"), (Vec2{0.25f, 0.25f}));

    // Key 4 is the number left out of the names above, and -1 and 9 lie just outside 0 to 8; none
    // of them yields a node.
    for (const int key : {4, -1, 9}) EXPECT_FALSE(galaxy->CreateMapBound(key, map, holder, material)) << key;
    EXPECT_FALSE(galaxy->CreateMapBound(0, std::nullopt, holder, material)) << "no map setting";

    galaxy->KeepViewAsStartPosition();
    galaxy->RefreshScene();
    driver.Wait(2);
    EXPECT_EQ(ChildNames(holder), expected) << "a second run replaces the bounds";

    // A refresh that comes while the bounds are laid, a frame each, stops the laying with the steps that wait for it.
    const auto laying = [&] {
        const size_t laid = holder->Children().size();
        return laid > 0 && laid < expected.size();
    };
    galaxy->RefreshScene();
    // Steps one frame at a time, since a longer wait could jump over the half-laid state. The
    // limit of 120 frames ends the loop if that state never comes, and the assertion after it then
    // fails.
    for (int frame = 0; frame < 120 && !laying(); ++frame) driver.Frames(1);
    ASSERT_TRUE(laying()) << "the bounds were never seen half laid";
    galaxy->RefreshScene();
    driver.Wait(2);
    // Had the first laying gone on, its remaining areas would stand here as extra names.
    EXPECT_EQ(ChildNames(holder), expected) << "the laying cut short went on beside the new one";
}

TEST_F(GalaxyScene, TheCameraStopsAtTheMapsEdge) {
    galaxy->ChangeView(UserMapInfo{kFirstMap, 120, 3000}, false);
    driver.Wait(1);
    // Past x = 0 there is only the no-entry area, whose veil is then in view; the camera springs back to the edge.
    driver.Play("drag @568,320 900 0 0.6\n wait 8");
    // World x grows towards the map's x = 0, so that edge is the camera's upper limit. The checks
    // take a position from 20 below the limit to 0.5 above it.
    const float limit = GalaxyTouch::instance->GetCamSettingData().X_Max;
    EXPECT_LE(galaxy->galaxyCamera->Position().x, limit + 0.5f);
    EXPECT_GT(galaxy->galaxyCamera->Position().x, limit - 20) << "it went all the way";
    EXPECT_TRUE(Node::FindInWorld("Blocking/MapBoundaryParent/Block_8")->GetComponent<engine::MeshView>()->IsSeen());
    EXPECT_LT(galaxy->currViewPos->map_x, 60);
}

TEST_F(GalaxyScene, BarriersAreLaidOnceWhereTheTableSaysAndCanBeHidden) {
    EXPECT_FALSE(galaxy->IsEnableBarrier()) << "none yet";
    galaxy->SetBarrier();
    // Adds each comparison as 0 or 1, so the sum is the number of rows whose Barrier is exactly 1.
    int barrierRows = 0;
    for (const Designer_NewGroundSetData& row : DataTableManager::GetNewGroundSetDataList())
        barrierRows += row.Barrier == 1;
    // With no such row, an empty barrier list would pass the count checks below without showing
    // anything.
    ASSERT_GT(barrierRows, 0);
    ASSERT_EQ(static_cast<int>(galaxy->GetBarrierList().size()), barrierRows);
    galaxy->SetBarrier();
    EXPECT_EQ(static_cast<int>(galaxy->GetBarrierList().size()), barrierRows) << "laid once";

    // Row 11 spans tiles 479 to 597 by 479 to 481: ten cells a tile.
    const Ref<Node> wall = Node::FindInWorld("Blocking/MapBlockingParent/GroundSet_11");
    ASSERT_TRUE(wall);
    const Extent extent = MeshExtent(wall);
    const Vec3 first = galaxy->CoordToPos(kFirstMap, 4790, 4790);
    // The end tile is multiplied just like the first: 597 gives 5970 and 481 gives 4810, without a
    // further ten cells for the end tile itself.
    const Vec3 last = galaxy->CoordToPos(kFirstMap, 5970, 4810);
    EXPECT_NEAR(extent.maxX, first.x, 1e-2);
    EXPECT_NEAR(extent.minX, last.x, 1e-2);
    EXPECT_NEAR(extent.maxZ, first.z, 1e-2);
    EXPECT_NEAR(extent.minZ, last.z, 1e-2);

    // A dust cloud lies beside the start.
    galaxy->ChangeView(UserMapInfo{kFirstMap, 2420, 3000}, false);
    driver.Wait(2);
    EXPECT_TRUE(
        Node::FindInWorld("Blocking/MapBlockingParent/GroundSet_19")->GetComponent<engine::MeshView>()->IsSeen());
    driver.Shot("galaxy-barrier");

    EXPECT_TRUE(galaxy->IsEnableBarrier());
    // Hiding switches the mesh views off and leaves the nodes in place; CleanBarrier below is what
    // removes them.
    galaxy->EnableBarrier(false);
    EXPECT_FALSE(galaxy->IsEnableBarrier());
    EXPECT_FALSE(wall->GetComponent<engine::MeshView>()->IsEnabled());
    galaxy->CleanBarrier();
    EXPECT_TRUE(galaxy->GetBarrierList().empty());
    // The reference is const and held a node above, so it can test false here only because that
    // node is gone.
    EXPECT_FALSE(wall);
}

TEST_F(GalaxyScene, ABarrierOnAMapAwayFromTheOriginCountsItsOffsetOnce) {
    const MapSettingData second = *Setting(kSecondMap);
    NewGroundSetData area;
    area.m_ID = 99;
    area.m_PointX1 = 100;
    area.m_PointY1 = 200;
    area.m_PointX2 = 140;
    area.m_PointY2 = 220;
    const Ref<Node> wall = galaxy->CreateMapBarriarMesh(area, second, nullptr);
    // The vertices and the node's position add up to the world place, so the second map's offset
    // may be in one of them but not in both. Counted twice, it would push the extent away from the
    // corners that CoordToPos gives.
    wall->SetPosition(galaxy->GetBarriarMeshCenterPos(second, 100, 200, 140, 220));
    const Extent extent = MeshExtent(wall);
    EXPECT_NEAR(extent.maxX, galaxy->CoordToPos(second, 100, 200).x, 1e-2);
    EXPECT_NEAR(extent.minZ, galaxy->CoordToPos(second, 140, 220).z, 1e-2);
    // The centre is the mean of the two corners: (100 + 140) / 2 = 120 and (200 + 220) / 2 = 210.
    EXPECT_EQ(GalaxyMain::GetBarriarMeshCenterPoint(100, 200, 140, 220), (Vec2{120, 210}));
}

// The four vectors serve as markers for the side chosen. Each quarter includes its upper limit: up
// to 45 gives left, up to 135 bottom, up to 225 right, up to 315 top, and beyond that left again.
// So 45 is still left and 46 is bottom, and -30 needs no turn into 330 first.
TEST(GalaxyBounds, AnEdgeModelStartsFromTheSideItsTurnFaces) {
    const Vec3 top{0, 0, 1}, bottom{0, 0, -1}, right{1, 0, 0}, left{-1, 0, 0};
    struct Case {
        float angle;
        Vec3 expected;
    };
    for (const Case c : {Case{-30, left}, Case{45, left}, Case{46, bottom}, Case{135, bottom}, Case{225, right},
                         Case{315, top}, Case{316, left}, Case{180, right}, Case{270, top}, Case{0, left}})
        EXPECT_EQ(GalaxyMain::GetBarriarRotatePos(c.angle, top, bottom, right, left), c.expected) << c.angle;
}

// Stellar objects

TEST_F(GalaxyScene, StellarObjectsNearerThanTwiceTheLoadRangeAreShownAndTheRestDropped) {
    ZoomTo(2);
    const std::vector<int64_t> keys = galaxy->GetStallarKeyList();
    ASSERT_FALSE(keys.empty());
    const float range = static_cast<float>(galaxy->GenerateMapObjDistances.at(1));
    const UserMapInfo view = *galaxy->currViewPos;
    SysPluginGalaxy& facade = *SysPlugin::instance->Galaxy;
    const Ref<GalaxyMapObjectCreater> creator = galaxy->GetMapObjCreater();
    int near = 0;
    galaxy->RefreshMapStellarList();
    driver.Wait(1);
    for (const int64_t key : keys) {
        const Shared<StellarBuilding> stellar = *galaxy->GetStellarBuilding(key);
        const float distance = facade.GetWorldMapLength(view.map_id, Point(view.map_x, view.map_y), stellar->MapID,
                                                        Point(stellar->MapX, stellar->MapY));
        // An object still waiting in the creator's queue counts as shown, because the wait above
        // need not have emptied it.
        const bool shown = creator->HasMapObject(key) || creator->CheckMapObjectQueue(MapObjectType::STELLAR, key);
        // The limit itself is outside: with a range of 300, a star at 599 is shown and one at 600
        // is not.
        EXPECT_EQ(shown, 2 * range > distance) << key << " at " << distance;
        near += 2 * range > distance;
        EXPECT_EQ(galaxy->GetStallarObjDataID(key), stellar->ObjData->m_ID);
    }
    EXPECT_GT(near, 0) << "the start has a star circle in reach";
    // Together with the check before it, this makes sure that the loop met stars on both sides of
    // the limit.
    EXPECT_LT(near, static_cast<int>(keys.size()));
    EXPECT_EQ(galaxy->GetStallarObjDataID(12345), 0);

    // Far away the same objects go.
    galaxy->ChangeView(UserMapInfo{kFirstMap, 11000, 11000}, false);
    driver.Wait(3);
    for (const int64_t key : keys) {
        const Shared<StellarBuilding> stellar = *galaxy->GetStellarBuilding(key);
        const float distance = facade.GetWorldMapLength(kFirstMap, Point(11000, 11000), stellar->MapID,
                                                        Point(stellar->MapX, stellar->MapY));
        // Checks one direction only: stars that are within reach of the new view are passed over.
        if (2 * range <= distance) EXPECT_FALSE(creator->HasMapObject(key)) << key;
    }
}

TEST_F(GalaxyScene, AStellarObjectWhoseStateChangesIsRedrawnWithTheNewRecord) {
    ZoomTo(2);
    galaxy->RefreshMapStellarList();
    driver.Wait(1);
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    // Rounds the base's cell down to a multiple of ten before adding the offset. A base at 2413,
    // 3007 gives 2410 + 200 = 2610 and 3000 + 180 = 3180.
    const int x = home.map_x / 10 * 10 + 200, y = home.map_y / 10 * 10 + 180;
    const int64_t key = GalaxyMain::GetMapObjectKey(kFirstMap, x, y);
    ASSERT_TRUE(galaxy->GetMapObjCreater()->HasMapObject(key)) << "the star circle near the start is shown";
    const Shared<StellarBuilding> stellar = *galaxy->GetStellarBuilding(key);
    ASSERT_TRUE(stellar->ServerStellarInfo) << "the scene keeps the record it drew in the shared entry";
    // Copied as a value, because the record in the shared entry is replaced or changed when the
    // star is redrawn.
    const uint8_t before = stellar->ServerStellarInfo->DataStatus;

    driver.Core("OccupyStellar", {std::to_string(x), std::to_string(y), "1"});
    driver.Wait(1);
    const Maybe<StellarInfo> fresh = SysPluginGalaxy::GetStellarInfoByKey(key);
    // The checks below need two different states; with equal ones, putting the old status back
    // would change nothing.
    ASSERT_NE(fresh->DataStatus, before);
    // The change the core tells at its cell redraws it and stores the new record.
    EXPECT_EQ(stellar->ServerStellarInfo->DataStatus, fresh->DataStatus);
    // The scene has already stored this status, so the same record brings no change. The copy with
    // the earlier status differs from the stored one and does.
    EXPECT_FALSE(galaxy->CheckStellarStateChange(fresh));
    StellarInfo changed = *fresh;
    changed.DataStatus = before;
    EXPECT_TRUE(galaxy->CheckStellarStateChange(changed));
    StellarInfo unknown = changed;
    unknown.KeyID = 12345;
    EXPECT_FALSE(galaxy->CheckStellarStateChange(unknown)) << "not in the dictionary";
    EXPECT_FALSE(galaxy->CheckStellarStateChange(std::nullopt));
    EXPECT_GT(stellar->OccupyTimer, 0) << "its occupation counts down";
}

}  // namespace
