/*
 * Tilts the home camera and springs its body back between boundary nodes. CheckBoundary measures
 * how far the camera's parent has overshot, and BackMove pushes the opposite way; UpdateHead runs
 * them only while no finger is down. Pitch has two routes: CamElevationV2, used by the pinch and
 * the reset, derives the camera's place from its pitch, while CamElevation turns the camera and
 * moves its parent between the near and far nodes. A drag step is only logged; the body is moved
 * by CameraMoveCustom and SetCamPos.
 */
#include "client/hud/touch/HomeTouch_CameraPath.h"

#include <algorithm>

#include "client/content/utilities/MovingBg.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"

using engine::Input;
namespace math = engine::math;

namespace GameTouch {

namespace {

// Pitch limits in degrees, and the strongest push on one axis.
constexpr float kLowestPitch = 10, kHighestPitch = 60, kFarthestPush = 200;

}  // namespace

HomeTouch_CameraPath::HomeTouch_CameraPath() {
    instance = this;
}

bool HomeTouch_CameraPath::UpdateHead() {
    if (MouseDown) return true;
    if (m_Rigidbody && m_Rigidbody->IsMoving()) CheckBoundary();
    if (MoveBack != Vec3{}) {
        // Measured again before each push, so MoveBack falls to zero once the body is inside, even
        // if it has already stopped.
        CheckBoundary();
        BackMove();
    }
    return true;
}

// The result is true on every path and says nothing about being outside; MoveBack holds that. A
// side whose node is absent sets no limit.
bool HomeTouch_CameraPath::CheckBoundary() {
    const Ref<Node> parent = m_Camera ? m_Camera->GetNode()->Parent() : nullptr;
    if (!parent) return true;
    const Vec3 q = parent->Position();
    // Here left is the end with the larger x and top the end with the smaller z, the reverse of
    // the comparison on x below. Both axes use world positions, and MoveBack.y is left as it was.
    if (TestMode) {
        MoveBack.x = BoundaryLeft && q.x > BoundaryLeft->Position().x     ? q.x - BoundaryLeft->Position().x
                     : BoundaryRight && q.x < BoundaryRight->Position().x ? q.x - BoundaryRight->Position().x
                                                                          : 0;
        MoveBack.z = BoundaryTop && q.z < BoundaryTop->Position().z         ? q.z - BoundaryTop->Position().z
                     : BoundaryBottom && q.z > BoundaryBottom->Position().z ? q.z - BoundaryBottom->Position().z
                                                                            : 0;
        return true;
    }
    // The overshoot keeps its sign: with the left node at -100, a parent at -120 gives -20.
    // Standing exactly on the node gives 0.
    MoveBack.x = BoundaryLeft && q.x <= BoundaryLeft->Position().x     ? q.x - BoundaryLeft->Position().x
                 : BoundaryRight && q.x >= BoundaryRight->Position().x ? q.x - BoundaryRight->Position().x
                                                                       : 0;
    // The second axis is judged by the parent's local height, though the result goes into
    // MoveBack.z.
    const float y = parent->LocalPosition().y;
    MoveBack.z = BoundaryTop && y >= BoundaryTop->LocalPosition().y         ? y - BoundaryTop->LocalPosition().y
                 : BoundaryBottom && y <= BoundaryBottom->LocalPosition().y ? y - BoundaryBottom->LocalPosition().y
                                                                            : 0;
    MoveBack.y = 0;
    return true;
}

void HomeTouch_CameraPath::BackMove() {
    if (MoveBack == Vec3{} || !m_Rigidbody) return;
    // MoveBack points outwards here, so it is negated to lead back: an overshoot of -20 pushes
    // towards positive x.
    m_Rigidbody->Push(-MoveBack * BackMoveSpeed);
    CallOnMoveBg(-MoveBack, true);
}

void HomeTouch_CameraPath::Zoom() {
    engine::Log::Debug("HomeTouch_CameraPath Zoom");
    const engine::Touch first = Input::TouchAt(0), second = Input::TouchAt(1);
    // The former distance is rebuilt from each finger's delta, so nothing is kept between frames.
    // Spreading from 200 to 240 gives -40 * -0.5 = 20, which lowers the pitch by 20 degrees.
    const float before = Vec2::Distance(first.position - first.delta, second.position - second.delta);
    CamElevationV2((before - Vec2::Distance(first.position, second.position)) * -0.5f);
    CheckBoundary();
}

void HomeTouch_CameraPath::TouchDown(Vec3) {
    engine::Log::Debug("HomeTouch_CameraPath TouchDown");
}

// Height and depth depend on the pitch alone, so the camera runs along a fixed line. Pitch 10
// gives y -5 and z 0, pitch 35 gives y 72.5 and z -25, and pitch 60 gives y 150 and z -50; x is
// kept.
void HomeTouch_CameraPath::CamElevationV2(float degree, float) {
    if (!m_Camera) return;
    const Ref<Node> camera = m_Camera->GetNode();
    Vec3 angles = camera->LocalEuler();
    angles.x = std::clamp(angles.x - degree, kLowestPitch, kHighestPitch);
    camera->SetLocalEuler(angles);
    const float t = (angles.x - kLowestPitch) / (kHighestPitch - kLowestPitch);
    camera->SetLocalPosition({camera->LocalPosition().x, -5 + 155 * t, -50 * t});
    engine::Log::Debug("HomeTouch_CameraPath angles {} {} {}", angles.x, angles.y, angles.z);
}

void HomeTouch_CameraPath::CamElevation(float degree, float CustomZoomDef) {
    if (!m_Camera) return;
    const Ref<Node> camera = m_Camera->GetNode();
    const float pitch = camera->Euler().x - degree;
    const float range = m_CameraAngleRestrict.x - m_CameraAngleRestrict.y;
    // The limits are stored less 90 degrees, the upper in x and the lower in y. A step past them
    // is refused whole, not shortened: with -30 and -80 the pitch may run from 10 to 60, and a
    // step of 10 from 15 leaves it at 15.
    if (pitch - 90 < m_CameraAngleRestrict.y || pitch - 90 > m_CameraAngleRestrict.x) return;
    Vec3 angles = camera->Euler();
    angles.x = pitch;
    camera->SetEuler(angles);
    float amount = 0;
    // The parent moves only with two fingers down. With fewer the camera still turns, and OnZoom
    // gets an amount of 0.
    if (Input::TouchCount() >= 2) {
        const engine::Touch first = Input::TouchAt(0), second = Input::TouchAt(1);
        const float before = Vec2::Distance(first.position - first.delta, second.position - second.delta);
        // A positive CustomZoomDef replaces the measured pinch: 1 gives 50, whereas fingers
        // spreading by 40 give 8000.
        amount =
            CustomZoomDef > 0 ? CustomZoomDef * 50 : (before - Vec2::Distance(first.position, second.position)) * -200;
        const Ref<Node> parent = camera->Parent();
        if (parent && BoundaryNear && BoundaryFar) {
            const float far = BoundaryFar->LocalPosition().y, near = BoundaryNear->LocalPosition().y;
            Vec3 place = parent->LocalPosition();
            // The parent covers the same share of its path as the pitch does of its range: 5 of 50
            // degrees, with far at 0 and near at 100, moves it by -10. The clamp below expects far
            // to be the lower node.
            place.y += degree / range * (far - near);
            place.y = place.y < far ? far : place.y > near ? near : place.y;
            parent->SetLocalPosition(place);
        }
    }
    CameraCurrAngleRate = camera->LocalEuler().x / range;
    OnZoom(amount, m_CameraAngleRestrict);
}

void HomeTouch_CameraPath::CameraMoveCustom(Vec3 offset, Vec3 movePos) {
    if (!m_Camera || !m_Rigidbody) return;
    // Clears the old speed, so the limits below hold for the whole movement and not just for what
    // this flick adds.
    m_Rigidbody->velocity = {};
    movePos.x = std::clamp(movePos.x, -kFarthestPush, kFarthestPush);
    // Besides x only one axis is limited, z or y as bRotateFloor chooses; the third passes as it
    // came.
    if (bRotateFloor) {
        movePos.z = std::clamp(movePos.z, -kFarthestPush, kFarthestPush);
    } else {
        movePos.y = std::clamp(movePos.y, -kFarthestPush, kFarthestPush);
    }
    OnTouchMove(nullptr, 0, -movePos, false);
    if (MovingBg::instance) MovingBg::instance->AddForce(offset.XY());
    m_Rigidbody->Push(-movePos);
}

void HomeTouch_CameraPath::ResetCameraZoomDir() {
    if (!m_Rigidbody) return;
    const Ref<Node> world = Node::FindInWorld("SpaceWorld");
    zoomOrigPos = m_Rigidbody->Position();
    // Without the world node the direction is taken from the origin.
    zoomDir = (zoomOrigPos - (world ? world->Position() : Vec3{})).Normalized();
    // A negative degree raises the pitch: 35 becomes 45, and from 50 upwards it ends at 60.
    CamElevationV2(-10);
}

void HomeTouch_CameraPath::SetCamPos(Vec3 position, Vec3 step) {
    if (!m_Rigidbody) return;
    const Vec3 target = position - step;
    // The background is told first, because its shift is measured from where the body still
    // stands.
    if (target != Vec3{}) CallOnMoveBg(target - m_Rigidbody->Position(), false);
    // Any speed left over would carry the body away from the place it is given.
    m_Rigidbody->velocity = {};
    m_Rigidbody->SetPosition(target);
}

}  // namespace GameTouch
