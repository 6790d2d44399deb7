#pragma once

#include "platform/scene/Component.h"

/// Feeds touches to the home base.
class LinkHomeTouch : public engine::Component {
public:
    static inline Ref<LinkHomeTouch> instance;
    bool Pause = false;
};
