/*
 * Builds GLSL programs from a shade, a piece of source that defines Shade(), and feeds material
 * values to them. Link wraps the shade in the shared stages, and the constructor then looks up the
 * engine's own uniforms and lists those starting with an underscore as material properties. Ready
 * uploads the textures that those properties need; Apply binds them and sends the values, and
 * needs Use to have been called, since glUniform acts on the current program. Here gives a worker
 * context its own copy.
 */
#include "platform/render/gpu/Program.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <vector>

#include "platform/base/FrameTally.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Pattern.h"
#include "platform/render/gpu/Surface.h"

namespace engine::gpu {
namespace {

// Attach turns each bit that is set into a #define, so these names must match the #ifdef lines of
// the stages below.
constexpr std::pair<Feature, const char*> kFeatureNames[] = {
    {kLit, "LIT"},   {kTextured, "TEXTURED"}, {kClipped, "CLIPPED"},        {kMasked, "MASKED"},
    {kGrey, "GREY"}, {kFlat, "FLAT"},         {kPointLight, "POINT_LIGHT"}, {kFogged, "FOG"},
};

// The order must be that of the constants that index Location(), as the constructor fills
// m_Locations by position.
constexpr const char* kUniformNames[kUniformCount] = {
    "uModel",       "uViewProjection", "uTint", "uEye",           "uTime", "uLightPlaces",
    "uLightColors", "uAmbient",        "uClip", "uClipSharpness", "uFog",
};

// Heads both stages. VARYING becomes `out` in the vertex stage and `in` in the pixel stage, so one
// declaration serves both sides and they cannot disagree.
constexpr std::string_view kShared = R"(
precision highp float;
VARYING vec2 vUv, vMaskUv, vClip;
VARYING vec4 vColor, vTint;
VARYING vec3 vLocal, vWorld;
VARYING float vFacing;
uniform float uTime;
uniform vec4 uEye;
)";

// Light is worked out at the corners: models are faceted, and pixels are what a software renderer pays for. A
// software renderer works out every corner on the thread that draws, so what a light or the fog would not change is
// left out: the key and the fill are directional (LightRig), the point light and the fog are there only when the
// picture has them. Leaving them out gives the same values to the bit, since each would add zero.
constexpr std::string_view kVertexStage = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in float aGlow;
layout(location = 5) in vec2 aMaskUv;
uniform mat4 uModel, uViewProjection;
uniform vec4 uTint, uClip, uLightPlaces[3], uLightColors[3], uAmbient[2], uFog[2];
uniform vec4 _Color, _MainTexTiling, _Rim, _Emission;
uniform vec2 _Scroll;
uniform float _Alpha, _Gloss;

vec3 Illuminate(vec3 albedo, vec3 normal, vec3 toEye) {
    vec3 light = mix(uAmbient[0].rgb, uAmbient[1].rgb, normal.y * 0.5 + 0.5);
    vec3 toKey = normalize(uLightPlaces[0].xyz);
    vec3 arriving = uLightColors[0].rgb * max(dot(normal, toKey), 0.0);
    light += arriving;
    float glint = max(dot(normal, normalize(toKey + toEye)), 0.0);
    glint *= glint; glint *= glint; glint *= glint;
    vec3 shine = arriving * (glint * glint * _Gloss);
    light += uLightColors[1].rgb * max(dot(normal, normalize(uLightPlaces[1].xyz)), 0.0);
#ifdef POINT_LIGHT
    vec3 toLight = uLightPlaces[2].xyz - vWorld;
    float reach = max(1.0 - dot(toLight, toLight) * uLightColors[2].w, 0.0);
    light += uLightColors[2].rgb * (reach * max(dot(normal, normalize(toLight)), 0.0));
#endif
    float edge = 1.0 - vFacing;
    return albedo * light + shine + _Rim.rgb * (edge * edge * edge) * (0.3 + albedo) + _Emission.rgb;
}

void main() {
    vLocal = aPosition;
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
    vUv = aUv * _MainTexTiling.xy + _MainTexTiling.zw + fract(_Scroll * uTime);
    vMaskUv = aMaskUv;
    vClip = (aPosition.xy - uClip.xy) * uClip.zw;
    vec4 tint = uTint * _Color * vec4(1.0, 1.0, 1.0, _Alpha);
    vec4 color = aColor * tint;
#ifdef FLAT
    vFacing = 1.0;
#else
    vec3 normal = normalize(mat3(uModel) * aNormal);
    vec3 toEye = normalize(uEye.xyz - vWorld * uEye.w);
    vFacing = min(abs(dot(normal, toEye)), 1.0);
#ifdef LIT
    color.rgb = mix(Illuminate(color.rgb, normal, toEye), color.rgb * 1.1 + 0.06, aGlow);
#ifdef FOG
    // Fog thickens with the distance from the eye, between its start and its end; a glowing part shows through.
    float fog = uFog[0].a * uEye.w * clamp((distance(vWorld, uEye.xyz) - uFog[1].x) * uFog[1].y, 0.0, 1.0);
    color.rgb = mix(color.rgb, uFog[0].rgb, fog * (1.0 - aGlow));
#endif
#endif
#endif
    vColor = vec4(color.rgb * color.a, color.a);
    vTint = vec4(tint.rgb * tint.a, tint.a);
}
)";

