#pragma once

#include "platform/scene/Component.h"

/// The panel that describes a building.
class UI_Home_BuildingInfo : public engine::Component {
public:
    static inline Ref<UI_Home_BuildingInfo> instance;
    void RefreshBuildingInfo(int buildDataId);
};
