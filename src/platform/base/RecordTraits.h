#pragma once

// The kinds of field that records are read from and written to text with.

#include <concepts>
#include <optional>
#include <ranges>
#include <string>

#include "platform/base/Fields.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"

namespace engine::record {

template <class T, template <class...> class Template>
inline constexpr bool kIsInstance = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstance<Template<Args...>, Template> = true;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;
template <class T>
concept Optional = kIsInstance<T, Maybe> || kIsInstance<T, std::optional> || kIsInstance<T, Shared>;
template <class T>
concept Map = requires { typename T::mapped_type; };
/// A vector, deque, set, or an array of fixed size.
template <class T>
concept List = std::ranges::range<T> && !Scalar<T> && !Map<T>;
template <class T>
concept FixedList = List<T> && !requires(T list) { list.clear(); };

/// Gives an optional field a new default value and returns that.
template <Optional T>
auto& Engage(T& field) {
    using Value = std::remove_cvref_t<decltype(*field)>;
    if constexpr (kIsInstance<T, Shared>) {
        field = MakeShared<Value>();
    } else {
        field = Value{};
    }
    return *field;
}

}  // namespace engine::record
