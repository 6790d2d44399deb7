/*
 * Turns outlines into soft-edged masks and combines, moves and blurs them. Inside sums signed edge
 * crossings along each row, Along measures the distance to a line, and the operators build a new
 * mask through Generate. Writers must stay within the stored box, while At reads 0 beyond it.
 * Results take the scale of the left mask, so masks that meet should share one.
 */
#include "content_builder/paint/Mask.h"

#include <algorithm>

namespace builder {

using engine::math::Clamp01;

namespace {

/// Three box blurs come close to a Gaussian one.
constexpr int kBlurPasses = 3;
constexpr int kRowSamples = 5;

Mask::Box BoxAround(Rect bounds, float margin) {
    const auto down = [](float value) { return static_cast<int>(std::floor(value)); };
    // The extra column on the right is for AddEdge, which also writes to the column after the one
    // it crosses.
    return {down(bounds.x - margin), down(bounds.y - margin), down(bounds.XMax() + margin) + 2,
            down(bounds.YMax() + margin) + 1};
}

/// Averages `count` values that lie `stride` apart over a window of `radius` either way, which may be a fraction.
void BlurLine(float* values, int count, int stride, float radius, std::vector<float>& sums) {
    const int whole = static_cast<int>(radius);
    const float fraction = radius - whole;
    const int pad = whole + 1;
    sums.assign(count + 2 * pad + 1, 0);
    // After this, the entry for i holds the total of the values before i. The padding is 0 in
    // front and repeats the total behind, so windows may hang over either end.
    for (int i = 0; i < count + pad; ++i) sums[pad + i + 1] = sums[pad + i] + (i < count ? values[i * stride] : 0);
    const float weight = 1 / (2 * radius + 1);
    const float* sum = sums.data() + pad;
    for (int i = 0; i < count; ++i) {
        const float inner = sum[i + whole + 1] - sum[i - whole];
        const float outer = sum[i + whole + 2] - sum[i - whole - 1];
        // A radius of 1.5 takes three values whole and the two outside them by half, which makes
        // the divisor 4.
        values[i * stride] = (inner + (outer - inner) * fraction) * weight;
    }
}

}  // namespace

// An inverted box, which & makes of masks that do not meet, becomes an empty one.
Mask::Mask(Box box, float scale)
    : m_Box{box.left, box.top, std::max(box.left, box.right), std::max(box.top, box.bottom)},
      m_Scale(scale),
      m_Cover(static_cast<size_t>(Width()) * (m_Box.bottom - m_Box.top)) {}

template <class CoverAt>
Mask Mask::Generate(Box box, float scale, CoverAt coverAt) {
    Mask mask(box, scale);
    float* cover = mask.m_Cover.data();
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) *cover++ = coverAt(x, y);
    }
    return mask;
}

/// Leaves, where the edge crosses each row, the step in cover that it causes; a running sum then gives the cover.
void Mask::AddEdge(Vec2 from, Vec2 to) {
    // Downward edges add and upward ones subtract, a fifth for each sample line in the row.
    const float step = (from.y < to.y ? 1.0f : -1.0f) / kRowSamples;
    if (from.y > to.y) std::swap(from, to);
    // A sample line belongs to an edge from its top up to, but without, its bottom, so a corner
    // shared by two edges counts once. Level edges get no samples, and the division below never
    // meets a zero height.
    for (float sample = std::ceil(from.y * kRowSamples - 0.5f); (sample + 0.5f) / kRowSamples < to.y; ++sample) {
        const float y = (sample + 0.5f) / kRowSamples;
        const float x = engine::math::Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
        const int column = static_cast<int>(std::floor(x));
        const int row = static_cast<int>(std::floor(y));
        // A crossing at x = 3.25 gives column 3 three quarters of the step and column 4 the rest,
        // so the sum is complete from column 4 on.
        Cover(column, row) += step * (1 - (x - column));
        Cover(column + 1, row) += step * (x - column);
    }
}

Mask Mask::Inside(const Path& pixels, float scale) {
    Mask mask(BoxAround(pixels.Bounds(), 1), scale);
    for (const Path::Contour& contour : pixels.Contours()) {
        for (size_t i = 0; i < contour.size(); ++i) mask.AddEdge(contour[i], contour[(i + 1) % contour.size()]);
    }
    for (int y = mask.m_Box.top; y < mask.m_Box.bottom; ++y) {
        float winding = 0;
        for (int x = mask.m_Box.left; x < mask.m_Box.right; ++x) {
            winding += mask.Cover(x, y);
            // A contour that runs the other way inside another brings the sum back to 0 and cuts a
            // hole.
            mask.Cover(x, y) = Clamp01(std::abs(winding));
        }
    }
    return mask;
}

