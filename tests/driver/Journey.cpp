/*
 * Turns the text of a journey into a flat list of steps, and reads a step's arguments as text,
 * numbers or durations. Parse cuts a script into lines and words; for an include line, Include
 * fills in the values and calls Parse again on the same list, so the included steps land where
 * that line stood. Bad quotes and includes throw while parsing, but a malformed number throws only
 * once Number or Seconds reads it.
 */
#include "driver/Journey.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace {

// The script itself is at depth 0, so an include in a file at depth 8 fails. This stops a cycle
// without tracking file names.
constexpr int kMaxIncludeDepth = 8;

/// Takes a word in double quotes off the front of `line`.
std::string TakeQuoted(std::string_view& line, const std::string& origin) {
    std::string word;
    for (size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line.remove_prefix(at + 1);
            return word;
        }
        // A backslash keeps the next character and is dropped itself, except that \n becomes a
        // line break.
        const bool escaped = line[at] == '\\' && at + 1 < line.size();
        at += escaped;
        word += escaped && line[at] == 'n' ? '\n' : line[at];
    }
    throw JourneyFailure(origin + "\n  a quote is not closed");
}

std::vector<std::string> SplitWords(std::string_view line, const std::string& origin) {
    std::vector<std::string> words;
    // A # opens a comment only where a word would start, so a#b stays one word.
    for (line = engine::Trim(line); !line.empty() && line[0] != '#'; line = engine::TrimStart(line)) {
        if (line[0] == '"') {
            words.push_back(TakeQuoted(line, origin));
        } else {
            // A quote inside a bare word is an ordinary character: NAME="a b" splits in two, while
            // "NAME=a b" stays whole.
            words.emplace_back(line.substr(0, line.find_first_of(engine::kWhiteSpace)));
            line.remove_prefix(words.back().size());
        }
    }
    return words;
}

void Parse(std::string_view script, const engine::Path& file, int depth, std::vector<JourneyStep>& steps);

void Include(const JourneyStep& step, const engine::Path& from, int depth, std::vector<JourneyStep>& steps) {
    if (step.arguments.empty()) throw JourneyFailure(step.origin + "\n  usage: include FILE [NAME=VALUE...]");
    if (depth == kMaxIncludeDepth) throw JourneyFailure(step.origin + "\n  the file includes itself");
    const engine::Path file = from.parent_path() / step.arguments[0];
    if (!engine::FileExists(file)) throw JourneyFailure(step.origin + "\n  there is no file " + file.string());
    std::string script = engine::ReadTextFile(file);
    // Values go in one after another, so a later NAME=VALUE also fills a placeholder that an
    // earlier value brought in.
    for (auto given = step.arguments.begin() + 1; given != step.arguments.end(); ++given) {
        const size_t equals = given->find('=');
        if (equals == std::string::npos) throw JourneyFailure(step.origin + "\n  " + *given + " is not NAME=VALUE");
        script = engine::Replace(script, "${" + given->substr(0, equals) + "}", given->substr(equals + 1));
    }
    // The whole text is searched, so a placeholder left in a # comment fails too.
    if (const size_t left = script.find("${"); left != std::string::npos) {
        throw JourneyFailure(step.origin + "\n  nothing is given for " +
                             script.substr(left, script.find('}', left) - left + 1));
    }
    Parse(script, file, depth + 1, steps);
}

void Parse(std::string_view script, const engine::Path& file, int depth, std::vector<JourneyStep>& steps) {
    int number = 0;
    for (const std::string& line : engine::Split(script, '\n')) {
        const std::string origin = fmt::format("{}:{}: {}", file.string(), ++number, engine::Trim(line));
        const std::vector<std::string> words = SplitWords(line, origin);
        if (words.empty()) continue;
        JourneyStep step{origin, words[0], {words.begin() + 1, words.end()}};
        if (step.command == "include") {
            Include(step, file, depth, steps);
        } else {
            steps.push_back(std::move(step));
        }
    }
}

double ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Rejects trailing characters as in 12px, and also inf and nan, which from_chars accepts.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        throw JourneyFailure(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

}  // namespace

std::string JourneyStep::TextOr(size_t index, std::string fallback) const {
    return index < arguments.size() ? arguments[index] : std::move(fallback);
}

float JourneyStep::Number(size_t index) const {
    // A missing argument is read as empty text, which ToNumber refuses.
    return static_cast<float>(ToNumber(TextOr(index, "")));
}

double JourneyStep::Seconds(size_t index) const {
    constexpr std::pair<char, double> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string text = TextOr(index, "");
    for (const auto& [suffix, seconds] : kUnits) {
        // 1.5m gives 1.5 * 60 = 90, while 5ms loses only its s and fails on 5m.
        if (text.ends_with(suffix)) return ToNumber(text.substr(0, text.size() - 1)) * seconds;
    }
    return ToNumber(text);
}

std::vector<JourneyStep> ParseJourney(std::string_view script, const std::filesystem::path& file) {
    std::vector<JourneyStep> steps;
    // The path is used only for origins and to locate includes.
    Parse(script, file, 0, steps);
    return steps;
}
