#pragma once

#include "core_api/records/MapRecords.h"
#include "platform/base/Ref.h"

#include "platform/scene/Node.h"

/// Sizes of the ground-set planes, and a plane for one ground-set rectangle.
class GroundSetUtil {
public:
    /// The world size of the unit plane.
    static constexpr int BASE_WIDTH = 10;
    static constexpr int BASE_HEIGHT = 10;
    /// The world size of one cell as the ground sets count it.
    static constexpr int GRID_WIDTH = 400;
    static constexpr int GRID_HEIGHT = 400;

    /// A flat plane over the cells from left_top to right_bottom, tinted by the density (none from 6 up), that takes
    /// no taps.
    static Ref<Node> CreateGroundSet(int id, int resourceDensity, Ref<Node> parent, Point left_top, Point right_bottom);
};
