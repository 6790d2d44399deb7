#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content_builder/sources/SourceError.h"

namespace builder {

struct Cell {
    std::string column;
    std::string text;
};

/// One row of a sheet, with its formulas worked out and its empty and helper cells dropped.
struct Row {
    Place place;
    std::vector<Cell> cells;

    /// The empty text when the row has no such cell.
    const std::string& Get(std::string_view column) const;
    const std::string& Require(std::string_view column) const;
    double Number(std::string_view column, double fallback) const;
    /// Its columns and cells as one text, by which a change can be told.
    std::string ToString() const;
    /// Throws at the first cell whose column is not one of the blank-separated `columns`.
    void AllowOnly(std::string_view columns) const;
};

/// Reads the CSV dialect of docs/assets.md. Throws SourceError.
std::vector<Row> ParseSheet(std::string_view text, const std::string& fileName);

}  // namespace builder
