/*
 * Turns comma-separated text into a table in one forward pass. RowReader holds the text that is
 * still unread and yields one row per call, counting lines as it goes. ParseCsv takes the first
 * row as the column names and fits the later rows to their number, which the lookup by column name
 * relies on.
 */
#include "platform/base/Csv.h"

#include <algorithm>
#include <optional>

#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

namespace engine {
namespace {

class RowReader {
public:
    RowReader(std::string_view text, std::string_view fileName) : m_Rest(text), m_FileName(fileName) {}

    std::optional<CsvRow> Next() {
        SkipEmptyLines();
        if (m_Rest.empty()) return std::nullopt;
        // The line is noted before the cells are read, so a row whose quoted cells span lines is
        // reported at its first.
        CsvRow row{{}, m_Line};
        do {
            SkipBlanks();
            row.cells.push_back(Skip('"') ? QuotedCell() : std::string(Trim(TakeUntil(",\n"))));
        } while (Skip(','));
        // An unquoted cell stops only at a comma, a line end or the end of the text, so anything
        // else here follows a quoted one.
        if (!m_Rest.empty() && !Skip('\n')) throw ParseError(m_FileName, m_Line, 0, "text after a closing quote");
        return row;
    }

private:
    bool Skip(char letter) {
        if (!m_Rest.starts_with(letter)) return false;
        m_Line += letter == '\n';
        m_Rest.remove_prefix(1);
        return true;
    }

    void SkipBlanks() { m_Rest = TrimStart(m_Rest, " \t\r"); }

    void SkipEmptyLines() {
        do {
            SkipBlanks();
            if (Skip('#')) TakeUntil("\n");
        } while (Skip('\n'));
    }

    std::string_view TakeUntil(std::string_view anyOf) {
        const std::string_view taken = m_Rest.substr(0, m_Rest.find_first_of(anyOf));
        m_Rest.remove_prefix(taken.size());
        return taken;
    }

    std::string QuotedCell() {
        std::string cell;
        // A quote followed by another stands for one quote and the cell goes on: a""b" gives a"b.
        // A single quote ends it.
        while (true) {
            cell += TakeUntil("\"");
            if (!Skip('"')) throw ParseError(m_FileName, m_Line, 0, "a quote is not closed");
            if (!Skip('"')) break;
            cell += '"';
        }
        // TakeUntil does not count the line ends it passes, so they are added here. An unclosed
        // quote is therefore reported at the line where its cell began.
        m_Line += static_cast<int>(std::ranges::count(cell, '\n'));
        SkipBlanks();
        return cell;
    }

    std::string_view m_Rest;
    std::string_view m_FileName;
    int m_Line = 1;
};

}  // namespace

int CsvTable::ColumnIndex(std::string_view column) const {
    const auto found = std::ranges::find(columns, column);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

const std::string& CsvTable::Cell(const CsvRow& row, std::string_view column) const {
    static const std::string kEmpty;
    const int index = ColumnIndex(column);
    // Relies on the padding done by ParseCsv: at() throws for a row with fewer cells than the
    // table has columns.
    return index < 0 ? kEmpty : row.cells.at(index);
}

CsvTable ParseCsv(std::string_view text, std::string_view fileName) {
    CsvTable table{std::string(fileName), {}, {}};
    RowReader reader(utf8::WithoutByteOrderMark(text), fileName);
    const CsvRow header = reader.Next().value_or(CsvRow());
    for (const std::string& column : header.cells) {
        if (table.ColumnIndex(column) >= 0) throw table.Error(header, "the column \"" + column + "\" is named twice");
        table.columns.push_back(column);
    }
    while (std::optional<CsvRow> row = reader.Next()) {
        if (row->cells.size() > table.columns.size()) {
            throw table.Error(*row, std::to_string(row->cells.size()) + " cells, but only " +
                                        std::to_string(table.columns.size()) + " columns");
        }
        row->cells.resize(table.columns.size());
        table.rows.push_back(std::move(*row));
    }
    return table;
}

}  // namespace engine
