#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/Fault.h"

/// A record or plain object that several owners hold and change. It throws NullReference when used empty.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> pointer) : m_Pointer(std::move(pointer)) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Shared(const Shared<Derived>& other) : m_Pointer(other.Pointer()) {}

    explicit operator bool() const { return m_Pointer != nullptr; }
    /// The object or null, for immediate use only.
    T* Get() const { return m_Pointer.get(); }
    T* operator->() const {
        if (!m_Pointer) engine::ThrowNullReference(__PRETTY_FUNCTION__);
        return m_Pointer.get();
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another type; empty when it is not one.
    template <class Other>
    Shared<Other> As() const {
        return Shared<Other>(std::dynamic_pointer_cast<Other>(m_Pointer));
    }
    const std::shared_ptr<T>& Pointer() const { return m_Pointer; }

    /// Equal when they hold the same object.
    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> m_Pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}
