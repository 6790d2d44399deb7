#pragma once

// Records (see FIELDS) to JSON and back. A field may be a number, bool, enumeration, string, Json, vector or colour,
// a record, a Maybe or Shared, a list, or a map whose keys are strings, numbers or enumerations.

#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/base/RecordTraits.h"
#include "platform/base/RecordXml.h"

namespace engine {

/// What to do with a member that the record has no field for. Refuse also refuses a null for a number.
enum class UnknownMembers { Ignore, Refuse };

namespace record {

template <class T>
concept Visitable = HasFields<T> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

template <class T, class Visitor>
void Visit(T& value, Visitor&& visitor) {
    if constexpr (HasFields<T>) {
        value.VisitFields(visitor);
    } else if constexpr (requires { value.a; }) {
        static constexpr std::string_view kNames[] = {"r", "g", "b", "a"};
        VisitNamed(visitor, kNames, value.r, value.g, value.b, value.a);
    } else {
        static constexpr std::string_view kNames[] = {"x", "y", "z"};
        VisitNamed(visitor, kNames, value.x, value.y);
        if constexpr (requires { value.z; }) visitor(kNames[2], value.z);
    }
}

/// Finds an object's members, fastest when they are asked for in their own order.
class MemberCursor {
public:
    static constexpr size_t kNone = -1;

    explicit MemberCursor(const Json& object) : m_Members(object.Members()) {}

