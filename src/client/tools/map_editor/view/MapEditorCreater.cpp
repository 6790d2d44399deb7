/*
 * Builds the map editor's scene nodes from the map's tables and replaces them row by row.
 * CreateMapAysnc starts a task that clears the old view, lays the blocks around the map, then adds
 * ground sets, object arrays and art objects in batches before it reports the map's middle cell.
 * The RefreshSingle methods drop what an ID had and build it again, filing the nodes by ID. The
 * coordinate queries read the tables held by MapEditorMain instead of the nodes. SetUp must run
 * before the rest, as it makes the parents and fetches MapEditorMain.
 */
#include "client/tools/map_editor/view/MapEditorCreater.h"

#include <fmt/format.h>

#include <cmath>

#include "client/galaxy/GalaxyMain.h"
#include "client/tools/map_editor/MapEditorFolders.h"
#include "client/tools/map_editor/view/ArtObjectSet.h"
#include "client/tools/map_editor/view/DrawGroundSet.h"
#include "core_api/enums/ObjectType.h"
#include "platform/assets/Resources.h"
#include "platform/base/Checked.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT_AS("MapEditorCreater", SV_MapEditor::MapEditorCreater);

namespace SV_MapEditor {
namespace {

// The modes that get a parent node and a mesh map in SetUp. RefreshSingleViewMesh looks the parent
// up with at(), so a mode that draws meshes has to be listed here.
constexpr MapEditorMode kModes[] = {MapEditorMode::GROUND_SET_EDIT, MapEditorMode::OBJECT_ARRAY_EDIT,
                                    MapEditorMode::COORD_GROUP_EDIT, MapEditorMode::MAP_ART_OBJECT_EDIT};
/// The block key 4 is the map itself.
constexpr int kMapItselfKey = 4;

Ref<Node> MakeParent(const Ref<Node>& parent, std::string name) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->SetLocalPosition({});
    return node;
}

// Rounds down on both axes, so (3.9, -0.5) becomes cell (3, -1).
Point Floor(Vec2 coord) {
    return {engine::ToInt(std::floor(coord.x)), engine::ToInt(std::floor(coord.y))};
}

// Ranks areas by the distance between their corner cells: (0, 0) to (3, 4) gives 5, and a single
// cell gives 0.
template <class Row>
float Diagonal(const Row& row) {
    return Vec2::Distance({static_cast<float>(row.PointX1), static_cast<float>(row.PointY1)},
                          {static_cast<float>(row.PointX2), static_cast<float>(row.PointY2)});
}

}  // namespace

void MapEditorCreater::SetUp(Ref<GalaxyMain> galaxyMain, float cellWidth, float cellHeight) {
    m_MapEditorMain = MapEditorMain::Instance();
    m_SceneGalaxyMain = galaxyMain;
    m_CellWidth = cellWidth;
    m_CellHeight = cellHeight;
    m_MapBoundGroupParent = MakeParent(GetNode(), "MapBoundGroupParent");
    m_MapGroundSetParent = MakeParent(GetNode(), "MapGroundSetParent");
    m_MapObjectParent = MakeParent(GetNode(), "MapObjectParent");
    m_GroundSetMat = engine::LoadBuiltIn<engine::Material>("bigmap/Materials/Mat_no_entry_2");
    m_MapViewMeshParent = MakeParent(GetNode(), "MapViewMeshParent");
    m_MapArtObjParnet = MakeParent(GetNode(), "MapArtObjParnet");
    for (const MapEditorMode mode : kModes) {
        m_MapViewMeshParnetMap[mode] = MakeParent(m_MapViewMeshParent, EnumText(mode));
        m_MapViewMeshMap[mode].clear();
    }
}

void MapEditorCreater::AddCreateMapFisishedEvent(Action<Point> listener) {
    // Removing the listener first means that adding it twice still calls it once.
    _OnCreateMapFisishedEvent -= listener;
    _OnCreateMapFisishedEvent += listener;
}

