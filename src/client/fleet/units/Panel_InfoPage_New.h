#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// The panel that shows one ship or captain in full, with its modules and bonuses.
class Panel_InfoPage_New : public engine::Component {
public:
    void _Init();
    /// `editedModules` replaces the ship's own modules while `modifying`.
    void _SetInfoShip(int instanceId, int designId, bool withModules, bool withBuffs, bool modifying,
                      const std::vector<int>& editedModules);
};
