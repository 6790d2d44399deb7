#pragma once

#include <string>

#include "client/content/patching/DataFileCopies.h"
#include "client/content/tables/EnumDataTables.h"
#include "platform/scene/Component.h"

/// Reads the designer tables into DataTableManager, one a frame, each from the newer of its two copies.
class DataTableLoader : public engine::Component {
public:
    static Ref<DataTableLoader> Instance();
    static void DestroyLoader();
    static int GetJsonDataCount() { return kDataTableCount; }

    /// Starts again from the first table.
    void LoadTable();
    void StopLoadTable();
    /// Every table at once, for a scene that was started with no game round it.
    void LoadAllNow();
    /// A configuration that is not given is read. A table that cannot be converted is logged and left empty.
    void LoadSingleDataTable(EnumDataTables dataTables, bool isAssetBundleMode, Maybe<XmlConfig> localDataConfig = {},
                             Maybe<XmlConfig> cacheDataConfig = {});

    bool IsLoading() const { return m_IsLoading; }
    int LoadedJsonCount() const { return m_LoadedJsonCount; }
    /// The content path of the table handled last.
    const std::string& LoadJsonName() const { return m_LoadJsonName; }

private:
    Task LoadAll();
    void LoadFrom(const DataFileCopies& copies, EnumDataTables table);

    static inline Ref<DataTableLoader> _instance;

    TaskHandle m_LoadTableCoroutine;
    bool m_IsLoading = false;
    int m_LoadedJsonCount = 0;
    std::string m_LoadJsonName;
};