constexpr std::string_view kPixelPrelude = R"(
uniform sampler2D _MainTex, uMask;
uniform vec2 uClipSharpness;
out vec4 oColor;

vec4 MainTexture() {
#ifdef TEXTURED
    return texture(_MainTex, vUv);
#else
    return vec4(1.0);
#endif
}
#line 1
)";

// Shade() is expected to return colour already multiplied by alpha, as vColor and vTint are, so
// mask and clip scale all four channels; scaling alpha alone would leave bright edges. Grey weighs
// the channels: opaque pure red becomes 0.299 in each.
constexpr std::string_view kPixelMain = R"(
void main() {
    vec4 color = Shade();
#ifdef GREY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef MASKED
    color *= texture(uMask, vMaskUv).a;
#endif
#ifdef CLIPPED
    vec2 inside = (1.0 - abs(vClip)) * uClipSharpness;
    color *= clamp(min(inside.x, inside.y), 0.0, 1.0);
#endif
    oColor = color;
}
)";

constexpr std::string_view kBrokenShade = "vec4 Shade() { return vec4(1.0, 0.0, 1.0, 1.0); }";
constexpr std::string_view kTilingSuffix = "Tiling";

void Attach(GLuint program, GLenum stage, unsigned features, std::string_view body) {
    std::string source = fmt::format("#version 300 es\n#define VARYING {}\n", stage == GL_VERTEX_SHADER ? "out" : "in");
    for (const auto& [feature, name] : kFeatureNames) {
        if (features & feature) source += fmt::format("#define {}\n", name);
    }
    source.append(kShared).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failure is only logged here; the link then fails too, and Link returns 0.
    if (!compiled) {
        char problem[1024] = "";
        glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
        Log::Error("A shader does not compile: {}", problem);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// Zero when it fails.
GLuint Link(std::string_view shade, unsigned features) {
    const FrameTally::Scope timed("gpu: program linked");
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, features, kVertexStage);
    Attach(program, GL_FRAGMENT_SHADER, features, fmt::format("{}{}{}", kPixelPrelude, shade, kPixelMain));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    Log::Error("A shader cannot be used: {}", shade.substr(0, 200));
    glDeleteProgram(program);
    return 0;
}

// An unknown name gives a shared unset property instead of null, so callers need no test and a
// shader may ask for what the material does not set.
const Material::Property& Given(const Material& material, std::string_view name) {
    static const Material::Property kUnset;
    const Material::Property* found = material.Find(name);
    return found ? *found : kUnset;
}

/// A texture of one picture or of layers, which binds as its own kind (Surface::BindForReading).
bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY;
}

Surface& Sampled(const Material::Property& given) {
    return (given.texture ? given.texture : PatternTexture(Pattern::Solid))->Uploaded();
}

}  // namespace

