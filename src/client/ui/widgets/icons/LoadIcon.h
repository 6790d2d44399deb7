#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Picture.h"

/// Puts icons on widgets, with a stand-in for one that is missing.
class LoadIcon {
public:
    static constexpr std::string_view kLostTexture = "Icons/Temp/LOST";

    /// On the node's picture. The name ends at its first dot.
    static void LoadTexture(Ref<Node> obj, std::string_view iconName);
    /// The same, but never from a downloaded bundle.
    static void LoadBuiltInTexture(Ref<ui::Picture> picture, std::string_view iconName);
    /// On the node's sprite.
    static void LoadSprite(Ref<Node> obj, std::string_view iconName);
    /// The portrait of a captain's row; empty when there is none.
    static std::string GetCmdSpriteNameByDataId(int dataid);
};
