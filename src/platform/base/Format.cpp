/*
 * Fills patterns such as "{0,8:N1}" with values and parses text back to numbers. ComposeList
 * copies the plain text and hands each item to FillItem, which picks the argument, has it turned
 * to text and pads it. Numbers, apart from the plain, D and X forms of integers, become a Decimal,
 * a string of decimal digits, which is then rounded and laid out by a letter format or by a
 * Picture. Malformed patterns throw ParseError, whereas the TryParse functions return nothing for
 * text they cannot read whole.
 */
#include "platform/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/base/Strings.h"

namespace engine {
namespace {

// Limits the padding that a pattern can ask for, to either side.
constexpr int kMaxWidth = 10000;

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// A number as 0.digits times ten to the `point`, so that rounding is done on what the reader sees.
struct Decimal {
    // Once normalized, the digits have no trailing zeros: 1250 is "125" with point 4, and 0.05 is
    // "5" with point -1. Zero is the empty string with point 0 and no sign.
    std::string digits;
    int point = 0;
    bool negative = false;

    static Decimal Of(FormatArg::Integer number) {
        Decimal result{std::to_string(number.negative ? 0 - number.bits : number.bits), 0, number.negative};
        result.point = static_cast<int>(result.digits.size());
        result.Normalize();
        return result;
    }

    /// With no count of digits, the shortest form that reads back the same.
    template <class Real, class... Precision>
    static Decimal Of(Real value, Precision... digitsAfterFirst) {
        char text[160];
        char* end =
            std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific, digitsAfterFirst...)
                .ptr;
        // 1234.5 arrives as "1.2345e+03". One digit stands before its point, so the exponent 3
        // becomes point 4 and the digits are "12345".
        char* exponent = std::find(text, end, 'e');
        Decimal result{{text, exponent}, Parse<int>({exponent + 1, end}) + 1, value < 0};
        std::erase(result.digits, '.');
        result.Normalize();
        return result;
    }

    bool IsZero() const { return digits.empty(); }
    // Places outside the stored digits read as zero, which restores those left out: the whole part
    // of "125" with point 4 is "1250", and two decimals of "5" with point -1 are "05".
    char Digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    std::string Sign() const { return negative ? "-" : ""; }
    /// Empty below one.
    std::string Whole() const { return Digits(0, point); }
    std::string Fraction(int count) const { return Digits(point, point + count); }

    std::string Digits(int from, int to) const {
        std::string text;
        for (int i = from; i < to; ++i) text += Digit(i);
        return text;
    }

    void Scale(int powerOfTen) {
        if (!IsZero()) point += powerOfTen;
    }

    // Rounds halves away from zero. `keep` is how many stored digits survive; it may be negative
    // for a number far below the last decimal, which then becomes zero.
    void RoundToDecimals(int decimals) {
        const int keep = point + decimals;
        if (keep >= std::ssize(digits)) return;
        const bool up = Digit(keep) >= '5';
        digits.resize(std::max(keep, 0));
        if (up) {
            // Nines at the end carry over. 0.996 to two decimals keeps "99", which empties; "0"
            // with the point moved up then becomes "1", so the result is 1.00.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Normalize();
    }

    void Normalize() {
        digits.erase(digits.find_last_not_of('0') + 1);
        // This also drops the sign, so -0.001 to two decimals reads "0.00" and not "-0.00".
        if (digits.empty()) *this = {};
    }
};

std::string Grouped(std::string whole) {
    // Works from the right, so that earlier insertions do not shift later places: 1234567 becomes
    // "1234,567" and then "1,234,567".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
    return whole;
}

std::string Fixed(Decimal number, int decimals, bool grouped) {
    number.RoundToDecimals(decimals);
    // A number below one has no whole digits, and the padding supplies its "0".
    const std::string whole = PadLeft(number.Whole(), 1, '0');
    return number.Sign() + (grouped ? Grouped(whole) : whole) + (decimals > 0 ? "." + number.Fraction(decimals) : "");
}

std::string General(Decimal number, int precision) {
    // Leaves at most `precision` significant digits. The exponent is taken afterwards, because
    // rounding can raise it.
    number.RoundToDecimals(precision - number.point);
    const int count = static_cast<int>(number.digits.size());
    const int exponent = number.point - 1;
    if (exponent > -5 && exponent < precision) return Fixed(number, std::max(0, count - number.point), false);
    // Puts one digit before the point for the exponent form: 1234567 with precision 3 is "123"
    // here and ends as "1.23E+06".
    number.point = 1;
    return Fixed(number, count - 1, false) + (exponent < 0 ? "E-" : "E+") +
           PadLeft(std::to_string(std::abs(exponent)), 2, '0');
}

/// One section of a pattern such as "#,##0.00 'km'".
class Picture {
public:
    explicit Picture(std::string_view pattern) {
        for (size_t at = 0; at < pattern.size(); ++at) {
            const char letter = pattern[at];
            if (letter == '\\' && at + 1 < pattern.size()) {
                m_Tokens.push_back({kLiteral, pattern[++at]});
            } else if (letter == '\'' || letter == '"') {
                while (++at < pattern.size() && pattern[at] != letter) m_Tokens.push_back({kLiteral, pattern[at]});
            } else {
                Read(letter);
            }
        }
        // A pattern without a point still needs its trailing commas applied: "0," shows 12345 as
        // "12".
        EndWhole();
    }

