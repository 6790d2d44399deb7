#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The pane of an item's sources: what the item is for, its icon and how far the player has got.
class UI_UseStateGoToUI : public engine::Component {
public:
    void InitObj();
    /// Source 0 is a star upgrade, 1 a skill upgrade; `PathStr` is the icon's asset.
    void Setup(int aSourceType, std::string PathStr, std::string Description);
    void SetupProgressBar(float BarValue);
    void Refresh() {}
};
