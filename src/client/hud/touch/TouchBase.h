#pragma once

#include "platform/scene/Component.h"

/// What the touch controllers of the home base and the galaxy map share.
class TouchBase : public engine::Component {
public:
    static void SwitchZoomAndCamMove(bool bValue);
    static inline bool m_EnableZoom = true;
};
