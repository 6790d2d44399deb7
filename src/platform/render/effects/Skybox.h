#pragma once

#include "platform/render/effects/Backdrop.h"

namespace engine {

class Material;

/// The scene-wide sky: a material whose properties describe the sky that cameras clearing to the backdrop show
/// where no Backdrop on a layer they see gives one. A window that brings its own sky keeps the one before and puts
/// it back when it closes; none means the default sky.
class Skybox {
public:
    static Ref<Material> Current();
    static void Set(Ref<Material> material);
    /// The sky that a material describes: the colours `_Space`, `_Cloud`, `_Veil` and `_Core`, and the numbers
    /// `_Density`, `_Seed` and `_Stars`. A property it lacks keeps the default sky's value.
    static Sky SkyOf(const Material& material);
};

}  // namespace engine
