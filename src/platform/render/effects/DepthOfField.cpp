/*
 * Makes a small blurred copy of the picture and mixes it with the sharp one by distance from the
 * focus. Apply shrinks the source into the first layer, blurs it along each axis in turn, then
 * combines both into the destination. The two layers are kept between frames and trade places
 * after each blur.
 */
#include "platform/render/effects/DepthOfField.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

/// The soft copy is worked out at this height, which keeps it cheap on every screen.
constexpr int kLayerHeight = 180;

// The weights add up to one, 0.2 + 2 * (0.2 + 0.12 + 0.08), so blurring does not change the
// brightness.
constexpr std::string_view kBlur = R"(
uniform vec2 _Step;
vec4 Both(float away) { return texture(_MainTex, vUv + _Step * away) + texture(_MainTex, vUv - _Step * away); }
vec4 Shade() { return MainTexture() * 0.2 + Both(1.5) * 0.2 + Both(3.5) * 0.12 + Both(5.5) * 0.08; })";

// With a radius of 0.3 and a falloff of 0.4, a pixel 0.5 away gets (0.5 - 0.3) / 0.4, half the
// blur. The floor of 0.001 keeps a zero falloff from dividing by zero.
constexpr std::string_view kCombine = R"(
uniform sampler2D _Soft;
uniform vec4 _Focus;
uniform vec2 _Aspect;
vec4 Shade() {
    vec2 away = vec2((vUv.x - _Focus.x) * _Aspect.x, vUv.y - _Focus.y);
    float blur = clamp((length(away) - _Focus.z) / max(_Focus.w, 0.001), 0.0, 1.0) * _Aspect.y;
    return mix(MainTexture(), texture(_Soft, vUv), blur);
})";

}  // namespace

REGISTER_COMPONENT(DepthOfField);

DepthOfField::DepthOfField()
    : m_Blur(Shader::FromSource(kBlur), Blend::Opaque), m_Combine(Shader::FromSource(kCombine), Blend::Opaque) {}

bool DepthOfField::Changes() const {
    return strength > 0;
}

Vec2 DepthOfField::FocusPoint() const {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!focusTarget || !camera) return {0.5f, 0.5f};
    const Vec3 point = camera->WorldToViewport(focusTarget->Position());
    // Behind the camera the projection flips: keep the middle.
    return point.z > 0 ? Vec2{point.x, point.y} : Vec2{0.5f, 0.5f};
}

void DepthOfField::Apply(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    // Keeps the source's proportions: 1920 by 1080 gives a layer 320 wide.
    const int width = math::Clamp(source->Width() * kLayerHeight / source->Height(), 1, Image::kMaxSide);
    for (std::unique_ptr<RenderTexture>& layer : m_Layers) {
        if (!layer || layer->Width() != width) layer = std::make_unique<RenderTexture>(width, kLayerHeight);
    }
    Graphics::Blit(source, m_Layers[0].get());
    const Vec2 texel = Vec2::One() / m_Layers[0]->Size();
    Blur({texel.x, 0});
    Blur({0, texel.y});
    const Vec2 focus = FocusPoint();
    m_Combine.SetTexture("_Soft", m_Layers[0].get());
    m_Combine.SetVector("_Focus", {focus.x, focus.y, focusRadius, falloff});
    // Distances are measured in shares of the height; the strength rides on the second value.
    m_Combine.SetVector("_Aspect", {static_cast<float>(source->Width()) / static_cast<float>(source->Height()),
                                    math::Clamp(strength, 0.0f, 1.0f), 0, 0});
    Graphics::Blit(source, destination, &m_Combine);
}

void DepthOfField::Blur(Vec2 step) {
    m_Blur.SetVector("_Step", {step.x, step.y, 0, 0});
    Graphics::Blit(m_Layers[0].get(), m_Layers[1].get(), &m_Blur);
    // The result is always left in the first layer, which the next blur and the combine read.
    std::swap(m_Layers[0], m_Layers[1]);
}

}  // namespace engine
