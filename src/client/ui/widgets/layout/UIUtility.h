#pragma once

#include <span>

#include "platform/ui/tweeners/Tweener.h"

/// Small operations on nodes and tweeners.
class UIUtility {
public:
    using Tweeners = std::span<const Ref<ui::Tweener>>;

    static UIUtility& Instance();

    /// The children go at the end of the frame.
    void ChildClear(Ref<Node> tran) { tran->DestroyChildren(); }
    /// From its beginning.
    void PlayTween(Ref<ui::Tweener> uiTweener, bool playForward);
    void PlayTween(Tweeners uiTweeners, bool playForward);
    /// Leaves it at its beginning.
    void StopTween(Ref<ui::Tweener> uiTweener);
    void StopTween(Tweeners uiTweeners);
};
