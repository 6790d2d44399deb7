#pragma once

#include "platform/scene/Component.h"

/// The HUD of the hunter event.
class HunterUIMgr : public engine::Component {
public:
    void SetUp();
    void ShowHunterUI(bool show);
    void ShowZoomLevel(int level);
};
