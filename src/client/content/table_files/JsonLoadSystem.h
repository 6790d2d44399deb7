#pragma once

#include "client/content/table_files/DataLoaderCommon.h"
#include "client/content/table_files/DataUtility.h"

/// Reads a JSON table from a file.
class JsonLoadSystem {
public:
    /// Empty, with an error logged, for an empty file. Throws for a missing or faulty one.
    template <class T>
    static OrderedMap<uint32_t, T> LoadJson(std::string_view path, LoadPathType pathType) {
        OrderedMap<uint32_t, T> table;
        const std::string text = DataLoaderCommon::GetFileText(DataLoaderCommon::GetLoadPath(path, pathType)).Or({});
        if (text.empty()) {
            engine::Log::Error("[JsonLoadSystem] Not found path json : {}", path);
        } else {
            DataUtility::AddRows(table, text);
        }
        return table;
    }
};
