#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/gpu/Context.h"

namespace engine {
class Material;
}

namespace engine::gpu {

/// What a variant of a shader can do. Each costs time at every pixel, so a draw asks only for what it needs.
/// kPointLight and kFogged follow the picture's lights (Pass), and matter only to a lit shader that is not flat:
/// without them, its corners skip the light and the fog that would add nothing.
enum Feature : unsigned {
    kLit = 1,
    kTextured = 2,
    kClipped = 4,
    kMasked = 8,
    kGrey = 16,
    kFlat = 32,
    kPointLight = 64,
    kFogged = 128,
};
constexpr unsigned kLightingFeatures = kPointLight | kFogged;

/// The values that the renderer, not a material, gives a program.
enum Uniform {
    kModel,
    kViewProjection,
    kTint,
    kEye,
    kTime,
    kLightPlaces,
    kLightColors,
    kAmbient,
    kClip,
    kClipSharpness,
    kFog,
    kUniformCount
};

/// One compiled variant of a shader. Made on the first context by Shader, which keeps it as long as the process.
class Program {
public:
    static constexpr int kMainUnit = 0;
    static constexpr int kMaskUnit = 1;

    /// A shader that does not compile is logged and draws magenta.
    Program(std::string_view shade, unsigned features);

    /// This program, or in a worker's context a copy of its own, linked there on first use: two
    /// contexts that drew with one program at once would overwrite each other's values of its uniforms, which
    /// programs share.
    const Program& Here() const;

    void Use() const;
    /// -1, which GL ignores, when the program has no use for it.
    int Location(Uniform uniform) const { return m_Locations[uniform]; }
    /// Sends the material's properties; the program must be in use.
    void Apply(const Material& material) const;
    /// Uploads the textures that Apply would bind, without using the program.
    void Ready(const Material& material) const;
    /// Whether Apply binds any texture.
    bool Samples() const { return m_Samples; }

private:
    struct Property {
        std::string name;
        int location = -1;
        unsigned type = 0;
        int count = 1;
        int unit = 0;
        bool isTiling = false;
    };

    void ListProperties();

    std::string m_Shade;
    unsigned m_Features = 0;
    mutable std::array<std::unique_ptr<Program>, Context::kMostContexts> m_Copies;
    unsigned m_Id = 0;
    std::array<int, kUniformCount> m_Locations{};
    std::vector<Property> m_Properties;
    bool m_Samples = false;
};

}  // namespace engine::gpu
