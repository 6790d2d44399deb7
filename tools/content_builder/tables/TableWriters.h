#pragma once

#include <span>
#include <string>
#include <string_view>

#include "content_builder/sources/Sheet.h"

namespace builder {

/// The core's form of a table: one `Row` element a row, one attribute a cell.
std::string ToXmlTable(std::span<const Row> rows);

/// Writes the client's form of a table: an array of flat objects, one a line.
class JsonTableWriter {
public:
    void BeginRow();
    void AddNumber(std::string_view field, double value);
    void AddText(std::string_view field, std::string_view text);
    /// The client reports an empty array as a broken file, so a table without rows gets one row of defaults.
    std::string Finish();

private:
    void AddName(std::string_view field);

    std::string m_Text;
};

}  // namespace builder
