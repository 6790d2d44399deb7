/*
 * Reads a sheet of comma-separated cells, with directives for loops and defaults, into rows whose
 * formulas are already computed. ParseSheet feeds the lines in order to a SheetReader, whose
 * header, defaults and loops carry over, so a directive affects only the lines below it. A line of
 * data becomes a Scope, AddRows repeats it for every combination of loop values, and AddRow
 * expands its cells. Builders then read the rows through Row, whose errors name the place in the
 * sheet.
 */
#include "content_builder/sources/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "content_builder/sources/Formula.h"
#include "content_builder/sources/Words.h"
#include "platform/base/Strings.h"

namespace builder {
namespace {

constexpr int kMaxFormulaNesting = 32;
// This limits each loop by itself; nested loops still multiply.
constexpr double kMaxLoopLength = 100'000;

auto FindCell(auto& cells, std::string_view column) {
    return std::ranges::find(cells, column, &Cell::column);
}

void SetCell(std::vector<Cell>& cells, std::string_view column, std::string_view text) {
    const auto cell = FindCell(cells, column);
    if (cell == cells.end()) {
        cells.push_back({std::string(column), std::string(text)});
    } else {
        cell->text = text;
    }
}

/// Takes a quoted cell off the front of `line`.
std::string TakeQuoted(std::string_view& line) {
    std::string cell;
    while (true) {
        // The line starts with a quote in every round: the opening one, or the second of a doubled
        // pair, which stands for one quote in the cell. So "say ""hi""" is read as say "hi".
        const size_t quote = line.find('"', 1);
        if (quote == std::string_view::npos) throw std::invalid_argument("a quote is not closed");
        cell += line.substr(1, quote - 1);
        line.remove_prefix(quote + 1);
        if (!line.starts_with('"')) break;
        cell += '"';
    }
    line = engine::Trim(line);
    if (!line.empty() && line.front() != ',') throw std::invalid_argument("a comma must follow a quoted cell");
    return cell;
}

std::string TakePlain(std::string_view& line) {
    // A comma between braces belongs to the formula: {min(a,b)},3 is two cells. The comma that
    // ends the cell is left for SplitCells to remove.
    size_t end = 0;
    for (bool inFormula = false; end < line.size() && (inFormula || line[end] != ','); ++end) {
        if (line[end] == '{' || line[end] == '}') inFormula = line[end] == '{';
    }
    const std::string_view cell = engine::Trim(line.substr(0, end));
    line.remove_prefix(end);
    return std::string(cell);
}

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    while (true) {
        line = engine::Trim(line);
        cells.push_back(line.starts_with('"') ? TakeQuoted(line) : TakePlain(line));
        // This is checked before the comma is removed, so a comma at the end of a line still
        // yields a last, empty cell.
        if (line.empty()) return cells;
        line.remove_prefix(1);
    }
}

std::string WithLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

/// The names that the formulas of one line can use: its loop variables and its cells.
struct Scope {
    std::vector<Cell> cells;
    std::vector<Cell> variables;

    // The returned function points to this scope, which must outlive it. A cell's formulas are
    // expanded anew at each use, so they see the current loop values and may refer to columns on
    // either side.
    NameLookup Lookup(int nesting = 0) const {
        return [this, nesting](const std::string& name) {
            // Loop variables come first and hide a column of the same name.
            if (const auto variable = FindCell(variables, name); variable != variables.end()) return variable->text;
            const auto cell = FindCell(cells, name);
            if (cell == cells.end()) throw std::invalid_argument("there is no column or variable " + name);
            // Cells that refer to each other in a circle would recurse without end; a chain this
            // deep is taken for one.
            if (nesting > kMaxFormulaNesting) throw std::invalid_argument(name + " depends on itself");
            return ExpandFormulas(cell->text, Lookup(nesting + 1));
        };
    }
};

// The bounds stay text until a line is read, because they may use its cells or the variables of
// outer loops.
struct Loop {
    std::string variable;
    std::string first;
    std::string last;
};

Loop ParseLoop(const std::string& text) {
    const size_t equals = text.find('=');
    const size_t dots = text.find("..", equals);
    // Without an equals sign the search for the dots starts past the end and fails too, so one
    // check covers both. "level=1..count+2" gives level, 1 and count+2.
    if (dots == std::string::npos) throw std::invalid_argument("a loop is written name=first..last");
    return {text.substr(0, equals), text.substr(equals + 1, dots - equals - 1), text.substr(dots + 2)};
}

class SheetReader {
public:
    void ReadLine(std::string_view line, const Place& place) {
        if (line.empty() || line.starts_with('#')) return;
        if (line.starts_with('@')) return ReadDirective(line);
        // The first line that is neither blank, a comment nor a directive is the header, unless
        // @columns has already set one.
        if (m_Header.empty()) return ReadHeader(line);
        Scope scope{CellsOf(line), {}};
        AddRows(scope, m_Loops, place);
    }

    std::vector<Row> TakeRows() { return std::move(m_Rows); }

private:
    void ReadHeader(std::string_view line) {
        m_Header = SplitCells(line);
        for (const std::string& column : m_Header) {
            if (Words(column).size() != 1) throw std::invalid_argument("\"" + column + "\" is not a column name");
            // FindCell returns the first match, so a second column of the same name could never be
            // read.
            if (std::ranges::count(m_Header, column) > 1) throw std::invalid_argument("two columns are " + column);
        }
    }

