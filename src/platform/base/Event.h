#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Delegate.h"

/// A list of listeners, called in the order they were added: `changed += {this, &View::Refresh}; changed(id);`
///
/// It may be changed or destroyed while it fires. That firing then skips listeners that were removed or whose owner
/// died, and does not call those that were added.
template <class... Args>
class Event {
public:
    using Listener = Action<Args...>;

    Event() = default;
    Event(const Event& other) { *this = other; }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;
    Event& operator=(const Event& other) {
        m_List = other.m_List ? std::make_shared<List>(other.m_List->listeners) : nullptr;
        return *this;
    }

    /// Adding a listener that is already there does nothing.
    void operator+=(Listener listener) {
        if (!listener || Contains(listener)) return;
        if (!m_List) m_List = std::make_shared<List>();
        if (m_List->firing == 0) std::erase_if(m_List->listeners, [](const Listener& old) { return !old; });
        m_List->listeners.push_back(std::move(listener));
    }
    void operator-=(const Listener& listener) {
        RemoveIf([&](const Listener& other) { return other == listener; });
    }
    /// Makes this the only listener.
    void Set(Listener listener) {
        Clear();
        *this += std::move(listener);
    }
    void RemoveOwnedBy(const engine::Object* owner) {
        RemoveIf([&](const Listener& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool Contains(const Listener& listener) const {
        return m_List && std::ranges::find(m_List->listeners, listener) != m_List->listeners.end();
    }
    int Count() const {
        if (!m_List) return 0;
        return static_cast<int>(std::ranges::count_if(m_List->listeners, [](const Listener& l) { return !!l; }));
    }
    explicit operator bool() const { return Count() > 0; }
    /// A copy; it may hold empty delegates.
    std::vector<Listener> Listeners() const { return m_List ? m_List->listeners : std::vector<Listener>(); }

    void operator()(Args... args) const {
        const std::shared_ptr<List> list = m_List;
        if (!list) return;
        ++list->firing;
        for (size_t i = 0, count = list->listeners.size(); i < count; ++i) list->listeners[i](args...);
        --list->firing;
    }

private:
    struct List {
        List() = default;
        explicit List(std::vector<Listener> copied) : listeners(std::move(copied)) {}

        std::vector<Listener> listeners;
        int firing = 0;
    };

    /// Leaves gaps, so that a firing in progress keeps its places; the next addition closes them.
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!m_List) return;
        for (Listener& listener : m_List->listeners) {
            if (matches(listener)) listener = nullptr;
        }
    }

    std::shared_ptr<List> m_List;
};
