#pragma once

#include <string>
#include <string_view>

#include "platform/base/Files.h"
#include "platform/base/Maybe.h"

namespace SV_MapEditor {

/// Where the map editor reads and writes. Its inputs come from the built content through the asset index, so a name
/// from outside can reach no other file; everything it writes lands in fixed folders below one output folder, which
/// the player's data folder holds unless a caller gives another.
class MapEditorFolders {
public:
    static engine::Path OutputFolder();
    /// An empty path goes back to the default.
    static void SetOutputFolder(engine::Path folder);

    /// The bytes of a content file, by its path with extension. Nothing for an unsafe or missing name.
    static Maybe<std::string> ReadInput(std::string_view fileName);
    /// Whether a designer-typed template path may be looked up: a safe relative path of the built-in resources.
    static bool IsLoadablePath(std::string_view path);
    /// Writes a file below the output folder; `relativePath` is one of the editor's fixed names. Throws FileError.
    static engine::Path WriteOutput(const std::string& relativePath, std::string_view bytes);
};

}  // namespace SV_MapEditor
