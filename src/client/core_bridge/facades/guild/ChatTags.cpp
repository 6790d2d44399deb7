/*
 * Finds tags typed as plain text in a chat line and rewrites them in place as links. `FindTag`
 * locates an opening and `ReadTag` checks what follows it, handing back views into the message.
 * Both link functions therefore turn the digits into numbers before they replace any text, since
 * the replacement ends the life of those views.
 */
#include "client/core_bridge/facades/guild/ChatTags.h"
#include "client/ui/foundation/text/Format.h"

#include <charconv>
#include <vector>

#include "platform/base/Format.h"

namespace ChatTags {
namespace {

/// An opening, runs of digits with colons between them, and a closing parenthesis.
struct Tag {
    size_t start = 0;
    size_t length = 0;
    std::vector<std::string_view> numbers;
};

Maybe<Tag> ReadTag(std::string_view text, size_t start, size_t firstDigit, size_t numbers) {
    Tag tag{start, 0, {}};
    for (size_t from = firstDigit; tag.numbers.size() < numbers;) {
        // A run must hold a digit and end in the expected character. "(1:2:3)" passes with a
        // length of 7, while "(1::3)" and "(1:2)" give nothing when three numbers are wanted.
        const size_t end = text.find_first_not_of("0123456789", from);
        const char ending = tag.numbers.size() + 1 < numbers ? ':' : ')';
        if (end == from || end == text.npos || text[end] != ending) return {};
        tag.numbers.push_back(text.substr(from, end - from));
        from = end + 1;
        tag.length = from - start;
    }
    return tag;
}

Maybe<Tag> FindTag(std::string_view text, std::string_view opening, size_t numbers) {
    // The search resumes one character on, so "((1:2:3)" still yields the tag at the second
    // parenthesis.
    for (size_t at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
        if (Maybe<Tag> tag = ReadTag(text, at, at + opening.size(), numbers)) return tag;
    }
    return {};
}

/// False for a number that does not fit.
bool ReadNumber(std::string_view digits, auto& value) {
    // `ReadTag` passes digits alone, so the only failure left is overflow, such as 2147483648 for
    // a 32-bit int.
    return std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc{};
}

std::string Link(std::string_view text) {
    return engine::Compose(kLinkPattern, text);
}

}  // namespace

Maybe<UserMapInfo> LinkCell(std::string& message) {
    const Maybe<Tag> tag = FindTag(message, "(", 3);
    UserMapInfo cell;
    if (!tag || !ReadNumber(tag->numbers[0], cell.map_id) || !ReadNumber(tag->numbers[1], cell.map_x) ||
        !ReadNumber(tag->numbers[2], cell.map_y)) {
        return {};
    }
    message.replace(tag->start, tag->length, Link(std::string_view(message).substr(tag->start, tag->length)));
    return cell;
}

int LinkBattleReport(std::string& message) {
    const Maybe<Tag> tag = FindTag(message, engine::Concat("(", kBattleReportKeyword, ":"), 1);
    int mailID = 0;
    if (!tag || !ReadNumber(tag->numbers[0], mailID) || mailID == 0) return 0;
    // The report's title follows its colon after a space.
    size_t length = tag->length;
    // In "(btml:7):Win" the tag is 8 long and the colon after it makes 9, which leaves "Win" in
    // place behind the link.
    const bool titled = tag->start + length < message.size() && message[tag->start + length] == ':';
    if (titled) ++length;
    // Before the title the word takes the language's colon: "报告：" in Chinese, "Rapport : " in French.
    const std::string suffix = Format::GetTextData(kBattleReportSuffix);
    message.replace(tag->start, length,
                    engine::Concat(Link(Format::GetTextData(kBattleReportTitle)), " ",
                                   titled ? Format::Captioned(suffix, "") : suffix));
    return mailID;
}

std::string ShareBattleReport(int mailID, std::string_view title) {
    return engine::Compose("({0}:{1}):{2}", kBattleReportKeyword, mailID, title);
}

}  // namespace ChatTags
