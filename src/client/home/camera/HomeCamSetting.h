#pragma once

#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"

namespace GameTouch {
struct CameraSetting;
}

/// The limits of the player's own zoom and pan in the home scene, which it hands to the touch controller.
class HomeCamSetting : public engine::Component {
public:
    static inline Ref<HomeCamSetting> instance;

    /// Hands the fields over again.
    void Set();
    /// The size of something drawn over the scene: `nearest` when fully zoomed in, `farthest` when fully out.
    float ZoomScale(float fov, float farthest, float nearest) const {
        return farthest + (1 - (fov - Fov_Min) / (Fov_Max - Fov_Min)) * (nearest - farthest);
    }

    engine::Curve Distance_Curve;
    float Distance_Min = 10, Distance_Max = 12, Distance_Def = 11;
    engine::Curve Angle_Curve;
    float Angle_Min = 30, Angle_Max = 50, Angle_Def = 40;
    engine::Curve Fov_Curve;
    float Fov_Min = 20, Fov_Max = 60, Fov_Def = 50;
    float X_Min = -150, X_Max = 150, X_Def = -7;
    float Z_Min = 0, Z_Max = 200, Z_Def = 55;

private:
    void OnStarted() override;

    Shared<GameTouch::CameraSetting> data;

    FIELDS(Distance_Curve, Distance_Min, Distance_Max, Distance_Def, Angle_Curve, Angle_Min, Angle_Max, Angle_Def,
           Fov_Curve, Fov_Min, Fov_Max, Fov_Def, X_Min, X_Max, X_Def, Z_Min, Z_Max, Z_Def);
};
