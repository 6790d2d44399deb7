#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

/// The running components of one class, in the order they were enabled.
template <class T>
class Roster {
public:
    static void Add(T* member) { Members().push_back(member); }
    static void Remove(T* member) { std::erase(Members(), member); }
    static std::span<T* const> All() { return Members(); }

private:
    static std::vector<T*>& Members() {
        static auto& members = *new std::vector<T*>;
        return members;
    }
};

}  // namespace engine
