#pragma once

#include "platform/scene/Node.h"

namespace ui {
class TweenAlpha;
}

/// The one fade with which the map's plates switch their parts on and off.
class GalaxyUITween {
public:
    GalaxyUITween() = delete;

    /// With `isTween` it fades the target in or out over the tween's own duration and hides it at the end of a fade
    /// out; without, it switches at once and leaves the alpha full.
    static void ShowSingleInfo(bool setActive, const Ref<Node>& target, const Ref<ui::TweenAlpha>& tween, bool isTween);
    /// Whether the target must be switched: its own activity differs, or the fade was left at the wrong end.
    static bool CheckShowSingleInfo(bool active, const Ref<Node>& target, const Ref<ui::TweenAlpha>& tween);
};
