#include "platform/base/Strings.h"

#include <algorithm>

#include "platform/base/Utf8.h"

namespace engine {
namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}
char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

template <class FindSeparator>
std::vector<std::string> SplitWhere(std::string_view text, size_t separatorSize, EmptyParts empty, FindSeparator find) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(find(start), text.size());
        if (end > start || empty == EmptyParts::Keep) parts.emplace_back(text.substr(start, end - start));
        start = end + separatorSize;
    }
    return parts;
}

std::string Padding(std::string_view text, int width, char fill) {
    return std::string(width > 0 ? std::max(0, width - utf8::Length(text)) : 0, fill);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return SplitAny(text, {&separator, 1}, empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    if (separator.empty()) return SplitAny(text, separator, empty);
    return SplitWhere(text, separator.size(), empty, [&](size_t from) { return text.find(separator, from); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty) {
    return SplitWhere(text, 1, empty, [&](size_t from) { return text.find_first_of(separators, from); });
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (&part != &parts.front()) text += separator;
        text += part;
    }
    return text;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = Lower(letter);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = Upper(letter);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char fill) {
    return Padding(text, width, fill).append(text);
}
std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

}  // namespace engine
