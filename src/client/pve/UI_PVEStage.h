#pragma once

#include "platform/scene/Component.h"

/// The stages of one PvE zone and group.
class UI_PVEStage : public engine::Component {
public:
    void ShowPage(int zoneID, int groupID);
};
