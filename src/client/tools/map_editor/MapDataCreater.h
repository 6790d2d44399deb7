#pragma once

#include <cstdint>

namespace SV_MapEditor {

/// The map editor's store of maps, groups and coordinate groups, and of the files that it writes from them.
class MapDataCreater {
public:
    /// The kind of a stored asset, which picks its output path.
    enum class MapDataType : int32_t {
        MAP_DATA,
        GROUND_SET_GROUP,
        OBJECT_ARRAY_GROUP,
        COORD_GROUP,
        MAP_ART_OBJECT_GROUP,
        MAP_ART_OBJECT_GROUP_RES
    };

private:
    // An output path is a folder, a name that takes the record's id, and an extension; the coordinate groups are one
    // file. Paths are relative to the project's folder.
    static constexpr const char* OUTPUT_MAP_DATA_NAME = "Map_{0}";
    static constexpr const char* OUTPUT_MAP_DATA_PATH = "Assets/SV_MapEditor/Data/OutputMapData/MapData/";
    static constexpr const char* OUTPUT_GROUND_SET_NAME = "GroundSetGroup_{0}";
    static constexpr const char* OUTPUT_GROUND_SET_PATH = "Assets/SV_MapEditor/Data/OutputMapData/MapGroundSetGroup/";
    static constexpr const char* OUTPUT_OBJ_ARRAY_NAME = "ObjectArrayGroup_{0}";
    static constexpr const char* OUTPUT_OBJ_ARRAY_PATH = "Assets/SV_MapEditor/Data/OutputMapData/MapObjectArrayGroup/";
    static constexpr const char* OUTPUT_COORD_GROUP_TABLE_NAME = "CoordGroupTable";
    static constexpr const char* OUTPUT_COORD_GROUP_TABLE_PATH = "Assets/SV_MapEditor/Data/OutputMapData/";
    static constexpr const char* OUTPUT_MAP_ART_OBJ_GROUP_NAME = "MapArtObjectGroup_{0}";
    static constexpr const char* OUTPUT_MAP_ART_OBJ_GROUP_PATH =
        "Assets/SV_MapEditor/Data/OutputMapData/MapArtObjectGroup/";
    /// Where the galaxy map finds the art objects of a map, as "MapArtObjectGroup/MapArtObjectGroup_<id>".
    static constexpr const char* OUTPUT_MAP_ART_OBJ_GROUP_RES_PATH = "Assets/AssetBundles/Resources/MapArtObjectGroup/";
};

}  // namespace SV_MapEditor
