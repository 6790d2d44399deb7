/*
 * Builds the flat ground quads that mark off the areas around a galaxy map and the barrier areas
 * inside it, and places the art prefabs that dress such areas. InitGalaxyMapBound has to run
 * first, because it finds the parent nodes and loads the material that SetBarrier copies.
 * SetBarrier then walks the ground set table, makes one quad per barrier row around its own centre
 * and moves it to the area's place on the current map. The resulting nodes and mesh views are kept
 * in two member lists, which the enable, query and clean methods work on. Prefab art takes a
 * separate path, where a skinned strip is stretched across the area according to its rotation.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/art/GalaxyMapArtObjectCreater.h"
#include "client/galaxy/art/GroundSetPrefabViewer.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"

namespace {

constexpr const char* kBoundMaterialPath = "bigmap/Materials/Mat_no_entry_2";
constexpr const char* kMaskProperty = "_mask";
constexpr float kBarrierMaskScale = 0.25f;
// The middle cell of the 3x3 layout is the map itself, so CreateMapBound refuses this key.
constexpr int kMapItselfKey = 4;
// Has to stay the last index of kBoundAreas, since CreateMapBound checks a key against it before
// indexing the table.
constexpr int kLastBoundKey = 8;
/// Above the ground grid, below every object on the map.
constexpr int kBoundDrawOrder = -4;

/// The cell corners a and b of a bound area, in map sizes.
struct BoundArea {
    int ax, ay, bx, by;
};

// Indexed by posKey. Keys 0 to 2 are the row below the map in y, 3 and 8 its two sides in x, and 5
// to 7 the row above. Entry 4 is an empty area that keeps the later keys at their index.
constexpr BoundArea kBoundAreas[] = {
    {-1, -1, 0, 0}, {0, -1, 1, 0}, {1, -1, 2, 0}, {1, 0, 2, 1},  {0, 0, 0, 0},
    {1, 1, 2, 2},   {0, 1, 1, 2},  {-1, 1, 0, 2}, {-1, 0, 0, 1},
};

}  // namespace

void GalaxyMain::InitGalaxyMapBound() {
    m_BlockingOrig = Node::FindInWorld("Blocking");
    m_MapBoundaryParent = m_BlockingOrig ? m_BlockingOrig->Find("MapBoundaryParent") : nullptr;
    m_MapBlockingParent = m_BlockingOrig ? m_BlockingOrig->Find("MapBlockingParent") : nullptr;
    m_GridMatBound = engine::LoadAsset<engine::Material>(kBoundMaterialPath);
    // Hiding the root node also hides what hangs below it, so barriers attached to
    // m_MapBlockingParent do not show during the start tutorial.
    if (TutorialFlowMgr::Instance().IsInStartTutorial() && m_BlockingOrig) m_BlockingOrig->SetActive(false);
}

// Makes a node with a two-triangle mesh, shared by the map bounds and the barriers. The corners
// must run round the outline in order, because both triangles share the diagonal from corner 0 to
// corner 2; a crossed order would fold the quad. A null material is allowed and leaves the view
// without one set.
Ref<Node> GalaxyMain::CreateFlatQuad(std::string name, Ref<Node> parent, const std::array<Vec3, 4>& corners,
                                     Ref<engine::Material> mat) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    std::vector<engine::Vertex> vertices(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        vertices[i].position = corners[i];
        // Texture coordinates come from the vertex position rather than running from 0 to 1, so
        // the pattern keeps its density whatever the size of the quad.
        vertices[i].uv = {corners[i].x, corners[i].z};
    }
    const auto mesh = MakeShared<engine::Mesh>(std::move(vertices), std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    mesh->ComputeNormals();
    const Ref<engine::MeshView> view = node->AddComponent<engine::MeshView>();
    view->SetMesh(mesh);
    view->order = kBoundDrawOrder;
    if (mat) view->SetMaterial(mat);
    return node;
}

// Returns null for a key outside 0 to 8, for the map's own key and for a missing setting. With a
// map of 100 by 80, key 3 has cells (1, 0) and (2, 1), which gives a quad from (100, 0) to (200,
// 80), right beside the map.
Ref<Node> GalaxyMain::CreateMapBound(int posKey, const Maybe<MapSettingData>& mapSetting, Ref<Node> targetParent,
                                     Ref<engine::Material> mat) {
    if (posKey < 0 || posKey > kLastBoundKey || posKey == kMapItselfKey || !mapSetting) return nullptr;
    const BoundArea area = kBoundAreas[posKey];
    const auto w = static_cast<float>(mapSetting->m_MapSizeX);
    const auto h = static_cast<float>(mapSetting->m_MapSizeY);
    const float ax = static_cast<float>(area.ax) * w, ay = static_cast<float>(area.ay) * h;
    const float bx = static_cast<float>(area.bx) * w, by = static_cast<float>(area.by) * h;
    return CreateFlatQuad(fmt::format("Block_{0}", posKey), targetParent,
                          {CoordToPos(*mapSetting, ax, ay), CoordToPos(*mapSetting, bx, ay),
                           CoordToPos(*mapSetting, bx, by), CoordToPos(*mapSetting, ax, by)},
                          mat);
}

// Works on a copy because the scale is set on the material itself; changing the loaded one would
// alter whatever else uses it.
Ref<engine::Material> GalaxyMain::GetCloneBarrierMaterial(const Ref<engine::Material>& targetMat) {
    if (!targetMat) return nullptr;
    const Ref<engine::Material> copy = targetMat->Copy();
    copy->SetTextureScale(kMaskProperty, {kBarrierMaskScale, kBarrierMaskScale});
    return copy;
}

// Barriers

void GalaxyMain::SetBarrier() {
    if (!m_BarrierList.empty() || !currViewPos) return;
    // The copy is made once and reused by later rebuilds, as CleanBarrier leaves it in place. If
    // the source material was null, the next call tries again.
    if (!m_BarrierMaterial) m_BarrierMaterial = GetCloneBarrierMaterial(m_GridMatBound);
    const Ref<engine::Material> material = m_BarrierMaterial;
    const int mapID = currViewPos->map_id;
    const int scaleX = SysPluginMap::GetMapScaleX();
    const int scaleY = SysPluginMap::GetMapScaleY();
    for (const Designer_NewGroundSetData& row : DataTableManager::GetNewGroundSetDataList()) {
        NewGroundSetData area;
        area.Set(row);
        // Table points are in unscaled units. The scaling is done on the local copy, so the table
        // row keeps its values and a rebuild does not scale them twice.
        area.m_PointX1 *= scaleX;
        area.m_PointX2 *= scaleX;
        area.m_PointY1 *= scaleY;
        area.m_PointY2 *= scaleY;
        if (area.m_Barrier != 1) continue;
        const Ref<Node> barrier = CreateMapBarriarMesh(area, mapID, material);
        if (!barrier) continue;
        barrier->SetParent(m_MapBlockingParent);
        // The quad's vertices are offsets from the area's centre, so this position is what brings
        // it to its place on the map.
        barrier->SetPosition(
            GetBarriarMeshCenterPos(mapID, static_cast<float>(area.m_PointX1), static_cast<float>(area.m_PointY1),
                                    static_cast<float>(area.m_PointX2), static_cast<float>(area.m_PointY2)));
        m_BarrierList.push_back(barrier);
        m_BarrierMeshList.push_back(barrier->GetComponent<engine::MeshView>());
    }
}

// Both lists are cleared together: an empty m_BarrierList is what lets SetBarrier build again, and
// a leftover mesh list would keep views of destroyed nodes.
void GalaxyMain::CleanBarrier() {
    for (const Ref<Node>& barrier : m_BarrierList)
        if (barrier) barrier->DestroyNow();
    m_BarrierList.clear();
    m_BarrierMeshList.clear();
}

// Switches the mesh views and leaves the nodes active, so the barriers need not be rebuilt to show
// again.
void GalaxyMain::EnableBarrier(bool enable) {
    for (const Ref<engine::MeshView>& mesh : m_BarrierMeshList)
        if (mesh && mesh->IsEnabled() != enable) mesh->SetEnabled(enable);
}

// The first view stands for the whole list, since EnableBarrier gives the views the same state.
// With no barriers built the answer is false.
bool GalaxyMain::IsEnableBarrier() const {
    if (m_BarrierMeshList.empty() || !m_BarrierMeshList.front()) return false;
    return m_BarrierMeshList.front()->IsEnabled();
}

// Looks up the map's setting by id and passes on to the overloads below. Returns null if the
// plugin, its galaxy facade or the setting is missing, and SetBarrier then skips the row.
Ref<Node> GalaxyMain::CreateMapBarriarMesh(const NewGroundSetData& gsData, int mapID, Ref<engine::Material> mat) {
    SysPluginGalaxy* facade = SysPlugin::instance ? SysPlugin::instance->Galaxy.Get() : nullptr;
    const Maybe<MapSettingData> setting = facade ? facade->GetMapSettingData(mapID) : std::nullopt;
    if (!setting) return nullptr;
    return CreateMapBarriarMesh(gsData, *setting, std::move(mat));
}

Ref<Node> GalaxyMain::CreateMapBarriarMesh(const NewGroundSetData& gsData, const MapSettingData& mapSettingData,
                                           Ref<engine::Material> mat) {
    return CreateMapBarriarMesh(gsData.m_ID, mapSettingData, gsData.m_PointX1, gsData.m_PointY1, gsData.m_PointX2,
                                gsData.m_PointY2, std::move(mat));
}

Ref<Node> GalaxyMain::CreateMapBarriarMesh(int ID, const MapSettingData& /*mapSettingData*/, int pointX1, int pointY1,
                                           int pointX2, int pointY2, Ref<engine::Material> mat) {
    // The corners are offsets from the area's centre, where the object is then placed with the map's global point,
    // so they leave the global point out: a map away from the origin would have it counted twice.
    const float halfA = static_cast<float>(std::abs(pointX2 - pointX1)) / 2;
    const float halfB = static_cast<float>(std::abs(pointY2 - pointY1)) / 2;
    // The node starts without a parent; the caller attaches and positions it.
    return CreateFlatQuad(fmt::format("GroundSet_{0}", ID), nullptr,
                          {CoordToPos(0, 0, -halfA, -halfB), CoordToPos(0, 0, halfA, -halfB),
                           CoordToPos(0, 0, halfA, halfB), CoordToPos(0, 0, -halfA, halfB)},
                          std::move(mat));
}

