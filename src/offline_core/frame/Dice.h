#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/Random.h"

namespace offline {

/// Seeded random numbers, the same on every machine. The whole state is one number, so it saves with the world.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0) : m_Random(seed) {}

    std::uint64_t State() const { return m_Random.State(); }
    std::uint64_t Next() { return m_Random.NextBits(); }
    /// From `low` to `high`, both included.
    int Between(int low, int high) { return high > low ? m_Random.Range(low, high + 1) : low; }
    /// From 0 up to, but not including, 1.
    float Fraction() { return m_Random.Value(); }
    bool Chance(int percent) { return Between(0, 99) < percent; }
    /// An index, each as likely as its weight says; 0 when no weight is positive.
    std::size_t Weighted(std::span<const int> weights);

private:
    engine::Random m_Random;
};

/// The world's dice: seeded from the user id and saved with the player.
Dice& Roll();

}  // namespace offline
