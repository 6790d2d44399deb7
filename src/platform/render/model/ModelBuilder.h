#pragma once

#include "platform/render/model/Model.h"

namespace engine {

/// Turns a `<Model>` element into triangles. Throws ParseError with file and line.
ModelShape BuildModel(const XmlElement& root, std::string_view fileName, std::string_view colors);

}  // namespace engine
