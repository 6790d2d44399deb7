/*
 * Writes rows to an XML file with their fields as attributes, and can also turn one row into child
 * elements. CreateXML builds the whole tree in memory before it writes, so an error while
 * converting a row leaves the file untouched.
 */
#pragma once

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/RecordXml.h"

/// Saves rows as an XML table: `<TW Name="..."><List field="value"/>...</TW>`.
class XmlCreateSystem {
public:
    /// Throws FileError.
    template <class T>
    static void CreateXML(const std::string& filePath, const std::string& rootName, const std::vector<T>& classList) {
        engine::XmlElement root;
        root.name = "TW";
        root.SetAttribute("Name", rootName);
        for (const T& row : classList) root.AddChild("List").attributes = CreateSingleClassXAttr(row);
        engine::WriteFile(filePath, engine::WriteXml(root));
        engine::Log::Info("[XmlCreateSystem] Save done : {}", filePath);
    }

    /// Leaves out the fields that have no value; an empty text counts as none.
    template <class T>
    static std::vector<std::pair<std::string, std::string>> CreateSingleClassXAttr(const T& classData) {
        // Serves only as a holder for WriteAttributes to fill; its name is never set and just the
        // attributes are handed on.
        engine::XmlElement element;
        engine::WriteAttributes(classData, element);
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.second.empty(); });
        return std::move(element.attributes);
    }

    // Unlike the attribute form, this keeps a child for each visited field, even when its text is
    // empty.
    template <class T>
    static std::vector<engine::XmlElement> CreateSingleClassXElement(const T& classData) {
        engine::XmlElement parent;
        classData.VisitFields([&](std::string_view name, const auto& field) {
            parent.AddChild(std::string(name), engine::FieldToText(field));
        });
        // A member of a local is not moved implicitly; without std::move the vector would be
        // copied.
        return std::move(parent.children);
    }
};