// Midpoint of the two corners, in either order: 10 and 30 give 20 * 0.5 + 10 = 20, and 30 and 10
// give -20 * 0.5 + 30 = 20.
Vec2 GalaxyMain::GetBarriarMeshCenterPoint(float pointX1, float pointY1, float pointX2, float pointY2) {
    return {(pointX2 - pointX1) * 0.5f + pointX1, (pointY2 - pointY1) * 0.5f + pointY1};
}

Vec3 GalaxyMain::GetBarriarMeshCenterPos(int mapID, float pointX1, float pointY1, float pointX2, float pointY2) {
    SysPluginGalaxy* facade = SysPlugin::instance ? SysPlugin::instance->Galaxy.Get() : nullptr;
    const Maybe<MapSettingData> setting = facade ? facade->GetMapSettingData(mapID) : std::nullopt;
    // Without a setting the area cannot be placed by its global point, so the result falls back to
    // coordinate (0, 0) for that map id.
    if (!setting) return CoordToPos(mapID, 0, 0);
    return GetBarriarMeshCenterPos(*setting, pointX1, pointY1, pointX2, pointY2);
}

Vec3 GalaxyMain::GetBarriarMeshCenterPos(const MapSettingData& mapSettingData, float pointX1, float pointY1,
                                         float pointX2, float pointY2) const {
    return GetBarriarMeshCenterPos(mapSettingData.m_GlobalPointX, mapSettingData.m_GlobalPointY, pointX1, pointY1,
                                   pointX2, pointY2);
}

