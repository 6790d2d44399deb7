#pragma once

#include <functional>

#include "platform/assets/Resources.h"
#include "platform/render/model/Model.h"

namespace engine {

/// Gives the text of a file that a model uses, if there is one.
using ModelReader = std::function<std::optional<std::string>(std::string_view fileName)>;

/// Turns a `<Model>` element into triangles. Throws ParseError with file and line.
ModelShape BuildModel(const XmlElement& root, std::string_view fileName, std::string_view colors,
                      const ModelReader& read = ReadAssetFile);

}  // namespace engine
