#include "content_builder/tables/TextCatalog.h"

#include <fmt/format.h>

#include <cmath>

#include "content_builder/sources/Words.h"
#include "content_builder/tables/TableWriters.h"
#include "platform/base/Strings.h"

namespace builder {
namespace {

constexpr std::string_view kColumns = "ID EN CH CN JP KR DE FR ESP RUS PRT THA TUR ITA IDN VN";
constexpr std::string_view kInlineMark = "text";
constexpr uint32_t kFirstDerivedId = 1'000'000'000;
constexpr uint32_t kDerivedIdCount = 1'000'000'000;

/// FNV-1a, so that an id is the same on every machine.
uint32_t DerivedId(std::string_view wording) {
    uint32_t hash = 2166136261u;
    for (const unsigned char c : wording) hash = (hash ^ c) * 16777619u;
    return kFirstDerivedId + hash % kDerivedIdCount;
}

}  // namespace

void TextCatalog::Add(const Row& row, bool isLocal) {
    row.AllowOnly(kColumns);
    row.Require("EN");
    const double id = row.Number("ID", -1);
    if (id < 0 || id > INT32_MAX || id != std::floor(id)) throw SourceError(row.place, "ID is not a text id");

    Text& text = m_Texts.try_emplace(static_cast<int64_t>(id), Text{row}).first->second;
    text.isLocal |= isLocal;
    for (const Cell& cell : row.cells) {
        const std::string& known = text.row.Get(cell.column);
        if (known.empty()) {
            text.row.cells.push_back(cell);
        } else if (known != cell.text) {
            throw SourceError(row.place, fmt::format("text {} is already \"{}\" at {}", row.Get("ID"), known,
                                                     text.row.place.ToString()));
        }
    }
}

void TextCatalog::AdoptInlineTexts(Row& row) {
    for (Cell& cell : row.cells) {
        const size_t colon = cell.text.find(':');
        if (!cell.text.starts_with(kInlineMark) || colon == std::string::npos) continue;
        const std::string_view whole = cell.text;
        std::string id(engine::Trim(whole.substr(kInlineMark.size(), colon - kInlineMark.size())));
        if (!id.empty() && !ToNumber(id)) continue;

        const std::string wording(engine::Trim(whole.substr(colon + 1)));
        if (id.empty()) id = std::to_string(DerivedId(wording));
        Add({row.place, {{"ID", id}, {"EN", wording}}}, false);
        cell.text = id;
    }
}

std::string TextCatalog::ToJson(bool localOnly) const {
    JsonTableWriter json;
    for (const auto& [id, text] : m_Texts) {
        if (localOnly && !text.isLocal) continue;
        json.BeginRow();
        json.AddNumber("ID", static_cast<double>(id));
        for (const Cell& cell : text.row.cells) {
            if (cell.column != "ID") json.AddText(cell.column, cell.text);
        }
    }
    return json.Finish();
}

}  // namespace builder
