/*
 * Loads designer tables from JSON text into DataTableManager, either on request or when a table is
 * first used. Both ways end in LoadFrom, which reads the text from the local or the cached copy,
 * as DataFileCopies decides, and fills the table only if its present rows cannot be kept.
 */
#include "client/content/tables/DataTableLoader.h"

#include "client/content/PersistentInstance.h"
#include "client/content/patching/FileReader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/startup/helpers/CommonFunction.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Log.h"

using engine::Log;

namespace {

constexpr TextId kTableUnreadable{990000017};

std::string ContentPath(EnumDataTables table) {
    return fmt::format("TestData/json/{}.json", CommonFunction::RetrieveEnum<EnumClassValue>(table)->FileName());
}

}  // namespace

Ref<DataTableLoader> DataTableLoader::Instance() {
    return PersistentInstance(_instance, "DataTableLoader");
}

void DataTableLoader::DestroyLoader() {
    if (_instance) _instance->GetNode()->Destroy();
    // Drops the static reference as well, so that the next Instance() call does not start from the
    // destroyed loader.
    _instance = nullptr;
}

void DataTableLoader::ReadEachOnFirstUse() {
    // The copies are captured by value now, so each table read later goes by the configuration of
    // this moment.
    DataTableManager::Instance().ReadOnFirstUse([copies = DataFileCopies::Current()](EnumDataTables table) {
        // The message needs SysPlugin; without it a failed table leaves only the error that
        // LoadFrom logs.
        if (LoadFrom(copies, table) || !SysPlugin::instance) return;
        const std::string name(EnumClassValue::GetFileName(table));
        SysPlugin::instance->ShowServerError(Format::Fill(SysPlugin::GetLocalTextData(kTableUnreadable), name));
    });
}

void DataTableLoader::LoadSingleDataTable(EnumDataTables dataTables, bool isAssetBundleMode,
                                          Maybe<XmlConfig> localDataConfig, Maybe<XmlConfig> cacheDataConfig) {
    // A configuration the caller leaves out is read here: false asks for the local one, true for
    // the cached one.
    LoadFrom({isAssetBundleMode, localDataConfig ? *localDataConfig : DataFileCopies::ReadConfig(false),
              cacheDataConfig ? *cacheDataConfig : DataFileCopies::ReadConfig(true)},
             dataTables);
}

bool DataTableLoader::LoadFrom(const DataFileCopies& copies, EnumDataTables table) {
    const std::string path = ContentPath(table);
    // Read comes before the check for unchanged rows, which needs the text. It also stands outside
    // the try, so an exception from it goes to the caller and does not become false.
    const auto [text, fromCache] = copies.Read(path);
    const std::string file = FileReader::GetFilePath(path, fromCache);
    try {
        // When the rows are kept, LoadIntoTable is skipped and the result is still true.
        if (DataTableManager::Instance().KeepIfLoadedFrom(table, text)) {
            Log::Debug("[DataTableLoader] Designer DATA {0} unchanged, its rows kept [{1}]", file,
                       fromCache ? "Cache" : "Local");
            return true;
        }
        DataTableManager::Instance().LoadIntoTable(table, text);
        Log::Debug("[DataTableLoader] Designer DATA {0} LOADED [{1}]", file, fromCache ? "Cache" : "Local");
        return true;
    } catch (const std::exception& error) {
        Log::Error("[DataTableLoader] The table {} cannot be read: {}", file, error.what());
        return false;
    }
}
