#pragma once

#include "client/content/table_files/DataLoaderCommon.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/RecordXml.h"

/// Reads XML tables: one child of the root for each row, one attribute for each column.
class XmlLoadSystem {
public:
    /// By column name, then by key.
    using Columns = OrderedMap<std::string, OrderedMap<int, std::string>>;

    /// The field that an attribute fills.
    static constexpr std::string_view M_FIELD_STRING = "m_{0}";

    /// Nothing, with an error logged, for a missing or empty file. Throws ParseError for a faulty one.
    static Maybe<engine::XmlElement> LoadXML(std::string_view pathName, LoadPathType pathType);
    /// The key must be the first attribute of each row: those before it are filed under key 0.
    static Maybe<Columns> LoadXmlTable(std::string_view pathName, LoadPathType pathType, std::string_view tableKeyName);

    template <class T>
    static Maybe<std::vector<T>> LoadAllClassDataFormXML(std::string_view assetPath) {
        const Maybe<engine::XmlElement> root = LoadXML(assetPath, LoadPathType::EDITOR_ASSET);
        if (!root) return {};
        std::vector<T> rows;
        for (const engine::XmlElement& row : root->children) rows.push_back(CreateClassData<T>(row));
        return rows;
    }

    template <class T>
    static T CreateClassData(const engine::XmlElement& element) {
        T record{};
        engine::ReadAttributes(element, record, M_FIELD_STRING.substr(0, M_FIELD_STRING.find('{')));
        return record;
    }
};
