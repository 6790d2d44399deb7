#pragma once

#include "platform/scene/Component.h"

/// The list of PvE zones.
class UI_PVEList : public engine::Component {
public:
    void ShowPage();
};