Program::Program(std::string_view shade, unsigned features)
    : m_Shade(shade), m_Features(features), m_Id(Link(shade, features)) {
    // A shade that does not compile is reported once: the workers' copies are of its stand-in.
    if (m_Id == 0) {
        m_Shade = kBrokenShade;
        m_Id = Link(m_Shade, features);
    }
    // The glUniform1i calls below and in ListProperties write to the current program. Building a
    // program therefore changes the context's current one.
    Use();
    // A uniform that the variant does not use gets -1, which glUniform ignores, so senders need
    // not ask which features are on.
    for (int i = 0; i < kUniformCount; ++i) m_Locations[i] = glGetUniformLocation(m_Id, kUniformNames[i]);
    glUniform1i(glGetUniformLocation(m_Id, "uMask"), kMaskUnit);
    ListProperties();
}

// Uniform values belong to the program object, so two contexts drawing at once with one program
// would overwrite each other's. Index 0 uses the original; another index fills only its own slot,
// built on first use, and `at` throws for an index past the slots.
const Program& Program::Here() const {
    const int index = Context::Index();
    if (index == 0) return *this;
    std::unique_ptr<Program>& copy = m_Copies.at(index);
    if (!copy) copy = std::make_unique<Program>(m_Shade, m_Features);
    return *copy;
}

void Program::ListProperties() {
    GLint count = 0;
    glGetProgramiv(m_Id, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0, nextUnit = kMaskUnit + 1; i < count; ++i) {
        char name[128] = "";
        Property property;
        glGetActiveUniform(m_Id, i, sizeof name, nullptr, &property.count, &property.type, name);
        if (IsSampler(property.type)) m_Samples = true;
        if (name[0] != '_') continue;
        property.location = glGetUniformLocation(m_Id, name);
        // GL reports an array by its first element: `_Steps[0]` is kept as `_Steps`, the name it
        // is looked up by in the material.
        property.name.assign(name, std::strcspn(name, "["));
        property.isTiling = property.name.ends_with(kTilingSuffix);
        // `_MainTexTiling` is kept as `_MainTex` with isTiling set, so Apply reads the tiling of
        // that texture's property instead of a value of its own.
        if (property.isTiling) property.name.resize(property.name.size() - kTilingSuffix.size());
        if (IsSampler(property.type)) {
            // Units are fixed once here, `_MainTex` on the one that Pass::Prepare may rebind and
            // the others counting up from after the mask's; Apply then only binds textures to
            // them.
            property.unit = property.name == "_MainTex" ? kMainUnit : nextUnit++;
            glUniform1i(property.location, property.unit);
        }
        m_Properties.push_back(std::move(property));
    }
}

void Program::Use() const {
    glUseProgram(m_Id);
}

void Program::Ready(const Material& material) const {
    for (const Property& wanted : m_Properties) {
        if (IsSampler(wanted.type)) Sampled(Given(material, wanted.name));
    }
}

void Program::Apply(const Material& material) const {
    for (const Property& wanted : m_Properties) {
        const Material::Property& given = Given(material, wanted.name);
        const Vec4 value = wanted.isTiling ? given.tiling : given.values.empty() ? Vec4() : given.values.front();
        if (IsSampler(wanted.type)) {
            Sampled(given).BindForReading(wanted.unit);
        } else if (wanted.count > 1) {
            // Sized to the uniform, so that glUniform4fv does not read past the end: 2 values for
            // an array of 4 gain two default ones, and surplus values are cut. Arrays go out as
            // vec4, so a shade must declare them that way.
            std::vector<Vec4> values = given.values;
            values.resize(wanted.count);
            glUniform4fv(wanted.location, wanted.count, &values.front().x);
        } else if (wanted.type == GL_FLOAT) {
            glUniform1f(wanted.location, value.x);
        } else if (wanted.type == GL_FLOAT_VEC2) {
            glUniform2f(wanted.location, value.x, value.y);
        } else if (wanted.type == GL_FLOAT_VEC3) {
            glUniform3f(wanted.location, value.x, value.y, value.z);
        } else {
            // Whatever is not an array, a sampler, float, vec2 or vec3 is sent as a vec4, so a
            // shade's properties have to keep to these types.
            glUniform4f(wanted.location, value.x, value.y, value.z, value.w);
        }
    }
}

}  // namespace engine::gpu
