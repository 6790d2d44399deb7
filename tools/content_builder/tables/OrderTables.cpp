/*
 * Gathers texts and tables from the sources and puts the finished products into the workshop.
 * GatherTexts fills one TextCatalog from the text sheets, then the tables, then the XML screens,
 * and leaves the table rows in the caller's map. OrderTables checks that catalog before its first
 * Put, then writes the texts as JSON, the tables as XML, and the declared tables as JSON too.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "content_builder/Steps.h"
#include "content_builder/tables/DesignerTable.h"
#include "content_builder/tables/TableWriters.h"
#include "content_builder/tables/TextCatalog.h"

namespace builder {
namespace {

using RowsByTable = std::map<std::string, std::vector<Row>>;

void RefuseRepeatedIds(const std::string& table, const std::vector<Row>& rows) {
    std::map<std::string_view, const Row*> rowsById;
    for (const Row& row : rows) {
        // m_ID goes before ID, and rows with neither may repeat. Ids are compared as text. The
        // map's keys are views into `rows`, which must not change while it is in use.
        const std::string& id = row.Get("m_ID").empty() ? row.Get("ID") : row.Get("m_ID");
        if (const auto [first, isNew] = rowsById.emplace(id, &row); !isNew && !id.empty()) {
            throw SourceError(
                row.place, fmt::format("{} already has the id {} at {}", table, id, first->second->place.ToString()));
        }
    }
}

void ReadTables(const Sources& sources, TextCatalog& texts, RowsByTable& tables) {
    for (const Source& source : sources.Find("tables", ".csv")) {
        // The first part of the path names the table, so "Ship.csv" and "Ship/small.csv" both add
        // their rows to "Ship".
        std::vector<Row>& rows = tables[source.name.begin()->stem().string()];
        for (Row& row : source.ReadRows()) {
            // This has to precede the move, because it replaces an inline wording in the row with
            // its id.
            texts.AdoptInlineTexts(row);
            rows.push_back(std::move(row));
        }
    }
    // The check waits until all files are read, since two files of one table may share an id.
    for (const auto& [name, rows] : tables) RefuseRepeatedIds(name, rows);
}

/// The designers' and testers' own screens: the map editor, the test galaxies, the testers' pages and a report's
/// pages of test battles. Their words show as they are written in every language.
constexpr std::string_view kToolScreens[] = {
    "scenes/MapEditor.xml",    "scenes/TestGalaxyMain.xml", "scenes/TestGalaxyTroop.xml",
    "templates/UI/Scenes/QA/", "templates/UI/Mail/Debug/",  "templates/UI/Mail/Blocks/Debug.xml",
};

bool IsToolScreen(std::string_view path) {
    // An entry ending in a slash covers everything below that folder.
    return std::ranges::any_of(kToolScreens, [&](std::string_view screen) { return path.starts_with(screen); });
}

bool IsLanguageFolder(const std::filesystem::path& name) {
    // "DE/menu.csv" is a translation; files under "EN" or under a folder that is no language hold
    // English.
    const std::string first = name.begin()->string();
    return first != "EN" && std::ranges::find(TextLanguages(), first) != TextLanguages().end();
}

std::string JsonProduct(std::string_view table) {
    return fmt::format("files/TestData/json/{}.json", table);
}

/// The map editor reads the tables that maps are made of from the built-in resources, so it edits the game's data.
constexpr std::string_view kMapEditorTables[] = {"MapSetting", "NewGroundSet", "NewObjectArray", "CoordinateGroup",
                                                 "ObjectData"};

bool IsMapEditorTable(std::string_view table) {
    return std::ranges::find(kMapEditorTables, table) != std::end(kMapEditorTables);
}

}  // namespace

// With a null `tables` the sheets are still read, for their inline texts, and the rows are
// dropped. Finish is left to the caller.
TextCatalog GatherTexts(const Sources& sources, RowsByTable* tables) {
    TextCatalog texts;
    for (const Source& source : sources.Find("texts", ".csv")) {
        const bool isTranslation = IsLanguageFolder(source.name);
        for (const Row& row : source.ReadRows()) texts.Add(row, *source.name.begin() == "local", isTranslation);
    }
    RowsByTable read;
    ReadTables(sources, texts, tables ? *tables : read);
    for (const std::string_view folder : {"templates", "scenes"}) {
        for (const Source& source : sources.Find(folder, ".xml")) {
            // Source names are relative to the searched folder, so the folder is put back before
            // comparing with kToolScreens.
            texts.AdoptWords(source, !IsToolScreen(fmt::format("{}/{}", folder, source.name.generic_string())));
        }
    }
    return texts;
}

void OrderTables(const Sources& sources, Workshop& workshop) {
    RowsByTable tables;
    const TextCatalog texts = GatherTexts(sources, &tables);
    // A translation is read before some of the English it belongs to, so the two can be compared
    // only now.
    texts.Finish();

    const Place textsPlace{(sources.Root() / "texts").string()};
    workshop.Put(JsonProduct("TextData"), textsPlace, texts.ToJson(false));
    workshop.Put(JsonProduct("LocalTextData"), textsPlace, texts.ToJson(true));
    for (const auto& [name, rows] : tables) {
        const Place place{(sources.Root() / "tables" / name).string()};
        workshop.Put(fmt::format("files/TestData/{}.xml", name), place, ToXmlTable(rows));
    }
    for (const Source& source : sources.Find("tables", "designer.txt")) {
        for (const DesignerTable& table : DesignerTable::ParseAll(source.Read(), source.file.string())) {
            // A declared table without rows gets an empty entry here. The XML loop has already
            // run, so it is written as JSON only.
            const std::string json = table.ToJson(tables[table.Name()]);
            workshop.Put(JsonProduct(table.Name()), {source.file.string()}, json);
            if (IsMapEditorTable(table.Name())) {
                workshop.Put(fmt::format("assets/SV_MapEditor/Data/JsonData/Input/{}.json", table.Name()),
                             {source.file.string()}, json);
            }
        }
    }
}

}  // namespace builder
