#pragma once

#include <cstdint>

#include "platform/base/Math.h"

namespace engine {

/// A number in 0..1 that depends only on the arguments.
float Scatter(uint32_t index, uint32_t seed);

/// Smooth, cloudy values in 0..1, mostly near the middle, with features about one unit wide. Each further octave adds
/// detail of half the size.
float CloudNoise(Vec3 point, int octaves, uint32_t seed);

}  // namespace engine
