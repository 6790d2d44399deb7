#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "platform/base/Files.h"

namespace {

/// Every text id of the text tables.
std::set<long long> KnownTexts() {
    const engine::Path folder = engine::Path(FARHOLD_SOURCE_DIR) / "assets/texts";
    const std::regex row(R"((?:^|\n)\s*(\d+)\s*,)");
    std::set<long long> ids;
    for (const std::string& file : engine::ListFiles(folder)) {
        if (!file.ends_with(".csv")) continue;
        const std::string text = engine::ReadTextFile(folder / file);
        for (std::sregex_iterator match(text.begin(), text.end(), row), end; match != end; ++match)
            ids.insert(std::stoll((*match)[1]));
    }
    return ids;
}

// A text that the code names by id, in a constant or in place, and that the tables lack logs an error when it is shown.
// A constant that is the base of a range (its name ends in "Base", or its file adds a number to it) need not be a text
// itself.
TEST(TextIds, EveryTextTheClientNamesHasEnglish) {
    const std::set<long long> known = KnownTexts();
    ASSERT_GT(known.size(), 1000u);
    const engine::Path folder = engine::Path(FARHOLD_SOURCE_DIR) / "src/client";
    const std::regex declaration(R"(\bTextId\s+([^;()]*);)"), constant(R"((\w+)\{(\d+)\})"),
        inPlace(R"(\bTextId\{(\d+)\})");
    std::vector<std::string> missing;
    for (const std::string& file : engine::ListFiles(folder)) {
        if (!file.ends_with(".cpp") && !file.ends_with(".h")) continue;
        const std::string text = engine::ReadTextFile(folder / file);
        if (text.find("TextId") == std::string::npos) continue;
        for (std::sregex_iterator line(text.begin(), text.end(), declaration), end; line != end; ++line) {
            const std::string names = (*line)[1];
            for (std::sregex_iterator each(names.begin(), names.end(), constant); each != end; ++each) {
                const std::string name = (*each)[1];
                const long long id = std::stoll((*each)[2]);
                if (id == 0 || known.contains(id) || name.ends_with("Base")) continue;
                // Searching the whole file for the name is dear, so it is left to the ids the tables lack.
                if (!std::regex_search(text, std::regex("\\b" + name + R"(\s*\+)")))
                    missing.push_back(file + ": " + name + " " + (*each)[2].str());
            }
        }
        for (std::sregex_iterator each(text.begin(), text.end(), inPlace), end; each != end; ++each) {
            if (const long long id = std::stoll((*each)[1]); id != 0 && !known.contains(id))
                missing.push_back(file + ": TextId{" + (*each)[1].str() + "}");
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
