#pragma once

// Records (see FIELDS) as the attributes of an XML element, and single fields as text.

#include <string>
#include <string_view>

#include "platform/base/Format.h"
#include "platform/base/RecordTraits.h"
#include "platform/base/Strings.h"
#include "platform/base/Xml.h"

namespace engine {

/// Numbers so that they read back the same, enumerations as numbers, lists joined by commas.
template <class T>
std::string FieldToText(const T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        return field ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        return ToText(field, "R");
    } else if constexpr (record::Optional<T>) {
        return field ? FieldToText(*field) : std::string();
    } else if constexpr (record::List<T>) {
        std::vector<std::string> items;
        for (const auto& item : field) items.push_back(FieldToText(item));
        return Join(items, ",");
    } else {
        return ToText(field);
    }
}

/// The reverse of FieldToText. A bool may also be 0 or 1. Throws ParseError.
template <class T>
void FieldFromText(std::string_view text, T& field) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = text;
    } else if constexpr (std::is_same_v<T, bool>) {
        field = text == "1" || (text != "0" && Parse<bool>(text));
    } else if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(Parse<std::underlying_type_t<T>>(text));
    } else if constexpr (record::Optional<T>) {
        FieldFromText(text, record::Engage(field));
    } else if constexpr (record::FixedList<T>) {
        const std::vector<std::string> items = Split(text, ',', EmptyParts::Drop);
        if (items.size() > std::size(field)) throw ParseError("\"" + std::string(text) + "\" has too many items");
        for (size_t i = 0; i < items.size(); ++i) FieldFromText(items[i], field[i]);
    } else if constexpr (record::List<T>) {
        field.clear();
        if (text.empty()) return;
        for (const std::string& itemText : Split(text, ',')) {
            typename T::value_type item{};
            FieldFromText(itemText, item);
            field.insert(field.end(), std::move(item));
        }
    } else {
        field = Parse<T>(text);
    }
}

/// Sets each field named `fieldPrefix` + an attribute's name. Other attributes are ignored, and so is an empty one.
/// Throws ParseError with the line and the attribute.
template <HasFields T>
void ReadAttributes(const XmlElement& element, T& record, std::string_view fieldPrefix = {},
                    std::string_view fileName = {}) {
    record.VisitFields([&](std::string_view name, auto& field) {
        if (!name.starts_with(fieldPrefix)) return;
        name.remove_prefix(fieldPrefix.size());
        const std::string* text = element.FindAttribute(name);
        if (!text || text->empty()) return;
        try {
            FieldFromText(*text, field);
        } catch (const ParseError& error) {
            throw ParseError(fileName, element.line, 0, std::string(name) + ": " + error.what());
        }
    });
}

/// One attribute for each field that has a value, named without `fieldPrefix`.
template <HasFields T>
void WriteAttributes(const T& record, XmlElement& element, std::string_view fieldPrefix = {}) {
    record.VisitFields([&]<class Field>(std::string_view name, const Field& field) {
        if constexpr (record::Optional<Field>) {
            if (!field) return;
        }
        if (name.starts_with(fieldPrefix)) name.remove_prefix(fieldPrefix.size());
        element.SetAttribute(name, FieldToText(field));
    });
}

}  // namespace engine
