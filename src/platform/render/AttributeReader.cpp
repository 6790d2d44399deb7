/*
 * Turns the text of XML attributes into numbers, flags and vectors, and throws ParseError where it
 * does not fit. The typed getters all reach the value through Text, which marks the attribute as
 * read. RejectUnread belongs after the last getter, since it throws for the first attribute still
 * unmarked.
 */
#include "platform/render/AttributeReader.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {

std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> tokens;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // For the last token this is npos: substr then cuts the length to what is left, and the
        // next search finds nothing and ends the loop.
        const size_t end = text.find_first_of(separators, start);
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return tokens;
}

std::optional<float> TryNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that it cannot use, so "1.5x" parses but fails the
    // test of the end. It also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

float RequireNumber(std::string_view text) {
    if (const auto number = TryNumber(text)) return *number;
    throw ParseError(fmt::format("\"{}\" is not a number", text));
}

std::vector<float> RequireNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view token : Tokens(text)) numbers.push_back(RequireNumber(token));
    return numbers;
}

std::vector<std::pair<std::string, std::string>> SplitAssignments(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> assignments;
    for (const std::string_view token : Tokens(text)) {
        // Only the first sign splits: "a=b=c" gives "a" and "b=c", and "a=" gives an empty value.
        // Since Tokens also cuts at commas and white space, no value can hold them.
        const size_t equals = token.find('=');
        if (equals == token.npos) throw ParseError(fmt::format("\"{}\" should read name=value", token));
        assignments.emplace_back(token.substr(0, equals), token.substr(equals + 1));
    }
    return assignments;
}

// Holds a reference, so the element must outlive the reader. The marks in m_Read go by the
// position of the attribute.
AttributeReader::AttributeReader(const XmlElement& element) : m_Element(element), m_Read(element.attributes.size()) {}

std::string_view AttributeReader::Text(std::string_view name, std::string_view fallback) {
    for (size_t i = 0; i < m_Read.size(); ++i) {
        if (m_Element.attributes[i].first != name) continue;
        m_Read[i] = true;
        return m_Element.attributes[i].second;
    }
    return fallback;
}

float AttributeReader::Number(std::string_view name, float fallback) {
    // Asks Has first, so that an attribute that is present but empty throws instead of passing for
    // the fallback.
    return Has(name) ? Numbers(name, 1)[0] : fallback;
}

int AttributeReader::Count(std::string_view name, int fallback, int min, int max) {
    // Rounds before the range is checked, so "2.6" counts as 3. The fallback has to lie in the
    // range as well.
    const int count = math::RoundToInt(Number(name, static_cast<float>(fallback)));
    if (count < min || count > max) throw ParseError(fmt::format("{} must be from {} to {}", name, min, max));
    return count;
}

bool AttributeReader::Flag(std::string_view name, bool fallback) {
    // The fallback becomes text, so that a missing attribute takes the same path as a written one.
    // Other spellings, such as "True" or "1", throw.
    const std::string_view text = Text(name, fallback ? "true" : "false");
    if (text != "true" && text != "false") throw ParseError(fmt::format("{} must be true or false", name));
    return text == "true";
}

Vec2 AttributeReader::Pair(std::string_view name, Vec2 fallback) {
    if (!Has(name)) return fallback;
    const std::vector<float> numbers = Numbers(name, 2);
    return {numbers[0], numbers[1]};
}

Vec3 AttributeReader::Triple(std::string_view name, Vec3 fallback) {
    if (!Has(name)) return fallback;
    const std::vector<float> numbers = Numbers(name, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<float> AttributeReader::Numbers(std::string_view name, size_t count) {
    std::vector<float> numbers = RequireNumbers(Text(name));
    // "2" read as a triple becomes 2, 2, 2. Two numbers for a triple, or none, fail the next test.
    if (numbers.size() == 1) numbers = std::vector<float>(count, numbers[0]);
    if (numbers.size() != count) throw ParseError(fmt::format("{} needs {} number(s)", name, count));
    return numbers;
}

void AttributeReader::RejectUnread() const {
    for (size_t i = 0; i < m_Read.size(); ++i) {
        if (m_Read[i]) continue;
        throw ParseError(fmt::format("<{}> has no attribute {}", m_Element.name, m_Element.attributes[i].first));
    }
}

}  // namespace engine
