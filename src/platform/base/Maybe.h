#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "platform/base/Fault.h"

/// A value that may be missing. Unlike std::optional it throws NullReference when used empty.
template <class T>
class Maybe {
public:
    using value_type = T;

    Maybe() = default;
    Maybe(std::nullopt_t) {}
    Maybe(const T& value) : m_Value(value) {}
    Maybe(T&& value) : m_Value(std::move(value)) {}

    explicit operator bool() const { return m_Value.has_value(); }
    const T* operator->() const {
        if (!m_Value) engine::ThrowNullReference(__PRETTY_FUNCTION__);
        return std::addressof(*m_Value);
    }
    T* operator->() { return const_cast<T*>(std::as_const(*this).operator->()); }
    const T& operator*() const& { return *operator->(); }
    T& operator*() & { return *operator->(); }
    /// By value, so that `for (auto& item : *List())` does not dangle.
    T operator*() && { return std::move(*operator->()); }

    T Or(T fallback) const { return m_Value ? *m_Value : std::move(fallback); }
    template <class... Args>
    T& Emplace(Args&&... args) {
        return m_Value.emplace(std::forward<Args>(args)...);
    }
    void Reset() { m_Value.reset(); }

    bool operator==(const Maybe&) const = default;

private:
    std::optional<T> m_Value;
};
