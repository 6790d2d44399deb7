#pragma once

#include "platform/base/Shared.h"

/// The touch controller of the galaxy map.
class GalaxyTouch {
public:
    static inline Shared<GalaxyTouch> instance;

    void OpenDragableObjPopupUI();
};
