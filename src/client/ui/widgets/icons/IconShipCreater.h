#pragma once

#include <string_view>

#include "platform/scene/Node.h"

/// Makes the icons of ship designs.
class IconShipCreater {
public:
    static constexpr std::string_view ICON_SHIP_PREFAB_PATH = "UI/IconShip/IconShip";
    static constexpr std::string_view QUALITY_FRAME_SPRITE_NAME = "rank{0:00}_bg";
    static constexpr std::string_view QUALITY_LEVEL_SPRITE_NAME = "rank{0:00}";

    /// Empty for an id that is no design.
    static Ref<Node> Create(int shipID, Ref<Node> parent, float size = 1);
    /// One that shows nothing yet.
    static Ref<Node> Create(Ref<Node> parent, float size = 1);
    static void SetIconShip(int shipID, Ref<Node> IconShipObj);
};
