#pragma once

#include <string>

#include "client/content/table_files/DataLoaderCommon.h"
#include "client/content/tables/DesignerTable.h"
#include "client/content/tables/rows/TextRows.h"

/// The few texts that the start-up screens need before the designer tables are in.
class LoadLocalData {
public:
    static constexpr const char* kDefaultPath = "TestData/json/LocalTextData.json";

    /// Throws when the file is missing or faulty.
    void Init(LoadPathType loadPathType = LoadPathType::STREAMING_ASSETS, std::string jsonPathName = kDefaultPath);
    void Load();
    void Unload();
    bool IsLoad() const { return m_IsLoad; }
    /// In the player's language, else in English. Empty for an unknown id, and for a language that has no column.
    std::string GetLocalTextData(int tableID) const;

private:
    static std::string GetLanguage();

    DesignerTable<Designer_TextData> m_LocalTextDataTable;
    bool m_IsLoad = false;
    std::string m_JsonPathName = kDefaultPath;
    LoadPathType m_LoadPathType = LoadPathType::STREAMING_ASSETS;
};