void MapEditorCreater::CreateMapAysnc(const MapData& mapData) {
    // An earlier build is stopped first; otherwise two tasks would take turns filling the same
    // maps.
    m_CreateMapCoroutine.Stop();
    m_CreateMapCoroutine = Start(ICreateMapAysnc(mapData));
}

Ref<Node> MapEditorCreater::MakeBlock(int key) {
    if (key == kMapItselfKey || !m_CurrMapData) return nullptr;
    const Designer_MapSettingData& setting = m_CurrMapData->MapSetting;
    const auto w = static_cast<float>(setting.MapSizeX), h = static_cast<float>(setting.MapSizeY);
    // Keys 0 to 8 form a 3 by 3 layout with the map in the centre: the remainder picks the column,
    // the quotient the row. On a 500 by 400 map, key 5 gives x = 500 and y = 0, the block next to
    // the map, and key 0 gives (-500, -400).
    const float x = static_cast<float>(key % 3 - 1) * w, y = static_cast<float>(key / 3 - 1) * h;
    const Ref<Node> block = DrawGroundSet::CreateMesh(nullptr, m_MapEditorMain->CoordToPos(setting, x, y),
                                                      m_MapEditorMain->CoordToPos(setting, x + w, y + h));
    if (!block) return nullptr;
    block->SetName(fmt::format("Block_{0}", key));
    block->SetParent(m_MapBoundGroupParent);
    if (m_CurrGroundSetMat) block->GetComponent<engine::MeshView>()->SetMaterial(m_CurrGroundSetMat);
    return block;
}

// The map data is taken by value because the task outlives the call that starts it; a reference
// could dangle after the first wait.
Task MapEditorCreater::ICreateMapAysnc(MapData mapData) {
    // Checked before anything is touched, so a map with a missing table leaves the present view
    // standing.
    if (!mapData.CurrGroundSetGroupTable || !mapData.CurrObjectArrayGroupTable || !mapData.CurrArtObjectDataTable) {
        engine::Log::Error("[MapEditorCreater] LoadMapGroundSetAysnc mapdata error.");
        co_return;
    }
    // Must be set before the steps below: MakeBlock and the ground set, mesh and object loaders
    // give up without it.
    m_CurrMapData = mapData;
    m_CurrGroundSetMat = GalaxyMain::GetCloneBarrierMaterial(m_GroundSetMat);
    co_await Wait::Frame();
    ClearMap();
    co_await Wait::Frame();
    for (int key = 0; key <= 8; ++key) {
        MakeBlock(key);
        co_await Wait::Frame();
    }
    co_await Wait::Frame();
    // At most ROWS_PER_FRAME rows of a kind a frame, and a frame between the kinds.
    int count = 0;
    m_MapGroundSetMap.clear();
    for (const auto& [id, row] : *mapData.CurrGroundSetGroupTable) {
        RefreshSingleGroundSetObj(row);
        if (++count == ROWS_PER_FRAME) {
            count = 0;
            co_await Wait::Frame();
        }
    }
    co_await Wait::Frame();
    // Each kind starts a full batch of its own, whatever the last one left in the counter.
    count = 0;
    for (const auto& [id, row] : *mapData.CurrObjectArrayGroupTable) {
        RefreshSingleObjectArray(row);
        if (++count == ROWS_PER_FRAME) {
            count = 0;
            co_await Wait::Frame();
        }
    }
    co_await Wait::Frame();
    count = 0;
    for (const auto& [id, row] : *mapData.CurrArtObjectDataTable) {
        RefreshSingleArtObject(row);
        if (++count == ROWS_PER_FRAME) {
            count = 0;
            co_await Wait::Frame();
        }
    }
    co_await Wait::Frame();
    const Designer_MapSettingData& setting = mapData.MapSetting;
    // Integer division picks the middle cell: a 501 by 400 map reports (250, 200).
    _OnCreateMapFisishedEvent(Point(setting.MapSizeX / 2, setting.MapSizeY / 2));
    m_CreateMapCoroutine = {};
}

