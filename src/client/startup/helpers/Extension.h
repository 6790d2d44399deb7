#pragma once

#include <span>

#include "platform/scene/Node.h"

namespace ui {
class Tweener;
}

/// Plays and stops the tweeners of one group together.
class Extension {
public:
    using Tweeners = std::span<const Ref<ui::Tweener>>;

    /// Replays the group's visible tweeners at or below the node. Gives GetMaxTweenerTime.
    static float ReTween(Ref<Node> node, bool IsRewind = false, int TargetGroup = 0);
    static float ReTween(Tweeners tweeners, bool IsRewind = false, int TargetGroup = 0);
    /// Resets and disables the group's tweeners at or below the node, hidden ones too.
    static void StopTween(Ref<Node> node, int TargetGroup = 0);
    /// The longest delay plus duration among those of the group that play once.
    static float GetMaxTweenerTime(Tweeners tweeners, int TargetGroup = 0);
};
