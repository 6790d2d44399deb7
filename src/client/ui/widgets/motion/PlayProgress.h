/*
 * Sets the node's fill to 0, then tweens it to the value with a duration of 0.2.
 */
#pragma once

#include "platform/ui/tweeners/Tweeners.h"

/// Fills a bar from empty.
class PlayProgress {
public:
    static void Set(Ref<Node> Obj, float value) {
        Obj->GetOrAddComponent<ui::TweenFill>()->SetValue(0);
        ui::TweenTo<ui::TweenFill>(Obj, value, 0.2f);
    }
};
