#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/base/Random.h"

/// Evenly spread random points in a rectangle from (0, 0) to (width, height), none two closer than the radius
/// (Bridson's method). The first point is the rectangle's centre; each later one is found as it is asked for.
class PoissonDiscSampler {
public:
    PoissonDiscSampler(float width, float height, float radius, engine::Random& random = engine::Random::Global());

    /// The next point; none once the rectangle is full.
    Maybe<Vec2> Next();
    /// Up to `count` points, the first ones that Next gives.
    std::vector<Vec2> Samples(int count);

    static constexpr int k = 10;

private:
    bool IsFarEnough(Vec2 sample) const;
    Vec2 Store(Vec2 sample);

    float width_ = 0, height_ = 0;
    float radius2_ = 0;
    float cellSize_ = 1;
    int columns_ = 0, rows_ = 0;
    /// One point a cell; (0, 0) is an empty cell.
    std::vector<Vec2> grid_;
    std::vector<Vec2> activeSamples_;
    bool started_ = false;
    engine::Random& random_;
};
