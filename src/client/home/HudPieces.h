#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Node.h"

/// What the HUD draws over the base, in window pixels, for what floats over a building and must not lie under it.
namespace HudPieces {

/// The rectangles of the shown widgets at and below a node that draw, the faint ones left out.
void AddShown(const Node& node, std::vector<Rect>& rects);

/// Those of a part of the HUD at a path under its root, measured once a frame; none while the HUD is away or a page
/// over the base has stopped it.
const std::vector<Rect>& Of(std::string_view path);

}  // namespace HudPieces