    Decimal Rounded(Decimal number) const {
        // Scaling comes first, as it decides which digits are visible: 0.125 in "0%" becomes 12.5
        // and then "13%".
        number.Scale(m_Scale);
        number.RoundToDecimals(m_Decimals);
        return number;
    }

    /// Of a rounded number, without its sign.
    std::string Fill(const Decimal& number) const {
        const std::string whole = PadLeft(number.Whole(), m_LeastWhole, '0');
        std::string fraction = number.Fraction(m_Decimals);
        // Zeros at the end go, down to the places the pattern insists on: 1.5 in "0.0##" has "500"
        // here and keeps "5".
        fraction.resize(std::max<size_t>(m_LeastDecimals, fraction.find_last_not_of('0') + 1));

        std::string text;
        int wholeLeft = static_cast<int>(whole.size());
        int placesLeft = m_WholePlaces;
        size_t fractionAt = 0;
        for (const auto [kind, letter] : m_Tokens) {
            // With "#,##0" and 1234567 the first place leaves 3 for the others and so writes
            // "1,234,"; the rest write one digit each. For the number 5 the first three places
            // write nothing.
            if (kind == kWholeDigit) --placesLeft;
            // The first place takes all the digits that have none of their own.
            for (; (kind == kWholeDigit || kind == kPoint) && wholeLeft > placesLeft; --wholeLeft) {
                text += whole[whole.size() - wholeLeft];
                if (m_Grouped && wholeLeft > 1 && wholeLeft % 3 == 1) text += ',';
            }
            if (kind == kLiteral || (kind == kPoint && !fraction.empty())) text += letter;
            if (kind == kFractionDigit && fractionAt < fraction.size()) text += fraction[fractionAt++];
        }
        return text;
    }

private:
    enum Kind { kLiteral, kWholeDigit, kPoint, kFractionDigit };
    struct Token {
        Kind kind;
        char letter;
    };

    void Read(char letter) {
        if (letter == '0' || letter == '#') return ReadDigit(letter);
        if (letter == ',') {
            // A comma before the first whole place or after the point has no effect. What the
            // others mean is settled by what follows them.
            m_Commas += !m_PastPoint && m_WholePlaces > 0;
        } else if (letter == '.') {
            if (!m_PastPoint) m_Tokens.push_back({kPoint, letter});
            EndWhole();
        } else {
            if (letter == '%') m_Scale += 2;
            m_Tokens.push_back({kLiteral, letter});
        }
    }

    void ReadDigit(char letter) {
        m_Tokens.push_back({m_PastPoint ? kFractionDigit : kWholeDigit, letter});
        if (m_PastPoint) {
            ++m_Decimals;
            if (letter == '0') m_LeastDecimals = m_Decimals;
            return;
        }
        ++m_WholePlaces;
        // From the first '0' on, each further whole place counts, so "0##" shows at least three
        // digits.
        m_LeastWhole += letter == '0' || m_LeastWhole > 0;
        // A digit after the comma makes it a grouping mark. Clearing the count keeps EndWhole from
        // scaling by it as well.
        m_Grouped |= std::exchange(m_Commas, 0) > 0;
    }

