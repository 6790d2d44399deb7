#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/base/Files.h"

namespace {

// The tiles of the settings grid that a player may see draw glyphs of their own; a glyph and its outline count as one,
// since they read as the same sign at the size of a tile.
TEST(SettingsArt, EveryTileThatShowsDrawsItsOwnGlyph) {
    const std::string table = engine::ReadTextFile(engine::Path(FARHOLD_SOURCE_DIR) / "assets/art/settings.csv");
    std::map<std::string, std::string> glyphs;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view kPrefix = "Common:Btn_SysSetting_";
        if (!line.starts_with(kPrefix)) continue;
        std::istringstream cells(line.substr(kPrefix.size()));
        std::string name, kind, subject;
        std::getline(cells, name, ',');
        std::getline(cells >> std::ws, kind, ',');
        std::getline(cells >> std::ws, subject, ',');
        if (kind != "glyph") continue;
        if (subject.ends_with("-outline")) subject.resize(subject.size() - std::string_view("-outline").size());
        glyphs[name] = subject;
    }
    const char* const shown[] = {"Account",     "Privacy",  "SubmitQuestion", "CustomerService", "GalaxyList",
                                 "Performance", "Language", "GameGuide",      "Notice",          "Forum",
                                 "Help",        "Basic",    "Society",        "Facebook",        "VK",
                                 "NaverCafe",   "Instagram"};
    std::map<std::string, std::string> drawnBy;
    for (const char* tile : shown) {
        ASSERT_TRUE(glyphs.contains(tile)) << tile << " has no glyph";
        const auto [first, added] = drawnBy.emplace(glyphs.at(tile), tile);
        EXPECT_TRUE(added) << tile << " draws " << glyphs.at(tile) << " as " << first->second << " does";
    }
}

}  // namespace
