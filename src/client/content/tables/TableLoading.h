/*
 * Turns JSON text into keyed rows or a plain vector.
 */
#pragma once

// The generic loading operations of DataTableManager, apart from its header because they bring in the JSON reader.

#include "client/content/table_files/DataUtility.h"
#include "client/content/tables/DataTableManager.h"

// Empty text is logged and leaves the table as it was.
template <DataIDInterFace Row>
void DataTableManager::LoadData(DesignerTable<Row>& dictnary, std::string_view jsonString) {
    if (jsonString.empty()) return engine::Log::Error("JSON FILE EMPTY!");
    DataUtility::AddRows(dictnary, jsonString);
}

// Empty text gives nothing, while an unknown field name gives an empty table.
template <class Key, class Row>
Maybe<OrderedMap<Key, Row>> DataTableManager::LoadData(std::string_view keyFieldName, std::string_view jsonString) {
    if (jsonString.empty()) return {};
    OrderedMap<Key, Row> table;
    for (const Row& row : DeserializeJsonString<Row>(jsonString)) {
        row.VisitFields([&]<class Field>(std::string_view name, const Field& field) {
            // Drops fields of other types at compile time, as they could not serve as the key.
            if constexpr (std::is_same_v<Field, Key>) {
                // Of rows with equal keys, try_emplace keeps the first.
                if (name == keyFieldName) table.try_emplace(field, row);
            }
        });
    }
    return table;
}

template <class Row>
std::vector<Row> DataTableManager::DeserializeJsonString(std::string_view jsonString) {
    std::vector<Row> rows;
    DataUtility::DeserializeObject(jsonString, rows);
    return rows;
}
