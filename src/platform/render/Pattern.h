#pragma once

#include "platform/base/Fields.h"
#include "platform/render/Texture.h"

namespace engine {

/// The generated white pictures that effects are made of. Beam, Dash and Stroke run along u.
enum class Pattern { Solid, Glow, Disc, Spark, Ring, Smoke, Beam, Dash, Stroke };
ENUM_NAMES(Pattern, Solid, Glow, Disc, Spark, Ring, Smoke, Beam, Dash, Stroke)

Ref<Texture> PatternTexture(Pattern pattern);

}  // namespace engine
