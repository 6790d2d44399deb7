#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/scene/Node.h"

namespace ui {
class HitBox;
}

/// Where a finger would go to touch a node, or why it cannot.
struct Aim {
    Vec2 point;
    /// Empty when a touch at the point gets there.
    std::string obstacle;
};

/// Every active node of every scene, parents first.
std::vector<Ref<Node>> ActiveNodes();
/// The shown nodes that a target names; docs/journeys.md has the syntax.
std::vector<Ref<Node>> FindTargets(std::string_view target);
/// The window point of a target written "@X,Y".
Maybe<Vec2> PointTarget(std::string_view target);
/// Has the points and distances of a journey taken as those of a window of that size, carried over to the screen from
/// its middle at the interface's scale; with none, they are the screen's own pixels.
void CarryPointsFrom(Maybe<Vec2> window);
Maybe<Vec2> PointsCarriedFrom();
/// A distance of the journey, in the screen's pixels.
Vec2 CarriedDistance(Vec2 distance);

/// Active and, for a part of the interface, neither faded out nor clipped away nor off the screen.
bool IsShown(const Ref<Node>& node);
/// What it covers of the window, before any clipping; nothing for a node of a 3D scene.
Maybe<Rect> ScreenRectOf(const Ref<Node>& node);
/// The part of a rectangle that the node's clipping panels and the window leave.
Rect VisiblePart(Rect rect, const Ref<Node>& node);
/// Whether something else takes the touches at a point of the node.
bool IsCovered(const Ref<Node>& node, Vec2 point);
/// Its hit box while that is switched on, else nothing.
Ref<ui::HitBox> HitBoxOf(const Ref<Node>& node);
/// Whether the node itself takes touches: it has a hit box or a collider that is switched on. A template's collider
/// that its owner reads and switches off, as the map's models carry, takes none.
bool TakesTouches(const Ref<Node>& node);
/// With `within`, only the point at those fractions of its box on the screen, from its top left; a 3D object's box is
/// the one round what it draws.
Aim AimAt(const Ref<Node>& node, Maybe<Vec2> within = {});

/// The text of its label without markup, else empty.
std::string TextOf(const Ref<Node>& node);
/// Whole-text comparison, in which "*" stands for anything and a no-break space is a space.
bool MatchesPattern(std::string_view text, std::string_view pattern);
