#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/RecordJson.h"
#include "platform/scene/Time.h"

/// Turns the text of a table into rows. A row is a record with FIELDS.
class DataUtility {
public:
    /// From a JSON array, less its nulls, or from the member values of a JSON object in order. False, with an error
    /// logged, when it has no elements. Throws ParseError for invalid JSON, a member that the row lacks or a value that
    /// does not fit. `refObj` changes only on success.
    template <class T>
    static bool DeserializeObject(std::string_view encodingString, std::vector<T>& refObj) {
        engine::Json tree = engine::ParseJson(encodingString);
        if (tree.Size() == 0) {
            engine::Log::Error("JSON ERROR 1!");
            return false;
        }
        std::vector<T> rows;
        rows.reserve(tree.Size());
        const auto add = [&rows](engine::Json& element) {
            if (!element.IsNull()) {
                engine::FromJson(std::move(element), rows.emplace_back(), engine::UnknownMembers::Refuse);
            }
        };
        try {
            if (tree.IsObject()) {
                for (auto& [name, element] : tree.Members()) add(element);
            } else {
                for (engine::Json& element : tree.Items()) add(element);
            }
        } catch (const engine::ParseError& error) {
            throw engine::ParseError(engine::Concat("row ", rows.size(), ": ", error.what()));
        }
        refObj = std::move(rows);
        return true;
    }

    /// Adds the rows of a JSON array under their `GetDictionaryKey()`, in file order. The first row of a key wins.
    template <class T>
    static void AddRows(OrderedMap<uint32_t, T>& table, std::string_view json) {
        std::vector<T> rows;
        if (!DeserializeObject(json, rows)) return;
        table.reserve(table.size() + rows.size());
        for (T& row : rows) table.try_emplace(row.GetDictionaryKey(), std::move(row));
    }

    /// From an XML element with one child for each field. Nothing for an empty text or, logged, a faulty one.
    template <class T>
    static Maybe<T> DeserializeObject(std::string_view pXmlizedString) {
        if (pXmlizedString.empty()) return {};
        const double start = Time::Real();
        Maybe<T> record = XMLDeserializeObject<T>(pXmlizedString);
        if (const double milliseconds = (Time::Real() - start) * 1000; milliseconds > kSlowMilliseconds) {
            engine::Log::Info("XMLDeserializeObject<{0}> 花費時間 {1} ms", engine::TypeName(typeid(T)), milliseconds);
        }
        return record;
    }

    static std::vector<uint8_t> StringToUTF8ByteArray(std::string_view pXmlString) {
        return {pXmlString.begin(), pXmlString.end()};
    }

private:
    static constexpr double kSlowMilliseconds = 1000;

    template <class T>
    static Maybe<T> XMLDeserializeObject(std::string_view text) {
        try {
            const engine::XmlElement root = engine::ParseXml(text);
            T record{};
            record.VisitFields([&](std::string_view name, auto& field) {
                if (const engine::XmlElement* child = root.FindChild(name)) engine::FieldFromText(child->text, field);
            });
            return record;
        } catch (const engine::ParseError& error) {
            engine::Log::Error("XMLDeserializeObject<{0}>() Error!\n{1}", engine::TypeName(typeid(T)), error.what());
            return {};
        }
    }
};
