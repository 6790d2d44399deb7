/*
 * Builds a text dump of a record by visiting its fields, for reading and not for loading back.
 */
#pragma once

#include "platform/base/Fault.h"
#include "platform/base/RecordXml.h"

/// Readable dumps of records.
class TableDataUtil {
public:
    /// The type's name, then a line for each field with its name, type and value.
    template <class T>
    static std::string GetDataDetailStr(const T& obj) {
        std::string text = engine::TypeName(typeid(T)) + "\n";
        // Decided at compile time: a type without fields gives only its name line.
        if constexpr (engine::HasFields<T>) {
            obj.VisitFields([&]<class Field>(std::string_view name, const Field& field) {
                text += engine::Compose("{0, -50}{1, -30}{2, 100}\n", name, NameOf<Field>(), ValueText(field));
            });
        }
        return text;
    }

private:
    template <class Field>
    static std::string NameOf() {
        // std::string is an alias, so its typeid names the longer template behind it.
        return std::is_same_v<Field, std::string> ? "std::string" : engine::TypeName(typeid(Field));
    }

    template <class Field>
    static std::string ValueText(const Field& field) {
        // A field that cannot become a FormatArg, such as a nested record, shows its type name in
        // place of a value.
        if constexpr (std::is_constructible_v<engine::FormatArg, const Field&>) {
            return engine::ToText(field);
        } else {
            return NameOf<Field>();
        }
    }
};
