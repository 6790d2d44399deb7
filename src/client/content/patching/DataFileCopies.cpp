/*
 * Reads a designer table from the cache or from the application's copy, judging by the two
 * configurations it holds. These are a snapshot taken by Current(), so an instance made before a
 * download goes on judging by the old ones.
 */
#include "client/content/patching/DataFileCopies.h"

#include "client/content/patching/AssetBundlePath.h"
#include "client/content/patching/FileReader.h"
#include "client/startup/system/LinkSystem.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8.h"

DataFileCopies DataFileCopies::Current() {
    return {LinkSystem::instance && !LinkSystem::instance->IsResourcesVersion(), ReadConfig(false), ReadConfig(true)};
}

XmlConfig DataFileCopies::ReadConfig(bool fromCache) {
    return FileReader::GetLocalFile<XmlConfig>(AssetBundlePath::XmlConfigFile(), fromCache).Or({});
}

DataFileCopies::File DataFileCopies::Read(const std::string& contentPath) const {
    const DownloadData listed = cache.GetData(contentPath);
    // Equal versions go to the application's copy. A name that only the cache lists counts as
    // version 0 locally, so a cached version of 1 is enough.
    if (useCache && listed.Version > local.GetData(contentPath).Version) {
        const std::optional<std::string> bytes = engine::TryReadFile(FileReader::GetFilePath(contentPath, true));
        // The hash is checked over the bytes as stored, before the byte order mark is cut off.
        if (bytes && listed.IsContentOf(*bytes)) return {std::string(engine::utf8::WithoutByteOrderMark(*bytes)), true};
        if (bytes) {
            engine::Log::Warning("[DataTableLoader] The downloaded {0} is damaged; the application's copy is used",
                                 contentPath);
        } else {
            engine::Log::Error("[DataTableLoader] Designer DATA {0} not found cache !! Change load >>> [Local] ",
                               contentPath);
        }
    }
    return {FileReader::GetLocalFileText(contentPath, false), false};
}
