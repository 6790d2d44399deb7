#pragma once

#include "platform/animation/Curve.h"

namespace GameTouch {

/// The limits of a scene's camera, and how its angle and field of view follow its height.
struct CameraSetting {
    /// The present height, from 0 at the least distance to 1 at the greatest.
    float currRate = 0.5f;
    engine::Curve Distance_Curve;
    float Distance_Min = 10, Distance_Max = 12, Distance_Def = 11;
    engine::Curve Angle_Curve;
    float Angle_Min = 30, Angle_Max = 50, Angle_Def = 40;
    engine::Curve Fov_Curve;
    float Fov_Min = 20, Fov_Max = 60, Fov_Def = 50;
    float X_Min = -150, X_Max = 150, X_Def = -7;
    float Z_Min = 0, Z_Max = 200, Z_Def = 55;
};

/// The galaxy's camera has only its bounds, which the map replaces by its own.
struct GalaxyCameraSetting {
    float X_Min = -200022, X_Max = 0;
    float Z_Min = 0, Z_Max = 234361;
};

}  // namespace GameTouch
