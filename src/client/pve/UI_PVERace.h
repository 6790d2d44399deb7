#pragma once

#include "platform/scene/Component.h"

/// The race of one PvE zone and group.
class UI_PVERace : public engine::Component {
public:
    void ShowPage(int zoneID, int groupID);
};
