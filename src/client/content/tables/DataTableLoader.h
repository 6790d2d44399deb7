#pragma once

#include <string>

#include "client/content/patching/DataFileCopies.h"
#include "client/content/tables/EnumDataTables.h"
#include "platform/scene/Component.h"

/// Reads the designer tables into DataTableManager, each from the newer of its two copies.
class DataTableLoader : public engine::Component {
public:
    static Ref<DataTableLoader> Instance();
    static void DestroyLoader();

    /// Has each table read when it is first used, from the copy that the configurations on disk name now, so that a
    /// table read late gives what it would have given now. One that cannot be converted is logged and left empty,
    /// and the player is told that the game's data is damaged.
    static void ReadEachOnFirstUse();
    /// A configuration that is not given is read. A table that cannot be converted is logged and left empty.
    void LoadSingleDataTable(EnumDataTables dataTables, bool isAssetBundleMode, Maybe<XmlConfig> localDataConfig = {},
                             Maybe<XmlConfig> cacheDataConfig = {});

private:
    /// False, logged, when the table cannot be converted.
    static bool LoadFrom(const DataFileCopies& copies, EnumDataTables table);

    static inline Ref<DataTableLoader> _instance;
};
