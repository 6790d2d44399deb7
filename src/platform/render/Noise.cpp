/*
 * Makes repeatable noise without a stored table: Scatter hashes a number, LatticeNoise blends the
 * hashes of a cell's eight corners, and CloudNoise sums ever finer layers of that.
 */
#include "platform/render/Noise.h"

namespace engine {
namespace {

float LatticeNoise(Vec3 point, uint32_t seed) {
    const Vec3 cell{std::floor(point.x), std::floor(point.y), std::floor(point.z)};
    const Vec3 inside = point - cell;
    // The curve 3t² - 2t³ takes 0.25 to about 0.156 and is level at both ends, so no crease shows
    // where cells meet.
    const Vec3 blend = inside * inside * (Vec3(3, 3, 3) - inside * 2);
    constexpr uint32_t kRow = 7919, kLayer = 1299709;
    // Unsigned arithmetic wraps, so negative cells get a valid number too.
    const uint32_t first =
        static_cast<int>(cell.x) + static_cast<int>(cell.y) * kRow + static_cast<int>(cell.z) * kLayer;
    const auto edge = [&](uint32_t corner) {
        return math::LerpUnclamped(Scatter(corner, seed), Scatter(corner + 1, seed), blend.x);
    };
    const auto face = [&](uint32_t corner) { return math::LerpUnclamped(edge(corner), edge(corner + kRow), blend.y); };
    return math::LerpUnclamped(face(first), face(first + kLayer), blend.z);
}

}  // namespace

float Scatter(uint32_t index, uint32_t seed) {
    uint32_t bits = index * 0x9E3779B1u + seed * 0x85EBCA77u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    // 24 bits fit a float exactly, which keeps the result below 1.
    return static_cast<float>(bits >> 8) * (1.0f / (1 << 24));
}

float CloudNoise(Vec3 point, int octaves, uint32_t seed) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Turning the lattice for each octave hides its axes.
        point = {0.8f * point.y + 0.6f * point.z, -0.8f * point.x + 0.36f * point.y - 0.48f * point.z,
                 -0.6f * point.x - 0.48f * point.y + 0.64f * point.z};
        sum += LatticeNoise(point, seed + octave) * weight;
        total += weight;
        weight *= 0.55f;
        point *= 2.03f;
    }
    // Three octaves weigh 1 + 0.55 + 0.3025 = 1.8525; dividing by that keeps the range. At least
    // one octave is needed.
    return sum / total;
}

}  // namespace engine
