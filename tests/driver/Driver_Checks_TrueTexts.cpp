#include <ranges>
#include <regex>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/galaxy/map_events/hunter/HunterUIPanels.h"
#include "client/mail/report_views/BlockDebugPages.h"
#include "client/startup/system/MessageBoard.h"
#include "client/ui/foundation/WindowTitle.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/ScreenReport.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/TextInput.h"

using namespace checks;

namespace {

/// What a text shows in place of what it should have said: a placeholder left unfilled, a field that was empty, or
/// the id of a text that has no row.
const std::regex& Placeholder() {
    static const std::regex pattern(R"(\{[0-9A-Za-z_]*\}|%[sd]|\bNULL\b|\(null\)|^\s*[0-9]{9}\s*$)");
    return pattern;
}

/// What tells a player the bare number of a result where words should say what happened: a message that is only a
/// number or only the name of a code in the program ("BASIC_FAIL"), the lost connection's code filled into a
/// refusal ("The ships could not be built (46)."), a plain refusal's code filled into a message ("(52)"), or a name
/// in the program followed by a number, as a developer's log line reads ("RankUp_FailResult: 52", "CreateTroopCB
/// Result: 204"). Such a name joins words with an underscore or runs three or more of them together, each from a
/// capital ("ATK" is a word of its own); a word or two may stand between it and its colon.
Maybe<std::string> RawCodeIn(const Ref<Node>& node, const std::string& text) {
    static const std::regex namedCode(
        R"(\b(?:[A-Za-z][A-Za-z0-9]*(?:_[A-Za-z0-9]+)+|[A-Z]?[a-z][a-z0-9]*(?:[A-Z][a-z0-9]*){2,})(?:\s+[A-Za-z]+){0,2}\s*[:=]\s*-?[0-9])");
    static const std::string lostCode = fmt::format("({})", static_cast<int>(GameResult::CONNECTION_LOST));
    static const std::string refusalCodes[] = {fmt::format("({})", static_cast<int>(GameResult::BASIC_ERROR)),
                                               fmt::format("({})", static_cast<int>(GameResult::BASIC_FAIL)),
                                               fmt::format("({})", static_cast<int>(GameResult::BASIC_INVALID))};
    static const std::regex codeName(R"([A-Z][A-Z0-9]*(_[A-Z0-9]+)+)");
    const bool message = static_cast<bool>(node->FindInParents<MessageBoard>());
    const bool bareNumber = !text.empty() && text.find_first_not_of("0123456789") == text.npos && message;
    if (message && std::regex_match(text, codeName))
        return fmt::format("{} tells a result by its name in the program: \"{}\"", node->Path(), text);
    if (message && text.find_first_of(":=") != text.npos && std::regex_search(text, namedCode))
        return fmt::format("{} tells a result by its name in the program and its number: \"{}\"", node->Path(), text);
    const bool refusalCode = message && std::ranges::any_of(refusalCodes, [&](const std::string& code) {
                                 return engine::Contains(text, code);
                             });
    if (!bareNumber && !refusalCode && !engine::Contains(text, lostCode)) return {};
    return fmt::format("{} tells a result by its number: \"{}\"", node->Path(), text);
}

/// How far the player's own text runs on in a shown text from a placeholder found at `at`: the length of the run when
/// what follows the placeholder in one of the player's texts is shown whole, or cut short where the shown text ends or
/// gives way to an ellipsis, as a list's line shortens a letter's subject; 0 when it runs in none.
size_t TypedRunAt(std::string_view text, size_t at, std::string_view placeholder,
                  const std::set<std::string, std::less<>>& typed) {
    const std::string_view shown = text.substr(at);
    size_t longest = 0;
    for (const std::string_view own : typed) {
        for (size_t from = own.find(placeholder); from != own.npos; from = own.find(placeholder, from + 1)) {
            const std::string_view rest = own.substr(from);
            const size_t same = static_cast<size_t>(std::ranges::mismatch(shown, rest).in1 - shown.begin());
            const std::string_view after = shown.substr(same);
            if (same < placeholder.size() || (same < rest.size() && !after.empty() && after != "..." && after != "…"))
                continue;
            longest = std::max(longest, same);
        }
    }
    return longest;
}

/// Whether a text shows a placeholder that lies in no run of what the player typed: a line of the player's own may
/// stand beside the game's words, which are held to their placeholders all the same.
bool HoldsPlaceholderNotTyped(const std::string& text, const std::set<std::string, std::less<>>& typed) {
    size_t ownUntil = 0;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), Placeholder()); found != std::sregex_iterator();
         ++found) {
        const size_t at = static_cast<size_t>(found->position());
        if (at < ownUntil) continue;
        const size_t run = TypedRunAt(text, at, found->str(), typed);
        if (run == 0) return true;
        ownUntil = at + run;
    }
    return false;
}

