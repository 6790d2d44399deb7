#include "client/content/patching/DataFileCopies.h"

#include "client/content/patching/AssetBundlePath.h"
#include "client/content/patching/FileReader.h"
#include "client/startup/system/LinkSystem.h"
#include "platform/base/Log.h"

DataFileCopies DataFileCopies::Current() {
    return {LinkSystem::instance && !LinkSystem::instance->IsResourcesVersion(), ReadConfig(false), ReadConfig(true)};
}

XmlConfig DataFileCopies::ReadConfig(bool fromCache) {
    return FileReader::GetLocalFile<XmlConfig>(AssetBundlePath::XmlConfigFile(), fromCache).Or({});
}

DataFileCopies::File DataFileCopies::Read(const std::string& contentPath) const {
    if (useCache && cache.GetData(contentPath).Version > local.GetData(contentPath).Version) {
        std::string text = FileReader::GetLocalFileText(contentPath, true);
        if (!text.empty()) return {std::move(text), true};
        engine::Log::Error("[DataTableLoader] Designer DATA {0} not found cache !! Change load >>> [Local] ",
                           contentPath);
    }
    return {FileReader::GetLocalFileText(contentPath, false), false};
}
