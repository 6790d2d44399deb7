/*
 * Copies the camera limits into one shared settings object and passes it to the home touch
 * controller. OnStarted creates that object, fills it through Set and then has the zoom direction
 * reset with it.
 */
#include "client/home/camera/HomeCamSetting.h"

#include "client/home/camera/HomeCamSetting.h"
#include "client/hud/touch/GameTouchHome.h"
#include "client/hud/touch/LinkHomeTouch.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(HomeCamSetting);

void HomeCamSetting::OnStarted() {
    instance = this;
    data = MakeShared<GameTouch::CameraSetting>();
    Set();
    if (LinkHomeTouch::instance) LinkHomeTouch::instance->m_GameTouchHome->ResetCameraZoomDir(data);
}

void HomeCamSetting::Set() {
    // Before OnStarted there is no object to fill, so an early call does nothing.
    if (!data) return;
    GameTouch::CameraSetting& to = *data;
    to.Distance_Curve = Distance_Curve;
    to.Angle_Curve = Angle_Curve;
    to.Fov_Curve = Fov_Curve;
    std::tie(to.Distance_Min, to.Distance_Max, to.Distance_Def) = std::tie(Distance_Min, Distance_Max, Distance_Def);
    std::tie(to.Angle_Min, to.Angle_Max, to.Angle_Def) = std::tie(Angle_Min, Angle_Max, Angle_Def);
    std::tie(to.Fov_Min, to.Fov_Max, to.Fov_Def) = std::tie(Fov_Min, Fov_Max, Fov_Def);
    std::tie(to.X_Min, to.X_Max, to.X_Def) = std::tie(X_Min, X_Max, X_Def);
    std::tie(to.Z_Min, to.Z_Max, to.Z_Def) = std::tie(Z_Min, Z_Max, Z_Def);
    // Without a touch controller the values are still stored, but nobody is told.
    if (LinkHomeTouch::instance) LinkHomeTouch::instance->m_GameTouchHome->ResetCameraSetData(data);
}
