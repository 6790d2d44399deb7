#pragma once

#include <string_view>

#include "platform/scene/Node.h"

namespace ui {
class Picture;
}

/// The picture at an item's icon path on a texture of the captain windows, or the stand-in for a missing picture.
void ShowItemTexture(const Ref<ui::Picture>& picture, std::string_view iconPath);
