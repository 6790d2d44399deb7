/*
 * Folds report lines into a running state and writes that state back in the same line format. Take
 * picks a case by a line's first word and its word count, Text prints lines that Take accepts, and
 * Read replays a file through Take. A new kind of fact therefore needs a branch in Take and a line
 * in Text.
 */
#include "kills/Facts.h"

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace {

// In the order of Facts::Letter: Take casts an index here to that type, and Text casts it back.
constexpr std::array kLetterWords{"letter", "deleting", "deleted"};

/// The words after the first `count`, as one text.
std::string Rest(const std::vector<std::string>& words, size_t count) {
    return engine::Join(std::vector<std::string>(words.begin() + static_cast<std::ptrdiff_t>(count), words.end()), " ");
}

}  // namespace

void Facts::Take(std::string_view line) {
    const std::vector<std::string> words = engine::Split(engine::Trim(line), ' ', engine::EmptyParts::Drop);
    if (words.empty()) return;
    const std::string& first = words[0];
    if (words.size() == 3 && first == "level") {
        int& level = levels[words[1]];
        // A number that does not parse counts as 0, so it never lowers a level.
        level = std::max(level, engine::TryParse<int>(words[2]).value_or(0));
    } else if (words.size() == 2 && first == "remind" && words[1] == "off") {
        remindOff = true;
    } else if (words.size() == 1 && first == "reset") {
        // Without this, the maximum above would hold on to the old, higher levels.
        levels.clear();
    } else if (words.size() == 2 && first == "release") {
        release = std::max(release, engine::TryParse<int>(words[1]).value_or(0));
    } else if (words.size() == 2 && first == "map") {
        if (const std::optional<int> map = engine::TryParse<int>(words[1])) maps.insert(*map);
    } else if (words.size() == 2 && first == "event") {
        if (const std::optional<int> event = engine::TryParse<int>(words[1])) events.insert(*event);
    } else if (words.size() >= 2 && first == "chat") {
        chat = Rest(words, 1);
    } else if (const auto kind = std::ranges::find(kLetterWords, first);
               kind != kLetterWords.end() && words.size() >= 2) {
        const std::string& title = words[1];
        // A title seen for the first time starts as Shown, the lowest value, so the maximum below
        // works for it too.
        Letter& letter = letters[title];
        // A deletion is not undone by a report of the letter that comes after it.
        letter = std::max(letter, static_cast<Letter>(kind - kLetterWords.begin()));
        if (words.size() == 4 && words[2] == "at") {
            if (const std::optional<std::int64_t> time = engine::TryParse<std::int64_t>(words[3]))
                letterTimes[title] = *time;
        }
    } else if (words.size() >= 3 && first == "asked") {
        // The last word is the value and those between are the name: "asked push 2 off" sets
        // `asked` of "push 2" to "off".
        settings[Rest(std::vector<std::string>(words.begin(), words.end() - 1), 1)].asked = words.back();
    } else if (words.size() >= 2 && (first == "rate" || first == "push")) {
        // Here the first word belongs to the name, so "push 2 off" finds the same "push 2" entry.
        Setting& setting = settings[Rest(std::vector<std::string>(words.begin(), words.end() - 1), 0)];
        setting.confirmed = words.back();
        setting.asked.clear();
    }
}

std::string Facts::Text() const {
    std::string text;
    for (const auto& [touch, level] : levels) text += fmt::format("level {} {}\n", touch, level);
    if (remindOff) text += "remind off\n";
    if (release > 0) text += fmt::format("release {}\n", release);
    if (!chat.empty()) text += fmt::format("chat {}\n", chat);
    for (const auto& [title, letter] : letters) {
        text += fmt::format("{} {}", kLetterWords.at(static_cast<size_t>(letter)), title);
        if (const auto time = letterTimes.find(title); letter == Letter::Shown && time != letterTimes.end())
            text += fmt::format(" at {}", time->second);
        text += "\n";
    }
    for (const auto& [name, setting] : settings) {
        // The confirmed line has to come before the asked one, because Take clears `asked` when it
        // reads a confirmation.
        if (!setting.confirmed.empty()) text += fmt::format("{} {}\n", name, setting.confirmed);
        if (!setting.asked.empty()) text += fmt::format("asked {} {}\n", name, setting.asked);
    }
    for (const int map : maps) text += fmt::format("map {}\n", map);
    for (const int event : events) text += fmt::format("event {}\n", event);
    return text;
}

Facts Facts::Read(const engine::Path& file) {
    Facts facts;
    // A file that cannot be read gives no facts, and Take skips blank lines.
    for (const std::string& line : engine::Split(engine::TryReadFile(file).value_or(""), '\n')) facts.Take(line);
    return facts;
}