    /// Commas that no digit follows each divide by a thousand.
    void EndWhole() {
        // Runs at the point and again at the end of the pattern. The count is cleared so that the
        // second run does not scale twice.
        m_Scale -= 3 * std::exchange(m_Commas, 0);
        m_PastPoint = true;
    }

    std::vector<Token> m_Tokens;
    int m_WholePlaces = 0;
    int m_LeastWhole = 0;
    int m_Decimals = 0;
    int m_LeastDecimals = 0;
    int m_Scale = 0;
    int m_Commas = 0;
    bool m_Grouped = false;
    bool m_PastPoint = false;
};

/// The sections are for positive numbers, negative numbers and zero.
std::string Patterned(const Decimal& number, std::string_view pattern) {
    std::vector<std::string> sections = Split(pattern, ';');
    // Sections that were not given become empty, which the choices below take as absent.
    sections.resize(3);
    // A negative section writes its own sign: -5 in "0;(0)" gives "(5)".
    const bool ownSign = number.negative && !sections[1].empty();
    const Picture picture(sections[ownSign ? 1 : 0]);
    const Decimal rounded = picture.Rounded(number);
    // Decided after rounding, so -0.2 in "0;(0);none" gives "none". Without a third section, zero
    // takes the first.
    if (rounded.IsZero()) return Picture(sections[sections[2].empty() ? 0 : 2]).Fill(rounded);
    return (ownSign ? "" : rounded.Sign()) + picture.Fill(rounded);
}

/// A letter and up to two digits, such as "N0". Anything else is a pattern and has no letter.
struct Specifier {
    // Holds a view of the caller's text and must not outlive it. A letter alone, as in "N", leaves
    // the precision unset, so each format can choose its own default.
    explicit Specifier(std::string_view specifier) : text(specifier.empty() ? "G" : specifier) {
        const char first = ToUpper(text.substr(0, 1))[0];
        if (first < 'A' || first > 'Z' || text.size() > 3 || !std::ranges::all_of(text.substr(1), IsDigit)) return;
        letter = first;
        precision = TryParse<int>(text.substr(1));
    }