/// A date with its year last, as "05.01.2026" or "01/05/2026": its first two numbers, the sign between them and all.
const std::regex& DateWithYearLast() {
    static const std::regex pattern(R"(\b([0-9]{1,2})([./-])([0-9]{1,2})\2[0-9]{4}\b)");
    return pattern;
}

/// How the player's language writes a date with its year, as the game's one way of writing it shows.
struct DateOrder {
    bool yearFirst = false, dayFirst = false;
    std::string sign;
    std::string sample;
};

Maybe<DateOrder> DateOrderOfTheLanguage() {
    if (!SysPlugin::instance) return {};
    DateOrder order;
    order.sample = Format::DateAndTime(2026, 1, 5, 9, 30);
    std::smatch parts;
    if (order.sample.starts_with("2026")) {
        order.yearFirst = true;
        order.sign = order.sample.substr(4, 1);
    } else if (std::regex_search(order.sample, parts, DateWithYearLast())) {
        order.dayFirst = std::stoi(parts[1]) == 5;
        order.sign = parts[2];
    } else {
        return {};
    }
    return order;
}

/// Whether a date with its year last is written otherwise than the language writes one: its year first, another
/// sign, or a number in the month's place that no month has.
bool WrittenOtherwise(const DateOrder& order, const std::smatch& date) {
    const int first = std::stoi(date[1]), second = std::stoi(date[3]);
    return order.yearFirst || date[2] != order.sign || (order.dayFirst ? second : first) > 12;
}

/// A countdown's hours, minutes and seconds, as "01:59:58" or "59:58".
Maybe<int> CountdownSeconds(const std::string& text) {
    static const std::regex pattern(R"((?:^|\D)(?:(\d+)d\s*)?(?:(\d{1,2}):)?(\d{2}):(\d{2})(?:$|\D))");
    std::smatch found;
    if (!std::regex_search(text, found, pattern)) return {};
    const auto part = [&](int index) { return found[index].matched ? std::stoi(found[index].str()) : 0; };
    return ((part(1) * 24 + part(2)) * 60 + part(3)) * 60 + part(4);
}

/// The gems that the hunting ground's board counts as won in the match, while it shows them.
Maybe<std::int64_t> BoardGems(const Ref<Node>& board) {
    const Ref<Node> label = engine::FindOptional(board, "TopBoard/Gem/GemLabel");
    if (!label || !IsShown(label)) return {};
    const std::vector<std::int64_t> amounts = AmountsIn(TextOf(label));
    return amounts.empty() ? Maybe<std::int64_t>() : Maybe<std::int64_t>(amounts.front());
}

/// The texts that tell how long until something happens: "Resets in {0}", "{0} left". A time filled into one of them is
/// a countdown from the first look, where a bare time may be a duration that stands, as a march's on its button.
constexpr TextId kCountdownTexts[] = {100000023, 211020011, 900667,    208040033, 208070016,
                                      976000001, 901398,    203070002, 202010018};