    void ReadDirective(std::string_view line) {
        const std::string name = Words(line).front();
        const std::string_view rest = engine::Trim(line.substr(name.size()));
        if (name == "@each") {
            // A new @each replaces the earlier loops instead of nesting in them.
            m_Loops.clear();
            std::ranges::transform(Words(rest), std::back_inserter(m_Loops), ParseLoop);
        } else if (const size_t equals = rest.find('='); name == "@set" && equals != std::string_view::npos) {
            // Only the first equals sign splits, so the value may be a formula with == in it.
            // Setting a column again overwrites its default.
            SetCell(m_Defaults, engine::Trim(rest.substr(0, equals)), engine::Trim(rest.substr(equals + 1)));
        } else if (name == "@columns") {
            // A new table starts here, so the loops and defaults of the one above must not leak
            // into it.
            m_Loops.clear();
            m_Defaults.clear();
            ReadHeader(rest);
        } else {
            throw std::invalid_argument("expected @each name=first..last, @set column=value or @columns");
        }
    }

    std::vector<Cell> CellsOf(std::string_view line) const {
        std::vector<std::string> texts = SplitCells(line);
        while (texts.size() > m_Header.size() && texts.back().empty()) texts.pop_back();
        if (texts.size() > m_Header.size()) {
            throw std::invalid_argument(
                fmt::format("{} cells under {} columns; quote a cell with a comma", texts.size(), m_Header.size()));
        }
        // Short lines are filled up with empty cells, which the defaults below can then replace.
        texts.resize(m_Header.size());
        std::vector<Cell> cells;
        for (size_t i = 0; i < texts.size(); ++i) cells.push_back({m_Header[i], std::move(texts[i])});
        // A default may also name a column that the header lacks, which is then added. Its
        // formulas are still unexpanded here, so they are computed for each row.
        for (const Cell& fallback : m_Defaults) {
            const auto cell = FindCell(cells, fallback.column);
            if (cell == cells.end() || cell->text.empty()) SetCell(cells, fallback.column, fallback.text);
        }
        return cells;
    }

    // The first loop is the outermost, and inner bounds are computed again for each of its values:
    // a=1..2 b=1..a gives the pairs 1 1, 2 1 and 2 2. A loop whose last value is below its first
    // adds no rows.
    void AddRows(Scope& scope, std::span<const Loop> loops, const Place& place) {
        if (loops.empty()) return AddRow(scope, place);
        const Loop& loop = loops.front();
        const double first = Evaluate(loop.first, scope.Lookup());
        const double last = Evaluate(loop.last, scope.Lookup());
        if (last - first > kMaxLoopLength) throw std::invalid_argument("the loop of " + loop.variable + " is too long");
        for (long long value = std::llround(first); value <= std::llround(last); ++value) {
            SetCell(scope.variables, loop.variable, std::to_string(value));
            AddRows(scope, loops.subspan(1), place);
        }
    }

    void AddRow(const Scope& scope, const Place& place) {
        Row row{place, {}};
        const NameLookup lookup = scope.Lookup();
        for (const Cell& cell : scope.cells) {
            // Columns with a leading underscore serve only the formulas of other cells.
            if (cell.column.starts_with('_')) continue;
            std::string text = WithLineBreaks(ExpandFormulas(cell.text, lookup));
            // Empty cells are left out, so to Row an empty cell and a missing column are the same.
            if (!text.empty()) row.cells.push_back({cell.column, std::move(text)});
        }
        m_Rows.push_back(std::move(row));
    }

    std::vector<std::string> m_Header;
    std::vector<Cell> m_Defaults;
    std::vector<Loop> m_Loops;
    std::vector<Row> m_Rows;
};

}  // namespace

const std::string& Row::Get(std::string_view column) const {
    // The result is a reference, so the empty text needs to outlive the call.
    static const std::string kEmpty;
    const auto cell = FindCell(cells, column);
    return cell == cells.end() ? kEmpty : cell->text;
}

const std::string& Row::Require(std::string_view column) const {
    const std::string& text = Get(column);
    if (text.empty()) throw SourceError(place, fmt::format("the cell {} is empty", column));
    return text;
}

double Row::Number(std::string_view column, double fallback) const {
    const std::string& text = Get(column);
    if (text.empty()) return fallback;
    if (const auto number = ToNumber(text)) return *number;
    throw SourceError(place, fmt::format("{} is \"{}\", not a number", column, text));
}

std::string Row::ToString() const {
    std::string text;
    for (const Cell& cell : cells) text += fmt::format("{}={}\n", cell.column, cell.text);
    return text;
}

// Stops a misspelt column from being silently ignored. Since rows hold only filled cells, an
// unknown column passes while it is empty.
void Row::AllowOnly(std::string_view columns) const {
    const std::vector<std::string> allowed = Words(columns);
    for (const Cell& cell : cells) {
        if (std::ranges::count(allowed, cell.column) > 0) continue;
        throw SourceError(place, fmt::format("unknown column {}; there are: {}", cell.column, columns));
    }
}

std::vector<Row> ParseSheet(std::string_view text, const std::string& fileName) {
    SheetReader reader;
    // Blank lines and comments are counted as well, so the numbers in messages match the file.
    for (Place place{fileName, 1}; !text.empty(); ++place.line) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line break; the minimum keeps the cut within the text.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        try {
            reader.ReadLine(engine::Trim(line), place);
        } catch (const std::invalid_argument& problem) {
            throw SourceError(place, problem.what());
        }
    }
    return reader.TakeRows();
}

}  // namespace builder
