#pragma once

// How the text of a template's attribute becomes the value of a field.

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Fields.h"
#include "platform/base/Maybe.h"
#include "platform/base/Xml.h"
#include "platform/scene/Component.h"

namespace engine {

/// A field called `m_FontSize` answers to `m_FontSize`, `FontSize` and `fontSize`.
bool NamesField(std::string_view attribute, std::string_view field);
/// Compares without regard to case, "-" and "_".
bool NamesValue(std::string_view text, std::string_view value);
/// The items of a list, trimmed: separated by ";" or, if there is none and `orBySpace`, by white space.
std::vector<std::string_view> SplitItems(std::string_view text, bool orBySpace);
[[noreturn]] void ThrowNotA(std::string_view text, std::string_view expected);

/// These throw std::invalid_argument, as "inf" and "nan" do for a number. One number fills a whole vector; a Vec3 may
/// leave out z; a Quat is Euler angles.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int64_t& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);
void ParseValue(std::string_view text, Quat& value);
void ParseValue(std::string_view text, Color& value);
void ParseValue(std::string_view text, Rect& value);

/// The node at a path from `origin`, or the root of the template that "asset:PATH" names.
Ref<Node> ResolveNode(std::string_view text, Ref<Node> origin);
Ref<Object> ResolveAsset(std::string_view path);
/// "Method" on `origin` or its nearest ancestor that offers it, or "path:Method".
Action<> ResolveMethod(std::string_view text, Ref<Node> origin);

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t Count>
inline constexpr bool kIsArray<std::array<T, Count>> = true;

template <class T>
void ParseRef(std::string_view text, Ref<T>& ref, Ref<Node> origin) {
    if (text.empty()) {
        ref = nullptr;
        return;
    }
    if constexpr (std::is_same_v<T, Node>) {
        ref = ResolveNode(text, origin);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        ref = ResolveNode(text, origin)->template GetComponent<T>();
    } else {
        ref = ResolveAsset(text).template As<T>();
    }
    if (!ref) ThrowNotA(text, TypeName(typeid(T)));
}

/// The number read from `text` as a T. Throws std::invalid_argument where a T cannot hold it, rather than let a float
/// take "1e39" as endless or an int wrap 3000000000 round to a negative number.
template <class T, class Number>
T HeldAs(std::string_view text, Number number) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!(std::abs(number) <= std::numeric_limits<T>::max())) ThrowNotA(text, "number that a float holds");
    } else {
        using Whole =
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if (!std::in_range<Whole>(number)) {
            using Limits = std::numeric_limits<Whole>;
            ThrowNotA(text,
                      "whole number from " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()));
        }
    }
    return static_cast<T>(number);
}

/// Reads any field from text. A type of your own joins in with `static T Parse(std::string_view)`.
template <class T>
void ParseField(std::string_view text, T& field, Ref<Node> origin = nullptr) {
    if constexpr (requires { ParseValue(text, field); }) {
        ParseValue(text, field);
    } else if constexpr (requires { field = T::Parse(text); }) {
        field = T::Parse(text);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if constexpr (HasEnumNames<T>) {
            for (const auto& [name, value] : EnumNames(T{})) {
                if (NamesValue(text, name)) return void(field = value);
            }
        }
        std::conditional_t<std::is_floating_point_v<T>, double, int64_t> number{};
        ParseValue(text, number);
        field = HeldAs<T>(text, number);
    } else if constexpr (kIsA<T, Ref>) {
        ParseRef(text, field, origin);
    } else if constexpr (kIsA<T, Maybe>) {
        ParseField(text, field.Emplace(), origin);
    } else if constexpr (std::is_same_v<T, Action<>>) {
        field = ResolveMethod(text, origin);
    } else if constexpr (std::is_same_v<T, Event<>>) {
        for (const std::string_view item : SplitItems(text, true)) field += ResolveMethod(item, origin);
    } else if constexpr (kIsA<T, std::vector> || kIsArray<T>) {
        using Item = typename T::value_type;
        const auto items = SplitItems(text, std::is_scalar_v<Item> || std::is_same_v<Item, Color>);
        if constexpr (!kIsArray<T>) field.resize(items.size());
        if (items.size() > field.size()) ThrowNotA(text, "list that short");
        for (size_t i = 0; i < items.size(); ++i) {
            Item item{};
            ParseField(items[i], item, origin);
            field[i] = std::move(item);
        }
    } else {
        ThrowNotA(text, "way to give a " + TypeName(typeid(T)));
    }
}

template <class T>
T ParseAs(std::string_view text) {
    T value{};
    ParseField(text, value);
    return value;
}

/// Reads a record's fields from an element's attributes and `<Field>` children, or adds one such record to a list.
template <class T>
void ParseRecord(const XmlElement& element, T& record, Ref<Node> origin = nullptr) {
    if constexpr (kIsA<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
        ParseRecord(element, record.emplace_back(), origin);
    } else if constexpr (HasFields<T>) {
        const auto withField = [&](std::string_view wanted, auto read) {
            bool found = false;
            record.VisitFields([&](std::string_view name, auto& field) {
                if (!found && (found = NamesField(wanted, name))) read(field);
            });
            if (!found) ThrowNotA(wanted, "field of " + TypeName(typeid(T)));
        };
        for (const auto& [name, text] : element.attributes) {
            if (name != "of") withField(name, [&](auto& field) { ParseField(text, field, origin); });
        }
        for (const XmlElement& child : element.children) {
            withField(child.Attribute("of"), [&](auto& field) { ParseRecord(child, field, origin); });
        }
    } else {
        ParseField(element.Attribute("value"), record, origin);
    }
}

}  // namespace engine
