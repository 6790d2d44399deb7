#pragma once

#include "platform/base/Fields.h"
#include "platform/base/ParseError.h"
#include "platform/base/Xml.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace offline {

/// Takes one XML table from the client, in place of any of that name. `name` may be a path: "TestData/BuildData.xml".
/// Throws, naming the table and the line, when it cannot be read; the earlier rows then stay.
void FeedTable(std::string_view name, std::string_view xml);
/// How many rows were fed under that name, whether or not the core reads them.
int TableSize(std::string_view name);
bool HasTables();

/// A designer table that fills itself when the client feeds the table of its name.
class TableBase {
public:
    explicit TableBase(std::string_view name);
    virtual ~TableBase() = default;
    TableBase(const TableBase&) = delete;

    std::string_view Name() const { return m_Name; }
    virtual void Fill(const engine::XmlElement& root) = 0;

private:
    std::string_view m_Name;
};

/// Takes the next blank-separated word off `text`.
std::string_view TakeWord(std::string_view& text);

/// Reads a cell into a number, a flag, an enumeration, a text or a blank-separated list of those.
template <class T>
bool ReadCell(std::string_view text, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = text == "1" || text == "true";
        return value || text == "0" || text == "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc{} && end == text.data() + text.size();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        const bool read = ReadCell(text, number);
        value = static_cast<T>(number);
        return read;
    } else if constexpr (std::is_constructible_v<T, std::string_view>) {
        value = T(text);
        return true;
    } else {
        std::size_t index = 0;
        for (std::string_view word = TakeWord(text); !word.empty(); word = TakeWord(text), ++index) {
            if constexpr (requires { value.emplace_back(); }) value.resize(index + 1);
            if (index >= std::size(value) || !ReadCell(word, value[index])) return false;
        }
        return true;
    }
}

/// The rows of one designer table, read through the row's `FIELDS` and found by `m_ID`, or else by `m_LV`.
/// Declared once, in a header of the domain: `inline Table<BuildData> buildTable{"BuildData"};`.
template <class Row>
class Table final : public TableBase {
public:
    using TableBase::TableBase;

    const std::vector<Row>& Rows() const { return m_Rows; }
    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }
    int Count() const { return static_cast<int>(m_Rows.size()); }

    /// Null when there is no such row, like the other lookups.
    const Row* Find(int id) const {
        const auto found = m_Places.find(id);
        return found == m_Places.end() ? nullptr : &m_Rows[found->second];
    }
    const Row* At(int index) const { return index >= 0 && index < Count() ? &m_Rows[index] : nullptr; }
    const Row* FindIf(auto&& matches) const {
        for (const Row& row : m_Rows) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    /// A row that the rules cannot do without; throws when it is missing.
    const Row& Get(int id) const {
        if (const Row* row = Find(id)) return *row;
        throw std::out_of_range(std::string(Name()) + " has no row " + std::to_string(id));
    }

    void Fill(const engine::XmlElement& root) override {
        std::vector<Row> rows;
        std::unordered_map<int, std::size_t> places;
        rows.reserve(root.children.size());
        for (const engine::XmlElement& element : root.children) {
            rows.push_back(Read(element));
            places.emplace(KeyOf(rows.back()), rows.size() - 1);
        }
        m_Rows = std::move(rows);
        m_Places = std::move(places);
    }

private:
    static int KeyOf(const Row& row) {
        if constexpr (requires { row.m_ID; }) {
            return row.m_ID;
        } else if constexpr (requires { row.m_LV; }) {
            return row.m_LV;
        } else {
            return 0;
        }
    }

    Row Read(const engine::XmlElement& element) const {
        Row row{};
        row.VisitFields([&](std::string_view name, auto& field) {
            const std::string* cell = element.FindAttribute(name);
            if (cell && !ReadCell(*cell, field)) ThrowBadCell(element, name, *cell);
        });
        return row;
    }

    [[noreturn]] void ThrowBadCell(const engine::XmlElement& row, std::string_view column,
                                   const std::string& cell) const {
        throw std::runtime_error(std::string(Name()) + ", line " + std::to_string(row.line) + ": " +
                                 std::string(column) + " cannot be \"" + cell + "\"");
    }

    std::vector<Row> m_Rows;
    std::unordered_map<int, std::size_t> m_Places;
};

/// For a row that a save refers to: throws ParseError, which sets the save aside, when the tables lack it.
template <class Row>
void RequireSavedRow(const Table<Row>& table, int id) {
    if (!table.Find(id)) throw engine::ParseError(std::string(table.Name()) + " has no row " + std::to_string(id));
}

}  // namespace offline
