/*
 * Drags, flicks and pinches the home camera within the limits of a CameraSetting. CheckBoundary
 * measures MoveBack and BackMove pushes by it; while the camera is outside, drag steps and pinches
 * are refused and the spring alone moves it. A pinch ends in CamElevation, where one rate sets
 * height, angle and field of view together. Until a setting is given, drags and pinches have no
 * effect.
 */
#include "client/hud/touch/GameTouchHome.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include "client/content/utilities/MovingBg.h"

#include "platform/input/Input.h"

using engine::Input;
using engine::TouchPhase;
namespace math = engine::math;

namespace GameTouch {

void GameTouchHome::ResetCameraZoomDir(Shared<CameraSetting> setdata) {
    if (!setdata) return;
    CamSettingData = setdata;
    // The height must be in place before CamElevation, which derives its rate from it: 11 between
    // 10 and 12 gives 0.5.
    m_Camera->GetNode()->SetLocalPosition({setdata->X_Def, setdata->Distance_Def, setdata->Z_Def});
    CamElevation(0, true);
}

// Blocking sets both flags, unblocking clears only the first. CameraMove looks at the second, so
// flicks stay blocked until TouchDown has swallowed one step and cleared it.
void GameTouchHome::BlockForceMove(bool flag) {
    bBlockForceMove = flag;
    bBlockForceMoveStep2 = bBlockForceMoveStep2 || flag;
}

void GameTouchHome::SetCameradegree(float y) {
    SetHeight(y);
    CamElevation(0, false);
}

Vec3 GameTouchHome::CamDirToPlanePoint(Ref<Node> cam) const {
    // The bracket is the distance along the line of sight: from height 1000 with a forward y of
    // -0.5, reaching 784.9 takes -215.1 / -0.5 = 430.2. A level camera never reaches the plane, so
    // forward y must not be 0.
    return cam->LocalPosition() + cam->Forward() * ((m_CameraMinHeight - cam->Position().y) / cam->Forward().y);
}

bool GameTouchHome::CheckBoundary() {
    if (!CamSettingData) return false;
    const CameraSetting& limits = *CamSettingData;
    const Vec3 place = m_Camera->GetNode()->LocalPosition();
    // Zero on an axis that is inside. With X_Max 150 a camera at x 170 gets -20, which BackMove
    // turns into a push of -150 at a speed of 7.5.
    MoveBack = {math::Clamp(place.x, limits.X_Min, limits.X_Max) - place.x, 0,
                math::Clamp(place.z, limits.Z_Min, limits.Z_Max) - place.z};
    return MoveBack != Vec3{};
}

void GameTouchHome::BackMove() {
    if (MoveBack == Vec3{} || !m_Rigidbody) return;
    m_Rigidbody->Push(MoveBack * BackMoveSpeed);
    CallOnMoveBg(MoveBack, true);
}

bool GameTouchHome::UpdateHead() {
    const bool wasOutside = MoveBack != Vec3{};
    // A flick may carry the camera out long after the finger has gone.
    const bool isWatched = MouseDown || wasOutside || (m_Rigidbody && m_Rigidbody->IsMoving());
    if (isWatched && CheckBoundary()) {
        BackMove();
    } else if (wasOutside && m_Rigidbody) {
        // First frame back inside: the spring's speed is dropped, or it would carry the camera on
        // across the base.
        m_Rigidbody->velocity = {};
    }
    return true;
}

void GameTouchHome::TouchDown(Vec3 step) {
    if (!m_EnableCameraMove) return;
    ResetZoomTouch();
    // No step is taken while the camera is outside, so the finger does not work against the
    // spring.
    if (CheckBoundary() || Zooming || !m_Rigidbody || !CamSettingData) return;
    if (!bBlockForceMove && std::exchange(bBlockForceMoveStep2, false)) return;
    SetCamPos(m_Rigidbody->Position(), step);
}

// Sideways steps shrink as the camera looks down more steeply, from the full step at Angle_Min to
// 0.7 of it at Angle_Max. At 40 between 30 and 50 the share is 0.85, so a step of 10 moves 8.5.
void GameTouchHome::SetCamPos(Vec3 position, Vec3 step) {
    const float steepness =
        math::InverseLerp(CamSettingData->Angle_Min, CamSettingData->Angle_Max, m_Camera->GetNode()->Euler().x);
    const float share = math::Lerp(1, 0.7f, steepness);
    PlaceBody(position - Vec3(step.x * share, step.y, step.z * share));
}

void GameTouchHome::TouchUp() {
    if (!m_EnableCameraMove) return;
    ResetZoomTouch();
    if (Zooming) return;
    Flick();
    BackMove();
}

void GameTouchHome::CameraMove(Vec3 offset, Vec3 movePos) {
    constexpr float kStrongestFlick = 1500;
    if (!m_EnableCameraMove) return;
    ResetZoomTouch();
    if (Zooming || !m_Camera || !m_Rigidbody) return;
    // Comes before the test for the block, so a blocked flick still stops a camera that is
    // gliding.
    m_Rigidbody->velocity = {};
    if (bBlockForceMoveStep2) return;
    movePos = ClampFlick(movePos, kStrongestFlick);
    OnTouchDown(movePos);
    if (MovingBg::instance) MovingBg::instance->AddForce(offset.XY());
    m_Rigidbody->Push(-movePos);
}

void GameTouchHome::Zoom() {
    constexpr float kLeastPinch = 5, kMostPinch = 100, kPinchPerDegree = 20;
    if (!m_EnableZoom || Zooming || CheckBoundary()) return;
    const engine::Touch first = Input::TouchAt(0), second = Input::TouchAt(1);
    if (first.IsOver() || second.IsOver()) return ResetZoomTouch();
    // The positions are stored before any test on them, so a finger that has just landed becomes
    // the base for the next frame. A change of 5 or less is dropped and not saved up.
    const auto before = std::exchange(m_OldPinch, std::array{first.position, second.position});
    if (!before || first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) return;
    const float closer = isEnlarge((*before)[0], (*before)[1], first.position, second.position);
    // Fingers going from 300 to 260 apart give 40, hence a degree of 2; with a ZoomOffset of 0.05
    // the rate rises by 0.1 and the camera goes up.
    if (std::abs(closer) > kLeastPinch)
        CamElevation(std::clamp(closer, -kMostPinch, kMostPinch) / kPinchPerDegree, false);
}

void GameTouchHome::CamElevation(float degree, bool Init) {
    if (!CamSettingData) return;
    CameraSetting& setting = *CamSettingData;
    const Ref<Node> camera = m_Camera->GetNode();
    float rate = (camera->LocalPosition().y - setting.Distance_Min) / (setting.Distance_Max - setting.Distance_Min);
    if (!Init)
        rate = degree > 0 ? std::min(rate + ZoomOffset * degree, 1.0f) : std::max(rate + ZoomOffset * degree, 0.0f);

    SetHeight(math::LerpUnclamped(setting.Distance_Min, setting.Distance_Max, rate));
    // Height follows the rate in a straight line, while field of view and angle first pass it
    // through their own curves.
    m_Camera->fieldOfView = math::LerpUnclamped(setting.Fov_Min, setting.Fov_Max, setting.Fov_Curve(rate));
    Vec3 angles = camera->Euler();
    angles.x = math::LerpUnclamped(setting.Angle_Min, setting.Angle_Max, setting.Angle_Curve(rate));
    camera->SetEuler(angles);
    setting.currRate = rate;
    OnZoom(degree, angles);
}

void GameTouchHome::SetHeight(float y) {
    const Vec3 place = m_Camera->GetNode()->LocalPosition();
    m_Camera->GetNode()->SetLocalPosition({place.x, y, place.z});
}

}  // namespace GameTouch