/// A text without its figures: "Resets in d ::" of "Resets in 6d 11:55:35".
std::string WordsOf(std::string text) {
    std::erase_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return text;
}

/// Whether the player holds less of something than before: a thing used, or a price paid.
bool SpentSince(const std::map<int, std::int64_t>& before, const std::map<int, std::int64_t>& now) {
    return std::ranges::any_of(before, [&](const auto& entry) {
        const auto held = now.find(entry.first);
        return (held == now.end() ? 0 : held->second) < entry.second;
    });
}

/// Whether the text is one of those, in the game's language as it is now.
bool ReadsAsCountdown(const std::string& text) {
    static std::vector<std::string> wordings;
    static std::vector<std::regex> patterns;
    std::vector<std::string> now;
    for (const TextId id : kCountdownTexts) now.push_back(Format::GetTextData(id));
    if (now != wordings) {
        wordings = std::move(now);
        patterns.clear();
        for (const std::string& wording : wordings) patterns.push_back(PatternOf(wording));
    }
    return std::ranges::any_of(patterns, [&](const std::regex& pattern) { return std::regex_search(text, pattern); });
}

/// None while no account is signed in, as on the title screen of a new sign-in.
Maybe<std::int64_t> PlayerId() {
    if (!SysPlugin::instance || !SysPlugin::instance->IsDataComplete()) return {};
    return SysPluginPlayer::GetUserID();
}

}  // namespace

std::vector<std::string> Driver::MisdatedTexts() const {
    std::vector<std::string> wrong;
    const Maybe<DateOrder> order = DateOrderOfTheLanguage();
    if (!order) return wrong;
    for (const Ref<Node>& node : ShownTexts()) {
        // What the player types into an input, and shows again where it was sent, is the player's, not the game's.
        if (node->FindInParents<ui::TextInput>()) continue;
        const std::string text = TextOf(node);
        // The pattern is slow, and most texts hold no year.
        if (std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; }) < 6) continue;
        for (auto date = std::sregex_iterator(text.begin(), text.end(), DateWithYearLast());
             date != std::sregex_iterator(); ++date) {
            if (TypedRunAt(text, static_cast<size_t>(date->position()), date->str(), m_Typed) > 0) continue;
            if (WrittenOtherwise(*order, *date))
                wrong.push_back(fmt::format("{} writes the date \"{}\" otherwise than the player's language, \"{}\"",
                                            node->Path(), date->str(), order->sample));
        }
    }
    return wrong;
}

void Driver::NoteTyped(std::string_view text) {
    m_Typed.emplace(text);
    NoteEdited();
}

std::string Driver::TypedTexts() const {
    std::string lines;
    for (const std::string& text : m_Typed) {
        if (text.find('\n') == text.npos) lines += text + '\n';
    }
    return lines;
}

void Driver::RememberTyped(std::string_view lines) {
    for (const std::string& text : engine::Split(lines, '\n', engine::EmptyParts::Drop)) m_Typed.insert(text);
}

void Driver::NoteEdited() {
    if (const Ref<ui::TextInput> input = ui::TextInput::Focused(); input && !input->Value().empty())
        m_Typed.insert(input->Value());
}

