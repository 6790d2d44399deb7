#pragma once

#include <cstdint>
#include <utility>

#include "platform/base/Math.h"

namespace engine {

/// A small seeded generator that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed = 0) : m_State(seed) {}

    /// The game's common generator. It starts from an unpredictable seed; tests assign a fixed one.
    static Random& Global();

    /// Random(State()) goes on from here, so this is what to save.
    uint64_t State() const { return m_State; }

    uint64_t NextBits();
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    float Range(float min, float max) { return math::LerpUnclamped(min, max, Value()); }
    /// From 0 up to but not including 1.
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();

    /// Throws std::out_of_range when there is nothing to pick.
    template <class Container>
    decltype(auto) Pick(Container& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }
    template <class Container>
    void Shuffle(Container& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    uint64_t m_State;
};

}  // namespace engine
