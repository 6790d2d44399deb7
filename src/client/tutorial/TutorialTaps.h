#pragma once

#include "platform/scene/Node.h"

/// How the tutorial presses the control that a step points at: the overlay takes the real tap, so the step replays
/// what the control would have done.
struct TutorialTaps {
    /// Runs the tap handlers of the node's listener, with no sender; else its button's click list. False when the
    /// node is missing or has neither.
    static bool RunTapHandler(const Ref<Node>& node);
    /// Runs the click list of the node's button; else its listener's tap handlers.
    static bool RunClickList(const Ref<Node>& node);
};
