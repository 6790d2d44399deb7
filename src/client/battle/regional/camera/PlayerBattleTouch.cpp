/*
 * Steers the free battle camera from each frame's taps and finger movements. OnFrame passes taps
 * to the battle as rays and hands the rest through OnGesture to Steer, which pans with one finger
 * and turns and pitches with two or more. SetCurrCamera must have supplied a camera node before
 * any of these can move it; OnStarted does so when the scene names one. The pitch is kept in
 * currAngle rather than read back from the node, because the curves change what is actually
 * applied.
 */
#include "client/battle/regional/camera/PlayerBattleTouch.h"

#include <algorithm>

#include "client/battle/regional/MainBattle.h"
#include "platform/input/Gestures.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"

REGISTER_COMPONENT(PlayerBattleTouch);

namespace {

constexpr float kBelowLeastDistance = 1000;

}  // namespace

void PlayerBattleTouch::OnCreated() {
    Instance = this;
}

void PlayerBattleTouch::OnDestroyed() {
    if (Instance.Get() == this) Instance = nullptr;
}

void PlayerBattleTouch::OnStarted() {
    oneDown = multiDown = false;
    downPos = finPos = {};
    if (!m_CamTransform) return;
    Ref<engine::Camera> camera = m_CamTransform->GetComponent<engine::Camera>();
    if (!camera) camera = m_CamTransform->FindInChildren<engine::Camera>(true);
    // This start drops any orbit target and allows all three moves, whatever the fields held
    // before.
    SetCurrCamera(m_CamTransform, camera, nullptr, true, true, true);
    m_CamTransform->SetLocalPosition(FreeCam_Orig_Pos_Mine);
    m_CamTransform->SetLocalEuler(FreeCam_Orig_Angle_Mine);
}

void PlayerBattleTouch::SetCurrCamera(const Ref<Node>& currCam, const Ref<engine::Camera>& camComponent,
                                      const Ref<Node>& refObj, bool bCanMove, bool bCanRotate, bool bCanElevation,
                                      bool /*bFreeMine*/) {
    m_CamTransform = currCam;
    CamObj = camComponent;
    m_RefTarget = refObj;
    m_bCanMove = bCanMove;
    m_bCanRotate = bCanRotate;
    m_bCanElevation = bCanElevation;
    if (currCam) {
        m_CamRigidbody = currCam->GetComponent<engine::Body>();
        if (!m_CamRigidbody) m_CamRigidbody = currCam->AddComponent<engine::Body>();
    }
    // The tracked pitch restarts at the configured starting angle, not at the node's own;
    // OnStarted then gives the node that same angle.
    currAngle = FreeCam_Orig_Angle_Mine.x;
    rotateThreshold = (CamObj ? CamObj->PixelWidth() : engine::Screen::Width()) / 8;
}

void PlayerBattleTouch::SetCamPos(Vec3 position) {
    if (!m_bCanMove || !m_CamTransform) return;
    if (m_CamRigidbody) m_CamRigidbody->velocity = {};
    m_CamTransform->SetPosition(position);
}

void PlayerBattleTouch::CameraMove(Vec3, Vec3 movePos) {
    if (!m_CamTransform || !m_bCanMove || !m_CamRigidbody) return;
    // Clearing the velocity first keeps successive pushes from adding up.
    m_CamRigidbody->velocity = {};
    m_CamRigidbody->Push(-movePos);
}

void PlayerBattleTouch::CamRotate(float degree) {
    if (degree == 0 || !m_bCanRotate || !m_CamTransform) return;
    Vec3 pivot;
    if (CamObj) {
        const engine::Ray ray = CamObj->ScreenRay(
            Vec2(static_cast<float>(engine::Screen::Width() / 2), static_cast<float>(engine::Screen::Height() / 2)));
        if (ray.direction.y != 0) {
            // Distance along the centre ray to the plane y = 0: from height 3000 with a direction
            // y of −0.6 it is 5000. A negative result means the plane lies behind the camera, and
            // the pivot keeps its default.
            const float along = -ray.origin.y / ray.direction.y;
            if (along >= 0) pivot = ray.origin + ray.direction * along;
        }
    }
    const Vec3 position = m_CamTransform->Position();
    m_CamTransform->SetPosition(pivot + Quat::AngleAxis(degree, Vec3::Up()) * (position - pivot));
    // With the camera exactly on the pivot there is no direction to look in, so the rotation is
    // left as it is.
    if (pivot != m_CamTransform->Position()) {
        m_CamTransform->SetRotation(Quat::LookRotation(pivot - m_CamTransform->Position()));
    }
}

