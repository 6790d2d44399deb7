#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

/// Lists the fields of a record or component, once, for JSON, XML, saving, templates and cloning. It stands last in
/// its class and gives `VisitFields(visitor)`, which calls `visitor(std::string_view name, field)` for each.
#define FIELDS(...) ENGINE_FIELDS_((void)0, __VA_ARGS__)

/// FIELDS for a record that extends another. Components need only FIELDS, as they inherit their bases' lists.
#define FIELDS_WITH_BASE(Base, ...) ENGINE_FIELDS_(Base::VisitFields(visitor), __VA_ARGS__)

/// Lets content spell an enumeration's values by name, in any case. It stands at namespace scope after the enumeration.
#define ENUM_NAMES(Enum, ...)                                                                   \
    [[maybe_unused]] inline std::span<const ::engine::EnumName<Enum>> EnumNames(Enum) {         \
        using enum Enum;                                                                        \
        static constexpr auto kNames = ::engine::NameValues<Enum>(#__VA_ARGS__, {__VA_ARGS__}); \
        return kNames;                                                                          \
    }

#define ENGINE_FIELDS_(visitBase, ...)                  \
public:                                                 \
    auto FieldsOwner() const -> decltype(this) {        \
        return this;                                    \
    }                                                   \
    ENGINE_VISIT_FIELDS_(, visitBase, __VA_ARGS__)      \
    ENGINE_VISIT_FIELDS_(const, visitBase, __VA_ARGS__) \
    static_assert(true, "takes the semicolon")

#define ENGINE_VISIT_FIELDS_(qualifier, visitBase, ...)                                                        \
    template <class Visitor>                                                                                   \
    void VisitFields(Visitor&& visitor) qualifier {                                                            \
        static constexpr auto kNames = ::engine::SplitNames<::engine::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
        visitBase;                                                                                             \
        ::engine::VisitNamed(visitor, kNames.data(), __VA_ARGS__);                                             \
    }

namespace engine {

template <class T>
concept HasFields = requires(const T& record) { record.FieldsOwner(); };

template <class Enum>
struct EnumName {
    std::string_view name;
    Enum value{};
};

template <class T>
concept HasEnumNames = std::is_enum_v<T> && requires(T value) { EnumNames(value); };

constexpr size_t CountNames(std::string_view list) {
    size_t count = 1;
    for (const char letter : list) count += letter == ',';
    return count;
}

template <size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    size_t at = 0;
    for (std::string_view& name : names) {
        while (list[at] == ' ' || list[at] == ',') ++at;
        const size_t start = at;
        while (at < list.size() && list[at] != ' ' && list[at] != ',') ++at;
        name = list.substr(start, at - start);
    }
    return names;
}

template <class Enum, size_t Count>
constexpr std::array<EnumName<Enum>, Count> NameValues(std::string_view list, const Enum (&values)[Count]) {
    const auto names = SplitNames<Count>(list);
    std::array<EnumName<Enum>, Count> named;
    for (size_t i = 0; i < Count; ++i) named[i] = {names[i], values[i]};
    return named;
}

template <class Visitor, class... Field>
void VisitNamed(Visitor& visitor, const std::string_view* names, Field&... fields) {
    (visitor(*names++, fields), ...);
}

}  // namespace engine
