#include "platform/render/effects/Bloom.h"

#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

/// The glow is worked out at this height, so it is equally wide, and equally cheap, on every screen.
constexpr int kLayerHeight = 160;

// Pale surfaces in full light are bright too, so what has no colour counts for less.
constexpr std::string_view kExtract = R"(
uniform vec2 _Step;
uniform float _Threshold;
vec3 Bright(vec2 offset) {
    vec3 color = texture(_MainTex, vUv + offset * _Step).rgb;
    float high = max(color.r, max(color.g, color.b)), low = min(color.r, min(color.g, color.b));
    return color * clamp((high - 0.26 * low - _Threshold) * 6.0 + 0.4, 0.0, 1.0);
}
vec4 Shade() {
    return vec4((Bright(vec2(1, 1)) + Bright(vec2(-1, 1)) + Bright(vec2(1, -1)) + Bright(vec2(-1, -1))) * 0.25, 0.0);
})";

constexpr std::string_view kBlur = R"(
uniform vec2 _Step;
vec4 Both(float away) { return texture(_MainTex, vUv + _Step * away) + texture(_MainTex, vUv - _Step * away); }
vec4 Shade() { return MainTexture() * 0.24 + Both(1.4) * 0.235 + Both(3.4) * 0.1 + Both(5.4) * 0.045; })";

// The glare is drawn out on the small glow, where its streaks cost a few pixels each; since it only shifts the glow by
// whole texels and adds, enlarging the sum afterwards gives what streaking the enlarged glow would. It is kept below
// one by `_Glare.z` so that nothing is lost, and the combine scales it back.
constexpr std::string_view kGlare = R"(
uniform vec4 _Glare;
vec4 Streak(float away) {
    return texture(_MainTex, vUv + vec2(_Glare.y * away, 0.0)) + texture(_MainTex, vUv - vec2(_Glare.y * away, 0.0));
}
vec4 Shade() {
    vec4 glare = (Streak(4.0) * 0.5 + Streak(10.0) * 0.3 + Streak(20.0) * 0.2) * _Glare.x;
    return (MainTexture() + glare) * _Glare.z;
})";

constexpr std::string_view kCombine = R"(
uniform sampler2D _Glow;
uniform float _Intensity;
vec4 Shade() { return MainTexture() + texture(_Glow, vUv) * _Intensity; })";

}  // namespace

REGISTER_COMPONENT(Bloom);

Bloom::Bloom()
    : m_Extract(Shader::FromSource(kExtract), Blend::Opaque),
      m_Blur(Shader::FromSource(kBlur), Blend::Opaque),
      m_Glare(Shader::FromSource(kGlare), Blend::Opaque),
      m_Combine(Shader::FromSource(kCombine), Blend::Opaque) {}

void Bloom::Apply(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    const int width = math::Clamp(source->Width() * kLayerHeight / source->Height(), 1, Image::kMaxSide);
    for (std::unique_ptr<RenderTexture>& layer : m_Layers) {
        if (!layer || layer->Width() != width) layer = std::make_unique<RenderTexture>(width, kLayerHeight);
    }
    const Vec2 texel = Vec2::One() / m_Layers[0]->Size();
    m_Extract.SetVector("_Step", {texel.x / 4, texel.y / 4, 0, 0});
    m_Extract.SetFloat("_Threshold", threshold);
    Graphics::Blit(source, m_Layers[0].get(), &m_Extract);
    Blur({texel.x, 0});
    Blur({0, texel.y});
    float scale = 1;
    if (glare != 0) {
        // The lens glare: the glow drawn out sideways, as light that catches in a lens. Its streaks add up to twice
        // the glare at most.
        scale = 1 / (1 + 2 * std::abs(glare));
        m_Glare.SetVector("_Glare", {glare, texel.x, scale, 0});
        Graphics::Blit(m_Layers[0].get(), m_Layers[1].get(), &m_Glare);
        std::swap(m_Layers[0], m_Layers[1]);
    }
    m_Combine.SetTexture("_Glow", m_Layers[0].get());
    m_Combine.SetFloat("_Intensity", intensity * 1.15f / scale);
    Graphics::Blit(source, destination, &m_Combine);
}

void Bloom::Blur(Vec2 step) {
    m_Blur.SetVector("_Step", {step.x, step.y, 0, 0});
    Graphics::Blit(m_Layers[0].get(), m_Layers[1].get(), &m_Blur);
    std::swap(m_Layers[0], m_Layers[1]);
}

}  // namespace engine
