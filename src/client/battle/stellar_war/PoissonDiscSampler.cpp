/*
 * Fills a rectangle with random points by growing outward from those already placed. Next draws
 * candidates around a random active sample, and Store enters an accepted one both in the grid,
 * where IsFarEnough looks for neighbours, and in the active list, where it can seed more.
 */
#include "client/battle/stellar_war/PoissonDiscSampler.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Checked.h"

namespace {

constexpr float kTwoPi = 6.2831853f;

}  // namespace

PoissonDiscSampler::PoissonDiscSampler(float width, float height, float radius, engine::Random& random)
    : width_(width), height_(height), radius2_(radius * radius), random_(random) {
    // A cell's diagonal equals the radius, so two accepted points cannot share a cell: radius 100
    // gives cells of 70.7, and a width of 1000 gives 15 columns. The floor keeps a zero radius
    // from dividing by zero.
    cellSize_ = std::max(radius / std::sqrt(2.0f), 1e-3f);
    columns_ = std::max(1, engine::ToInt(std::ceil(width / cellSize_)));
    rows_ = std::max(1, engine::ToInt(std::ceil(height / cellSize_)));
    grid_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), Vec2());
}

Maybe<Vec2> PoissonDiscSampler::Next() {
    if (!started_) {
        started_ = true;
        return Store({width_ * 0.5f, height_ * 0.5f});
    }
    while (!activeSamples_.empty()) {
        const int index = random_.Range(0, static_cast<int>(activeSamples_.size()));
        const Vec2 around = activeSamples_.at(static_cast<std::size_t>(index));
        for (int attempt = 0; attempt < k; ++attempt) {
            const float angle = kTwoPi * random_.Value();
            // Lies between one and two radii, spread evenly by area: for radius 100, draws of 0,
            // 0.5 and 1 give 100, 158 and 200.
            const float distance = std::sqrt(random_.Value() * 3 * radius2_ + radius2_);
            const Vec2 candidate = around + Vec2(std::cos(angle), std::sin(angle)) * distance;
            if (candidate.x >= 0 && candidate.x < width_ && candidate.y >= 0 && candidate.y < height_ &&
                IsFarEnough(candidate))
                return Store(candidate);
        }
        // All k attempts failed, so this sample retires. The last one takes its place, as order
        // does not matter to a random pick.
        activeSamples_[static_cast<std::size_t>(index)] = activeSamples_.back();
        activeSamples_.pop_back();
    }
    return {};
}

std::vector<Vec2> PoissonDiscSampler::Samples(int count) {
    std::vector<Vec2> samples;
    while (static_cast<int>(samples.size()) < count) {
        const Maybe<Vec2> next = Next();
        if (!next) break;
        samples.push_back(*next);
    }
    return samples;
}

bool PoissonDiscSampler::IsFarEnough(Vec2 sample) const {
    const int px = std::min(engine::ToInt(sample.x / cellSize_), columns_ - 1);
    const int py = std::min(engine::ToInt(sample.y / cellSize_), rows_ - 1);
    // Two cells each way are enough: a point three cells off is more than 1.41 radii away.
    for (int x = std::max(px - 2, 0); x <= std::min(px + 2, columns_ - 1); ++x) {
        for (int y = std::max(py - 2, 0); y <= std::min(py + 2, rows_ - 1); ++y) {
            const Vec2 stored =
                grid_[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x)];
            if (stored == Vec2()) continue;
            if ((stored - sample).LengthSquared() < radius2_) return false;
        }
    }
    return true;
}

Vec2 PoissonDiscSampler::Store(Vec2 sample) {
    activeSamples_.push_back(sample);
    const int px = std::min(engine::ToInt(sample.x / cellSize_), columns_ - 1);
    const int py = std::min(engine::ToInt(sample.y / cellSize_), rows_ - 1);
    grid_[static_cast<std::size_t>(py) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(px)] = sample;
    return sample;
}
