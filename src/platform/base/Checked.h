#pragma once

// Arithmetic on numbers that come from data, where the plain operator could trap or be undefined.

#include <concepts>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace engine {

class DivideByZero : public std::domain_error {
public:
    DivideByZero() : std::domain_error("integer division by zero") {}
};

/// Truncating division. Throws DivideByZero; the least value divided by -1 wraps.
template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> Divide(A dividend, B divisor) {
    using Result = std::common_type_t<A, B>;
    if (divisor == 0) throw DivideByZero();
    if constexpr (std::is_signed_v<Result> && std::is_signed_v<B>) {
        if (divisor == -1) return static_cast<Result>(0 - static_cast<std::make_unsigned_t<Result>>(dividend));
    }
    return static_cast<Result>(dividend) / static_cast<Result>(divisor);
}

/// The remainder of Divide, with the sign of the dividend.
template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> Remainder(A dividend, B divisor) {
    using Result = std::common_type_t<A, B>;
    return static_cast<Result>(dividend) - Divide(dividend, divisor) * static_cast<Result>(divisor);
}

/// Drops the fraction. NaN gives 0, and a value out of range the nearest end of it.
template <std::integral To = int, std::floating_point From>
constexpr To ToInt(From value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

/// The part's share of the whole, for a bar's fill: 0 when the whole is 0 or the quotient is no finite number.
template <class A, class B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
constexpr float Share(A part, B whole) {
    if (whole == 0) return 0;
    const double share = static_cast<double>(part) / static_cast<double>(whole);
    if (share != share || share > std::numeric_limits<float>::max() || share < -std::numeric_limits<float>::max())
        return 0;
    return static_cast<float>(share);
}

/// The size of a container as the signed number that game code counts with.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(container.size());
}

}  // namespace engine
