#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Xml.h"

namespace engine {

/// The non-empty pieces of `text` between any of the separators.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators = " \t\r\n,");
/// Nothing unless all of `text` is one finite number.
std::optional<float> TryNumber(std::string_view text);
/// These three throw ParseError.
float RequireNumber(std::string_view text);
std::vector<float> RequireNumbers(std::string_view text);
/// Reads "a=b c=d".
std::vector<std::pair<std::string, std::string>> SplitAssignments(std::string_view text);

/// Reads the attributes of one element of a model and notices those that nobody asked for. Throws ParseError without
/// a position, which the caller adds.
class AttributeReader {
public:
    explicit AttributeReader(const XmlElement& element);

    bool Has(std::string_view name) const { return m_Element.FindAttribute(name) != nullptr; }
    std::string_view Text(std::string_view name, std::string_view fallback = {});
    float Number(std::string_view name, float fallback);
    int Count(std::string_view name, int fallback, int min, int max);
    bool Flag(std::string_view name, bool fallback = false);
    /// In these two, a single number stands for all.
    Vec2 Pair(std::string_view name, Vec2 fallback);
    Vec3 Triple(std::string_view name, Vec3 fallback = {});

    void RejectUnread() const;

private:
    std::vector<float> Numbers(std::string_view name, size_t count);

    const XmlElement& m_Element;
    std::vector<bool> m_Read;
};

}  // namespace engine
