// Tables of content.
#include "platform/base/Csv.h"
#include "fuzz/Reader.h"

FUZZ_READER(text) {
    try {
        const engine::CsvTable table = engine::ParseCsv(text, "fuzz.csv");
        for (const engine::CsvRow& row : table.rows) {
            // A row shorter or longer than the header must not come out of the parser; each cell
            // is then looked up by column name.
            if (row.cells.size() != table.columns.size()) __builtin_trap();
            for (const std::string& column : table.columns) (void)table.Cell(row, column);
        }
    } catch (const engine::ParseError&) {
    }
}
