#pragma once

// Numbers and dates to text and back, the same in every locale.

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/DateTime.h"
#include "platform/base/ParseError.h"

namespace engine {

/// One argument of a composite format: a number, bool, enumeration (shown as its number), text, date, time span, or
/// anything with a ToString().
class FormatArg {
public:
    FormatArg(bool value) : m_Value(std::string(value ? "True" : "False")) {}
    FormatArg(char value) : m_Value(std::string(1, value)) {}
    FormatArg(const char* value) : m_Value(std::string(value ? value : "")) {}
    FormatArg(std::string_view value) : m_Value(std::string(value)) {}
    FormatArg(std::string value) : m_Value(std::move(value)) {}
    FormatArg(float value) : m_Value(Real{value, 7}) {}
    FormatArg(double value) : m_Value(Real{value, 15}) {}
    FormatArg(DateTime value) : m_Value(value) {}
    FormatArg(TimeSpan value) : m_Value(value) {}
    template <std::integral T>
    FormatArg(T value) : m_Value(Integer{static_cast<uint64_t>(value), value < T{}, sizeof(T)}) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T value) : FormatArg(+static_cast<std::underlying_type_t<T>>(value)) {}
    template <class T>
        requires requires(const T& value) { std::string(value.ToString()); }
    FormatArg(const T& value) : m_Value(std::string(value.ToString())) {}

    /// Numbers take D, F, N, P, X, G, R and patterns of 0 # . , % and ';' sections; halves round away from zero.
    /// Dates and spans take the patterns of their ToString. A text ignores the specifier.
    std::string ToText(std::string_view specifier = {}) const;

    struct Integer {
        uint64_t bits;
        bool negative;
        size_t bytes;
    };
    struct Real {
        double value;
        int significantDigits;
    };

private:
    std::variant<std::string, Integer, Real, DateTime, TimeSpan> m_Value;
};

/// Compose, for a list of arguments made at run time.
std::string ComposeList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills each "{index[,width][:specifier]}" of the pattern; a negative width aligns left, and "{{" and "}}" are
/// braces. Throws ParseError for a malformed pattern or an index with no argument.
template <class... Args>
std::string Compose(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return ComposeList(pattern, list);
}

/// One value as text: ToText(1234.5f, "N0") is "1,235".
inline std::string ToText(const FormatArg& value, std::string_view specifier = {}) {
    return value.ToText(specifier);
}

/// The texts of all arguments, joined.
template <class... Args>
std::string Concat(const Args&... args) {
    std::string text;
    ((text += ToText(args)), ...);
    return text;
}

/// Reads a whole text as a decimal integer, a finite float or a bool ("true" or "false" in any case). White space
/// round it and a '+' are allowed. Gives nothing when it is anything else or does not fit.
template <class T>
    requires std::is_arithmetic_v<T>
std::optional<T> TryParse(std::string_view text);

/// TryParse that throws ParseError.
template <class T>
T Parse(std::string_view text) {
    if (const std::optional<T> value = TryParse<T>(text)) return *value;
    const char* expected = std::is_same_v<T, bool> ? "true or false" : "a number that fits";
    throw ParseError("\"" + std::string(text) + "\" is not " + expected);
}

/// Hexadecimal digits with no prefix.
std::optional<uint64_t> TryParseHex(std::string_view text);

}  // namespace engine
