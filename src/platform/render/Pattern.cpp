#include "platform/render/Pattern.h"

#include <array>
#include <map>
#include <vector>

#include "platform/render/Noise.h"

namespace engine {
namespace {

constexpr int kSide = 64;
constexpr int kCloudsSide = 512;
constexpr int kCloudsCells = 40;
constexpr int kScatterSide = 256;

/// 1 at distance 0, and 0 from distance 1 on.
float Falloff(float distance, float power) {
    return std::pow(math::Clamp01(1 - distance), power);
}

/// The opacity at a point of the square from -1 to 1.
float Opacity(Pattern pattern, Vec2 p) {
    const float radius = p.Length(), x = std::abs(p.x), y = std::abs(p.y);
    switch (pattern) {
        case Pattern::Solid: return 1;
        case Pattern::Glow: return 0.6f * Falloff(radius, 2) + 0.8f * Falloff(radius, 6);
        case Pattern::Disc: return math::InverseLerp(0.97f, 0.88f, radius);
        case Pattern::Spark:
            return Falloff(radius, 4) + Falloff(x, 2) * Falloff(y * 8, 2) + Falloff(y, 2) * Falloff(x * 8, 2);
        case Pattern::Ring:
            return radius > 0.88f ? Falloff((radius - 0.88f) * 11, 1) : Falloff((0.88f - radius) * 2, 4);
        case Pattern::Smoke: return Falloff(radius, 1.2f) * (CloudNoise(Vec3(p * 3), 3, 5) * 2.6f - 0.3f);
        case Pattern::Beam: return 0.6f * Falloff(y, 2) + Falloff(y * 3, 1);
        case Pattern::Dash: return math::InverseLerp(0.65f, 0.55f, x) * math::InverseLerp(0.97f, 0.5f, y);
        case Pattern::Stroke: return math::InverseLerp(0.97f, 0.3f, y);
        case Pattern::Clouds:
        case Pattern::Scatter: break;
    }
    return 0;
}

uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::lround(math::Clamp01(value) * 255));
}

/// Value noise whose lattice repeats every `period` cells.
class TilingNoise {
public:
    TilingNoise(int period, uint32_t seed) : m_Period(period), m_Lattice(static_cast<size_t>(period) * period) {
        for (size_t i = 0; i < m_Lattice.size(); ++i) m_Lattice[i] = Scatter(static_cast<uint32_t>(i), seed);
    }

    /// `point` is in cells, from 0 to the period.
    float At(Vec2 point) const {
        const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        const float fx = point.x - static_cast<float>(x), fy = point.y - static_cast<float>(y);
        const float ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy);
        const auto at = [this](int column, int row) {
            return m_Lattice[static_cast<size_t>(row % m_Period * m_Period + column % m_Period)];
        };
        return math::LerpUnclamped(math::LerpUnclamped(at(x, y), at(x + 1, y), ux),
                                   math::LerpUnclamped(at(x, y + 1), at(x + 1, y + 1), ux), uy);
    }

private:
    int m_Period;
    std::vector<float> m_Lattice;
};

Image DrawClouds() {
    // Each octave's width is a whole number of its cells, so that the picture tiles.
    struct Octave {
        float cells;
        float weight;
    };
    constexpr Octave kGas[] = {{1, 0.6f}, {2.3f, 0.3f}, {5.1f, 0.1f}};
    constexpr float kHue = 0.7f;
    const auto noise = [](float cells, uint32_t seed) {
        return TilingNoise(static_cast<int>(std::lround(cells * kCloudsCells)), seed);
    };
    const std::array gas{noise(kGas[0].cells, 1), noise(kGas[1].cells, 2), noise(kGas[2].cells, 3)};
    const TilingNoise hue = noise(kHue, 4);
    Image image(kCloudsSide, kCloudsSide);
    for (int y = 0; y < kCloudsSide; ++y) {
        for (int x = 0; x < kCloudsSide; ++x) {
            const Vec2 point = Vec2(static_cast<float>(x), static_cast<float>(y)) * (float{kCloudsCells} / kCloudsSide);
            float sum = 0;
            for (size_t i = 0; i < gas.size(); ++i) sum += gas[i].At(point * kGas[i].cells) * kGas[i].weight;
            image.At(x, y) = {Byte(sum), Byte(hue.At(point * kHue)), 0, 255};
        }
    }
    return image;
}

/// Of the picture's pixel at `index`, counted from the top left.
Pixel ScatterPixel(uint32_t index) {
    const auto value = [index](uint32_t seed) { return static_cast<uint8_t>(Scatter(index, seed) * 256); };
    return {value(1), value(2), value(3), value(4)};
}

Image DrawScatter() {
    Image image(kScatterSide, kScatterSide);
    for (uint32_t index = 0; index < kScatterSide * kScatterSide; ++index) {
        image.At(static_cast<int>(index % kScatterSide), static_cast<int>(index / kScatterSide)) = ScatterPixel(index);
    }
    return image;
}

Image Draw(Pattern pattern) {
    if (pattern == Pattern::Clouds) return DrawClouds();
    if (pattern == Pattern::Scatter) return DrawScatter();
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 point = Vec2(x + 0.5f, y + 0.5f) * (2.0f / kSide) - Vec2::One();
            image.At(x, y) = Pixel::From(Color::White().WithAlpha(Opacity(pattern, point)));
        }
    }
    return image;
}

}  // namespace

Pixel ScatterTexel(int x, int y) {
    // Made once, since the stars read thousands a frame.
    static const std::vector<Pixel>& texels = *[] {
        auto* made = new std::vector<Pixel>(kScatterSide * kScatterSide);
        for (uint32_t index = 0; index < made->size(); ++index) {
            const Pixel pixel = ScatterPixel(index);
            // As the upload premultiplies.
            const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
            (*made)[index] = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
        return made;
    }();
    const auto wrap = [](int value) { return (value % kScatterSide + kScatterSide) % kScatterSide; };
    const int column = wrap(x), row = kScatterSide - 1 - wrap(y);
    return texels[row * kScatterSide + column];
}

std::string_view GlowShade() {
    // kSide (64) texels a side, each worked out at its centre as Opacity does and kept to a byte as the upload keeps
    // it, then blended between the four nearest as a smooth texture is read; a texel outside the square is 0, as are
    // the texels at its edge that the repeat would bring in.
    return R"(
float GlowTexel(vec2 texel) {
    vec2 point = (texel + 0.5) * (2.0 / 64.0) - 1.0;
    float near = clamp(1.0 - length(point), 0.0, 1.0);
    float square = near * near;
    return floor(clamp(0.6 * square + 0.8 * square * square * square, 0.0, 1.0) * 255.0 + 0.5) / 255.0;
}
vec4 Shade() {
    vec2 place = vUv * 64.0 - 0.5;
    vec2 texel = floor(place), part = place - texel;
    float low = mix(GlowTexel(texel), GlowTexel(texel + vec2(1.0, 0.0)), part.x);
    float high = mix(GlowTexel(texel + vec2(0.0, 1.0)), GlowTexel(texel + vec2(1.0)), part.x);
    return vColor * mix(low, high, part.y);
})";
}

Ref<Texture> PatternTexture(Pattern pattern) {
    static std::map<Pattern, Ref<Texture>> textures;
    Ref<Texture>& texture = textures[pattern];
    if (!texture)
        texture = CreateAsset<Texture>(Draw(pattern), Sampling{.smooth = pattern != Pattern::Scatter, .repeat = true});
    return texture;
}

}  // namespace engine
