#pragma once

#include <optional>
#include <string_view>

#include "platform/render/AttributeReader.h"
#include "platform/render/model/Loft.h"

namespace engine {

/// What a primitive is made from.
struct ShapeSource {
    AttributeReader& attributes;
    const Palette& palette;
    Finish finish;
};

/// The primitive that a model's element of this name stands for; nothing when there is none. Throws ParseError.
std::optional<Geometry> MakeShape(std::string_view name, const ShapeSource& source);

/// An engine's flame, from the origin towards -Z, to be drawn as light.
Geometry MakeFlame(float radius, float length, const Color& color);

}  // namespace engine