void MapEditorCreater::ClearMap() {
    // The blocks are not filed in any map, so they are removed through their parent.
    m_MapBoundGroupParent->DestroyChildren();
    for (auto* objects : {&m_MapGroundSetMap, &m_MapObjectMap, &m_MapArtObjectMap}) {
        for (const auto& [id, node] : *objects) {
            // Entries can be null, since RefreshSingleObjectArray files the result of
            // LoadMapObject even when nothing was loaded.
            if (node) node->Destroy();
        }
        objects->clear();
    }
    // Only the meshes go; the mode entries and their parent nodes stay for the next map.
    for (auto& [mode, meshes] : m_MapViewMeshMap) {
        for (const auto& [id, node] : meshes) {
            if (node) node->Destroy();
        }
        meshes.clear();
    }
    // These lists point at the same nodes as m_MapObjectMap, destroyed above, so the references
    // are merely dropped.
    for (auto& [type, objects] : m_MapObjectTypeMap) objects.clear();
}

// Removes one ID's node and its entry; an unknown ID does nothing. The node is destroyed
// immediately because a refresh goes on to build its replacement, often under the same name, in
// the same call.
void MapEditorCreater::ClearSingleObj(std::map<int, Ref<Node>>& map, int ID) {
    const auto found = map.find(ID);
    if (found == map.end()) return;
    if (found->second) found->second->DestroyNow();
    map.erase(found);
}

void MapEditorCreater::ClearSingleGroundSetObj(int ID) {
    ClearSingleObj(m_MapGroundSetMap, ID);
    ClearSingleObj(m_MapViewMeshMap[MapEditorMode::GROUND_SET_EDIT], ID);
    // Cleared whatever the row's Barrier value is now, so a row that has stopped being a barrier
    // loses its second mesh too.
    ClearSingleObj(m_MapViewMeshMap[MapEditorMode::MAP_ART_OBJECT_EDIT], ID);
}

void MapEditorCreater::RefreshSingleGroundSetObj(const Designer_NewGroundSetData& gsData) {
    if (!m_CurrMapData) return;
    ClearSingleGroundSetObj(gsData.ID);
    const Ref<Node> locator = Node::Create(std::to_string(gsData.ID), m_MapGroundSetParent);
    // Divided as float to keep half cells: corners 3 and 6 give 4.5.
    const float midX = static_cast<float>(gsData.PointX1 + gsData.PointX2) / 2;
    const float midY = static_cast<float>(gsData.PointY1 + gsData.PointY2) / 2;
    locator->SetPosition(m_MapEditorMain->CoordToPos(m_CurrMapData->MapSetting, midX, midY));
    m_MapGroundSetMap[gsData.ID] = locator;
    const Vec2 start{static_cast<float>(gsData.PointX1), static_cast<float>(gsData.PointY1)};
    const Vec2 end{static_cast<float>(gsData.PointX2), static_cast<float>(gsData.PointY2)};
    RefreshSingleViewMesh(MapEditorMode::GROUND_SET_EDIT, gsData.ID, start, end);
    // Barrier rows are drawn a second time for the art object mode, because SetMapViewMode shows
    // one mode's meshes at a time.
    if (gsData.Barrier == 1) RefreshSingleViewMesh(MapEditorMode::MAP_ART_OBJECT_EDIT, gsData.ID, start, end);
}

// Lifts small areas above large ones, so that a small area inside a larger one is not hidden by
// it. The height falls in a straight line from 0.25 for a single cell to 0 at a quarter of the
// map's diagonal. On a 300 by 400 map the diagonal is 500: an area of diagonal 62.5 gets 0.125,
// and one of 125 or more gets 0.
float MapEditorCreater::GetViewMeshHeight(Point startCoord, Point endCoord) const {
    if (!m_CurrMapData) return 0;
    const float d = Vec2::Distance({static_cast<float>(startCoord.x), static_cast<float>(startCoord.y)},
                                   {static_cast<float>(endCoord.x), static_cast<float>(endCoord.y)});
    const float D = Vec2(static_cast<float>(m_CurrMapData->MapSetting.MapSizeX),
                         static_cast<float>(m_CurrMapData->MapSetting.MapSizeY))
                        .Length();
    // A map of size zero would otherwise lead to a division by zero.
    if (D == 0) return 0;
    return engine::math::Clamp(0.25f - (d / (D * 0.25f)) * 0.25f, 0.f, 0.25f);
}

