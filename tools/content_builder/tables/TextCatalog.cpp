#include "content_builder/tables/TextCatalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <regex>

#include "content_builder/sources/Words.h"
#include "content_builder/tables/TableWriters.h"
#include "platform/base/Hash.h"
#include "platform/base/Strings.h"
#include "platform/base/Xml.h"
#include "platform/scene/Templates.h"

namespace builder {
namespace {

constexpr std::string_view kInlineMark = "text";
constexpr std::string_view kWithoutWordSpaces[] = {"CH", "CN", "JP", "THA"};

/// What a translation must keep of its English: the placeholders, the colour and underline tags and the line breaks,
/// each as often, and whether it starts or ends with a space; and where the English holds a number to its unit with a
/// no-break space ("(1 min)"), that no number of the translation stands apart from the word after it, so that no line
/// breaks between them. Thai holds every number to the Thai word after it so, whatever the English does: a space there
/// parts phrases, and a line that breaks at it leaves the number without what it counts.
struct Shape {
    std::vector<std::string> tokens;
    bool leadingSpace = false;
    bool trailingSpace = false;
    bool gluedNumber = false;      ///< A digit followed by a no-break space.
    bool looseNumber = false;      ///< A digit followed by an ordinary space and a word.
    bool looseThaiNumber = false;  ///< A digit followed by an ordinary space and a Thai letter.

    /// A language that writes no spaces between its words may leave out a space at the edge of the English, where it
    /// only parts the word from the one before or after: "35分" and "前" read "35分前".
    bool KeptBy(const Shape& translation, std::string_view language) const {
        if (gluedNumber && translation.looseNumber) return false;
        if (language == "THA" && translation.looseThaiNumber) return false;
        if (translation.tokens == tokens && translation.leadingSpace == leadingSpace &&
            translation.trailingSpace == trailingSpace)
            return true;
        if (std::ranges::find(kWithoutWordSpaces, language) == std::end(kWithoutWordSpaces)) return false;
        return translation.tokens == tokens && translation.leadingSpace <= leadingSpace &&
               translation.trailingSpace <= trailingSpace;
    }

    static Shape Of(const std::string& text) {
        static const std::regex kToken(R"(\{\d+(?::[^}]*)?\}|\[(?:[0-9a-fA-F]{6}|-|/?[a-z])\]|\\n|\n)");
        Shape shape;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kToken); it != std::sregex_iterator(); ++it) {
            shape.tokens.push_back(it->str() == "\n" ? "\\n" : it->str());
        }
        std::ranges::sort(shape.tokens);
        const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
        shape.leadingSpace = !text.empty() && isSpace(text.front());
        shape.trailingSpace = !text.empty() && isSpace(text.back());
        static const std::regex kGlued("[0-9]\xC2\xA0"), kLoose("[0-9] [^0-9 ]");
        shape.gluedNumber = std::regex_search(text, kGlued);
        shape.looseNumber = std::regex_search(text, kLoose);
        // The Thai letters, U+0E00 to U+0E7F, in UTF-8.
        static const std::regex kLooseThai("[0-9] \xE0[\xB8\xB9]");
        shape.looseThaiNumber = std::regex_search(text, kLooseThai);
        return shape;
    }
};

/// The languages held to one wording of each English text. The others have their texts of one English in more than
/// one wording too, as Chinese and Japanese some thirty each: to be gone through by a reader of each.
constexpr std::string_view kOneWording[] = {"DE", "FR", "ESP"};

/// Texts that rightly read otherwise than the other texts of their English, in those languages, and why.
struct OwnWording {
    int64_t id;
    std::string_view languages;
    std::string_view why;
};
constexpr OwnWording kOwnWordings[] = {
    {955000081, "DE FR ESP", "\"Battle\" as a shared battle report's title in the chat reads as the report"},
    {202001005, "DE FR", "\"Collect\" at a resource field is to gather there, not to take a reward"},
    {501000008, "DE FR ESP", "\"Exchange\" as the exchange store's title is a noun, where its buttons say the verb"},
    {900722, "DE", "\"Next\" is a guild technology's next level, beside \"Current\", not a step forward"},
    {151, "DE FR ESP", "\"Research\" on the research button is the verb, beside the research's name"},
    {201000001, "FR ESP", "\"Lost\" of one thing on the map, where reports count ships lost"},
    {783, "FR ESP", "\"Remaining\" of a resource field's one amount, where reports count ships"},
    {990000039, "FR ESP", "\"Star Map\" on the HUD's narrow button is the map"},
    {1086606680, "FR ESP", "\"Captains' power\" in the force shield page's 300 px heading keeps to its first word"},
    {1448326585, "FR", "\"Coming soon\" in a research entry's small label keeps to its first word"},
};

