#include "kills/Facts.h"

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

void Facts::Take(std::string_view line) {
    const std::vector<std::string> words = engine::Split(engine::Trim(line), ' ', engine::EmptyParts::Drop);
    if (words.size() == 3 && words[0] == "level") {
        int& level = levels[words[1]];
        level = std::max(level, engine::TryParse<int>(words[2]).value_or(0));
    } else if (words.size() == 2 && words[0] == "remind" && words[1] == "off") {
        remindOff = true;
    } else if (words.size() == 1 && words[0] == "reset") {
        levels.clear();
    } else if (words.size() == 2 && words[0] == "release") {
        release = std::max(release, engine::TryParse<int>(words[1]).value_or(0));
    }
}

std::string Facts::Text() const {
    std::string text;
    for (const auto& [touch, level] : levels) text += fmt::format("level {} {}\n", touch, level);
    if (remindOff) text += "remind off\n";
    if (release > 0) text += fmt::format("release {}\n", release);
    return text;
}

Facts Facts::Read(const engine::Path& file) {
    Facts facts;
    for (const std::string& line : engine::Split(engine::TryReadFile(file).value_or(""), '\n')) facts.Take(line);
    return facts;
}
