#include "platform/render/Pattern.h"

#include <map>

#include "platform/render/Noise.h"

namespace engine {
namespace {

constexpr int kSide = 64;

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
    }
    return 0;
}

Image Draw(Pattern pattern) {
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

Ref<Texture> PatternTexture(Pattern pattern) {
    static std::map<Pattern, Ref<Texture>> textures;
    Ref<Texture>& texture = textures[pattern];
    if (!texture) texture = CreateAsset<Texture>(Draw(pattern), Sampling{.repeat = true});
    return texture;
}

}  // namespace engine
