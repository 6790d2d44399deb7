#pragma once

#include <vector>

#include "client/ui/foundation/text/Format.h"
#include "platform/base/Math.h"

/// The states that a march view gives its formation.
struct GalaxyMarchType {
    enum MovingType { STOP = 0, MOVING = 1 };
    enum BehaviorType { NONE = 0, BATTLE = 1, DEAD = 2 };
};

/// A march line as a plain record.
struct GalaxyMarchLineData {
    int marchTeamTag = 0;
    float totalTime = 0;
    std::vector<Vec2> nodePosArray;
};
