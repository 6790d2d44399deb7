#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace offline {

/// Seeded random numbers, the same on every machine. The whole state is one number, so it saves with the world.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint64_t State() const { return m_State; }
    std::uint64_t Next();
    /// From `low` to `high`, both included.
    int Between(int low, int high);
    /// From 0 up to, but not including, 1.
    float Fraction();
    bool Chance(int percent) { return Between(0, 99) < percent; }
    /// An index, each as likely as its weight says; 0 when no weight is positive.
    std::size_t Weighted(std::span<const int> weights);

private:
    std::uint64_t m_State;
};

/// The world's dice: seeded from the user id and saved with the player.
Dice& Roll();

}  // namespace offline
