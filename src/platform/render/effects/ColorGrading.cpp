/*
 * Runs the camera's picture through one shader pass, whose settings Apply packs anew into two
 * vectors each time; Changes tells when that pass would alter nothing.
 */
#include "platform/render/effects/ColorGrading.h"

#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

// The order matters: tint and exposure come first, then saturation, then contrast, and only the
// result is clamped before it is mixed with the untouched source. Alpha passes through.
constexpr std::string_view kGrade = R"(
uniform vec4 _Tint;
uniform vec4 _Grade;
vec4 Shade() {
    vec4 source = MainTexture();
    vec3 color = source.rgb * _Tint.rgb * _Grade.w;
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(vec3(grey), color, _Grade.y);
    color = (color - 0.5) * _Grade.z + 0.5;
    return vec4(mix(source.rgb, clamp(color, 0.0, 1.0), _Grade.x), source.a);
})";

}  // namespace

REGISTER_COMPONENT(ColorGrading);

ColorGrading::ColorGrading() : m_Grade(Shader::FromSource(kGrade), Blend::Opaque) {}

bool ColorGrading::Changes() const {
    const bool identity = tint == Color::White() && saturation == 1 && contrast == 1 && exposure == 0;
    return blend > 0 && !identity;
}

void ColorGrading::Apply(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    m_Grade.SetColor("_Tint", tint);
    // Stops become a factor here: exposure 1 gives 2, 0 gives 1 and -1 gives 0.5.
    m_Grade.SetVector("_Grade", {math::Clamp(blend, 0.0f, 1.0f), saturation, contrast, std::exp2(exposure)});
    Graphics::Blit(source, destination, &m_Grade);
}

}  // namespace engine
