/*
 * Builds the materials behind the widget effects from the shader sources held here. A shader's
 * name picks its source, the prelude goes in front, and the material is made when Get is first
 * called. The prelude's ArtUv turns a texture coordinate into one that runs from 0 to 1 across the
 * widget's art, using the four values that SetArtRect writes, so shaders that call it depend on
 * those being up to date.
 */
#include "client/ui/widgets/effects/WidgetMaterial.h"

#include <map>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/render/Shader.h"

using engine::Material;

namespace {

// Colours are premultiplied throughout.
constexpr std::string_view kPrelude = R"(
uniform float _WidthRate, _HeightRate, _XOffset, _YOffset;
vec2 ArtUv() { return (vUv - vec2(_XOffset, 1.0 - _YOffset)) / vec2(_WidthRate, _HeightRate); }
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
)";

// Premultiplied colour can be averaged as it is: half-transparent white, 0.5 in all four channels,
// comes out the same.
constexpr std::string_view kGray = R"(
vec4 Shade() {
    vec4 color = MainTexture() * vColor;
    return vec4(vec3(Luminance(color.rgb)), color.a);
})";

// The mask gives the shape, the sprite chooses between two colours, and the detail lies on top.
constexpr std::string_view kColoredMask = R"(
uniform sampler2D _MaskTex, _DetailTex;
uniform vec4 _MaskColor1, _MaskColor2;
uniform float _HasDetail;
vec4 Shade() {
    vec3 paint = mix(_MaskColor1.rgb, _MaskColor2.rgb, Luminance(MainTexture().rgb));
    vec4 detail = texture(_DetailTex, ArtUv()) * _HasDetail;
    return vec4(paint * (1.0 - detail.a) + detail.rgb, 1.0) * texture(_MaskTex, ArtUv()).a * vColor;
})";

// The light adds nothing outside its texture: a place.x of 1.2 clamps to 1.0, the two differ, and
// inside becomes 0. The added light is multiplied by the alpha to stay premultiplied, so
// _BlackToAlpha has to change the alpha first.
constexpr std::string_view kFlowLight = R"(
uniform sampler2D _FlowLightTex;
uniform vec4 _FlowLightColor;
uniform vec2 _FlowLightOffset, _ScreenRate, _ScreenOffset;
uniform float _FlowLightPower, _BlackToAlpha, _HorizontalFlip;
vec4 Shade() {
    vec4 color = MainTexture() * vColor;
    color.a = mix(color.a, Luminance(color.rgb), _BlackToAlpha);
    vec2 place = ArtUv() * _ScreenRate + _ScreenOffset - _FlowLightOffset;
    place.x = mix(place.x, 1.0 - place.x, _HorizontalFlip);
    float inside = float(place == clamp(place, 0.0, 1.0));
    color.rgb += texture(_FlowLightTex, place).rgb * _FlowLightColor.rgb * (_FlowLightPower * inside * color.a);
    return color;
})";

// A half leaves saturation, brightness and contrast as they are; a hue of one is a full turn.
constexpr std::string_view kColorGrade = R"(
uniform sampler2D _MaskTex;
uniform float _Hue, _Saturation, _Brightness, _Contrast;
vec4 Shade() {
    vec4 source = MainTexture();
    const vec3 kGreyAxis = vec3(0.57735);
    float turn = _Hue * 6.28319;
    vec3 color = source.rgb * cos(turn) + cross(kGreyAxis, source.rgb) * sin(turn) +
                 kGreyAxis * dot(kGreyAxis, source.rgb) * (1.0 - cos(turn));
    color = mix(vec3(Luminance(color)), color, _Saturation * 2.0) * _Brightness * 2.0;
    color = mix(vec3(0.5 * source.a), color, _Contrast * 2.0);
    return vec4(mix(source.rgb, color, texture(_MaskTex, vUv).a), source.a);
})";

// A commander's picture, grey when its side lost.
constexpr std::string_view kCommander = R"(
uniform float _IsGray;
vec4 Shade() {
    vec4 color = MainTexture() * vColor;
    return vec4(mix(color.rgb, vec3(Luminance(color.rgb)), _IsGray), color.a);
})";

// Black in the layer adds nothing, and the zero keeps the picture's own alpha.
constexpr std::string_view kAddLayer = R"(
uniform sampler2D _HSBCTex;
vec4 Shade() { return MainTexture() + vec4(texture(_HSBCTex, vUv).rgb, 0.0); })";

// The map holds views of the constants above, which last as long as it does. A name without a row
// makes at() throw, so a new shader needs its entry here.
Ref<Material> MakeMaterial(std::string_view shaderName) {
    static const std::map<std::string_view, std::string_view> kSources{
        {"Unlit/Transparent Gray", kGray},           {"Unlit/Transparent Colored Mask", kColoredMask},
        {"Unlit/Transparent FlowLight", kFlowLight}, {"Unlit/HSBC_Mask_ImageEffect", kColorGrade},
        {"Unlit/NewUnlitShader", kAddLayer},         {"Unlit/Transparent Commander", kCommander},
    };
    return engine::CreateAsset<Material>(
        engine::Shader::FromSource(std::string(kPrelude).append(kSources.at(shaderName))));
}

}  // namespace

// The class cannot be copied, so no second owner destroys the same material. One that was never
// asked for is empty and needs nothing.
WidgetMaterial::~WidgetMaterial() {
    if (m_Material) m_Material->Destroy();
}

Ref<Material> WidgetMaterial::Get() {
    if (!m_Material) m_Material = MakeMaterial(m_ShaderName);
    return m_Material;
}

void WidgetMaterial::SetArtRect(const ui::ArtWidget& widget) {
    const Rect uv = widget.ArtUv();
    Get()->SetFloat("_WidthRate", uv.width);
    Get()->SetFloat("_HeightRate", uv.height);
    Get()->SetFloat("_XOffset", uv.x);
    // Stored flipped, and ArtUv flips it back: a y of 0.25 is sent as 0.75, and 1.0 - 0.75 gives
    // 0.25 again.
    Get()->SetFloat("_YOffset", 1 - uv.y);
}

// Shared by all callers and owned by no WidgetMaterial, so a value set on it would show on each
// widget that is grey.
Ref<Material> WidgetMaterial::Gray() {
    static Ref<Material> gray;
    if (!gray) gray = MakeMaterial("Unlit/Transparent Gray");
    return gray;
}
