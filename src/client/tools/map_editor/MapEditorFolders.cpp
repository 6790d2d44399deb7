/*
 * Finds the editor's files: reads pass a safe-path check and then the asset index, while writes go
 * below one output folder. The chosen folder is a single function-local static shared by the whole
 * process, and it is looked up on each call, so changing it redirects later writes only.
 */
#include "client/tools/map_editor/MapEditorFolders.h"

#include "platform/assets/Resources.h"

namespace SV_MapEditor {
namespace {

engine::Path& ChosenFolder() {
    static engine::Path folder;
    return folder;
}

}  // namespace

engine::Path MapEditorFolders::OutputFolder() {
    // The default is worked out on each call and not stored, since an empty choice stands for it.
    return ChosenFolder().empty() ? engine::DataFolder() / "MapEditor" : ChosenFolder();
}

void MapEditorFolders::SetOutputFolder(engine::Path folder) {
    ChosenFolder() = std::move(folder);
}

Maybe<std::string> MapEditorFolders::ReadInput(std::string_view fileName) {
    if (!engine::IsSafeRelativePath(fileName)) return {};
    std::optional<std::string> bytes = engine::ReadAssetFile(fileName);
    if (!bytes) return {};
    return std::move(*bytes);
}

bool MapEditorFolders::IsLoadablePath(std::string_view path) {
    return engine::IsSafeRelativePath(path) && engine::HasBuiltIn(path);
}

engine::Path MapEditorFolders::WriteOutput(const std::string& relativePath, std::string_view bytes) {
    const engine::Path file = OutputFolder() / relativePath;
    engine::WriteFile(file, bytes);
    return file;
}

}  // namespace SV_MapEditor