void Driver::ExpectTrueTexts() {
    // Another account, made or chosen in the settings, has a purse, a bag and quests of its own.
    if (const Maybe<std::int64_t> player = PlayerId(); player != m_Player) {
        m_Player = player;
        m_HeldOfSpent.clear();
        m_Held.clear();
        m_Told.clear();
        m_Arrivals = {};
        m_Badges.clear();
        m_GoneCountdowns.clear();
        m_Intended.clear();
        m_Said.clear();
        m_Announced = {};
        m_Spoils = {};
    }
    // A countdown that has been seen to go down stops for no longer: the screen's clock goes on meanwhile.
    constexpr double kLongestStill = 12;
    // A window may fill its title from an answer that comes a moment after it opened.
    constexpr double kLongestUntitled = 3;
    const double now = Time::Real();
    std::vector<std::string> wrong;
    std::map<std::string, Countdown> seen;
    std::map<std::string, double> untitled;
    struct EmptyTitle {
        Ref<Node> window, title;
        Rect rect;
    };
    std::vector<EmptyTitle> emptyTitles;
    std::set<std::int64_t> shownAmounts;
    std::vector<std::string> countingTexts, allTexts;
    std::vector<Ref<Node>> toastTexts;
    Maybe<std::int64_t> boardGems;
    // A confirmation that is still fading in, or half under the window it came from, has been seen all the same.
    for (const Ref<Node>& node : ActiveNodes()) {
        if (const Ref<Node> title = WindowTitle::Of(node); title && IsShown(title) && TextOf(title).empty()) {
            if (const Maybe<Rect> rect = ScreenRectOf(title)) emptyTitles.push_back({node, title, *rect});
        }
        if (node->GetComponent<HunterUIBattleInfo>()) boardGems = BoardGems(node);
        const std::string text = TextOf(node);
        if (!text.empty()) allTexts.push_back(text);
        // A toast stands over every window and takes no touch, so that what lies under it is what a touch there finds,
        // and it never counts as on top: its words are read all the same.
        if (!text.empty() && node->FindInParents<MessageBoard>() && IsShown(node)) toastTexts.push_back(node);
        if (text.find_first_of("0123456789") == text.npos) continue;
        countingTexts.push_back(text);
        if (!ReadableInItsList(node)) continue;
        for (const std::int64_t amount : AmountsIn(text)) {
            shownAmounts.insert(amount);
            // A player who said yes to a price, and may have asked not to be asked again, has agreed to it.
            if (node->FindInParents<CreditConfirmWindow>()) m_AgreedAmounts.insert(amount);
        }
    }
    const std::vector<Ref<Node>> shownTexts = ShownTexts();
    for (const EmptyTitle& empty : emptyTitles) {
        const Vec2 middle = VisiblePart(empty.rect, empty.title).Center();
        // A window may show its title in a label of its own laid over the frame's.
        const bool titledOver = std::ranges::any_of(shownTexts, [&](const Ref<Node>& text) {
            const Maybe<Rect> rect = ScreenRectOf(text);
            return rect && rect->Overlaps(empty.rect) && rect->y <= middle.y && middle.y <= rect->YMax();
        });
        if (titledOver || IsCovered(empty.title, middle)) continue;
        const std::string path = empty.title->Path();
        const auto before = m_Untitled.find(path);
        const double since = before != m_Untitled.end() ? before->second : now;
        untitled[path] = since;
        if (now - since > kLongestUntitled)
            wrong.push_back(fmt::format("{} has had no title for {:.0f} s", empty.window->Path(), now - since));
    }
    // A label may reach out of its frame for a moment, as both come in by tweens of their own.
    constexpr double kLongestOutOfFrame = 2;
    std::map<std::string, double> outOfFrame;
    for (const Ref<Node>& node : shownTexts) {
        const Ref<Node> frame = FrameLeftBy(node);
        if (!frame) continue;
        const std::string path = node->Path();
        const auto before = m_OutOfFrame.find(path);
        const double since = before != m_OutOfFrame.end() ? before->second : now;
        outOfFrame[path] = since;
        if (now - since > kLongestOutOfFrame)
            wrong.push_back(fmt::format("{} \"{}\" runs out of its frame {}", path, TextOf(node), frame->Path()));
    }
    m_OutOfFrame = std::move(outOfFrame);
    for (std::string& misdated : MisdatedTexts()) wrong.push_back(std::move(misdated));
    std::vector<Ref<Node>> readTexts = shownTexts;
    for (const Ref<Node>& toast : toastTexts)
        if (std::ranges::find(shownTexts, toast) == shownTexts.end()) readTexts.push_back(toast);
    for (const Ref<Node>& node : readTexts) {
        // A tester's debug block of a report lists the report's raw fields, as they are.
        if (node->FindInParents<ui::TextInput>() || node->FindInParents<BlockDebugPages>()) continue;
        const std::string text = TextOf(node);
        // The patterns are slow, and most texts hold none of what they look for.
        const bool suspect = text.find_first_of("{%") != text.npos || engine::Contains(text, "NULL") ||
                             engine::Contains(text, "(null)") || text.find_first_not_of("0123456789 ") == text.npos;
        if (suspect && HoldsPlaceholderNotTyped(text, m_Typed))
            wrong.push_back(fmt::format("{} reads \"{}\"", node->Path(), text));
        if (const Maybe<std::string> code = RawCodeIn(node, text)) wrong.push_back(*code);
        // A toast tells the time left when it was made, and the next one, in the same place, may tell of another thing.
        if (node->FindInParents<MessageBoard>()) continue;
        const Maybe<int> seconds = text.find(':') != text.npos ? CountdownSeconds(text) : Maybe<int>();
        if (!seconds) continue;
        const std::string path = node->Path();
        Countdown countdown{*seconds, now, false, ReadsAsCountdown(text), now, WordsOf(text), {}};
        if (const auto before = m_Countdowns.find(path); before != m_Countdowns.end()) {
            countdown = before->second;
            countdown.last = now;
            if (*seconds != countdown.seconds) {
                countdown = {*seconds, now, *seconds < countdown.seconds, countdown.worded, now, countdown.words, {}};
            } else if ((countdown.ticked || countdown.worded) && *seconds > 0 &&
                       now - countdown.since > kLongestStill) {
                wrong.push_back(fmt::format("{} has stood at \"{}\" for {:.0f} s", path, text, now - countdown.since));
            }
        } else if (const auto gone = m_GoneCountdowns.find(path);
                   gone != m_GoneCountdowns.end() && !node->FindInParents<DoubleCheckWindow>()) {
            // Shown again, it goes on from where the clock has brought it, unless it has run out meanwhile. A
            // confirmation asks of what was tapped as it opened, which the player may have started again since.
            // Another countdown may show at the same place (a store's weekly reset where another's daily one stood),
            // and a thing used or bought since may have begun it again, as a boost used over the running one.
            const double due = gone->second.seconds - (now - gone->second.last);
            const bool same = countdown.words == gone->second.words && !SpentSince(gone->second.held, Holdings());
            if (countdown.worded && same && due > kLongestStill && *seconds > due + kLongestStill)
                wrong.push_back(
                    fmt::format("{} began again at \"{}\", {:.0f} s after it read {} s, where {:.0f} s were left", path,
                                text, now - gone->second.last, gone->second.seconds, due));
            m_GoneCountdowns.erase(gone);
        }
        seen[path] = countdown;
    }
    // A countdown that leaves the screen, with its window, is remembered for when it shows again.
    for (auto& [path, countdown] : m_Countdowns) {
        if (!countdown.worded || seen.contains(path)) continue;
        // The holdings of the last look, at which it still showed: ExpectToldDone takes this look's after.
        countdown.held = m_Held;
        m_GoneCountdowns[path] = countdown;
    }
    m_Countdowns = std::move(seen);
    m_Untitled = std::move(untitled);
    if (!wrong.empty()) Fail("the screen says what is not so: " + engine::Join(wrong, "; "));
    ReadLedger();
    ExpectSpendsShown(std::move(shownAmounts));
    ExpectBadgesTrue();
    ExpectToldDone(countingTexts);
    ExpectArrivalsTold(allTexts, boardGems);
    ExpectSpoilsPromised();
    ExpectSaidDone(allTexts);
    ExpectAnnouncedTrue();
    ExpectPagesTrue();
    ExpectEventDates();
    ExpectReadable();
    ExpectStackDrawnInOrder();
    ExpectMapTappedWhereDrawn();
}
