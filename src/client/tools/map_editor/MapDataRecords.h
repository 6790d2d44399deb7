#pragma once

#include <string>
#include <vector>

#include "client/content/tables/rows/MapRows.h"
#include "client/tools/map_editor/SODictionary.h"
#include "core_api/records/MapRecords.h"
#include "platform/assets/Asset.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

// What the map editor works on. A record's `FIELDS` are what is stored.

namespace SV_MapEditor {

struct MapDataBase {
    /// The map's id, or the group's.
    int DataID = 0;
};

/// A piece of scenery.
struct MapArtObjectData {
    int ID = 0;
    /// Templates by level of detail; the galaxy map places the first.
    std::vector<std::string> PrefabPathLodArray;
    Vec3 ObjectPos;
    Vec3 ObjectEulerAngle;
    Vec3 ObjectScale{1, 1, 1};

    FIELDS(ID, PrefabPathLodArray, ObjectPos, ObjectEulerAngle, ObjectScale);
};

/// The rows of one group, by their ids.
template <class Row>
struct MapGroup : MapDataBase, SODictionary<uint32_t, Row> {
    using SODictionary<uint32_t, Row>::keys;
    using SODictionary<uint32_t, Row>::values;

    FIELDS(DataID, keys, values);
};

using MapGroundSetGroup = MapGroup<Designer_NewGroundSetData>;
using MapObjectArrayGroup = MapGroup<Designer_NewObjectArrayData>;
/// As JSON, this is the file "MapArtObjectGroup/MapArtObjectGroup_<ground group>" that the galaxy map reads.
using MapArtObjectGroup = MapGroup<MapArtObjectData>;
using MapArtSetData = MapGroup<MapArtObjectData>;
using MapCoordGroupTable = SODictionary<uint32_t, Designer_CoordinateGroupData>;

/// One map. The working tables are what is drawn and edited; saving turns them into groups.
struct MapData : MapDataBase {
    Designer_MapSettingData MapSetting;
    /// These two are 0 for none.
    int GroundSetGroupID = 0;
    int ObjectArrayGroupID = 0;
    Shared<MapGroundSetGroup::Table> CurrGroundSetGroupTable;
    Shared<MapObjectArrayGroup::Table> CurrObjectArrayGroupTable;
    Shared<MapArtObjectGroup::Table> CurrArtObjectDataTable;

    /// Without the working tables.
    MapData Copy() const { return {{DataID}, MapSetting, GroundSetGroupID, ObjectArrayGroupID, {}, {}, {}}; }

    FIELDS(DataID, MapSetting, GroundSetGroupID, ObjectArrayGroupID);
};

/// Tells of a cell.
using MapCoordEvent = Event<Point>;

/// The three table files of a map. Nothing uses it, and its operations have no effect.
struct GalaxyMapAsset {
    std::string FileName;
    Ref<engine::TextAsset> NewObjectArray;
    Ref<engine::TextAsset> CoordinateGroup;
    Ref<engine::TextAsset> NewGroundSet;

    void Create() {}
    void Init() {}
    void Save() {}
    void Export() {}
    void CreateNewObjectArrayFile() {}
    void CreateCoordinateGroupFile() {}
    void CreateNewGroundSetFile() {}
};

struct SGalaxyGroundSetData {
    int ID = 0;
    int StartX = 0;
    int StartY = 0;
    int Width = 0;
    int Height = 0;

    FIELDS(ID, StartX, StartY, Width, Height);
};

struct SGalaxyMapData {
    int MapID = 0;
    std::vector<SGalaxyGroundSetData> GroupList;

    FIELDS(MapID, GroupList);
};

}  // namespace SV_MapEditor