Vec3 GalaxyMain::GetBarriarMeshCenterPos(int globalPointX, int globalPointY, float pointX1, float pointY1,
                                         float pointX2, float pointY2) const {
    const Vec2 centre = GetBarriarMeshCenterPoint(pointX1, pointY1, pointX2, pointY2);
    return CoordToPos(globalPointX, globalPointY, centre.x, centre.y);
}

// Clones the art named by the row under targetParent, at the parent's own origin, so the parent
// has to stand at the area's centre already. Returns null when the row names no prefab or the
// asset does not load.
Ref<Node> GalaxyMain::LoadMapBarriarArtPrefab(const NewGroundSetData& gsData, const MapSettingData& mapSettingData,
                                              Ref<Node> targetParent) {
    const std::string name = gsData.m_PrefabName.str();
    if (name.empty()) return nullptr;
    const Ref<Node> model = engine::LoadAsset<Node>(fmt::format("bigmap/Prefabs/Obstacle/{0}", name));
    if (!model) return nullptr;
    const Ref<Node> edge = model->Clone(targetParent);
    edge->SetLocalPosition({});
    edge->SetLocalEuler({0, gsData.m_PrefabRotation, 0});
    // A zero on any axis would flatten the model, so such a row gets scale one on all three axes
    // instead.
    const bool scaled = gsData.m_ScaleX != 0 && gsData.m_ScaleY != 0 && gsData.m_ScaleZ != 0;
    edge->SetLocalScale(scaled ? Vec3{gsData.m_ScaleX, gsData.m_ScaleY, gsData.m_ScaleZ} : Vec3::One());
    // Comes after the parent and local position are set, because the viewer's points are computed
    // from the model's world position.
    SetGroundSetPrefabViewer(edge, mapSettingData, gsData);
    return edge;
}

