#include "client/content/tables/DataTableLoader.h"

#include "client/content/PersistentInstance.h"
#include "client/content/patching/FileReader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/startup/helpers/CommonFunction.h"
#include "platform/base/Log.h"

using engine::Log;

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
    const DataFileCopies copies = DataFileCopies::Current();
    co_await Wait::Frame();

    for (int number = 1; number <= kDataTableCount; ++number) {
        LoadFrom(copies, static_cast<EnumDataTables>(number));
        ++m_LoadedJsonCount;
        co_await Wait::Frame();
    }
    m_IsLoading = false;
}

void DataTableLoader::LoadAllNow() {
    StopLoadTable();
    const DataFileCopies copies = DataFileCopies::Current();
    for (int number = 1; number <= kDataTableCount; ++number) LoadFrom(copies, static_cast<EnumDataTables>(number));
}

void DataTableLoader::LoadSingleDataTable(EnumDataTables dataTables, bool isAssetBundleMode,
                                          Maybe<XmlConfig> localDataConfig, Maybe<XmlConfig> cacheDataConfig) {
    LoadFrom({isAssetBundleMode, localDataConfig ? *localDataConfig : DataFileCopies::ReadConfig(false),
              cacheDataConfig ? *cacheDataConfig : DataFileCopies::ReadConfig(true)},
             dataTables);
}

void DataTableLoader::LoadFrom(const DataFileCopies& copies, EnumDataTables table) {
    m_LoadJsonName =
        fmt::format("TestData/json/{}.json", CommonFunction::RetrieveEnum<EnumClassValue>(table)->FileName());
    const auto [text, fromCache] = copies.Read(m_LoadJsonName);
    const std::string file = FileReader::GetFilePath(m_LoadJsonName, fromCache);
    try {
        DataTableManager::Instance().LoadIntoTable(table, text);
        Log::Debug("[DataTableLoader] Designer DATA {0} LOADED [{1}]", file, fromCache ? "Cache" : "Local");
    } catch (const std::exception& error) {
        Log::Error("[DataTableLoader] JSON ERROR2! {} : {}", file, error.what());
    }
}
