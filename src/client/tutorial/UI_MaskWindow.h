#pragma once

/// The tutorial's mask over the screen, with a hole where the player must tap.
class UI_MaskWindow {
public:
    /// The second half of the step that points at the monster event.
    static void ShowMask151_Step02();
};
