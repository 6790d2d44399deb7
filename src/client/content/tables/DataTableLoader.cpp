#include "client/content/tables/DataTableLoader.h"

#include "client/content/PersistentInstance.h"
#include "client/content/patching/FileReader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/startup/helpers/CommonFunction.h"
#include "client/startup/system/LinkSystem.h"
#include "platform/base/Log.h"

namespace {

using engine::Log;

Maybe<XmlConfig> ReadConfig(bool fromCache) {
    return FileReader::GetLocalFile<XmlConfig>("TestData/QRN_XmlConfig.json", fromCache);
}

uint32_t VersionIn(const Maybe<XmlConfig>& config, const std::string& path) {
    return config ? config->GetData(path).Version : 0;
}

}  // namespace

Ref<DataTableLoader> DataTableLoader::Instance() {
    return PersistentInstance(_instance, "DataTableLoader");
}

void DataTableLoader::DestroyLoader() {
    if (_instance) _instance->GetNode()->Destroy();
    _instance = nullptr;
}

void DataTableLoader::LoadTable() {
    StopLoadTable();
    m_LoadTableCoroutine = Start(LoadAll());
}

void DataTableLoader::StopLoadTable() {
    m_IsLoading = false;
    m_LoadTableCoroutine.Stop();
}

Task DataTableLoader::LoadAll() {
    m_IsLoading = true;
    m_LoadedJsonCount = 0;
    m_LoadJsonName.clear();
    const bool isAssetBundleMode = LinkSystem::instance && !LinkSystem::instance->IsResourcesVersion();
    const XmlConfig local = ReadConfig(false).Or({});
    const XmlConfig cache = ReadConfig(true).Or({});
    co_await Wait::Frame();

    for (int number = 1; number <= kDataTableCount; ++number) {
        LoadSingleDataTable(static_cast<EnumDataTables>(number), isAssetBundleMode, local, cache);
        ++m_LoadedJsonCount;
        co_await Wait::Frame();
    }
    m_IsLoading = false;
}

void DataTableLoader::LoadSingleDataTable(EnumDataTables dataTables, bool isAssetBundleMode,
                                          Maybe<XmlConfig> localDataConfig, Maybe<XmlConfig> cacheDataConfig) {
    if (!localDataConfig) localDataConfig = ReadConfig(false);
    if (!cacheDataConfig) cacheDataConfig = ReadConfig(true);
    m_LoadJsonName =
        fmt::format("TestData/json/{}.json", CommonFunction::RetrieveEnum<EnumClassValue>(dataTables)->FileName());
    const std::string& path = m_LoadJsonName;

    bool fromCache = isAssetBundleMode && VersionIn(cacheDataConfig, path) > VersionIn(localDataConfig, path);
    std::string text = FileReader::GetLocalFileText(path, fromCache);
    if (fromCache && text.empty()) {
        Log::Error("[DataTableLoader] Designer DATA {0} not found cache !! Change load >>> [Local] ", path);
        fromCache = false;
        text = FileReader::GetLocalFileText(path, false);
    }

    const std::string file = FileReader::GetFilePath(path, fromCache);
    try {
        DataTableManager::Instance().LoadIntoTable(dataTables, text);
        Log::Debug("[DataTableLoader] Designer DATA {0} LOADED [{1}]", file, fromCache ? "Cache" : "Local");
    } catch (const std::exception& error) {
        Log::Error("[DataTableLoader] JSON ERROR2! {} : {}", file, error.what());
    }
}
