#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/sources/Sheet.h"

namespace builder {

/// A table that the client reads as JSON, as declared in assets/tables/designer.txt.
class DesignerTable {
public:
    static std::vector<DesignerTable> ParseAll(std::string_view declarations, const std::string& fileName);

    const std::string& Name() const { return m_Name; }
    /// Throws SourceError at a cell that does not fit its field.
    std::string ToJson(std::span<const Row> rows) const;

private:
    enum class Type { Integer, Float, Text };

    struct Field {
        std::string name;
        Type type = Type::Integer;
        /// The column, or the array that holds the value when `element` is set.
        std::string column;
        /// Counted from 1; 0 for a field that is not one of a series.
        size_t element = 0;
    };

    void Declare(const std::string& declaration, const Place& place);
    static std::string ValueOf(const Field& field, const Row& row);

    std::string m_Name;
    std::vector<Field> m_Fields;
};

}  // namespace builder