bool HasOwnWording(int64_t id, std::string_view language) {
    return std::ranges::any_of(kOwnWordings, [&](const OwnWording& own) {
        const std::vector<std::string> languages = engine::Split(own.languages, ' ');
        return own.id == id && std::ranges::find(languages, language) != languages.end();
    });
}

bool HasLetters(std::string_view word) {
    return std::ranges::any_of(word, [](unsigned char c) { return std::isalpha(c); });
}

void VisitWords(const engine::XmlElement& element, const std::string& file,
                const std::function<void(const std::string&, int)>& visit) {
    for (const auto& [name, value] : element.attributes) {
        if (engine::Templates::HoldsWords(name) && HasLetters(value) && !value.starts_with('$')) {
            visit(value, element.line);
        }
    }
    for (const engine::XmlElement& child : element.children) VisitWords(child, file, visit);
}

}  // namespace

const std::vector<std::string>& TextLanguages() {
    static const std::vector<std::string> languages = {"EN",  "CH",  "CN",  "JP",  "KR",  "DE",  "FR", "ESP",
                                                       "RUS", "PRT", "THA", "TUR", "ITA", "IDN", "VN"};
    return languages;
}

void TextCatalog::Add(const Row& row, bool isLocal, bool isTranslation) {
    static const std::string kColumns = "ID " + engine::Join(TextLanguages(), " ");
    row.AllowOnly(kColumns);
    row.Require("EN");
    const double id = row.Number("ID", -1);
    if (id < 0 || id > INT32_MAX || id != std::floor(id)) throw SourceError(row.place, "ID is not a text id");
    const auto key = static_cast<int64_t>(id);
    if (!isTranslation) return AddEnglish(key, row, isLocal, true);

    Text& text = m_Texts.try_emplace(key, Text{.row = {row.place, {{"ID", row.Get("ID")}}}}).first->second;
    text.isLocal |= isLocal;
    Translation& translation = text.translations.emplace_back(Translation{row.Get("EN"), row.place, {}});
    for (const Cell& cell : row.cells) {
        if (cell.column == "ID" || cell.column == "EN") continue;
        translation.languages += (translation.languages.empty() ? "" : " ") + cell.column;
        const std::string& known = text.row.Get(cell.column);
        if (known.empty()) {
            text.row.cells.push_back(cell);
            text.places[cell.column] = row.place;
        } else if (known != cell.text) {
            throw SourceError(row.place, fmt::format("text {} in {} is already \"{}\" at {}", key, cell.column, known,
                                                     text.places[cell.column].ToString()));
        }
    }
}