Color MapEditorCreater::GetViewMeshColor(MapEditorMode targetMode) {
    switch (targetMode) {
        case MapEditorMode::GROUND_SET_EDIT: return Color::Bytes(144, 54, 54, 38);
        case MapEditorMode::OBJECT_ARRAY_EDIT: return Color::Bytes(223, 147, 77, 38);
        case MapEditorMode::COORD_GROUP_EDIT: return Color::Bytes(79, 66, 49, 38);
        case MapEditorMode::MAP_ART_OBJECT_EDIT: return Color::Bytes(144, 54, 123, 38);
        default: return Color::White();
    }
}

void MapEditorCreater::RefreshSingleViewMesh(MapEditorMode targetMode, int ID, Vec2 startCoord, Vec2 endCoord) {
    if (!m_CurrMapData) return;
    const auto [low, high] = DrawGroundSet::GetDrawStartAndEndCoord(startCoord, endCoord, false);
    const float height = GetViewMeshHeight(low, high);
    const Designer_MapSettingData& setting = m_CurrMapData->MapSetting;
    Vec3 start = m_MapEditorMain->CoordToPos(setting, static_cast<float>(low.x), static_cast<float>(low.y));
    Vec3 end = m_MapEditorMain->CoordToPos(setting, static_cast<float>(high.x), static_cast<float>(high.y));
    // Both corners rise by the same amount, so the lift does not tilt the mesh.
    start.y += height;
    end.y += height;
    std::map<int, Ref<Node>>& meshes = m_MapViewMeshMap[targetMode];
    const auto existing = meshes.find(ID);
    // A mesh already filed under this ID is handed over along with the new corners; a first
    // drawing passes a null reference.
    const Ref<Node> mesh = DrawGroundSet::CreateMesh(existing == meshes.end() ? Ref<Node>{} : existing->second, start,
                                                     end, GetViewMeshColor(targetMode));
    // On failure the map entry is left as it was.
    if (!mesh) return;
    mesh->SetName(std::to_string(ID));
    mesh->SetParent(m_MapViewMeshParnetMap.at(targetMode));
    meshes[ID] = mesh;
}

// Returns null when there is no prefab name, no current map, a path that may not be loaded or no
// asset behind it, so callers must expect null.
Ref<Node> MapEditorCreater::LoadMapObject(const Designer_ObjectData& objData, Vec2 mapCoord) {
    if (objData.PrefabName1.empty() || !m_CurrMapData) return nullptr;
    const std::string path = "bigmap/Prefabs/Resource_map/" + objData.PrefabName1;
    if (!MapEditorFolders::IsLoadablePath(path)) return nullptr;
    const Ref<Node> asset = engine::LoadBuiltIn<Node>(path);
    if (!asset) return nullptr;
    const Ref<Node> instance = asset->Clone(m_MapObjectParent);
    instance->SetName(
        fmt::format("[{0}][{1}]", objData.ID,
                    core_api::object_type::NameOf(static_cast<core_api::object_type::ObjectType>(objData.Type))));
    instance->SetActive(true);
    const Designer_MapSettingData& setting = m_CurrMapData->MapSetting;
    // Half the position of coordinate (1, 1) is added to move the object from the cell's corner to
    // its middle, which is half a cell as long as (0, 0) lies at the origin. PrefabHeight1 then
    // raises it.
    instance->SetPosition(m_MapEditorMain->CoordToPos(setting, mapCoord) +
                          m_MapEditorMain->CoordToPos(setting, 1, 1) * 0.5f + Vec3{0, objData.PrefabHeight1, 0});
    instance->SetLocalScale(objData.PrefabScale1);
    instance->SetLocalEuler({0, static_cast<float>(objData.ObjRotation), 0});
    return instance;
}

