#pragma once

#include "platform/scene/Component.h"

/// A space station of some level, as a hologram in a render texture.
class SpaceStationRenderTexture : public engine::Component {
public:
    void setGameObject(int level);
};
