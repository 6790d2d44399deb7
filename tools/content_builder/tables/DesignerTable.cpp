/*
 * Turns a list of table declarations into JSON writers for those tables. ParseAll goes word by
 * word: a word ending in a colon opens a table, and the words after it, also on later lines,
 * become its fields through Declare. ToJson asks ValueOf for each field's text and checks it
 * against the field's type. Empty values and numeric zeros are left out, so an absent field stands
 * for either.
 */
#include "content_builder/tables/DesignerTable.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "content_builder/sources/Words.h"
#include "content_builder/tables/TableWriters.h"

namespace builder {
namespace {

/// Cuts `text` at `mark` and returns what followed it.
std::string CutAt(std::string& text, std::string_view mark) {
    const size_t at = text.find(mark);
    // Without the mark, `text` stays whole and the result is empty, just as when nothing follows
    // the mark.
    if (at == std::string::npos) return {};
    std::string tail = text.substr(at + mark.size());
    text.resize(at);
    return tail;
}

/// The cell of a column that may be written with or without the core's "m_".
std::string_view CellOf(const Row& row, std::string_view name) {
    // The first matching cell wins, even if it is empty. The view points into the row and must not
    // outlive it.
    for (const Cell& cell : row.cells) {
        const std::string_view column = cell.column;
        if (column == name || (column.starts_with("m_") && column.substr(2) == name)) return cell.text;
    }
    return {};
}

}  // namespace

std::vector<DesignerTable> DesignerTable::ParseAll(std::string_view declarations, const std::string& fileName) {
    std::vector<DesignerTable> tables;
    std::istringstream lines{std::string(declarations)};
    Place place{fileName, 1};
    for (std::string line; std::getline(lines, line); ++place.line) {
        if (line.starts_with('#')) continue;
        for (const std::string& word : Words(line)) {
            // "Ship:" opens a table, while "Speed:float" has its colon inside and goes to Declare.
            if (word.ends_with(':')) {
                tables.emplace_back().m_Name = word.substr(0, word.size() - 1);
            } else if (tables.empty()) {
                throw SourceError(place, "a table's name and a colon must come first");
            } else {
                tables.back().Declare(word, place);
            }
        }
    }
    return tables;
}

void DesignerTable::Declare(const std::string& declaration, const Place& place) {
    std::string name = declaration;
    // The cuts run from the back of the form to the front. "Slot1..3:float=m_Slots" loses
    // "m_Slots", then "float", then "3", which leaves "Slot" and gives the fields Slot1, Slot2 and
    // Slot3, all with m_Slots as their source.
    const std::string column = CutAt(name, "=");
    const std::string typeName = CutAt(name, ":");
    const auto count = ToNumber(CutAt(name, "1.."));
    if ((!typeName.empty() && typeName != "float" && typeName != "text") || name.find('.') != std::string::npos) {
        throw SourceError(place, declaration + " is not of the form Name[1..n][:float|:text][=column]");
    }
    const Type type = typeName.empty() ? Type::Integer : typeName == "float" ? Type::Float : Type::Text;
    const std::string& source = column.empty() ? name : column;
    if (!count) m_Fields.push_back({name, type, source, 0});
    for (size_t i = 1; static_cast<double>(i) <= count.value_or(0); ++i) {
        m_Fields.push_back({name + std::to_string(i), type, source, i});
    }
}

std::string DesignerTable::ValueOf(const Field& field, const Row& row) {
    // A filled cell of the field's own name goes before the array. Otherwise, Slot2 with the
    // source "5 7 9" gives "7", and an array too short for the element gives the empty text.
    if (const std::string_view own = CellOf(row, field.name); !own.empty()) return std::string(own);
    const std::string_view source = CellOf(row, field.column);
    if (field.element == 0) return std::string(source);
    const std::vector<std::string> elements = Words(source);
    return field.element <= elements.size() ? elements[field.element - 1] : "";
}

std::string DesignerTable::ToJson(std::span<const Row> rows) const {
    JsonTableWriter json;
    for (const Row& row : rows) {
        json.BeginRow();
        for (const Field& field : m_Fields) {
            const std::string value = ValueOf(field, row);
            if (value.empty()) continue;
            if (field.type == Type::Text) {
                json.AddText(field.name, value);
                continue;
            }
            const auto number = ToNumber(value);
            // "3.0" counts as whole and "3.5" does not; the range is the same on both sides of
            // zero, up to 2147483647.
            const bool isWhole = number && *number == std::floor(*number) && std::abs(*number) <= INT32_MAX;
            if (!number || (field.type == Type::Integer && !isWhole)) {
                throw SourceError(row.place, fmt::format("\"{}\" does not fit {}.{} (see tables/designer.txt)", value,
                                                         m_Name, field.name));
            }
            if (*number != 0) json.AddNumber(field.name, *number);
        }
    }
    return json.Finish();
}

}  // namespace builder
