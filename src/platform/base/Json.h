#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/ParseError.h"

namespace engine {

/// A JSON value. Objects keep the order of their members. Asking a value for a kind it is not throws ParseError.
/// Records convert through RecordJson.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : m_Value(value) {}
    template <std::signed_integral T>
    Json(T value) : m_Value(static_cast<int64_t>(value)) {}
    template <std::unsigned_integral T>
    Json(T value) : m_Value(static_cast<int64_t>(value)) {
        if (static_cast<int64_t>(value) < 0) m_Value = static_cast<uint64_t>(value);
    }
    /// Is written as its shortest decimal form, so 0.1f stays 0.1.
    Json(float value);
    Json(double value) : m_Value(value) {}
    Json(const char* value) : m_Value(std::string(value)) {}
    Json(std::string_view value) : m_Value(std::string(value)) {}
    Json(std::string value) : m_Value(std::move(value)) {}
    Json(Array items) : m_Value(std::move(items)) {}
    Json(Object members) : m_Value(std::move(members)) {}

    bool IsNull() const { return m_Value.index() == 0; }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<int64_t>() || Holds<uint64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Object>(); }

    bool AsBool() const;
    /// The integers also take a whole number written with a fraction, and throw when it does not fit.
    int AsInt() const;
    int64_t AsInt64() const;
    uint64_t AsUInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    /// Moves the string out, leaving an empty one; throws as AsString does.
    std::string TakeString();
    const Array& Items() const;
    const Object& Members() const;
    /// These two turn a null into an empty array or object.
    Array& Items();
    Object& Members();

    /// The items of an array or the members of an object; 0 for the rest.
    size_t Size() const;
    /// The first member of that name; null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// These two throw when it is missing.
    const Json& At(std::string_view key) const;
    const Json& At(size_t index) const;
    /// A null value when it is missing.
    const Json& operator[](std::string_view key) const;
    /// Replaces the member in place, or appends it.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json item) { return Items().emplace_back(std::move(item)); }

    /// A string as it is, anything else as compact JSON.
    std::string ToString() const;
    bool operator==(const Json&) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(m_Value);
    }
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> m_Value;
};

/// Throws ParseError; `fileName` is only for its message. A byte-order mark is skipped.
Json ParseJson(std::string_view text, std::string_view fileName = {});

enum class JsonLayout { Compact, Indented };
std::string WriteJson(const Json& value, JsonLayout layout = JsonLayout::Compact);

}  // namespace engine
