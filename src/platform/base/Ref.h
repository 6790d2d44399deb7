#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/base/Fault.h"
#include "platform/base/Object.h"

namespace engine {

/// The part of a Ref that does not depend on its type.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object)
        : m_Slot(object ? object->m_Slot : nullptr),
          m_Generation(m_Slot ? m_Slot->generation.load(std::memory_order_acquire) : 0) {}

    Object* Target() const {
        if (!m_Slot || m_Slot->generation.load(std::memory_order_acquire) != m_Generation) return nullptr;
        Object* object = m_Slot->object.load(std::memory_order_acquire);
        // Read again: the slot may have changed tenants in between.
        return m_Slot->generation.load(std::memory_order_acquire) == m_Generation ? object : nullptr;
    }
    explicit operator bool() const { return Target() != nullptr; }
    /// True when it was given a target, even if that has died since.
    bool WasSet() const { return m_Slot != nullptr; }

    /// Refs are equal when they were made from the same object, so they stay sound as keys after its death.
    friend bool operator==(const RefBase&, const RefBase&) = default;
    friend auto operator<=>(const RefBase&, const RefBase&) = default;
    size_t Hash() const { return std::hash<const void*>{}(m_Slot); }

private:
    const ObjectSlot* m_Slot = nullptr;
    uint32_t m_Generation = 0;
};

}  // namespace engine

/// A weak handle to a node, component, asset or other engine::Object. It tests false once its target is destroyed
/// and throws NullReference when used empty. T may be incomplete wherever the handle is only stored or passed on.
template <class T>
class Ref : public engine::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : RefBase(other) {}

    /// The target or null, for immediate use only.
    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const {
        engine::Object* target = Target();
        if (!target) engine::ThrowNullReference(__PRETTY_FUNCTION__);
        return static_cast<T*>(target);
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Target());
    }

    bool operator==(std::nullptr_t) const { return !Target(); }
    bool operator==(const T* object) const { return Get() == object; }
};

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return ref.Hash(); }
};