void MapEditorCreater::ClearSingleObjectArrayObj(int ID) {
    if (m_CurrMapData && m_CurrMapData->CurrObjectArrayGroupTable) {
        // m_MapObjectTypeMap is grouped by object type, which the ID alone does not tell, so the
        // type is found through the table row and its object data.
        if (const auto* row = m_CurrMapData->CurrObjectArrayGroupTable->Find(static_cast<uint32_t>(ID));
            row && row->ObjectID > 0) {
            if (const Maybe<Designer_ObjectData> object = m_MapEditorMain->GetObjectData(row->ObjectID)) {
                m_MapObjectTypeMap[object->Type].erase(ID);
            }
        }
    }
    ClearSingleObj(m_MapObjectMap, ID);
    ClearSingleObj(m_MapViewMeshMap[MapEditorMode::OBJECT_ARRAY_EDIT], ID);
}

// Draws one object array: a coloured area for its coordinate group and, if that group is a single
// cell, the object's model as well. The two lookups fail differently: without the object the area
// is still drawn, without the group there is nowhere to draw.
void MapEditorCreater::RefreshSingleObjectArray(const Designer_NewObjectArrayData& objAryData) {
    const Maybe<Designer_CoordinateGroupData> group =
        m_MapEditorMain->GetCoordinateGroupData(static_cast<uint32_t>(objAryData.CoordinateGroup));
    const Maybe<Designer_ObjectData> object =
        m_MapEditorMain->GetObjectData(static_cast<uint32_t>(objAryData.ObjectID));
    if (!group || !object) {
        engine::Log::Info("[MapEditorCreater] ObjectArrayID = {} // ObjectDataID = {}{} / CoordinateGroupDataID = {}{}",
                          objAryData.ID, objAryData.ObjectID, object ? "" : "(Not Found)", objAryData.CoordinateGroup,
                          group ? "" : "(Not Found)");
        // Leaves before the clearing below, so nodes from an earlier refresh remain. The code
        // after this point relies on the group being there.
        if (!group) return;
    }
    ClearSingleObjectArrayObj(objAryData.ID);
    // Corners (5, 7) and (5, 7) get a model; (5, 7) and (6, 7) cover two cells and get only the
    // area mesh.
    if (object && group->PointX1 == group->PointX2 && group->PointY1 == group->PointY2) {
        const Ref<Node> instance =
            LoadMapObject(*object, {static_cast<float>(group->PointX1), static_cast<float>(group->PointY1)});
        // May be null when the prefab cannot be loaded; code that walks these maps has to check
        // each node.
        m_MapObjectMap[objAryData.ID] = instance;
        m_MapObjectTypeMap[object->Type][objAryData.ID] = instance;
    }
    RefreshSingleViewMesh(MapEditorMode::OBJECT_ARRAY_EDIT, objAryData.ID,
                          {static_cast<float>(group->PointX1), static_cast<float>(group->PointY1)},
                          {static_cast<float>(group->PointX2), static_cast<float>(group->PointY2)});
}

Ref<Node> MapEditorCreater::LoadArtObject(const MapArtObjectData& artObjData) {
    if (artObjData.PrefabPathLodArray.empty()) return nullptr;
    // Only the first path of the level-of-detail list is used.
    const std::string& path = artObjData.PrefabPathLodArray.front();
    if (!MapEditorFolders::IsLoadablePath(path)) return nullptr;
    const Ref<Node> asset = engine::LoadBuiltIn<Node>(path);
    if (!asset) return nullptr;
    const Ref<Node> instance = asset->Clone(m_MapArtObjParnet);
    instance->SetActive(true);
    instance->SetPosition(artObjData.ObjectPos);
    instance->SetLocalScale(artObjData.ObjectScale);
    instance->SetLocalEuler(artObjData.ObjectEulerAngle);
    return instance;
}