// Spreads the viewer's skin points evenly along a line between the middles of two opposite edges
// of the area. Objects without a viewer component are left as they are.
void GalaxyMain::SetGroundSetPrefabViewer(Ref<Node> obj, const MapSettingData& /*mapSettingData*/,
                                          const NewGroundSetData& gsData) {
    const Ref<GroundSetPrefabViewer> viewer = obj ? obj->GetComponent<GroundSetPrefabViewer>() : nullptr;
    if (!viewer) return;
    const float halfA = static_cast<float>(std::abs(gsData.m_PointX2 - gsData.m_PointX1)) / 2;
    const float halfB = static_cast<float>(std::abs(gsData.m_PointY2 - gsData.m_PointY1)) / 2;
    // Offsets from the model, which already stands at the area with the map's global point.
    const Vec3 at = obj->Position();
    const Vec3 top = at + CoordToPos(0, 0, 0, halfB);
    const Vec3 bottom = at + CoordToPos(0, 0, 0, -halfB);
    const Vec3 right = at + CoordToPos(0, 0, halfA, 0);
    const Vec3 left = at + CoordToPos(0, 0, -halfA, 0);
    const Vec3 start = GetBarriarRotatePos(gsData.m_PrefabRotation, top, bottom, right, left);
    // Half a turn away gives the opposite edge: rotation 90 starts at bottom, and 90 - 180 = -90
    // becomes 270, which is top. The rotation should lie between -180 and 360 for both lookups to
    // stay within one turn.
    const Vec3 end = GetBarriarRotatePos(gsData.m_PrefabRotation - 180, top, bottom, right, left);
    const size_t count = viewer->m_SkinPoints.size();
    std::vector<Vec3> points(count);
    for (size_t i = 0; i < count; ++i) {
        // Five points get t = 0, 0.25, 0.5, 0.75 and 1. A single point stays at the start, which
        // also avoids dividing by zero.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        points[i] = Vec3::Lerp(start, end, std::clamp(t, 0.0f, 1.0f));
    }
    viewer->SetSkinPos(points);
    viewer->UpdateSkinnedMeshOffscreen();
}

// Picks the edge by quarter turns centred on 0, 90, 180 and 270, each including its upper limit:
// 45 is still left, while 46 is bottom. Angles around 0 and 360 fall through to left.
Vec3 GalaxyMain::GetBarriarRotatePos(float angle, Vec3 topPos, Vec3 bottomPos, Vec3 rightPos, Vec3 leftPos) {
    // Adds one turn at most, so an angle below -360 would stay negative and end up as left.
    if (angle < 0) angle += 360;
    if (angle > 45 && angle <= 135) return bottomPos;
    if (angle > 135 && angle <= 225) return rightPos;
    if (angle > 225 && angle <= 315) return topPos;
    return leftPos;
}

void GalaxyMain::RefreshMapArtView(int groundGroup, float x, float z) {
    if (m_MapArtCreater) m_MapArtCreater->RefreshViewPos(groundGroup, x, z);
}

void GalaxyMain::EanbleGalaxyLight(bool enable) {
    // Compares with the state in the hierarchy, so a light that is on itself but sits under an
    // inactive parent counts as off.
    if (m_GalaxyLight && m_GalaxyLight->IsActiveInHierarchy() != enable) m_GalaxyLight->SetActive(enable);
}
