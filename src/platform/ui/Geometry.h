#pragma once

#include <array>

#include "platform/base/Maybe.h"
#include "platform/scene/Node.h"

namespace ui {

/// The upright rectangle round a transformed one.
Rect Transformed(Rect rect, const engine::Mat4& matrix);
/// Takes points of `node` into `space`, or into the world when that is null. Where `space` is an ancestor, the result
/// is exact and holds even while something above is scaled to nothing.
engine::Mat4 SpaceChange(const Node& node, const Node* space);
Rect Enclosing(Rect a, Rect b);
Rect Grown(Rect rect, Vec2 margin);
/// Bottom left, top left, top right, bottom right.
std::array<Vec2, 4> CornersOf(Rect rect);

/// Where a point of an interface node is in the window, whether it lies under a root or stands in the world. Nothing
/// when no camera has it in front.
Maybe<Vec2> ToScreen(const Node& node, Vec2 localPoint);
Rect ToScreen(const Node& node, Rect localRect);
/// The point of the node's own plane that lies under a point of the window.
Maybe<Vec2> FromScreen(const Node& node, Vec2 screenPoint);

}  // namespace ui