void MapEditorCreater::RefreshSingleArtObject(const MapArtObjectData& artObjData) {
    // The old node goes before the new one is tried, so an object whose template fails to load
    // ends up with no entry at all. Unlike m_MapObjectMap, this map is not given null nodes here.
    ClearSingleObj(m_MapArtObjectMap, artObjData.ID);
    const Ref<Node> instance = LoadArtObject(artObjData);
    if (!instance) {
        engine::Log::Warning("[MapEditorCreater] Art object {} has no template that can be loaded.", artObjData.ID);
        return;
    }
    instance->SetName(std::to_string(artObjData.ID));
    // DrawSelectArtObject reads the collider size from this component to size its mark; without it
    // the mark falls back to a unit box.
    instance->AddComponent<ArtObjectUnit>()->Set(artObjData);
    m_MapArtObjectMap[artObjData.ID] = instance;
}

void MapEditorCreater::ClearSingleArtObj(int ID) {
    ClearSingleObj(m_MapArtObjectMap, ID);
}

// Builds the barrier mesh through the scene's GalaxyMain, so it returns null when SetUp was given
// none. The designer rows are first copied into the record types that GalaxyMain takes.
Ref<Node> MapEditorCreater::LoadGroundSetMesh(const Designer_NewGroundSetData& gsData, Ref<Node> targetParent,
                                              const Designer_MapSettingData& mapSettingData,
                                              Ref<engine::Material> mat) {
    if (!m_SceneGalaxyMain) return nullptr;
    NewGroundSetData groundSet;
    groundSet.Set(gsData);
    MapSettingData setting;
    setting.Set(mapSettingData);
    const Ref<Node> mesh = m_SceneGalaxyMain->CreateMapBarriarMesh(groundSet, setting, std::move(mat));
    if (!mesh) return nullptr;
    mesh->SetParent(targetParent);
    // Set after the parent, so that the mesh sits exactly on targetParent.
    mesh->SetLocalPosition({});
    return mesh;
}

Ref<Node> MapEditorCreater::LoadGroundSetArtPrefab(const Designer_NewGroundSetData& gsData, Ref<Node> targetParent,
                                                   const Designer_MapSettingData& mapSettingData) {
    // A name of "0" counts as no prefab, just like an empty one, and is passed over without a
    // warning.
    if (gsData.PrefabName.empty() || gsData.PrefabName == "0") return nullptr;
    const std::string path = "bigmap/Prefabs/Obstacle/" + gsData.PrefabName;
    // The name from the row is checked on its own as well as in the joined path; if either check
    // fails, a warning names the ground set and nothing is loaded.
    if (!engine::IsSafeRelativePath(gsData.PrefabName) || !MapEditorFolders::IsLoadablePath(path)) {
        engine::Log::Warning("[MapEditorCreater] No obstacle template \"{}\" for ground set {}.", gsData.PrefabName,
                             gsData.ID);
        return nullptr;
    }
    const Ref<Node> asset = engine::LoadBuiltIn<Node>(path);
    if (!asset) return nullptr;
    const Ref<Node> instance = asset->Clone(targetParent);
    instance->SetLocalPosition({});
    instance->SetLocalEuler({0, gsData.PrefabRotation, 0});
    // A scale of (0, 0, 0) is read as not set and becomes (1, 1, 1). If even one part is not zero,
    // all three are used as given.
    const bool unscaled = gsData.ScaleX == 0 && gsData.ScaleY == 0 && gsData.ScaleZ == 0;
    instance->SetLocalScale(unscaled ? Vec3::One() : Vec3{gsData.ScaleX, gsData.ScaleY, gsData.ScaleZ});
    instance->SetActive(true);
    // This step needs the scene's GalaxyMain; without it the prefab is still placed and returned.
    if (m_SceneGalaxyMain) {
        NewGroundSetData groundSet;
        groundSet.Set(gsData);
        MapSettingData setting;
        setting.Set(mapSettingData);
        m_SceneGalaxyMain->SetGroundSetPrefabViewer(instance, setting, groundSet);
    }
    return instance;
}

