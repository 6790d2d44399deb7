#include "client/ui/foundation/text/Format.h"

#include <algorithm>
#include <regex>

#include "client/content/tables/LoadLocalData.h"
#include "client/core_bridge/SysPlugin.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/base/Names.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

using engine::ToText;

namespace {

constexpr std::string_view kNothing = "--";
constexpr char32_t kIdeographicSpace = 0x3000;
constexpr std::string_view kKorean = "KR";

/// Counting from 1; empty outside the list.
std::string Nth(std::span<const std::string_view> names, int number) {
    return number >= 1 && number <= engine::Count(names) ? std::string(names[number - 1]) : "";
}

/// The marks that a language sets between digit groups and before the decimals. The numbers are made with English's
/// and then given the language's own, so that a German reads 3.600 and 29,0K.
struct NumberMarks {
    std::string_view group = ",";
    std::string_view decimal = ".";
};

NumberMarks MarksOf(std::string_view language) {
    static constexpr std::string_view kDotGroups[] = {"DE", "ESP", "ITA", "IDN", "PRT", "TUR", "VN"};
    static constexpr std::string_view kSpaceGroups[] = {"FR", "RUS"};
    if (std::ranges::find(kDotGroups, language) != std::end(kDotGroups)) return {".", ","};
    if (std::ranges::find(kSpaceGroups, language) != std::end(kSpaceGroups)) return {"\u00A0", ","};
    return {};
}

std::string WithMarks(std::string_view number, const NumberMarks& marks) {
    std::string out;
    out.reserve(number.size() + 4);
    for (const char c : number) {
        if (c == ',') {
            out += marks.group;
        } else if (c == '.') {
            out += marks.decimal;
        } else {
            out += c;
        }
    }
    return out;
}

bool IsPlain(const NumberMarks& marks) {
    return marks.group == "," && marks.decimal == ".";
}

std::string InLanguage(std::string number) {
    const NumberMarks marks = MarksOf(SysPlugin::Sys_GetLanguage());
    return IsPlain(marks) ? number : WithMarks(number, marks);
}

/// Digits and the marks and signs around them, as a number written by a specifier reads.
bool IsWrittenNumber(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return std::ranges::any_of(text, digit) && std::ranges::all_of(text, [&](char c) {
               return digit(c) || std::string_view(",.-+% ").find(c) != std::string_view::npos;
           });
}

/// The pattern with the numbers that it writes by a specifier ("{1:N0}", "{0:0.00}") already written, in the player's
/// language's marks, ready to be filled with the rest.
std::string NumbersInLanguage(std::string_view pattern, std::span<const engine::FormatArg> args) {
    if (pattern.find(':') == std::string_view::npos) return std::string(pattern);
    const NumberMarks marks = MarksOf(SysPlugin::Sys_GetLanguage());
    if (IsPlain(marks)) return std::string(pattern);
    std::string out;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if ((letter == '{' || letter == '}') && at + 1 < pattern.size() && pattern[at + 1] == letter) {
            out += pattern.substr(at++, 2);
            continue;
        }
        const size_t close = letter == '{' ? pattern.find('}', at) : std::string_view::npos;
        const std::string_view item = close == std::string_view::npos ? "" : pattern.substr(at, close - at + 1);
        if (item.find(':') == std::string_view::npos) {
            out += letter;
            continue;
        }
        const std::string written = engine::ComposeList(item, args);
        out += IsWrittenNumber(written) ? WithMarks(written, marks) : std::string(item);
        at = close;
    }
    return out;
}

/// A number already written, with the percent sign where the player's language puts it.
std::string AsPercent(const std::string& number) {
    constexpr TextId kPercent{100000063};
    return SysPlugin::instance ? Format::Text(kPercent, number) : number + "%";
}

}  // namespace

const std::string& Format::GetTextData(TextId id) {
    if (SysPlugin::instance) return SysPlugin::Sys_GetTextData(id);
    static const std::string noHub = "SysPlugin is NULL";
    return noHub;
}

std::string Format::GetLocalTextData(TextId id) {
    const Ref<SysPlugin> hub = SysPlugin::instance;
    return hub && hub->LoadLocalXML && hub->LoadLocalXML->IsLoad() ? hub->LoadLocalXML->GetLocalTextData(id) : "NULL";
}

std::string Format::FillList(std::string_view pattern, std::span<const engine::FormatArg> args) {
    try {
        // A number that a table's text writes by a specifier is grouped as the player's language groups it, and a
        // Korean particle takes the form that the word filled in before it asks for.
        std::string filled = engine::ComposeList(NumbersInLanguage(pattern, args), args);
        std::string chosen = engine::ChooseKoreanParticles(filled);
        // Only a Korean text's pairs are chosen, and the language is asked for only where there is a pair to choose.
        if (chosen == filled || SysPlugin::Sys_GetLanguage() != kKorean) return filled;
        return chosen;
    } catch (const engine::ParseError& error) {
        engine::Log::Error("The text \"{}\" cannot be filled: {}", pattern, error.what());
        return std::string(pattern);
    }
}

bool Format::IsLegalName(std::string_view name) {
    // No sign, no space, and no character that takes no room, steers the text or is drawn by no font: only the
    // letters and digits of the languages that the game speaks.
    return engine::utf8::IsValid(name) &&
           std::ranges::all_of(engine::utf8::Decode(name), engine::names::IsLetterOrDigit);
}

