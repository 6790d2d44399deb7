/*
 * Pans and zooms the galaxy map and carries one object that is being placed. A finger's steps
 * place the body directly, while flicks and the spring at the edges push it; CheckBoundary
 * measures MoveBack and BackMove then pushes by it. Zooming goes through SetCamZoom, which also
 * shifts the background camera and reports the level. The dragged object, its id and m_IsDraging
 * decide together whether a finger moves the object or the map.
 */
#include "client/hud/touch/GalaxyTouch.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "client/content/utilities/MovingBg.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/LinkGalaxyTouch.h"
#include "client/hud/touch/TouchSupport.h"
#include "client/startup/flow/FlowMgr.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Layers.h"

namespace GameTouch {
namespace {

constexpr std::string_view kPlacementLayer = "Building";

// The signed step back into the range, 0 when inside. For 0 to 100, -5 gives 5 and 120 gives -20.
float WayBack(float value, float min, float max) {
    if (value < min) return min - value;
    return value > max ? max - value : 0;
}

void SetLocalZ(const Ref<Node>& node, float z) {
    node->SetLocalPosition({node->LocalPosition().x, node->LocalPosition().y, z});
}

// Resets the layer first, so the pool does not get back an object still on the layer used for
// placement. Only the object and its direct children are reset, not deeper nodes.
void ReturnToPools(const Ref<Node>& object) {
    object->SetLayer(engine::kDefaultLayer);
    for (const Ref<Node>& child : object->Children()) child->SetLayer(engine::kDefaultLayer);
    FeatureCalls::Hooks().returnToPool(object);
}

}  // namespace

bool GalaxyTouch::UpdateHead() {
    if (autoMove || !m_Rigidbody) return true;
    // An outstanding MoveBack is measured again even when the body rests; otherwise it would never
    // return to zero and the push would go on from inside the bounds.
    if (m_Rigidbody->IsMoving() || MoveBack != Vec3{}) CheckBoundary();
    BackMove();
    return true;
}

void GalaxyTouch::CheckBoundary() {
    if (m_DisableBoundary || !m_Rigidbody) return;
    const Vec3 at = m_Rigidbody->GetNode()->LocalPosition();
    // The z bounds shift with the body's height: at height 100, limits of 0 and 234361 become 100
    // and 234461.
    MoveBack = {WayBack(at.x, CamSettingData.X_Min, CamSettingData.X_Max), 0,
                WayBack(at.z, CamSettingData.Z_Min + at.y, CamSettingData.Z_Max + at.y)};
}

void GalaxyTouch::BackMove() {
    if (m_DisableCameraAddMove || MoveBack == Vec3{}) return;
    // The push shrinks with the overshoot: 40 outside at a speed of 0.75 gives 30, and 4 outside
    // gives 3.
    m_Rigidbody->Push((bRotateFloor ? MoveBack : -MoveBack) * BackMoveSpeed);
    CallOnMoveBg(-MoveBack, true);
}

void GalaxyTouch::TouchBegin(const engine::RayHit& hit) {
    if (hit.node->Layer() == engine::LayerNamed(kPlacementLayer)) DragStart();
}

void GalaxyTouch::TouchDown(Vec3 step) {
    if (!CanMove()) return;
    // Sticks until TouchUp, so a touch that has once met the interface does not start panning when
    // it slides off.
    m_IsOnUI = m_IsOnUI || bBlockTouch;
    if (m_IsOnUI) return;

    if (!m_IsDraging) {
        CheckBoundary();
        PlaceBody(m_Rigidbody->Position() - step);
    } else if (m_DragingObj) {
        // The object goes to the point under the finger and ignores the step, with its height held
        // at 0.
        const Vec3 under = ScreenPointToPlanePoint(engine::Input::Pointer());
        m_DragingObj->SetPosition({under.x, 0, under.z});
    }
}

void GalaxyTouch::TouchUp() {
    // Cleared before the early return, or a touch that ends during a zoom would leave the next one
    // blocked.
    m_IsOnUI = false;
    if (!CanMove()) return;
    OpenDragableObjPopupUI();
    DragFinish();
    // Letting go of an object with an id must not flick the map. A ghost with id 0 does not stop
    // the flick.
    if (CheckInDragObjectMode()) return;
    Flick();
    BackMove();
}

void GalaxyTouch::CameraMove(Vec3 offset, Vec3 movePos) {
    constexpr float kStrongestFlick = 10000;
    if (!CanMove() || !m_Camera || CheckInDragObjectMode() || m_DisableCameraAddMove) return;
    movePos = ClampFlick(movePos, kStrongestFlick);
    // Drops the old speed, so quick flicks do not add up beyond the limit.
    m_Rigidbody->velocity = {};
    m_Rigidbody->Push(-movePos);
    OnTouchDown(movePos);
    if (MovingBg::instance) MovingBg::instance->AddForce(offset.XY());
}

void GalaxyTouch::Zoom() {
    if (!m_EnableZoom || Zooming) return;
    // Half the spread times the speed: 0.2 at a speed of 200 moves by 20.
    CamZoom(PinchSpread() * 0.5f * zoomspeed);
    CheckBoundary();
}

void GalaxyTouch::CamZoom(float degree) {
    const Ref<Node> camera = m_Camera->GetNode();
    // Inside the limits the step counts twice: from -300 a degree of 20 gives -280, then -260.
    // With the closest edge at -100 the camera ends at -80, and the next call starts by clamping
    // it to -100, so the give does not build up.
    SetCamZoom(camera->LocalPosition().z + degree, true);
    // The second step is not clamped: the view gives a little at either end for as long as the fingers push.
    SetLocalZ(camera, camera->LocalPosition().z + degree);
}

void GalaxyTouch::SetCamZoom(float zoomDist, bool triggerEvent) {
    if (!m_Camera) return;
    const auto closest = static_cast<float>(ZoomDistance.at(0));
    const auto widest = static_cast<float>(ZoomDistance.back());
    // The edges fall from front to back, so the first is the upper limit of z and the last the
    // lower. An empty list throws at the at(0) above.
    const float z = std::min(std::max(zoomDist, widest), closest);
    SetLocalZ(m_Camera->GetNode(), z);
    SyncBGZoom(engine::math::InverseLerp(closest, widest, z));

    const int level = ZoomLevelCheck(z);
    // Placement ends here even when the caller wants no event, and before the listeners hear of
    // the level.
    if (level != 1) DestroyDragableObj();
    if (triggerEvent) Zoomevent(level);
}

// Five edges make four levels, each with its upper edge included. With -100, -200, -300, -400 and
// -500, -150 is level 1 and -200 is level 2. Whatever no earlier level takes gets the last one,
// even a value above -100, which is why SetCamZoom clamps first.
int GalaxyTouch::ZoomLevelCheck(float dis) {
    if (ZoomDistance.empty()) {
        engine::Log::Write(engine::LogLevel::Error, engine::Concat("Wrong Distance of Camera!", dis));
        return 0;
    }
    const int levels = static_cast<int>(ZoomDistance.size()) - 1;
    for (int level = 1; level < levels; ++level) {
        if (static_cast<float>(ZoomDistance[level]) < dis && dis <= static_cast<float>(ZoomDistance[level - 1]))
            return level;
    }
    return levels;
}

void GalaxyTouch::SyncBGZoom(float ratio) {
    if (!BGCamObj) return;
    // Ratio 0, the closest view, gives Bg_max. With Bg_min -50 and Bg_max 10, ratio 0.5 gives 10 -
    // 60 * 0.5 = -20.
    BGCamObj->SetLocalPosition(
        {0, 0, static_cast<float>(Bg_max) - static_cast<float>(std::abs(Bg_min - Bg_max)) * ratio});
}

void GalaxyTouch::BackgroundZoom(float degree) {
    if (!BGCamObj) return;
    const float z = BGCamObj->LocalPosition().z + static_cast<float>(Bgzoomspeed) * degree;
    SetLocalZ(BGCamObj, std::min(std::max(z, static_cast<float>(Bg_min)), static_cast<float>(Bg_max)));
}

void GalaxyTouch::ResetCameraZoomDir() {
    zoomOrigPos = m_Rigidbody->Position();
    zoomDir = DirectionFromWorldCentre(zoomOrigPos);
}

void GalaxyTouch::SetDragableObj(Ref<Node> inObj, int inObjID) {
    // A ghost that takes another's place keeps the placement's layout, which its placement has already set.
    DestroyDragableObj(!inObj);
    // An empty object only ends the placement, and the HUD comes back with it.
    if (!inObj) return;
    m_DragingObj = inObj;
    m_DragableObjID = inObjID;
}

void GalaxyTouch::SetLayerMaskToDrag() {
    // Holds until DestroyDragableObj takes the mask from LinkGalaxyTouch again.
    layerGround = engine::MaskOf({kPlacementLayer});
}

void GalaxyTouch::OpenDragableObjPopupUI() {
    if (CheckInDragObjectMode()) openDragModeUIEvent(m_DragableObjID, m_DragingObj);
}

void GalaxyTouch::SetDragableObjFollowCamera() {
    constexpr float kHighest = 0.85f;
    if (!m_DragingObj) return;
    const Ref<engine::Camera> camera = FlowMgr::Hooks().galaxyUp() ? FeatureCalls::Hooks().galaxyCamera() : m_Camera;
    if (!camera) return;

    const Vec3 seen = camera->WorldToViewport(m_DragingObj->Position());
    // Viewport coordinates run from 0 to 1, and a positive z lies in front of the camera. An
    // object last seen at x 0.95 that a pan carries to 1.05 is put back at 0.95 of the present
    // view, so it trails along the edge.
    if (seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= kHighest && seen.z > 0) {
        m_LastViewPos = seen;
    } else if (m_LastViewPos) {
        m_DragingObj->SetPosition(camera->ViewportToWorld(*m_LastViewPos));
    }
}

void GalaxyTouch::DestroyDragableObj(bool hudBack) {
    constexpr int kGalaxyLayout = 2;
    // A repeated call stops here and fires no event.
    if (!m_DragingObj) return;
    ReturnToPools(m_DragingObj);
    hideAllOverlapAreaEvent();
    DragFinish();
    // Cleared before the HUD changes and leaveDragModeEvent fires, so their code already finds
    // placement over; the handlers of hideAllOverlapAreaEvent still find the object set.
    m_DragingObj = nullptr;
    m_DragableObjID = 0;
    if (hudBack && MainUIMgr::instance) MainUIMgr::instance->SceneMainUISet(kGalaxyLayout);
    if (LinkGalaxyTouch::instance) layerGround = LinkGalaxyTouch::instance->HitLayerMask;
    leaveDragModeEvent();
}

}  // namespace GameTouch
