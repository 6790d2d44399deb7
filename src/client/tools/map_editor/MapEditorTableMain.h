#pragma once

#include <array>
#include <cstdint>

namespace SV_MapEditor {

/// The designer tables that the map editor keeps copies of. `COUNT` is how many there are.
enum class MapEditorTableName : int32_t {
    MAP_SETTING,
    NEW_GROUND_SET,
    NEW_OBJECT_ARRAY,
    COORDINATE_GROUP,
    OBJECT_DATA,
    COUNT
};

/// The map editor's own copies of the designer tables that maps are made of, read from and written to files.
class MapEditorTableMain {
public:
    // A table's file is one of these folders, its file name and ".json" or ".xml"; they lie in the data folder.
    static constexpr const char* JSON_INPUT_PATH = "SV_MapEditor/Data/JsonData/Input/";
    static constexpr const char* JSON_OUTPUT_PATH = "SV_MapEditor/Data/JsonData/Output/";
    static constexpr const char* XML_INPUT_PATH = "SV_MapEditor/Data/XmlData/Input/";
    static constexpr const char* XML_OUTPUT_PATH = "SV_MapEditor/Data/XmlData/Output/";
    /// By `MapEditorTableName`.
    static constexpr std::array<const char*, 5> TableFileNames{"MapSetting", "NewGroundSet", "NewObjectArray",
                                                               "CoordinateGroup", "ObjectData"};
};

}  // namespace SV_MapEditor
