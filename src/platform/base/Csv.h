#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ParseError.h"

namespace engine {

struct CsvRow {
    /// As many as the table has columns.
    std::vector<std::string> cells;
    int line = 0;
};

/// A comma-separated table whose first row names its columns.
struct CsvTable {
    std::string fileName;
    std::vector<std::string> columns;
    std::vector<CsvRow> rows;

    /// -1 when there is no such column.
    int ColumnIndex(std::string_view column) const;
    /// Empty when there is no such column.
    const std::string& Cell(const CsvRow& row, std::string_view column) const;
    /// An error that points at the row.
    ParseError Error(const CsvRow& row, std::string_view problem) const { return {fileName, row.line, 0, problem}; }
};

/// Cells may be quoted, and then hold commas, line ends and doubled quotes; unquoted cells are trimmed. Blank lines
/// and lines that begin with '#' are skipped, and short rows are padded. Throws ParseError, also for a row with too
/// many cells and for a column named twice.
CsvTable ParseCsv(std::string_view text, std::string_view fileName = {});

}  // namespace engine
