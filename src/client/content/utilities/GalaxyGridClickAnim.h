#pragma once

#include "platform/scene/Component.h"

/// The marker of a tapped map cell, with one child for each radius.
class GalaxyGridClickAnim : public engine::Component {
public:
    /// The last child stands for all larger radii too.
    void SetGridRadius(int radius);
};
