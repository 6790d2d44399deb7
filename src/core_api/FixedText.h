#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

/// The text field of a core record: `Size` inline bytes of zero-terminated UTF-8 that read and assign like a string.
/// A longer text is cut at a whole character, and reading never passes the field's end, terminator or not.
template <std::size_t Size>
class FixedText {
public:
    constexpr FixedText() = default;
    constexpr FixedText(const char* text) : FixedText(std::string_view(text ? text : "")) {}
    constexpr FixedText(const std::string& text) : FixedText(std::string_view(text)) {}
    constexpr FixedText(std::string_view text) {
        std::size_t length = std::min(text.size(), Size - 1);
        while (length > 0 && length < text.size() && IsContinuation(text[length])) --length;
        std::copy_n(text.begin(), length, m_Bytes);
    }
    template <std::size_t OtherSize>
    constexpr FixedText(const FixedText<OtherSize>& text) : FixedText(text.view()) {}

    constexpr std::string_view view() const { return {m_Bytes, std::find(m_Bytes, m_Bytes + Size, '\0')}; }
    std::string str() const { return std::string(view()); }
    std::string ToString() const { return str(); }
    /// For the core, whose own texts are always terminated.
    constexpr const char* c_str() const { return m_Bytes; }
    constexpr bool empty() const { return m_Bytes[0] == '\0'; }

    constexpr operator std::string_view() const { return view(); }
    operator std::string() const { return str(); }

    template <std::convertible_to<std::string_view> Text>
    constexpr bool operator==(const Text& other) const {
        return view() == std::string_view(other);
    }
    friend std::string operator+(const FixedText& left, const std::string& right) { return left.str() + right; }
    friend std::string operator+(const FixedText& left, const char* right) { return left.str() + right; }
    friend std::string operator+(std::string left, const FixedText& right) { return left.append(right.view()); }
    friend std::string operator+(const char* left, const FixedText& right) { return left + right.str(); }

private:
    static constexpr bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

    char m_Bytes[Size] = {};
};

/// A text cell of a designer row.
using RowText = FixedText<100>;
