#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine {

/// The running components of one class, in the order they were enabled.
///
/// A class that keeps its place in the list (a `rosterSlot`, as Drawable does: the map holds thousands, and a pan gives
/// back a hundred views in one frame) leaves a hole where one goes, found at once, and the holes are closed up, the
/// order kept, at the next look at them all. Others are few, and are erased at once. Nothing may be enabled or
/// disabled while All() is walked.
template <class T>
class Roster {
public:
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);

    static void Add(T* member) {
        if constexpr (KeepsSlot()) member->rosterSlot = Members().size();
        Members().push_back(member);
    }
    static void Remove(T* member) {
        if constexpr (KeepsSlot()) {
            std::vector<T*>& members = Members();
            const size_t slot = std::exchange(member->rosterSlot, kNoSlot);
            if (slot < members.size() && members[slot] == member) {
                members[slot] = nullptr;
                ++Holes();
                return;
            }
        }
        std::erase(Members(), member);
    }
    static std::span<T* const> All() {
        if constexpr (KeepsSlot()) CloseHoles();
        return Members();
    }

private:
    /// Asked only inside the members, where T is complete.
    static constexpr bool KeepsSlot() {
        return requires(T& member) { member.rosterSlot = size_t{}; };
    }

    static void CloseHoles() {
        if (Holes() == 0) return;
        std::vector<T*>& members = Members();
        size_t kept = 0;
        for (T* member : members) {
            if (!member) continue;
            member->rosterSlot = kept;
            members[kept++] = member;
        }
        members.resize(kept);
        Holes() = 0;
    }
    static std::vector<T*>& Members() {
        static auto& members = *new std::vector<T*>;
        return members;
    }
    static size_t& Holes() {
        static size_t holes = 0;
        return holes;
    }
};

}  // namespace engine
