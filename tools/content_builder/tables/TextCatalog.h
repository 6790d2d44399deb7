#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/sources/Sheet.h"
#include "content_builder/sources/Sources.h"

namespace builder {

/// Every text of the game by id, gathered from the text sheets, from `text:` cells of tables and from the words that
/// templates and scenes write, with where each of its cells was written.
class TextCatalog {
public:
    /// Adds a row of a text sheet: an English one, or a translation when it lies in a language's folder
    /// (`texts/DE/...`). A local text is also shown before the tables are loaded.
    void Add(const Row& row, bool isLocal, bool isTranslation = false);
    /// Turns each `text:Wording` or `text 12:Wording` cell of the row into its text's id.
    void AdoptInlineTexts(Row& row);
    /// Adds each word that a template or scene writes for the player (`text`, `hint`, `title`, `notice`,
    /// `caption`) under the id of its wording. The words of a designers' or testers' screen need no translation.
    void AdoptWords(const Source& source, bool isForPlayers);
    /// Throws at the first translation whose English has changed since it was made.
    void Finish() const;

    /// What is wrong with the translations, each with its file, text id and language: a text whose placeholders,
    /// tags, line breaks or edge spaces differ from the English, and a translation of no English text. With
    /// `offered` languages, also each text for the player that one of them lacks.
    std::vector<std::string> Problems(const std::vector<std::string>& offered = {}) const;

    std::string ToJson(bool localOnly) const;

private:
    /// What a translation row took its text from.
    struct Translation {
        std::string english;
        Place place;
        std::string languages;
    };
    struct Text {
        Row row;
        bool isLocal = false;
        bool isForPlayers = false;
        /// Where the English comes from; empty for a translation of no English text.
        std::optional<Place> english;
        std::vector<Translation> translations;
        /// Where each language's cell was written.
        std::map<std::string, Place, std::less<>> places;
    };

    void AddEnglish(int64_t id, const Row& row, bool isLocal, bool isForPlayers);

    std::map<int64_t, Text> m_Texts;
};

/// The languages of the text table's columns, English first.
const std::vector<std::string>& TextLanguages();

/// Every text of the assets, read as the builder reads them: the text sheets, the tables' inline texts (and, when
/// asked for, the tables' rows with those texts turned into ids) and the templates' and scenes' words.
TextCatalog GatherTexts(const Sources& sources, std::map<std::string, std::vector<Row>>* tables = nullptr);

}  // namespace builder
