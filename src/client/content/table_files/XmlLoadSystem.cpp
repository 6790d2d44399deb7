/*
 * Reads an XML file into an element tree and can regroup its rows by column, then by key.
 * LoadXmlTable builds on LoadXML and passes on its Nothing.
 */
#include "client/content/table_files/XmlLoadSystem.h"

#include <algorithm>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

Maybe<engine::XmlElement> XmlLoadSystem::LoadXML(std::string_view pathName, LoadPathType pathType) {
    const auto types = EnumNames(pathType);
    const auto type = std::ranges::find(types, pathType, &engine::EnumName<LoadPathType>::value);
    // A value outside the enum gives Nothing without a log; the entry found also supplies the name
    // for the error below.
    if (type == types.end()) return {};
    const std::string path = DataLoaderCommon::GetLoadPath(pathName, pathType);
    // Checked first because GetFileText throws for a missing file; this way missing and empty
    // files end in the same error.
    const std::string text = engine::FileExists(path) ? DataLoaderCommon::GetFileText(path).Or({}) : "";
    if (!text.empty()) return engine::ParseXml(text, path);
    engine::Log::Error("[XmlLoadSystem] Failed! Not found xml. PathName : {} | PathType : {}", pathName, type->name);
    return {};
}

Maybe<XmlLoadSystem::Columns> XmlLoadSystem::LoadXmlTable(std::string_view pathName, LoadPathType pathType,
                                                          std::string_view tableKeyName) {
    const Maybe<engine::XmlElement> root = LoadXML(pathName, pathType);
    if (!root) return {};
    Columns columns;
    if (root->children.empty()) return columns;
    // The first row alone decides the columns; an attribute that first appears in a later row is
    // passed over.
    for (const auto& [name, value] : root->children.front().attributes) {
        if (name != tableKeyName) columns.try_emplace(name);
    }
    for (const engine::XmlElement& row : root->children) {
        int key = 0;
        for (const auto& [name, value] : row.attributes) {
            if (name == tableKeyName) key = engine::Parse<int>(value);
            // The key attribute has no column, so Find skips it. If two rows have key 7, the first
            // value stays and the second is logged.
            if (auto* column = columns.Find(name); column && !column->try_emplace(key, value).second) {
                engine::Log::Error("[XmlLoaderSystem] Same keyValue ?? AttrName = {} | Key = {} | Value = {}", name,
                                   key, value);
            }
        }
    }
    return columns;
}
