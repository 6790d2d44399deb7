/*
 * Turns attribute text into values, nodes, assets and methods. Vectors, rotations and rectangles
 * go through ParseNumbers, which splits the text with SplitItems and reads each item as a float;
 * single numbers go through ParseNumber. Methods are looked up among the registered types of a
 * node's components, climbing from node to parent. Text that does not fit ends in ThrowNotA, whose
 * exception quotes it.
 */
#include "platform/scene/FieldText.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

template <class Number>
void ParseNumber(std::string_view text, Number& value, std::string_view expected) {
    // std::from_chars accepts no leading plus sign, so it is taken off first.
    const std::string_view digits = TrimStart(Trim(text), "+");
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The number must use up the whole text: "12px" stops at the "p" and is refused, as is a
    // number out of range.
    if (error != std::errc() || end != digits.end()) ThrowNotA(text, expected);
}

/// Between `least` and `most` numbers, or one that stands for all. The missing ones are 0.
Vec4 ParseNumbers(std::string_view text, size_t least, size_t most) {
    const auto items = SplitItems(text, true);
    if (items.size() != 1 && (items.size() < least || items.size() > most)) {
        ThrowNotA(text, fmt::format("list of {} numbers", most));
    }
    Vec4 numbers;
    // With `most` 3, "4" is read three times and gives 4, 4, 4, while "4 5" is read as it stands
    // and leaves the third number 0.
    for (size_t i = 0; i < (items.size() == 1 ? most : items.size()); ++i) {
        numbers[static_cast<int>(i)] = ParseAs<float>(items[i % items.size()]);
    }
    return numbers;
}

// The first match wins, in the order of the node's components; null tells ResolveMethod to try the
// parent.
Action<> FindMethod(Ref<Node> node, std::string_view name) {
    for (const Ref<Component>& component : node->GetComponents<Component>()) {
        for (const ComponentType* type : ComponentType::Of(*component)) {
            for (const ComponentType::Method& method : type->methods) {
                if (method.name == name) return {component, method.call};
            }
        }
    }
    return nullptr;
}

}  // namespace

bool NamesField(std::string_view attribute, std::string_view field) {
    if (attribute == field) return true;
    if (field.starts_with("m_")) field.remove_prefix(2);
    // Outer underscores of the field's name are dropped too, so `size_` answers to `Size`. The
    // attribute itself is not trimmed.
    return EqualsIgnoreCase(attribute, Trim(field, "_"));
}

bool NamesValue(std::string_view text, std::string_view value) {
    const auto letters = [](std::string_view name) {
        std::string kept = ToLower(name);
        std::erase_if(kept, [](char letter) { return letter == '-' || letter == '_'; });
        return kept;
    };
    return letters(text) == letters(value);
}

// The items are views into `text`, which must outlive them. An empty item between two ";" is kept,
// but a ";" at the end adds none: "a;;b;" gives "a", "" and "b".
std::vector<std::string_view> SplitItems(std::string_view text, bool orBySpace) {
    // One ";" anywhere turns splitting by space off, so "a b; c" is the two items "a b" and "c".
    const std::string_view separators = orBySpace && !Contains(text, ";") ? kWhiteSpace : ";";
    std::vector<std::string_view> items;
    for (text = Trim(text); !text.empty();) {
        const std::string_view item = text.substr(0, text.find_first_of(separators));
        items.push_back(Trim(item));
        // The last item has no separator after it, so skipping one more character would pass the
        // end, where substr throws; hence the min.
        text = TrimStart(text.substr(std::min(text.size(), item.size() + 1)));
    }
    return items;
}

void ThrowNotA(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", text, expected));
}

void ParseValue(std::string_view text, bool& value) {
    value = text == "true" || text == "1";
    if (!value && text != "false" && text != "0") ThrowNotA(text, "truth value");
}

void ParseValue(std::string_view text, int64_t& value) {
    ParseNumber(text, value, "whole number or name of a value");
}

void ParseValue(std::string_view text, double& value) {
    ParseNumber(text, value, "number");
    // The reader takes "inf" and "nan"; no number in content means either, and neither can be laid out or drawn.
    if (!std::isfinite(value)) ThrowNotA(text, "finite number");
}

void ParseValue(std::string_view text, std::string& value) {
    value = Replace(text, "\\n", "\n");
}

void ParseValue(std::string_view text, Vec2& value) {
    value = ParseNumbers(text, 2, 2).XY();
}

void ParseValue(std::string_view text, Vec3& value) {
    value = ParseNumbers(text, 2, 3).XYZ();
}

void ParseValue(std::string_view text, Vec4& value) {
    value = ParseNumbers(text, 4, 4);
}

void ParseValue(std::string_view text, Quat& value) {
    value = Quat::Euler(ParseNumbers(text, 3, 3).XYZ());
}

void ParseValue(std::string_view text, Color& value) {
    const std::optional<Color> color = Color::Parse(Trim(text));
    if (!color) ThrowNotA(text, "colour");
    value = *color;
}

void ParseValue(std::string_view text, Rect& value) {
    const Vec4 numbers = ParseNumbers(text, 4, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Ref<Node> ResolveNode(std::string_view text, Ref<Node> origin) {
    constexpr std::string_view kAssetPrefix = "asset:";
    // Only a path without the prefix needs `origin`. An asset that is not a node becomes null here
    // and is refused below.
    const Ref<Node> node =
        text.starts_with(kAssetPrefix) ? ResolveAsset(text.substr(kAssetPrefix.size())).As<Node>() : origin->Find(text);
    if (!node) ThrowNotA(text, "node");
    return node;
}

Ref<Object> ResolveAsset(std::string_view path) {
    const Ref<Object> asset = Templates::Source().LoadAsset(path);
    if (!asset) ThrowNotA(path, "asset");
    return asset;
}

Action<> ResolveMethod(std::string_view text, Ref<Node> origin) {
    if (text.empty()) return nullptr;
    // The last colon divides path from method, so "asset:panel:OnClose" is OnClose on the root of
    // "asset:panel".
    const size_t colon = text.rfind(':');
    if (colon != text.npos) origin = ResolveNode(text.substr(0, colon), origin);
    for (Ref<Node> node = origin; node; node = node->Parent()) {
        // Without a colon, npos + 1 wraps to 0 and the whole text is the method's name.
        if (Action<> method = FindMethod(node, text.substr(colon + 1))) return method;
    }
    ThrowNotA(text, "registered method");
}

}  // namespace engine
