#pragma once

#include "platform/scene/Component.h"

/// The list of the PvE factions.
class UI_ForceList : public engine::Component {
public:
    /// -1 keeps the depths that the window has.
    void ShowPage(int forceSetDepth);
};
