/*
 * Holds one sky material for the whole program, and separately reads a Sky out of whichever
 * material it is handed, held or not.
 */
#include "platform/render/effects/Skybox.h"

#include "platform/render/Material.h"

namespace engine {

namespace {

// Made on the first call, so even code that runs during static initialisation finds it ready,
// holding none.
Ref<Material>& Held() {
    static Ref<Material> skybox;
    return skybox;
}

}  // namespace

Ref<Material> Skybox::Current() {
    return Held();
}

void Skybox::Set(Ref<Material> material) {
    Held() = std::move(material);
}

Sky Skybox::SkyOf(const Material& material) {
    Sky sky;
    const auto colour = [&](std::string_view name, Color& into) {
        if (material.Has(name)) into = material.GetColor(name);
    };
    colour("_Space", sky.space);
    colour("_Cloud", sky.cloud);
    colour("_Veil", sky.veil);
    colour("_Core", sky.core);
    if (material.Has("_Density")) sky.density = material.GetFloat("_Density");
    // The cast drops the fraction towards zero: 2.9 becomes 2.
    if (material.Has("_Seed")) sky.seed = static_cast<int>(material.GetFloat("_Seed"));
    if (material.Has("_Stars")) sky.stars = static_cast<int>(material.GetFloat("_Stars"));
    return sky;
}

}  // namespace engine
