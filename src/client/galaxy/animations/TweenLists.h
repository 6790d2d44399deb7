#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace ui {
class TweenAlpha;
class TweenPosition;
class TweenRotation;
class TweenScale;
}  // namespace ui

/// The position, rotation, scale and alpha tweeners at or below a node, which the map's small animations play
/// together, forwards or backwards from their beginning, or snap to a point of their curves.
struct TweenLists {
    std::vector<Ref<ui::TweenPosition>> listPos;
    std::vector<Ref<ui::TweenRotation>> listRot;
    std::vector<Ref<ui::TweenScale>> listScale;
    std::vector<Ref<ui::TweenAlpha>> listAlpha;
    bool gathered = false;

    /// Only the first time; hidden ones count too.
    void Gather(const Ref<Node>& node);

    /// Group 0 of each list, from its beginning. Give the longest of the played ones that play once.
    static float Play(const std::vector<Ref<ui::TweenPosition>>& list, bool forward);
    static float Play(const std::vector<Ref<ui::TweenRotation>>& list, bool forward);
    static float Play(const std::vector<Ref<ui::TweenScale>>& list, bool forward);
    static float Play(const std::vector<Ref<ui::TweenAlpha>>& list, bool forward);

    /// Stops the tweeners of each kind and shows them at that time of their curves; alpha is left as it is.
    void Snap(float rotationTime, float scaleTime, float positionTime) const;
    static void Snap(const std::vector<Ref<ui::TweenRotation>>& list, float time);
};
