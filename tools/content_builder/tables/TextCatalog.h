#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "content_builder/sources/Sheet.h"

namespace builder {

/// Every text of the game by id, gathered from the text sheets and from `text:` cells of tables.
class TextCatalog {
public:
    /// Adds a row of a text sheet. A local text is also shown before the tables are loaded.
    void Add(const Row& row, bool isLocal);
    /// Turns each `text:Wording` or `text 12:Wording` cell of the row into its text's id.
    void AdoptInlineTexts(Row& row);
    std::string ToJson(bool localOnly) const;

private:
    struct Text {
        Row row;
        bool isLocal = false;
    };

    std::map<int64_t, Text> m_Texts;
};

}  // namespace builder
