#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content_builder/sources/Sources.h"
#include "platform/render/Image.h"

namespace builder {

inline constexpr int kPixelsPerUnit = 2;

/// A texture or sprite that the sources ask for, not yet drawn.
struct Picture {
    /// An asset path, or "Atlas:sprite".
    std::string name;
    Place place;
    int width = 0;
    int height = 0;
    /// Left, top, right and bottom, in pixels.
    std::array<int, 4> border{};
    /// Everything that decides its pixels.
    std::string ingredients{};
    std::function<engine::Image()> draw{};
};

/// The pictures of the SVG sheets under art/.
std::vector<Picture> ReadDrawnPictures(const Sources& sources);
/// The pictures of the CSV sheets under art/.
std::vector<Picture> ReadGeneratedPictures(const Sources& sources);

}  // namespace builder
