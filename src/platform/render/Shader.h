#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace gpu {
class Program;
}

/// The GLSL that colours a material's pixels: see docs/rendering.md. Shaders live as long as the process.
class Shader {
public:
    /// "lit", "unlit" or "hologram". Throws ParseError for any other name.
    static const Shader& Named(std::string_view name);
    /// From a text that defines `vec4 Shade()`. Equal texts give the same shader.
    static const Shader& FromSource(std::string_view source, bool lit = false);
    ~Shader();

    /// Compiled on first use, for a set of gpu::Feature bits.
    const gpu::Program& Compiled(unsigned features) const;

private:
    Shader(std::string source, bool lit);

    std::string m_Source;
    bool m_Lit;
    mutable std::map<unsigned, std::unique_ptr<gpu::Program>> m_Programs;
};

}  // namespace engine
