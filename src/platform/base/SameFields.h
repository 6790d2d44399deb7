#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "platform/base/Fields.h"

namespace engine {

/// Whether two records of one type hold equal values in every field that their FIELDS list names; what the list
/// leaves out is not compared. Each field's type needs `==`.
template <HasFields T>
bool SameFields(const T& a, const T& b) {
    // Both records visit the same list of types in the same order, so b's fields are held untyped and read back as the
    // type of a's field at the same place.
    constexpr size_t kMost = 64;
    std::array<const void*, kMost> others{};
    size_t count = 0;
    b.VisitFields([&](std::string_view, const auto& field) { others.at(count++) = &field; });
    size_t at = 0;
    bool same = true;
    a.VisitFields([&](std::string_view, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        same = same && field == *static_cast<const Field*>(others.at(at++));
    });
    return same;
}

}  // namespace engine