    std::string_view text;
    char letter = 0;
    std::optional<int> precision;
};

std::string NumberText(Decimal number, const Specifier& specifier, int naturalDigits) {
    const int decimals = specifier.precision.value_or(2);
    switch (specifier.letter) {
        case 0: return Patterned(number, specifier.text);
        case 'F': return Fixed(number, decimals, false);
        case 'N': return Fixed(number, decimals, true);
        case 'P': number.Scale(2); return Fixed(number, decimals, true) + " %";
        // An unset precision compares as less than 0, so "G" and "G0" both take the natural
        // digits.
        case 'G': return General(number, specifier.precision > 0 ? *specifier.precision : naturalDigits);
        default: throw ParseError("\"" + std::string(specifier.text) + "\" is no format for this kind of number");
    }
}

std::string ValueText(FormatArg::Integer number, std::string_view format) {
    const Specifier specifier(format);
    const int width = specifier.precision.value_or(0);
    if (format.empty() || specifier.letter == 'D') {
        const std::string digits = std::to_string(number.negative ? 0 - number.bits : number.bits);
        // The zeros go in before the sign is added: -5 in "D3" is "-005".
        return (number.negative ? "-" : "") + PadLeft(digits, width, '0');
    }
    // No 64-bit integer has more than 20 digits, so the general form does not round one.
    if (specifier.letter != 'X') return NumberText(Decimal::Of(number), specifier, 20);
    char text[16];
    // Keeps just the bytes of the argument's own type, so -1 in one byte is "ff" and not sixteen
    // of them. `bytes` must be 1 to 8, since a shift by 64 is undefined.
    const uint64_t mask = ~uint64_t{} >> (64 - 8 * number.bytes);
    const std::string hex =
        PadLeft({text, std::to_chars(text, std::end(text), number.bits & mask, 16).ptr}, width, '0');
    return format[0] == 'X' ? ToUpper(hex) : hex;
}

std::string ValueText(FormatArg::Real number, std::string_view format) {
    // These two have no digits or exponent for Decimal to read, so they must be dealt with first.
    if (std::isnan(number.value)) return "NaN";
    if (std::isinf(number.value)) return number.value < 0 ? "-Infinity" : "Infinity";
    const Specifier specifier(format);
    if (specifier.letter == 'R') {
        // A float is narrowed again before the shortest form is sought; otherwise 0.1f would show
        // the digits of its wider value, 0.10000000149011612. 17 digits are enough for any double,
        // so General rounds nothing off.
        const bool single = number.significantDigits < 15;
        return General(single ? Decimal::Of(static_cast<float>(number.value)) : Decimal::Of(number.value), 17);
    }
    // Rounding to the significant digits first hides binary noise: at 15 digits
    // 0.30000000000000004 is 0.3. A larger precision after G asks for more.
    const int digits =
        std::max(number.significantDigits, specifier.letter == 'G' ? specifier.precision.value_or(0) : 0);
    return NumberText(Decimal::Of(number.value, digits - 1), specifier, digits);
}

std::string ValueText(const std::string& text, std::string_view) {
    return text;
}
std::string ValueText(DateTime date, std::string_view format) {
    return date.ToString(format);
}
std::string ValueText(TimeSpan span, std::string_view format) {
    return span.ToString(format);
}

[[noreturn]] void RefusePattern(std::string_view pattern, std::string_view problem) {
    throw ParseError(std::string(problem) + " in the format \"" + std::string(pattern) + "\"");
}

/// `item` is what stands between the braces.
std::string FillItem(std::string_view pattern, std::string_view item, std::span<const FormatArg> args) {
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    // The comma is sought before the colon alone, so that "0:#,##0" keeps the one in its format.
    const size_t comma = head.find(',');
    const std::optional<size_t> index = TryParse<size_t>(head.substr(0, comma));
    // No comma means width 0, while a width that cannot be read is empty and gets refused.
    const std::optional<int> width = comma == head.npos ? 0 : TryParse<int>(head.substr(comma + 1));
    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) RefusePattern(pattern, "malformed item");
    if (*index >= args.size()) RefusePattern(pattern, "no argument " + std::to_string(*index));
    const std::string text = args[*index].ToText(colon == item.npos ? "" : item.substr(colon + 1));
    // A negative width puts the text at the left: -8 pads it with spaces on the right up to 8.
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

template <class T, class... Base>
std::optional<T> ReadWhole(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The whole text must be used up, so "12px" gives nothing, as does a number too large for T.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan", which are not wanted as values here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace

std::string FormatArg::ToText(std::string_view specifier) const {
    return std::visit([&](const auto& value) { return ValueText(value, specifier); }, m_Value);
}

std::string ComposeList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            // A doubled brace stands for one: "{{" writes "{".
            text += pattern[++at];
        } else {
            const size_t close = pattern.find('}', at);
            // A lone '}' finds itself, so `close` equals `at`. An opening brace ends at the next
            // '}', so a format cannot contain one.
            if (close == at || close == pattern.npos) RefusePattern(pattern, "unmatched brace");
            text += FillItem(pattern, pattern.substr(at + 1, close - at - 1), args);
            at = close;
        }
    }
    return text;
}

template <class T>
    requires std::is_arithmetic_v<T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    if constexpr (std::is_same_v<T, bool>) {
        if (EqualsIgnoreCase(text, "true")) return true;
        if (EqualsIgnoreCase(text, "false")) return false;
        return std::nullopt;
    } else {
        // from_chars takes no plus sign, so one is removed. "+-5" keeps its plus and is therefore
        // refused.
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        return ReadWhole<T>(text);
    }
}

// The template's body is in this source file, so another type used elsewhere needs its own line
// here or will not link. Where int64_t is long, long long is a separate type, hence both.
template std::optional<bool> TryParse(std::string_view);
template std::optional<int8_t> TryParse(std::string_view);
template std::optional<uint8_t> TryParse(std::string_view);
template std::optional<int16_t> TryParse(std::string_view);
template std::optional<uint16_t> TryParse(std::string_view);
template std::optional<int32_t> TryParse(std::string_view);
template std::optional<uint32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<uint64_t> TryParse(std::string_view);
template std::optional<long long> TryParse(std::string_view);
template std::optional<unsigned long long> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

std::optional<uint64_t> TryParseHex(std::string_view text) {
    // A prefix such as "0x" is not accepted: reading stops at the 'x' and the result is nothing.
    return ReadWhole<uint64_t>(Trim(text), 16);
}

}  // namespace engine