void TextCatalog::AddEnglish(int64_t id, const Row& row, bool isLocal, bool isForPlayers) {
    Text& text = m_Texts.try_emplace(id, Text{.row = {row.place, {{"ID", std::to_string(id)}}}}).first->second;
    text.isLocal |= isLocal;
    // A word on a player's screen is told by that place, also when a tool's screen wrote it first.
    if (!text.english || (isForPlayers && !text.isForPlayers)) text.english = row.place;
    text.isForPlayers |= isForPlayers;
    for (const Cell& cell : row.cells) {
        if (cell.column == "ID") continue;
        const std::string& known = text.row.Get(cell.column);
        if (known.empty()) {
            text.row.cells.push_back(cell);
            text.places[cell.column] = row.place;
        } else if (known != cell.text) {
            throw SourceError(row.place, fmt::format("text {} is already \"{}\" at {}", id, known,
                                                     text.places[cell.column].ToString()));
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
        if (id.empty()) id = std::to_string(engine::WordingId(wording));
        Add({row.place, {{"ID", id}, {"EN", wording}}}, false);
        cell.text = id;
    }
}

void TextCatalog::AdoptWords(const Source& source, bool isForPlayers) {
    const std::string file = source.file.string();
    const engine::XmlElement root = [&] {
        try {
            return engine::ParseXml(source.Read(), file);
        } catch (const engine::ParseError& error) {
            throw SourceError({file}, error.what());
        }
    }();
    VisitWords(root, file, [&](const std::string& word, int line) {
        // The id is of the word as written, which is what the game sees; its text breaks lines as a sheet's do.
        AddEnglish(engine::WordingId(word), {{file, line}, {{"EN", engine::Replace(word, "\\n", "\n")}}}, false,
                   isForPlayers);
    });
}

void TextCatalog::Finish() const {
    for (const auto& [id, text] : m_Texts) {
        if (!text.english) continue;
        const std::string& english = text.row.Get("EN");
        for (const Translation& translation : text.translations) {
            if (translation.english == english) continue;
            throw SourceError(translation.place,
                              fmt::format("the English of text {} has changed since it was translated: it is \"{}\" "
                                          "at {}, and this translation was made for \"{}\"; translate it again",
                                          id, english, text.english->ToString(), translation.english));
        }
    }
}

std::vector<std::string> TextCatalog::Problems(const std::vector<std::string>& offered) const {
    std::vector<std::string> problems;
    const auto report = [&](const Place& place, int64_t id, std::string_view language, std::string_view what) {
        problems.push_back(fmt::format("{}: text {} in {}: {}", place.ToString(), id, language, what));
    };
    for (const auto& [id, text] : m_Texts) {
        if (!text.english) {
            for (const Translation& translation : text.translations) {
                report(translation.place, id, translation.languages, "there is no English text of this id");
            }
            continue;
        }
        const std::string& english = text.row.Get("EN");
        const Shape shape = Shape::Of(english);
        for (const Cell& cell : text.row.cells) {
            if (cell.column == "ID" || cell.column == "EN" || shape.KeptBy(Shape::Of(cell.text), cell.column)) continue;
            report(text.places.at(cell.column), id, cell.column,
                   fmt::format("\"{}\" does not keep the placeholders, tags, line breaks, edge spaces or a number's "
                               "no-break space of \"{}\"",
                               cell.text, english));
        }
        if (!text.isForPlayers) continue;
        for (const std::string& language : offered) {
            if (text.row.Get(language).empty()) report(*text.english, id, language, "there is no translation");
        }
    }
    // One English text, one wording in a language: "LVL.MAX" in one window and "Lvl.MAX" in the next reads as two
    // things. The first text of each English (by id) gives the wording that the others are held to.
    for (const std::string_view language : kOneWording) {
        std::map<std::string, std::pair<int64_t, const Text*>, std::less<>> first;
        for (const auto& [id, text] : m_Texts) {
            const std::string& wording = text.row.Get(language);
            if (!text.english || !text.isForPlayers || wording.empty() || HasOwnWording(id, language)) continue;
            const auto [it, isFirst] = first.try_emplace(text.row.Get("EN"), id, &text);
            const auto& [firstId, firstText] = it->second;
            const std::string& firstWording = firstText->row.Get(language);
            if (isFirst || wording == firstWording) continue;
            report(text.places.at(std::string(language)), id, language,
                   fmt::format("\"{}\" translates \"{}\", which text {} translates \"{}\" at {}; one English text "
                               "reads one way, unless its place asks otherwise (TextCatalog.cpp, kOwnWordings)",
                               wording, it->first, firstId, firstWording,
                               firstText->places.at(std::string(language)).ToString()));
        }
    }
    return problems;
}

std::string TextCatalog::ToJson(bool localOnly) const {
    JsonTableWriter json;
    for (const auto& [id, text] : m_Texts) {
        if (localOnly && !text.isLocal) continue;
        json.BeginRow();
        json.AddNumber("ID", static_cast<double>(id));
        for (const std::string& language : TextLanguages()) {
            const std::string& cell = text.row.Get(language);
            // A translation of no English text shows the English it was made for.
            if (language == "EN" && cell.empty() && !text.translations.empty()) {
                json.AddText(language, text.translations.front().english);
            } else if (!cell.empty()) {
                json.AddText(language, cell);
            }
        }
    }
    return json.Finish();
}

}  // namespace builder
