/*
 * Builds the XML and JSON texts of tables. ToXmlTable works in one call, while JsonTableWriter
 * grows a single text and picks its punctuation from how that text stands. BeginRow must therefore
 * come before a row's values, and Finish last.
 */
#include "content_builder/tables/TableWriters.h"

#include <fmt/format.h>

namespace builder {
namespace {

void AppendXmlEscaped(std::string& xml, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': xml += "&amp;"; break;
            case '<': xml += "&lt;"; break;
            case '"': xml += "&quot;"; break;
            // An XML parser turns a raw line break in an attribute into a space; the reference
            // survives.
            case '\n': xml += "&#10;"; break;
            default: xml += c;
        }
    }
}

}  // namespace

std::string ToXmlTable(std::span<const Row> rows) {
    std::string xml = "<Table>\n";
    for (const Row& row : rows) {
        xml += "<Row";
        for (const Cell& cell : row.cells) {
            xml += " " + cell.column + "=\"";
            AppendXmlEscaped(xml, cell.text);
            xml += '"';
        }
        xml += "/>\n";
    }
    return xml + "</Table>\n";
}

void JsonTableWriter::BeginRow() {
    m_Text += m_Text.empty() ? "[\n{" : "},\n{";
}

void JsonTableWriter::AddName(std::string_view field) {
    // Only a fresh row ends in a brace, as a text value ends in its quote.
    m_Text += fmt::format("{}\"{}\":", m_Text.ends_with('{') ? "" : ",", field);
}

void JsonTableWriter::AddNumber(std::string_view field, double value) {
    AddName(field);
    m_Text += fmt::format("{}", value);
}

void JsonTableWriter::AddText(std::string_view field, std::string_view text) {
    AddName(field);
    m_Text += '"';
    for (const char c : text) {
        // The cast keeps UTF-8 bytes, negative where char is signed, out of this branch.
        if (static_cast<unsigned char>(c) < ' ') {
            m_Text += fmt::format("\\u{:04x}", static_cast<int>(c));
            continue;
        }
        if (c == '"' || c == '\\') m_Text += '\\';
        m_Text += c;
    }
    m_Text += '"';
}

std::string JsonTableWriter::Finish() {
    if (m_Text.empty()) BeginRow();
    return m_Text + "}\n]\n";
}

}  // namespace builder