Mask Mask::Along(const Path& pixels, float scale, float width, float taper) {
    const float fullRadius = width * scale / 2;
    Mask mask(BoxAround(pixels.Bounds(), fullRadius + 1), scale);
    for (const Path::Contour& contour : pixels.Contours()) {
        for (size_t i = 1; i < contour.size(); ++i) {
            const Vec2 from = contour[i - 1];
            const Vec2 piece = contour[i] - from;
            const Box box =
                BoxAround(Rect::MinMax(Vec2::Min(from, contour[i]), Vec2::Max(from, contour[i])), fullRadius);
            for (int y = box.top; y < box.bottom; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    const Vec2 toPixel = Vec2(x + 0.5f, y + 0.5f) - from;
                    // The small term keeps a piece of no length from dividing 0 by 0.
                    const float along = Clamp01(Vec2::Dot(toPixel, piece) / (piece.LengthSquared() + 1e-6f));
                    // Runs from -1 at the first point to 1 at the last, counted in points and not
                    // in length. At 0.5, a taper of 1 leaves three quarters of the radius.
                    const float fromMiddle = 2 * (i - 1 + along) / (contour.size() - 1) - 1;
                    const float radius = fullRadius * (1 - taper * fromMiddle * fromMiddle);
                    // The cap dims lines thinner than a pixel: at a radius of 0.2 the cover stops
                    // at 0.4.
                    const float cover = std::min(radius + 0.5f - (toPixel - piece * along).Length(), 2 * radius);
                    mask.Cover(x, y) = std::max(mask.Cover(x, y), Clamp01(cover));
                }
            }
        }
    }
    return mask;
}

Mask Mask::Blurred(float radius) const {
    if (radius <= 0 || m_Cover.empty()) return *this;
    const float passRadius = radius * m_Scale / 2;
    // Each pass spreads the cover by up to its radius rounded up: a pass radius of 1.5 needs 6
    // pixels in all.
    const int margin = static_cast<int>(std::ceil(passRadius)) * kBlurPasses;
    const Box box{m_Box.left - margin, m_Box.top - margin, m_Box.right + margin, m_Box.bottom + margin};
    Mask blurred = Generate(box, m_Scale, [this](int x, int y) { return At(x, y); });
    const int width = blurred.Width();
    const int height = box.bottom - box.top;
    std::vector<float> sums;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int y = 0; y < height; ++y) BlurLine(&blurred.m_Cover[y * width], width, 1, passRadius, sums);
        for (int x = 0; x < width; ++x) BlurLine(&blurred.m_Cover[x], height, width, passRadius, sums);
    }
    return blurred;
}

Mask Mask::Grown(float distance) const {
    Mask grown = Blurred(distance * 1.1f);
    const float steepness = std::max(3.0f, distance * m_Scale * 3);
    // Cover up to 0.04 is cut off and the rest driven towards 1: with a steepness of 12, about
    // 0.12 is already full.
    for (float& cover : grown.m_Cover) cover = Clamp01((cover - 0.04f) * steepness);
    return grown;
}

Mask Mask::Moved(Vec2 offset) const {
    const int x = static_cast<int>(std::lround(offset.x * m_Scale));
    const int y = static_cast<int>(std::lround(offset.y * m_Scale));
    Mask moved = *this;
    moved.m_Box = {m_Box.left + x, m_Box.top + y, m_Box.right + x, m_Box.bottom + y};
    return moved;
}

Mask Mask::operator&(const Mask& other) const {
    const Box box{std::max(m_Box.left, other.m_Box.left), std::max(m_Box.top, other.m_Box.top),
                  std::min(m_Box.right, other.m_Box.right), std::min(m_Box.bottom, other.m_Box.bottom)};
    return Generate(box, m_Scale, [&](int x, int y) { return At(x, y) * other.At(x, y); });
}

Mask Mask::operator|(const Mask& other) const {
    // An empty mask would stretch the box to its own corner and, on the left, pass on its scale.
    if (m_Cover.empty()) return other;
    if (other.m_Cover.empty()) return *this;
    const Box box{std::min(m_Box.left, other.m_Box.left), std::min(m_Box.top, other.m_Box.top),
                  std::max(m_Box.right, other.m_Box.right), std::max(m_Box.bottom, other.m_Box.bottom)};
    // Adding closes the seam between neighbours: covers of 0.4 and 0.6 along a shared edge make 1.
    return Generate(box, m_Scale, [&](int x, int y) { return std::min(1.0f, At(x, y) + other.At(x, y)); });
}

Mask Mask::operator-(const Mask& other) const {
    return Generate(m_Box, m_Scale, [&](int x, int y) { return At(x, y) * (1 - other.At(x, y)); });
}

}  // namespace builder
