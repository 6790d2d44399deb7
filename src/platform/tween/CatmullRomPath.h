#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace engine {

/// A smooth curve through every one of its points, in order, that is walked at an even speed: `At(0.5)` is halfway
/// along its length. Each stretch between two points is a Catmull-Rom piece, measured in `resolution` straight steps;
/// the first and last points are doubled, so the curve leaves and arrives heading for its neighbour.
class CatmullRomPath {
public:
    static constexpr int kDefaultResolution = 10;

    explicit CatmullRomPath(std::vector<Vec3> points, int resolution = kDefaultResolution);

    /// The place at a share of the length, clamped to 0..1. A path of one point stays there; one of none at zero.
    Vec3 At(float progress) const;
    /// The length as measured: slightly short of the true curve's where it bends sharply.
    float Length() const { return m_Lengths.empty() ? 0 : m_Lengths.back(); }
    const std::vector<Vec3>& Points() const { return m_Points; }

private:
    /// The place on stretch `piece` at `t` in 0..1.
    Vec3 OnPiece(size_t piece, float t) const;

    std::vector<Vec3> m_Points;
    int m_Resolution = kDefaultResolution;
    /// The length from the start to each measured step, the first being 0.
    std::vector<float> m_Lengths;
};

}  // namespace engine
