#pragma once

#include <string>

#include "content_builder/paint/Path.h"

namespace builder {

/// The outline of a Material Design icon, in a square of `side` round `centre`.
/// Throws std::invalid_argument, suggesting similar names, when the font has no such icon.
Path IconOutline(const std::string& name, Vec2 centre, float side);

}  // namespace builder
