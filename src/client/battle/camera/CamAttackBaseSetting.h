#pragma once

#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"

/// How the camera and the fleet move when the battle goes on from the defending fleet to the defender's base.
class CamAttackBaseSetting : public engine::Component {
public:
    static inline Ref<CamAttackBaseSetting> Instance;

    /// Under our formation.
    Vec3 Cam_Moveto_Position;
    float Cam_Moveto_TotalTime = 0;
    engine::Curve Cam_Moveto_Curve;
    float Cam_Follow_Ship_Speed = 0;
    float Cam_Follow_Base_Speed = 0;
    float Ship_Rotate_Speed = 0;
    float Ship_Move_Speed = 0;
    float Ship_StartMove_Delay = 0;

protected:
    void OnCreated() override { Instance = this; }

private:
    FIELDS(Cam_Moveto_Position, Cam_Moveto_TotalTime, Cam_Moveto_Curve, Cam_Follow_Ship_Speed, Cam_Follow_Base_Speed,
           Ship_Rotate_Speed, Ship_Move_Speed, Ship_StartMove_Delay);
};
