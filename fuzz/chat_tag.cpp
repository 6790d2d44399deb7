// The links that players type into chat lines. A line without a good tag comes back as it was; in one with a tag, the
// tag alone is replaced by a link, and the numbers given back are the tag's; a report's tag that a colon follows takes
// the colon into the link's caption. A shared report reads back.
#include <cctype>
#include <charconv>
#include <cstring>
#include <functional>

#include "client/core_bridge/facades/guild/ChatTags.h"
#include "client/ui/foundation/text/Format.h"
#include "fuzz/Reader.h"
#include "platform/base/Format.h"

// A report's link is worded from the text table, which the game loads with the content; here it gives the English
// table's words for the two texts that the reader asks for.
const std::string& Format::GetTextData(TextId id) {
    static const std::string title = "Battle", suffix = "report", none;
    return id == ChatTags::kBattleReportTitle ? title : id == ChatTags::kBattleReportSuffix ? suffix : none;
}

// A caption and its value, as the English table joins them.
std::string Format::Captioned(std::string_view caption, std::string_view value) {
    return engine::Concat(caption, ": ", value);
}

namespace {

const std::string_view kOpen = ChatTags::kLinkPattern.substr(0, ChatTags::kLinkPattern.find("{0}"));
const std::string_view kClose = ChatTags::kLinkPattern.substr(kOpen.size() + 3);

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

/// Whether `linked` is `line` with one stretch of it replaced by a link and `suffix`, such that `accept` takes the
/// stretch and the link's text.
bool IsLinked(std::string_view line, std::string_view linked, std::string_view suffix,
              const std::function<bool(std::string_view replaced, std::string_view shown)>& accept) {
    const std::string close = engine::Concat(kClose, suffix);
    for (size_t at = linked.find(kOpen); at != linked.npos; at = linked.find(kOpen, at + 1)) {
        if (linked.substr(0, at) != line.substr(0, at)) return false;
        const std::string_view inside = linked.substr(at + kOpen.size());
        for (size_t end = inside.find(close); end != inside.npos; end = inside.find(close, end + 1)) {
            const std::string_view after = inside.substr(end + close.size());
            if (line.size() >= at + after.size() && line.ends_with(after) &&
                accept(line.substr(at, line.size() - after.size() - at), inside.substr(0, end))) {
                return true;
            }
        }
    }
    return false;
}

/// The numbers of a tag such as "(12:0:7)", or none when it is anything else.
std::vector<long> Numbers(std::string_view tag, std::string_view opening) {
    if (!tag.starts_with(opening) || !tag.ends_with(')')) return {};
    std::vector<long> numbers;
    for (std::string_view rest = tag.substr(opening.size());;) {
        long value = 0;
        const auto read = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (read.ec != std::errc{} || !std::isdigit(static_cast<unsigned char>(rest.front()))) return {};
        numbers.push_back(value);
        rest.remove_prefix(static_cast<size_t>(read.ptr - rest.data()));
        if (rest == ")") return numbers;
        if (!rest.starts_with(':')) return {};
        rest.remove_prefix(1);
    }
}

}  // namespace

FUZZ_READER(text) {
    std::string message(text);
    if (const Maybe<UserMapInfo> cell = ChatTags::LinkCell(message)) {
        const std::vector<long> numbers{cell->map_id, cell->map_x, cell->map_y};
        Check(IsLinked(text, message, "", [&](std::string_view replaced, std::string_view shown) {
            return replaced == shown && Numbers(replaced, "(") == numbers;
        }));
    } else {
        Check(message == text);
    }

    message = text;
    if (const int report = ChatTags::LinkBattleReport(message)) {
        const std::string opening = engine::Concat("(", ChatTags::kBattleReportKeyword, ":");
        Check(report > 0);
        const auto reads = [&](std::string_view tag, std::string_view shown) {
            return shown == Format::GetTextData(ChatTags::kBattleReportTitle) &&
                   Numbers(tag, opening) == std::vector<long>{report};
        };
        const std::string& word = Format::GetTextData(ChatTags::kBattleReportSuffix);
        // A tag that a colon follows is a shared report's: the word takes the language's colon, before the title.
        const bool plain = IsLinked(text, message, engine::Concat(" ", word), reads);
        const bool titled =
            IsLinked(text, message, engine::Concat(" ", Format::Captioned(word, "")),
                     [&](std::string_view replaced, std::string_view shown) {
                         return replaced.ends_with(':') && reads(replaced.substr(0, replaced.size() - 1), shown);
                     });
        Check(plain || titled);
    } else {
        Check(message == text);
    }

    // The first four bytes name the report that a line shares; the rest is its title.
    int id = 0;
    if (text.size() < sizeof id) return;
    std::memcpy(&id, text.data(), sizeof id);
    if (id <= 0) return;
    std::string shared = ChatTags::ShareBattleReport(id, text.substr(sizeof id));
    Check(ChatTags::LinkBattleReport(shared) == id);
}
