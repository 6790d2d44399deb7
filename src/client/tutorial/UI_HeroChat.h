#pragma once

#include "platform/scene/Component.h"

/// The captains' talk between tutorial steps.
class UI_HeroChat : public engine::Component {
public:
    /// Draws the main camera into the loading picture.
    static void SaveScreen();
};