void PlayerBattleTouch::CamElevation(float degree) {
    if (degree == 0 || !m_bCanElevation || !m_CamTransform) return;
    const MinMaxSet& limit = m_CameraAngleRestrict;
    // Just the bound in the direction of travel applies: 75 plus 10 stops at 80, while a pitch of
    // 5 raised by 2 becomes 7 and does not jump to the lower bound of 10.
    currAngle = degree > 0 ? std::min(limit.Max, currAngle + degree) : std::max(limit.min, currAngle + degree);
    const Ref<Node> cam = m_CamTransform;
    if (m_RefTarget) {
        const Vec3 towards = m_RefTarget->Position() - cam->Position();
        // A camera standing on its target has no direction to derive the yaw from.
        if (towards.Length() == 0) return;
        const Vec3 angles = Quat::LookRotation(towards).ToEuler();
        const float distance = camDistance >= 1 ? static_cast<float>(camDistance) : towards.Length();
        cam->SetPosition(m_RefTarget->Position() -
                         Quat::Euler(currAngle, angles.y, angles.z) * Vec3::Forward() * distance);
        return;
    }
    // Taken before the rotation changes; afterwards the forward line would meet the plane
    // somewhere else and the view would slide.
    currCamPtAtPlane = CamDirToPlanePoint(cam);
    // With the default ranges and curves, a pitch of 27.5 gives t = 0.25 and a curve value of
    // 0.15625, so about 20.9 degrees are applied at a distance of 3250.
    const float t = limit.Max > limit.min ? (currAngle - limit.min) / (limit.Max - limit.min) : 0;
    const Vec3 angles = cam->Euler();
    cam->SetEuler({limit.min + (limit.Max - limit.min) * m_CamDegreeCurve(t), angles.y, angles.z});
    // Forward() is read after SetEuler, so the camera backs away from the held point along its new
    // direction.
    cam->SetPosition(currCamPtAtPlane -
                     cam->Forward() * (CamDistRange.min + (CamDistRange.Max - CamDistRange.min) * m_CamCurve(t)));
}

void PlayerBattleTouch::RefreshCameraPos() {
    CamRotate(0);
    CamElevation(0);
}

Vec3 PlayerBattleTouch::CamDirToPlanePoint(const Ref<Node>& cam) const {
    if (!cam) return {};
    const Vec3 forward = cam->Forward();
    // A level view never meets the plane, and the division below would be by zero.
    if (forward.y == 0) return cam->Position();
    // From height 3000 to a plane at −5000 with a forward y of −0.5, the point is 16000 ahead. An
    // upward view above the plane gives a negative length, a point behind the camera.
    return cam->Position() + forward * ((m_CameraMinHeight - cam->Position().y) / forward.y);
}

float PlayerBattleTouch::DistancePointToLine(Vec2 ptA, Vec2 directionA, Vec2 ptB) {
    const Vec2 unit = directionA.Normalized();
    const Vec2 gap = ptB - ptA;
    // The cross product of a unit direction and the gap is the perpendicular distance; abs drops
    // the side. For a line through (0, 0) along (2, 0), the point (5, 3) gives 3.
    return std::abs(unit.x * gap.y - unit.y * gap.x);
}

float PlayerBattleTouch::HeightFactor() const {
    if (!m_CamTransform) return 0;
    // With the default range, low is 1000 and span 9000, so a height of 5500 gives 0.5. At 1000 or
    // lower the factor is 0, and pans and pinches have no effect.
    const float low = CamDistRange.min - kBelowLeastDistance;
    const float span = CamDistRange.Max - low;
    return span > 0 ? std::clamp((m_CamTransform->Position().y - low) / span, 0.0f, 1.0f) : 0;
}

bool PlayerBattleTouch::Blocked() const {
    for (Ref<Node> pressed = ui::Events::Selected(); pressed; pressed = pressed->Parent()) {
        if (pressed->Tag() == "BlockTouch") return true;
    }
    // The HUD's own buttons take their touches.
    return ui::Events::IsPointerOverUi();
}

void PlayerBattleTouch::OnFingerTap(Vec2 screenPosition) {
    if (Blocked() || !CamObj || !MainBattle::instance) return;
    MainBattle::instance->OnFingerTap(CamObj->ScreenRay(screenPosition));
}

void PlayerBattleTouch::OnGesture(int fingers, Vec2 drag, float twist, float pinchScale) {
    if (fingers < 1 || Blocked()) return;
    Steer(fingers, drag, twist, std::clamp(1 - pinchScale, -1.0f, 1.0f) * kPinchDegrees);
}

void PlayerBattleTouch::Steer(int fingers, Vec2 drag, float twist, float pitch) {
    if (fingers < 1 || !m_CamTransform) return;
    const float k = HeightFactor();
    if (fingers >= 2) {
        multiDown = true;
        // The twist is not scaled by height, unlike the pitch and the pan, so turning still works
        // at the lowest heights.
        CamRotate(twist);
        CamElevation(k * pitch);
        return;
    }
    oneDown = true;
    rVector = m_CamTransform->Right();
    fVector = m_CamTransform->Forward();
    // The vertical part goes before normalizing, so the pan stays level and its speed does not
    // depend on the pitch.
    rVector.y = fVector.y = 0;
    rVector = rVector.Normalized();
    fVector = fVector.Normalized();
    const Vec3 v = rVector * drag.x * kPanPerPixel + fVector * drag.y * kPanPerPixel;
    // Subtracting moves the camera against the drag. Ten pixels at a factor of 0.5 move it 10 * 5
    // * 0.5 = 25 units.
    SetCamPos(m_CamTransform->Position() - v * k);
}

void PlayerBattleTouch::OnFrame() {
    for (const engine::Tap& tap : engine::Gestures::Taps()) OnFingerTap(tap.position);
    const int fingers = engine::Gestures::FingerCount();
    if (fingers == 0) {
        oneDown = multiDown = false;
        return;
    }
    OnGesture(fingers, engine::Gestures::Drag(), engine::Gestures::Twist(), engine::Gestures::PinchScale());
}
