#pragma once

#include "platform/scene/Component.h"

/// The ring of actions round the selected building.
class BuildingMenu : public engine::Component {
public:
    static inline Ref<BuildingMenu> instance;
    void GoToBuilding_SpeedUpUI(int aArea, int aSlot);
};
