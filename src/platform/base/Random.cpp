/*
 * Turns one 64-bit state into numbers and points. What is drawn comes from NextBits, which moves
 * the state on, so the order of calls decides the results.
 */
#include "platform/base/Random.h"

#include <random>

namespace engine {

Random& Random::Global() {
    static Random random{std::random_device()()};
    return random;
}

// SplitMix64.
uint64_t Random::NextBits() {
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    if (span == 0) return min;
    // The remainder is never negative, so the sign makes a reversed range count down: Range(5, 2)
    // gives 5, 4 or 3.
    return static_cast<int>(min + static_cast<int64_t>(NextBits() >> 1) % span * (span < 0 ? -1 : 1));
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 40) / (1 << 24);
}

Vec2 Random::InsideCircle() {
    const float angle = Range(0.0f, 2 * math::kPi);
    // Area grows with the square of the radius, so the root spreads points evenly instead of
    // crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * math::kPi);
    return Vec3(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z);
}

}  // namespace engine