    /// The index of the member of that name; kNone when there is none.
    size_t Find(std::string_view name);
    bool FoundAll() const { return m_Found >= m_Members.size(); }

private:
    const Json::Object& m_Members;
    size_t m_Next = 0;
    size_t m_Found = 0;
};

/// Throws `error` again with the member or index that it happened in.
[[noreturn]] void RethrowWithin(std::string_view step, const ParseError& error);
void RefuseUnknownMembers(const Json& object, const std::vector<std::string_view>& fieldNames);

/// A text that is no std::string, such as one held inline.
template <class T>
concept OtherText = std::is_convertible_v<const T&, std::string_view> && std::is_constructible_v<T, std::string_view>;

}  // namespace record

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return +static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (record::Scalar<T> || std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (record::OtherText<T>) {
        return std::string_view(value);
    } else if constexpr (record::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (record::Visitable<T>) {
        Json::Object members;
        record::Visit(value,
                      [&](std::string_view name, const auto& field) { members.emplace_back(name, ToJson(field)); });
        return members;
    } else if constexpr (record::Map<T>) {
        Json::Object members;
        for (const auto& [key, item] : value) members.emplace_back(FieldToText(key), ToJson(item));
        return members;
    } else {
        static_assert(record::List<T>, "this type has no JSON form; a record needs FIELDS");
        Json::Array items;
        for (const auto& item : value) items.push_back(ToJson<std::ranges::range_value_t<T>>(item));
        return items;
    }
}

/// Members match fields by exact name. A missing member leaves its field as it is, and so does a null, except that
/// it empties a Maybe or Shared. Throws ParseError, naming the member, for a value that does not fit.
template <class T>
void FromJson(const Json& json, T& value, UnknownMembers unknown = UnknownMembers::Ignore);
/// The same, but the texts are moved out of `json` rather than copied, for a tree that is read once: it is left with
/// the texts that were read emptied.
template <class T>
void FromJson(Json&& json, T& value, UnknownMembers unknown = UnknownMembers::Ignore);

namespace record {

/// FromJson from `Json` (moving the texts out) or from `const Json` (copying them).
template <class J, class T>
void Read(J& json, T& value, UnknownMembers unknown);

template <class J, class T>
void ReadScalar(J& json, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if constexpr (std::is_const_v<J>) {
            value = json.AsString();
        } else {
            value = json.TakeString();
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        // A number beyond what the field holds would read as endless, and write back as null.
        const double number = json.AsDouble();
        if (!(std::abs(number) <= std::numeric_limits<T>::max())) throw ParseError("the number is out of range");
        value = static_cast<T>(number);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadScalar(std::as_const(json), number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(uint64_t)) {
        value = json.AsUInt64();
    } else {
        const int64_t number = json.AsInt64();
        if (static_cast<T>(number) != number) throw ParseError(std::to_string(number) + " is out of range");
        value = static_cast<T>(number);
    }
}

template <class J, class T>
void ReadRecord(J& json, T& value, UnknownMembers unknown) {
    MemberCursor members(json);
    auto& found = json.Members();
    std::string_view current;
    try {
        Visit(value, [&](std::string_view name, auto& field) {
            current = name;
            if (const size_t at = members.Find(name); at != MemberCursor::kNone) Read(found[at].second, field, unknown);
        });
    } catch (const ParseError& error) {
        RethrowWithin(current, error);
    }
    if (unknown == UnknownMembers::Ignore || members.FoundAll()) return;
    std::vector<std::string_view> names;
    Visit(value, [&](std::string_view name, auto&) { names.push_back(name); });
    RefuseUnknownMembers(json, names);
}

template <class J, class T>
void ReadMap(J& json, T& map, UnknownMembers unknown) {
    map.clear();
    for (auto& [name, member] : json.Members()) {
        try {
            typename T::key_type key{};
            FieldFromText(name, key);
            Read(member, map[key], unknown);
        } catch (const ParseError& error) {
            RethrowWithin(name, error);
        }
    }
}

template <class J, class T>
void ReadList(J& json, T& list, UnknownMembers unknown) {
    auto& items = json.Items();
    if constexpr (!FixedList<T>) list.clear();
    if constexpr (requires { list.reserve(0); }) list.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            if constexpr (FixedList<T>) {
                if (i >= std::size(list)) throw ParseError("too many items");
                Read(items[i], list[i], unknown);
            } else {
                typename T::value_type item{};
                Read(items[i], item, unknown);
                list.insert(list.end(), std::move(item));
            }
        } catch (const ParseError& error) {
            RethrowWithin("[" + std::to_string(i) + "]", error);
        }
    }
}

template <class J, class T>
void Read(J& json, T& value, UnknownMembers unknown) {
    if constexpr (std::is_same_v<T, Json>) {
        if constexpr (std::is_const_v<J>) {
            value = json;
        } else {
            value = std::move(json);
        }
    } else if (json.IsNull()) {
        if constexpr (record::Optional<T>) value = T();
        if (std::is_arithmetic_v<T> && unknown == UnknownMembers::Refuse) throw ParseError("null is not a number");
    } else if constexpr (record::Scalar<T>) {
        record::ReadScalar(json, value);
    } else if constexpr (record::OtherText<T>) {
        value = T(std::string_view(json.AsString()));
    } else if constexpr (record::Optional<T>) {
        Read(json, Engage(value), unknown);
    } else if constexpr (Visitable<T>) {
        ReadRecord(json, value, unknown);
    } else if constexpr (Map<T>) {
        ReadMap(json, value, unknown);
    } else {
        static_assert(List<T>, "this type has no JSON form; a record needs FIELDS");
        ReadList(json, value, unknown);
    }
}

}  // namespace record

template <class T>
void FromJson(const Json& json, T& value, UnknownMembers unknown) {
    record::Read(json, value, unknown);
}

template <class T>
void FromJson(Json&& json, T& value, UnknownMembers unknown) {
    record::Read(json, value, unknown);
}

/// ParseJson, then FromJson into a new T. `fileName` is only for the error's message.
template <class T>
T ParseJsonAs(std::string_view text, std::string_view fileName = {}, UnknownMembers unknown = UnknownMembers::Ignore) {
    Json json = ParseJson(text, fileName);
    T value{};
    try {
        FromJson(std::move(json), value, unknown);
    } catch (const ParseError& error) {
        throw ParseError(fileName, 0, 0, error.what());
    }
    return value;
}

}  // namespace engine
