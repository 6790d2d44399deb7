#pragma once

#include "client/ui/foundation/TweenWindow.h"

/// The pop-up that sets the battle bonuses and captains of both sides of a battle report side by side.
class UIMailBuffWindow : public TweenWindow {
public:
    void Show();
};
