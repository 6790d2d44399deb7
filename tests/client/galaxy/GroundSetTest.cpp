/*
 * Checks the art laid over areas of the galaxy map: the rim of a dust cloud, whose skinned strip
 * is bent along its area, and the flat planes that cover a block of cells. The rim test scales a
 * table row to the map, loads the prefab under a holder at the area's centre and compares its
 * points and vertices with the area's edges. The plane test works out scale and position by hand
 * from the cell corners.
 */
#include <gtest/gtest.h>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/art/GroundSetPrefabViewer.h"
#include "client/galaxy/art/GroundSetUtil.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshView.h"
#include "platform/render/SkinnedMeshView.h"

namespace {

constexpr int kDustNearTheStart = 19;

// Scales a copy, so the shared table row stays as it is for other readers. The x values take the
// map's x scale and the y values its y scale.
NewGroundSetData ScaledRow(int id) {
    NewGroundSetData row;
    row.Set(DataTableManager::GetNewGroundSetData(id));
    row.m_PointX1 *= SysPluginMap::GetMapScaleX();
    row.m_PointX2 *= SysPluginMap::GetMapScaleX();
    row.m_PointY1 *= SysPluginMap::GetMapScaleY();
    row.m_PointY2 *= SysPluginMap::GetMapScaleY();
    return row;
}

TEST_F(GalaxyScene, ADustCloudsRimIsLaidAlongItsLongSide) {
    const MapSettingData map = *SysPlugin::instance->Galaxy->GetMapSettingData(1);
    const NewGroundSetData dust = ScaledRow(kDustNearTheStart);
    // The checks below measure along y, so they hold only for a row turned by 90 degrees.
    ASSERT_EQ(dust.m_PrefabRotation, 90) << "the cloud is long in y";
    const Ref<Node> holder = Node::Create("Holder");
    holder->SetPosition(
        galaxy->GetBarriarMeshCenterPos(map, static_cast<float>(dust.m_PointX1), static_cast<float>(dust.m_PointY1),
                                        static_cast<float>(dust.m_PointX2), static_cast<float>(dust.m_PointY2)));
    const Ref<Node> rim = galaxy->LoadMapBarriarArtPrefab(dust, map, holder);
    ASSERT_TRUE(rim);
    EXPECT_EQ(rim->Parent(), holder);
    EXPECT_NEAR(rim->LocalEuler().y, 90, 1e-3);

    // Turned by 90 degrees it runs from the area's bottom edge to its top edge, its points evenly between.
    const Ref<GroundSetPrefabViewer> viewer = rim->GetComponent<GroundSetPrefabViewer>();
    const std::vector<Ref<Node>>& points = viewer->m_SkinPoints;
    // Five points make index 2 the middle one, which has to lie on the centre.
    ASSERT_EQ(points.size(), 5u);
    const Vec3 centre = holder->Position();
    // For an area 10 long in y, half is 5, and the ends lie at -5 and +5 from the centre.
    const float half = static_cast<float>(dust.m_PointY2 - dust.m_PointY1) / 2;
    const Vec3 bottom = centre + galaxy->CoordToPos(0, 0, 0, -half);
    const Vec3 top = centre + galaxy->CoordToPos(0, 0, 0, half);
    EXPECT_LT(Vec3::Distance(points.front()->Position(), bottom), 1e-2f);
    EXPECT_LT(Vec3::Distance(points.back()->Position(), top), 1e-2f);
    EXPECT_LT(Vec3::Distance(points[2]->Position(), centre), 1e-2f);

    // The strip bends with them: its ends are now at the area's edges, and it keeps its bounds up to date.
    const Ref<engine::SkinnedMeshView> strip = viewer->m_SkinMeshRenderers.at(0);
    EXPECT_TRUE(strip->updateWhenOffscreen);
    const engine::Mesh& bent = strip->SkinnedMesh();
    // The vertices are compared in world space with a tolerance of 2 units, far wider than the
    // 0.01 allowed for the points.
    EXPECT_LT(Vec3::Distance(bent.Vertices().front().position, bottom), 2.0f);
    EXPECT_LT(Vec3::Distance(bent.Vertices().back().position, top), 2.0f);
    // The area's y runs along world z, so the strip's bounds must be about as long there as the
    // area.
    EXPECT_GT(strip->WorldBounds().Size().z, Vec3::Distance(bottom, top) - 1);

    // Only the name differs from the row that loaded above, so a null result comes from the name
    // alone.
    NewGroundSetData plain = dust;
    plain.m_PrefabName = "";
    EXPECT_FALSE(galaxy->LoadMapBarriarArtPrefab(plain, map, holder)) << "no model";
    plain.m_PrefabName = "no_such_edge";
    EXPECT_FALSE(galaxy->LoadMapBarriarArtPrefab(plain, map, holder)) << "no template";
}

TEST_F(GalaxyScene, AGroundSetPlaneCoversItsCellsAndTakesNoTaps) {
    // The corners give 6 - 2 = 4 and 10 - 4 = 6 cells, hence scales of 4 * 400 / 10 = 160 and 6 *
    // 400 / 10 = 240.
    const Ref<Node> plane = GroundSetUtil::CreateGroundSet(7, 2, nullptr, Point(2, 4), Point(6, 10));
    EXPECT_EQ(plane->Name(), "GroundSet_7");
    // 4 by 6 cells of 400 units on a plane of 10.
    EXPECT_EQ(plane->LocalScale(), (Vec3{160, 0, 240}));
    // The middle of the corners is (2 + 6) / 2 = 4 and (4 + 10) / 2 = 7, which puts the plane at x
    // = -1580 and z = -2780. In the last check 2.5 becomes 2, so both are -780.
    EXPECT_EQ(plane->LocalPosition(), (Vec3{20 - 4 * 400, 0, 20 - 7 * 400}));
    EXPECT_FALSE(plane->GetComponent<engine::BoxCollider>()->IsEnabled());
    EXPECT_EQ(plane->GetComponent<engine::MeshView>()->SharedMaterial()->SourcePath(),
              "bigmap/Materials/Mat_groundset_2");
    // Halves are dropped towards zero.
    EXPECT_EQ(GroundSetUtil::CreateGroundSet(8, 6, nullptr, Point(1, 1), Point(4, 4))->LocalPosition(),
              (Vec3{20 - 2 * 400, 0, 20 - 2 * 400}));
}

}  // namespace
