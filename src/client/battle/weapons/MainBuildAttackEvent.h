#pragma once

#include "platform/scene/Component.h"

/// On an effect of the battle scene: the moment of its animation at which the beam is over hides what carries it.
class MainBuildAttackEvent : public engine::Component {
public:
    void EventLaserEnd();
};