Ref<Node> MapEditorCreater::GetArtObject(int ID) const {
    const auto found = m_MapArtObjectMap.find(ID);
    return found == m_MapArtObjectMap.end() ? Ref<Node>{} : found->second;
}

// Finds art objects strictly inside a rectangle on X and Z; height is ignored. startAreaPos must
// be the corner with the larger values: from start (10, 10) to end (0, 0), an object at (5, 5) is
// found and one at (10, 5) is not, while swapped corners find nothing. An empty Maybe means the
// map has no art objects, an empty list that none lie in the area.
Maybe<std::vector<int>> MapEditorCreater::GetArtObjectIdListForPos(Vec3 startAreaPos, Vec3 endAreaPos) const {
    if (m_MapArtObjectMap.empty()) return {};
    std::vector<int> ids;
    for (const auto& [id, node] : m_MapArtObjectMap) {
        if (!node) continue;
        const Vec3 at = node->Position();
        if (endAreaPos.x < at.x && at.x < startAreaPos.x && endAreaPos.z < at.z && at.z < startAreaPos.z) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Lists the ground sets covering a coordinate, in table order, and nothing when no map is loaded.
// The other ground set queries build on it.
std::vector<Designer_NewGroundSetData> MapEditorCreater::GetGroundSetDataList(Vec2 targetCoord) const {
    std::vector<Designer_NewGroundSetData> rows;
    if (!m_MapEditorMain || !m_MapEditorMain->CurrMapData()) return rows;
    const Point cell = Floor(targetCoord);
    for (const auto& [id, row] : *m_MapEditorMain->CurrMapData()->CurrGroundSetGroupTable) {
        // Both corner cells belong to the area, so a row from 1 to 3 covers 3.7, whose cell is 3.
        // The first point must hold the smaller values, or the row never matches.
        if (row.PointX1 <= cell.x && cell.x <= row.PointX2 && row.PointY1 <= cell.y && cell.y <= row.PointY2)
            rows.push_back(row);
    }
    return rows;
}

std::vector<int> MapEditorCreater::GetGroundSetDataIdList(Vec2 targetCoord) const {
    std::vector<int> ids;
    for (const Designer_NewGroundSetData& row : GetGroundSetDataList(targetCoord)) ids.push_back(row.ID);
    return ids;
}

std::vector<int> MapEditorCreater::GetBarrierGroundSetDataIdList(Vec2 targetCoord) const {
    std::vector<int> ids;
    for (const Designer_NewGroundSetData& row : GetGroundSetDataList(targetCoord)) {
        if (row.Barrier == 1) ids.push_back(row.ID);
    }
    return ids;
}

Maybe<Designer_NewGroundSetData> MapEditorCreater::GetMinCoordRangeGroundSetData(Vec2 targetCoord) const {
    Maybe<Designer_NewGroundSetData> smallest;
    for (const Designer_NewGroundSetData& row : GetGroundSetDataList(targetCoord)) {
        // The strict comparison lets the first row win when two areas have equal diagonals.
        if (!smallest || Diagonal(row) < Diagonal(*smallest)) smallest = row;
    }
    return smallest;
}

std::vector<Designer_NewObjectArrayData> MapEditorCreater::GetObjectArrayDataList(Vec2 targetCoord) const {
    std::vector<Designer_NewObjectArrayData> rows;
    if (!m_MapEditorMain || !m_MapEditorMain->CurrMapData()) return rows;
    for (const auto& [id, row] : *m_MapEditorMain->CurrMapData()->CurrObjectArrayGroupTable) {
        // Group 0 stands for no group, so the row has no area to test.
        if (row.CoordinateGroup == 0) continue;
        const Maybe<Designer_CoordinateGroupData> group =
            m_MapEditorMain->GetCoordinateGroupData(static_cast<uint32_t>(row.CoordinateGroup));
        if (!group) continue;
        // The coordinate is not rounded here, so 1 is added to reach the far edge of the last
        // cell: a group from 5 to 5 covers 5.0 to 6.0, both ends included.
        if (static_cast<float>(group->PointX1) <= targetCoord.x &&
            targetCoord.x <= static_cast<float>(group->PointX2 + 1) &&
            static_cast<float>(group->PointY1) <= targetCoord.y &&
            targetCoord.y <= static_cast<float>(group->PointY2 + 1))
            rows.push_back(row);
    }
    return rows;
}

std::vector<int> MapEditorCreater::GetObjectArrayDataIdList(Vec2 targetCoord) const {
    std::vector<int> ids;
    for (const Designer_NewObjectArrayData& row : GetObjectArrayDataList(targetCoord)) ids.push_back(row.ID);
    return ids;
}

Maybe<Designer_NewObjectArrayData> MapEditorCreater::GetMinCoordRangeObjectArrayData(Vec2 targetCoord) const {
    Maybe<Designer_NewObjectArrayData> smallest;
    float best = 0;
    for (const Designer_NewObjectArrayData& row : GetObjectArrayDataList(targetCoord)) {
        // The group can be dereferenced because GetObjectArrayDataList keeps only rows whose group
        // was found.
        const float length =
            Diagonal(*m_MapEditorMain->GetCoordinateGroupData(static_cast<uint32_t>(row.CoordinateGroup)));
        // The starting value of best is never compared, since the first row is taken while
        // smallest is still empty.
        if (!smallest || length < best) smallest = row, best = length;
    }
    return smallest;
}

// Shows one mode's meshes and hides the others; a mode without a parent node hides them all.
void MapEditorCreater::SetMapViewMode(MapEditorMode viewMode) {
    for (const auto& [mode, parent] : m_MapViewMeshParnetMap) EnableMapViewObject(mode, mode == viewMode);
}

void MapEditorCreater::EnableMapViewObject(MapEditorMode viewMode, bool enable) {
    const auto found = m_MapViewMeshParnetMap.find(viewMode);
    if (found != m_MapViewMeshParnetMap.end() && found->second->IsActive() != enable) found->second->SetActive(enable);
}

void MapEditorCreater::DisableAllViewMode() {
    for (const auto& [mode, parent] : m_MapViewMeshParnetMap) EnableMapViewObject(mode, false);
}

// Works on the nodes that exist now. Objects loaded later start out active, so a hidden type has
// to be hidden again after a refresh.
void MapEditorCreater::ToggleViewMapObject(int objType, bool toggle) {
    const auto found = m_MapObjectTypeMap.find(objType);
    if (found == m_MapObjectTypeMap.end()) return;
    for (const auto& [id, node] : found->second) {
        if (node && node->IsActive() != toggle) node->SetActive(toggle);
    }
}

int MapEditorCreater::BlockCount() const {
    int count = 0;
    // Counts only active blocks; a fully built map has up to 8, because the centre key makes none.
    for (const Ref<Node>& child : m_MapBoundGroupParent->Children()) count += child && child->IsActive();
    return count;
}

const std::map<int, Ref<Node>>& MapEditorCreater::ViewMeshes(MapEditorMode mode) const {
    // A static empty map lets the method return a valid reference for a mode without meshes, and a
    // const lookup adds no entry.
    static const std::map<int, Ref<Node>> kNone;
    const auto found = m_MapViewMeshMap.find(mode);
    return found == m_MapViewMeshMap.end() ? kNone : found->second;
}

Ref<Node> MapEditorCreater::ViewMeshParent(MapEditorMode mode) const {
    const auto found = m_MapViewMeshParnetMap.find(mode);
    return found == m_MapViewMeshParnetMap.end() ? Ref<Node>{} : found->second;
}

}  // namespace SV_MapEditor
