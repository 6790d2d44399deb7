/*
 * Hands out shaders by name or source and compiles their programs when first needed. Equal
 * requests get the same Shader, which keeps one program for each set of features that matters to
 * it.
 */
#include "platform/render/Shader.h"

#include "platform/base/ParseError.h"
#include "platform/render/gpu/Program.h"

namespace engine {
namespace {

constexpr std::string_view kPlain = "vec4 Shade() { return MainTexture() * vColor; }";

constexpr std::string_view kHologram = R"(
vec4 Shade() {
    float scan = step(0.5, fract(gl_FragCoord.y * 0.25 - uTime));
    float edge = 1.0 - vFacing;
    return vTint * (0.1 + 0.07 * scan + 0.7 * edge * edge);
})";

}  // namespace

Shader::Shader(std::string source, bool lit) : m_Source(std::move(source)), m_Lit(lit) {}
Shader::~Shader() = default;

const Shader& Shader::Named(std::string_view name) {
    if (name == "lit" || name == "unlit") return FromSource(kPlain, name == "lit");
    if (name == "hologram") return FromSource(kHologram);
    throw ParseError("\"" + std::string(name) + "\" is not a shader");
}

const Shader& Shader::FromSource(std::string_view source, bool lit) {
    // Never freed, so the references given out, such as a Material's pointer, stay valid.
    static auto& shaders = *new std::map<std::pair<std::string, bool>, std::unique_ptr<Shader>>;
    std::unique_ptr<Shader>& shader = shaders[{std::string(source), lit}];
    if (!shader) shader.reset(new Shader(std::string(source), lit));
    return *shader;
}

const gpu::Program& Shader::Compiled(unsigned features) const {
    // The lights and the fog change only what a lit shader works out at its corners.
    if (!m_Lit || (features & gpu::kFlat)) features &= ~gpu::kLightingFeatures;
    // The key leaves out kLit, which is fixed for each shader.
    std::unique_ptr<gpu::Program>& program = m_Programs[features];
    if (!program) program = std::make_unique<gpu::Program>(m_Source, features | (m_Lit ? gpu::kLit : 0u));
    return *program;
}

}  // namespace engine
