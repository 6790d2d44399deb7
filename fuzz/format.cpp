// Text patterns and numbers from content: the first line is a pattern, the rest its arguments and specifiers.
#include <string>
#include <vector>

#include "fuzz/Reader.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

FUZZ_READER(text) {
    const size_t end = text.find('\n');
    const std::string_view pattern = text.substr(0, end);
    const std::string_view rest = end == text.npos ? std::string_view() : text.substr(end + 1);
    std::vector<engine::FormatArg> args;
    for (const std::string& word : engine::Split(rest, ' ')) {
        if (const auto whole = engine::TryParse<int64_t>(word)) args.emplace_back(*whole);
        if (const auto real = engine::TryParse<double>(word)) args.emplace_back(*real);
        if (const auto hex = engine::TryParseHex(word)) args.emplace_back(*hex);
        (void)engine::TryParse<bool>(word);
        args.emplace_back(word);
    }
    try {
        (void)engine::ComposeList(pattern, args);
    } catch (const engine::ParseError&) {
    }
    // Each word is also tried as a specifier of each kind of value.
    for (const std::string& word : engine::Split(rest, ' ')) {
        for (const engine::FormatArg& value : {engine::FormatArg(-1234567), engine::FormatArg(0.5),
                                               engine::FormatArg(12345.678f), engine::FormatArg(std::string("text"))}) {
            try {
                (void)value.ToText(word);
            } catch (const engine::ParseError&) {
            }
        }
    }
}