std::string Format::FormatStringToHalf(std::string_view formatString) {
    constexpr char32_t kFullWidthShift = 0xFEE0;
    std::u32string text = engine::utf8::Decode(formatString);
    for (char32_t& c : text) {
        if (c == kIdeographicSpace) c = ' ';
        if (c >= '!' + kFullWidthShift && c <= '~' + kFullWidthShift) c -= kFullWidthShift;
    }
    return engine::utf8::Encode(text);
}

std::string Format::GetByteTextToString(std::string_view byteText) {
    std::string bytes;
    for (size_t at = 0; at < byteText.size(); at += 2) {
        const std::string_view pair = byteText.substr(at, 2);
        const std::optional<uint64_t> byte = engine::TryParseHex(pair);
        if (!byte || pair.size() != 2) throw engine::ParseError(fmt::format("\"{}\" is not a hexadecimal pair", pair));
        if (*byte != 0) bytes += static_cast<char>(*byte);
    }
    return engine::utf8::Encode(engine::utf8::Decode(bytes));
}

std::string Format::GetMonthString(int month) {
    static constexpr std::string_view kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // The names are texts from January's on, in the same order; the English stands in while there is no hub.
    constexpr int kJanuary = 100000041;
    const std::string english = Nth(kMonths, month);
    return english.empty() || !SysPlugin::instance ? english : GetTextData(TextId{kJanuary + month - 1});
}

std::string Format::Percent(double percent, int decimals) {
    return decimals == kDecimalsAsNeeded ? AsPercent(InLanguage(ToText(static_cast<float>(percent))))
                                         : Percent(percent, "F" + std::to_string(std::clamp(decimals, 0, 6)));
}

std::string Format::Percent(double percent, std::string_view pattern) {
    return AsPercent(InLanguage(ToText(percent, pattern)));
}

bool Format::WritesPercent(std::string_view pattern) {
    constexpr std::string_view kBesideSign[] = {"}%", "} %", "}\u00A0%", "%{"};
    return std::ranges::any_of(kBesideSign, [&](std::string_view sign) { return pattern.find(sign) != pattern.npos; });
}

std::string Format::Captioned(std::string_view caption, std::string_view value) {
    constexpr TextId kCaptioned{100000062};
    return SysPlugin::instance ? Text(kCaptioned, caption, value) : fmt::format("{}: {}", caption, value);
}

std::string Format::StorePrice(std::string_view storeText) {
    constexpr TextId kPrice{100000064};
    static const std::regex kEnglishPrice(
        R"(([^0-9.,\s]*)\s?([0-9]{1,3}(?:,[0-9]{3})+(?:\.[0-9]+)?|[0-9]+(?:\.[0-9]+)?)\s?([^0-9.,\s]*))");
    const std::string text(storeText);
    std::smatch parts;
    if (!std::regex_match(text, parts, kEnglishPrice) || (parts[1].length() > 0) == (parts[3].length() > 0))
        return text;
    const std::string sign = parts[1].str() + parts[3].str();
    const std::string amount = InLanguage(parts[2].str());
    return SysPlugin::instance ? Text(kPrice, amount, sign) : sign + amount;
}

std::string Format::ValueFormat(int value) {
    return value > 999 ? InLanguage(ToText(value, "#,0")) : std::to_string(value);
}

std::string Format::ValueFormat(float value, int zeroNum) {
    if (zeroNum == 0) return ValueFormat(engine::ToInt(value));
    if (zeroNum != 1 && zeroNum != 2) return "";
    return InLanguage(ToText(value, (value > 0 ? "N" : "F") + std::to_string(zeroNum)));
}

std::string Format::UIntValueFormat(uint32_t value) {
    return InLanguage(ToText(value, "#,#"));
}

std::string Format::LongValueFormat(int64_t value) {
    return InLanguage(ToText(value, "#,0"));
}

float Format::floatFormat(float value, int zeroNum) {
    if (zeroNum < 1) return 0;
    const double unit = std::pow(10.0, zeroNum);
    return static_cast<float>(std::round(value * unit) / unit);
}

std::string Format::ValueToSIPrefix(int64_t value) {
    static constexpr std::pair<int64_t, const char*> kUnits[] = {{1'000'000'000, "G"}, {1'000'000, "M"}, {1000, "K"}};
    for (const auto& [divisor, suffix] : kUnits) {
        if (value < divisor) continue;
        const float tenths = std::floor(static_cast<float>(value) / static_cast<float>(divisor) * 10);
        return InLanguage(ToText(tenths / 10, "#0.0")) + suffix;
    }
    return std::to_string(value);
}

std::string Format::ValueToApostrophe(int64_t value) {
    std::string text = std::to_string(value);
    const size_t end = text.size();
    const size_t digits = end - (value < 0);
    if (digits > 3) text.insert(end - 3, ",");
    if (digits > 6) text.insert(end - 6, ",");
    return InLanguage(std::move(text));
}

std::string Format::ValueToRomanLetters(int value) {
    static constexpr std::string_view kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    return Nth(kNumerals, value);
}

std::string Format::GetRomanNumber(int _num) {
    return _num <= 5 ? ValueToRomanLetters(_num) : "";
}

std::string Format::ValueToString(int value, bool zeroShow) {
    return value >= 1 ? ValueFormat(value) : std::string(zeroShow ? "0" : kNothing);
}

std::string Format::ValueToString(float value) {
    return value > 0 ? ToText(value, ".00") : std::string(kNothing);
}

int64_t Format::FormatStringToValue(std::string_view formatString) {
    int64_t value = 0;
    for (const std::string& piece : engine::Split(formatString, ','))
        value = value * 1000 + engine::Parse<int64_t>(piece);
    return value;
}
