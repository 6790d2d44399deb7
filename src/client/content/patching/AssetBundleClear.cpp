/*
 * Empties the engine's bundle cache first and, only if that succeeds, deletes the files in the
 * bundle and table folders under both the temporary and the data folder.
 */
#include "client/content/patching/AssetBundleClear.h"

#include "client/core_bridge/Debuger.h"
#include "platform/assets/BundleCache.h"

void AssetBundleClear::ClearAssetBundleFile() {
    if (!engine::BundleCache::Clear()) return Debuger::Log("Cache is being used.");
    for (const engine::Path& root : {engine::TemporaryFolder(), engine::DataFolder()}) {
        // Each json folder comes before its parent, because the remove below takes away only an
        // empty folder.
        for (const char* folder : {"Bundles/Android/json", "Bundles/Android", "TestData/json", "TestData"}) {
            for (const std::string& name : engine::ListFiles(root / folder)) {
                if (name.find('/') == name.npos) engine::RemoveFile(root / folder / name);
            }
            // A folder that still holds another stays.
            std::error_code notEmpty;
            std::filesystem::remove(root / folder, notEmpty);
        }
    }
    Debuger::Log("Successfully cleaned the cache.");
}
