#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

/// What a ground-set plane stands for: its row, its resource density and its corner cells.
class GroundSetIInfo : public engine::Component {
public:
    int ID = 0;
    int ResourceDensity = 0;
    Vec2 Left_Top;
    Vec2 Right_Buttom;

    FIELDS(ID, ResourceDensity, Left_Top, Right_Buttom);
};
